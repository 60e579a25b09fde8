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
//
// The backdrop fades in and out with the panel animation; the content comes in growing from 97 %
// about its centre while it fades in, and leaves the same way (with reduced motion: fades only).
// A leaving content takes no clicks and is deleted once it is gone. While content is shown, Tab
// and Shift+Tab go round its controls only: the keyboard never reaches the window behind, so
// Escape closes from wherever it is.
class OverlayLayer final : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal hiddenScale = 0.97;

    // `closesOnOutsideClick`: panels close on a click outside them; sheets do not.
    OverlayLayer(const design::Environment &env, bool closesOnOutsideClick, QWidget *parent);

    // Shows `content` (taking it) in place of what was there, fading the layer in when it was hidden.
    void present(QWidget *content);
    // Takes the content away: it leaves with the panel animation, then the layer hides.
    void dismiss();
    QWidget *content() const { return m_content; }
    bool isPresenting() const { return m_content != nullptr; }
    // The content on its way out, until it is gone.
    QWidget *leaving() const { return m_leaving; }
    // Where the content sits, in the layer's coordinates.
    QRect contentRect() const;
    // The look of the layer now: the backdrop's share (0 to 1), and the content's opacity and scale.
    qreal backdropOpacity() const;
    qreal contentOpacity() const;
    qreal contentScale() const;
    // Whether the layer is still moving in or out.
    bool isAnimating() const;

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void stepContent();
    void stepBackdrop();
    void finishLeaving();

    design::Environment m_env;
    bool m_closesOnOutsideClick;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_leaving;
    bool m_reduced = false;    // the motion chosen when the move started
    design::Tween *m_backdrop; // 0 hidden, 1 shown
    design::Tween *m_enter;    // the content: 0 away, 1 in place
};

} // namespace pelko::ui::main
