#pragma once

#include <QImage>
#include <QWidget>

namespace pelko::design {

// A picture of what lies behind a view, laid over the live view: at opacity 0 the view shows
// whole, at 1 only what lies behind it. Raising it makes the view seem to fade out, lowering it
// to fade in, while the live widgets stay where they are and keep the keyboard. (A graphics
// effect over the widgets instead draws their opaque scroll areas dark on the way.) It takes no
// clicks and no keyboard; the owner places it and stacks it over what it veils.
//
// It can also hold a still picture of the view, taken once: it then draws the view itself, the
// picture over what lies behind at 1 - opacity, and covers the live widgets whole, so that they
// are not drawn again at each frame of a fade (the owner drops the picture before the live view
// must show, e.g. before something in it moves).
//
// Both pictures are the owner's, drawn in the interface's picture memory (PictureMemory): the veil
// keeps no memory of its own, and the pictures' blocks are free again once neither it nor their
// owner holds them.
class Veil : public QWidget {
    Q_OBJECT
public:
    Veil(QWidget *host, const QImage &backdrop);

    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    // A new picture of what lies behind (after a resize).
    void setPicture(const QImage &backdrop);
    // The still picture of the view drawn in its place (none: the live view shows through), and
    // where it stands (the view's slide on its way).
    void setStill(const QImage &still);
    bool holdsStill() const { return !m_still.isNull(); }
    const QImage &still() const { return m_still; }
    const QImage &backdrop() const { return m_backdrop; }
    void setStillOffset(QPoint offset);
    // Where the top left corner of the view lies in the veil (it may stand over a part of it only).
    void setOrigin(QPoint origin);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_backdrop;
    QImage m_still;
    QPoint m_stillOffset;
    QPoint m_origin;
    qreal m_opacity = 0;
};

} // namespace pelko::design
