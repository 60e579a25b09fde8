#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace pelko::platform {
class Motion;
}

namespace pelko::design {

class Tween;

// A small floating panel attached to a control (an editor opened from a row, a list opened from
// a link): one content widget on a raised rounded surface with a hairline border, a soft shadow
// and a small arrow on the edge facing the control, pointing at its middle. It lives inside the
// control's window, above everything else in it, so a folder dialog opened from it does not
// close it. It stands against one edge of the control and moves to the
// opposite side, then inside the window, when there is no room. A click elsewhere in the window
// and Escape close it (a popover opened from inside another one keeps its parent open); it
// deletes itself once closed and gives the keyboard back to its control. Assistive technologies
// see it as a dialog of the window, named after its content unless it has a name of its own.
//
// Given the interface's motion, it fades in as it opens (the panel animation) and its picture
// fades out as it closes (the quick animation), plain fades with less motion or without.
// The live popover takes the keyboard at once: what fades in over it is a picture of what lay
// behind it, fading away.
class Popover final : public QWidget {
    Q_OBJECT
public:
    // The side of the control the popover stands on.
    enum class Side { below, above, leading, trailing };

    static constexpr qreal cornerRadius = 14;
    static constexpr int shadowMargin = 18; // room around the surface for the shadow
    static constexpr int gap = 10;          // between the control and the surface (the arrow's room)
    static constexpr int arrowWidth = 18;   // the arrow's base, along the surface's edge
    static constexpr int arrowHeight = 8;   // how far its tip stands out of the surface
    static constexpr int arrowMargin = 16;  // the closest its tip gets to a corner of the surface

    // `content` becomes the popover's child.
    explicit Popover(QWidget *content);
    ~Popover() override;

    QWidget *content() const { return m_content; }
    // The motion that times its opening and closing (none: it comes and goes at once).
    void setMotion(const platform::Motion *motion) { m_motion = motion; }
    // While it opens: how far it came in (0 unseen, 1 in place); none once in place.
    Tween *opening() const;
    QWidget *anchor() const { return m_anchor; }

    // Shows the popover against `side` of `anchor` (the whole widget, or `rect` in its coordinates).
    void open(QWidget *anchor, Side side);
    void open(QWidget *anchor, const QRect &rect, Side side);

    // Where the surface's top-left goes for a surface of `size` against `side` of `anchor`, kept
    // inside `bounds` (all in one coordinate system); the side it ended on; and where the arrow's
    // tip sits along the edge facing the control (from the surface's left for below and above,
    // from its top for leading and trailing), or none when the surface had to cover the control.
    struct Placement {
        QPoint surfaceTopLeft;
        Side side;
        std::optional<int> arrow;
    };
    static Placement place(const QRect &anchor, QSize size, Side side, const QRect &bounds);

    // The popovers open now, oldest first.
    static QList<Popover *> openPopovers();

    // Where the popover stands now (the side after any flip, and its arrow).
    const Placement &placement() const { return m_placement; }
    // The surface and its arrow, in the popover's coordinates.
    QPainterPath shape() const;

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reposition();
    // Whether `widget` is inside this popover or inside a popover opened from it.
    bool holds(const QWidget *widget) const;
    // Whether a point of the window lies on this popover or on one opened from it.
    bool covers(const QPoint &inWindow) const;

    QWidget *m_content;
    QPointer<QWidget> m_anchor;
    QRect m_anchorRect;
    Side m_side = Side::below;
    Placement m_placement{{}, Side::below, std::nullopt};
    bool m_closed = false;
    const platform::Motion *m_motion = nullptr;
    QPointer<QWidget> m_veil; // what lay behind it, fading away while it opens
};

} // namespace pelko::design
