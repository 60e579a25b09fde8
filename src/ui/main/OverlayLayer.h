#pragma once

#include "design/Environment.h"

#include <QPointer>
#include <QWidget>

namespace pelko::design {
class Tween;
}

namespace pelko::ui::main {

// The layer over the whole main window that holds one floating panel or sheet at a time, centred
// at its size hint (kept inside the window) on a dimmed backdrop. A click on the backdrop (for
// panels) and an Escape that nothing inside took ask for it to close; the owner decides.
class OverlayLayer final : public QWidget {
    Q_OBJECT

public:
    // `closesOnOutsideClick`: panels close on a click outside them; sheets do not.
    OverlayLayer(const design::Environment &env, bool closesOnOutsideClick, QWidget *parent);

    // Shows `content` (taking it) in place of what was there, fading the layer in when it was hidden.
    void present(QWidget *content);
    // Removes the content and hides the layer.
    void dismiss();
    QWidget *content() const { return m_content; }
    bool isPresenting() const { return m_content != nullptr; }
    // Where the content sits, in the layer's coordinates.
    QRect contentRect() const;

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    design::Environment m_env;
    bool m_closesOnOutsideClick;
    QPointer<QWidget> m_content;
    design::Tween *m_opacity;
};

} // namespace pelko::ui::main
