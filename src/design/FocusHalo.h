#pragma once

#include "design/Environment.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace pelko::design {

// The focus ring of a control drawn as bare text (a link, a quiet action): it goes round the text
// outside the control, with the margin a button's plate gives its label, instead of through the
// first and last letters, and without taking room in the layout. A see-through widget above the
// control in its parent follows it (place, size, showing) and paints the ring while the control
// shows it (FocusRing::shown) and `wanted` says so (a control that sometimes draws its own ring
// on a plate). Made by the control, which it watches; it goes with it.
class FocusHalo final : public QWidget {
public:
    // The room between the control's edges and the ring's outer edge.
    static constexpr int margin = 6;
    static constexpr qreal radius = 7;

    FocusHalo(const Environment &env, QWidget *control, std::function<bool()> wanted = {});

    // Places and shows or hides the ring as the control stands now.
    void follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Environment m_env;
    QPointer<QWidget> m_control;
    std::function<bool()> m_wanted;
};

} // namespace pelko::design
