#pragma once

#include "platform/Motion.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace pelko::design {

// A picture of a view standing in for it while it comes or goes: the view is drawn once, and the
// picture fades (and grows from a smaller scale about its centre) instead of the live widgets.
// A view holding scroll areas or see-through viewports cannot go through a graphics effect that
// draws its children again at each step (they come out dark); a picture of it always comes out
// as it is on screen. The picture sits over `host` (any ancestor of the view), takes no clicks,
// and deletes itself at the end of its move.
class PictureFade : public QWidget {
    Q_OBJECT
public:
    // The view comes on screen: its picture fades in from `hiddenScale` while the view itself stays
    // hidden; at the end the view shows and the picture goes. A curve that does not animate
    // changes nothing and returns none. The view must have its place already.
    static PictureFade *in(QWidget *view, QWidget *host, const platform::MotionCurve &curve, qreal hiddenScale = 1.0);
    // The view goes: its picture stays where it was and fades out, so the view itself can go at
    // once. None when the curve does not animate or the view is not on show.
    static PictureFade *out(QWidget *view, QWidget *host, const platform::MotionCurve &curve);

    // The picture arriving for `view`, if any.
    static PictureFade *arriving(const QWidget *view);
    // Shows or hides a view that may be arriving: shown, it waits for its picture; hidden, its
    // arrival stops.
    static void setShown(QWidget *view, bool shown);

    // The other end of the picture's move, in the host's coordinates: where an arriving picture
    // comes from, where a leaving one goes. The picture's frame travels between that rectangle and
    // the view's place as it fades (two views standing for one thing, the one going and the one
    // coming, morph into each other); it no longer grows about its centre.
    void travel(const QRect &other);

    // What the picture looks like now (the move's progress): opacity 0…1, scale, and where its
    // frame is, in the host's coordinates.
    qreal opacity() const;
    qreal scale() const;
    QRectF frame() const;
    bool isArrival() const { return m_arriving; }
    // The view it stands for (none once the view went).
    QWidget *view() const { return m_view; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PictureFade(QWidget *view, QWidget *host, const QPixmap &picture, bool arriving, qreal hiddenScale);
    void start(const platform::MotionCurve &curve);
    void finish(bool showView);
    void follow();
    qreal progress() const;

    QPointer<QWidget> m_view;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_pressed; // what a click handed to the view went to
    QPixmap m_picture;
    bool m_arriving;
    qreal m_hiddenScale;
    qreal m_from = 1.0;            // where a leaving picture starts
    QRect m_place;                 // the view's place in the host
    std::optional<QRect> m_other;  // the other end of a travelling picture's move
    QVariantAnimation *m_progress; // 0 away, 1 in place
};

} // namespace pelko::design
