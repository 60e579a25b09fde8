#pragma once

#include <QPixmap>
#include <QWidget>

namespace pelko::design {

// A picture of what lies behind a view, laid over the live view: at opacity 0 the view shows
// whole, at 1 only what lies behind it. Raising it makes the view seem to fade out, lowering it
// to fade in, while the live widgets stay where they are and keep the keyboard. (A graphics
// effect over the widgets instead draws their opaque scroll areas dark on the way.) It takes no
// clicks and no keyboard; the owner places it and stacks it over what it veils.
class Veil : public QWidget {
    Q_OBJECT
public:
    Veil(QWidget *host, const QPixmap &behind);

    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    // A new picture of what lies behind (after a resize).
    void setPicture(const QPixmap &behind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_behind;
    qreal m_opacity = 0;
};

} // namespace pelko::design
