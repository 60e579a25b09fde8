#pragma once

#include "design/Environment.h"
#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QRect;

namespace pelko::design {

class Tween;
class MoreBelowCapsule;
class MoreBelowEdge;

// Tells that a scroll area holds more below what is visible: while more than 24 pixels of
// content lie below, a small "Suite ⌄" capsule sits 6 pixels above the bottom edge in a band of
// its own (the content under that band is faded out entirely, so the capsule never covers a
// character) and the 40 pixels above the band fade into it. Neither takes clicks. Attach it once; it lives as long as the area.
// Over a viewport that fills its own opaque background the fade is a gradient into that colour;
// over a see-through one the viewport's drawing itself fades, showing what lies behind.
class MoreBelowHint : public QObject {
    Q_OBJECT
public:
    static constexpr int threshold = 24; // content below, beyond which the hint shows
    static constexpr int fadeHeight = 40;
    static constexpr int capsuleHeight = 24;
    static constexpr int capsulePadding = 10;
    static constexpr int bottomMargin = 6;
    static constexpr int bandHeight = capsuleHeight + 2 * bottomMargin;

    static MoreBelowHint *attach(const Environment &env, QAbstractScrollArea *area);

    // Whether content of that height, scrolled to that offset in a visible height, has more below.
    static bool hasMoreBelow(int contentHeight, int offset, int visibleHeight)
    {
        return contentHeight - (offset + visibleHeight) > threshold;
    }
    // The scroll value (counted from the top of the content) that shows the rows from `top` to
    // `bottom` whole with the least move from `value`, and, while more content lies below them,
    // above the band and the fade, so that a row the keyboard selects is read whole.
    static int clearValue(int top, int bottom, int value, int visibleHeight, int contentHeight);
    // The same for `rect`, in the viewport's coordinates of `area`: the value to give its
    // vertical scroll bar.
    static int clearValue(const QAbstractScrollArea *area, const QRect &rect);
    bool moreBelow() const { return m_moreBelow; }
    // How far the capsule and the fade are shown: 0 to 1, moving with the quick curve once the
    // area is on screen (in a window opening, they are in its first frame as they stay).
    qreal shown() const;
    // On the way in, what lies under the capsule's band goes first and the capsule comes once it
    // is gone (the other way round on the way out): the capsule is never drawn over a character,
    // however far the fade has come. How much of the content the band takes away (0 none, 1 all)
    // and how strongly the capsule is drawn, at `shown`.
    static qreal bandCut(qreal shown);
    static qreal capsuleOpacity(qreal shown);
    // The capsule's place in the area's coordinates, and how strongly it is drawn now.
    QRect capsuleRect() const;
    qreal capsuleOpacity() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MoreBelowHint(const Environment &env, QAbstractScrollArea *area);
    void recompute();
    void place();
    void applyFade();

    Environment m_env;
    QPointer<QAbstractScrollArea> m_area;
    MoreBelowEdge *m_edge;
    MoreBelowCapsule *m_capsule;
    Tween *m_shown; // 0 hidden, 1 shown
    bool m_moreBelow = false;
};

} // namespace pelko::design
