#pragma once

#include "design/WidgetPicture.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

namespace pelko::design {
class PictureMemory;
class Tween;
class Veil;
} // namespace pelko::design

namespace pelko::platform {
class Motion;
}

namespace pelko::ui::main {

// The fade of a change of section over an area's layers (the screens, the header). The fade is a
// picture of the backdrop laid over the layers, so that their scroll areas never come out dark and
// the new screen takes the keyboard as soon as it is in. It stops short of empty (veiledPresence):
// through a whole burst of keys the screen shown before stays in sight, dimmed, and the new one
// comes in under the same veil, never a bare backdrop.
//
// Through the whole fade the veil draws a still picture of the layers, not their widgets: the
// layers as they stood at the first key until the swap, then the new layers, drawn after the swap
// (swapped()) in two parts, each on a turn of its own (the upper half into a picture of its own
// while the veil still draws the layers before), so that the swap and the new screen's first paint
// never share a turn, no turn draws the whole screen, and no frame of the fade draws a widget of
// the layers. What changes in them while the fade comes in (figures computed elsewhere landing,
// the topics: layersChanged()) is drawn into a new still picture the same way. The layers are live
// again under the veil once the fade is in (the upper half on one turn, the lower on the next), or
// as soon as the person acts in them (a key, a click).
//
// Every picture it keeps is drawn in `memory` (the backdrop, kept from one fade to the next, and
// the stills, which the veil holds while it draws them); both are made ahead on quiet turns once
// the person reaches for another section (warmAhead()), not at the first key, nor at a start
// that may never change section: a start pays no memory for a fade it has not come near.
class SwitchFade final : public QObject {
    Q_OBJECT
public:
    // How present the layers stay under the veil while a change waits for its swap.
    static constexpr qreal veiledPresence = 0.4;

    // `layers`: what the fade veils, back to front, children of `area` (the area's other children,
    // a banner, stand over them). `moved`: told at each step of the fade, for the owner to place
    // the layers at slide() and the veil (placeVeil()).
    SwitchFade(QWidget &area, const platform::Motion &motion, design::PictureMemory &memory,
               std::function<QList<QWidget *>()> layers, std::function<void()> moved);
    ~SwitchFade() override;

    // Fades out down to the veil, the layers held in a still picture from now.
    void out();
    // The new layers are in: on a turn of its own their still picture takes the place of the one
    // before, and the fade comes back in, with the panels' motion.
    void swapped();
    // What the layers show changed: while the fade comes in, their picture is drawn again on the
    // next turn.
    void layersChanged();
    // How present the layers are: 1 in place, veiledPresence at the deepest of the fade.
    design::Tween *presence() const { return m_presence; }
    // The picture of the backdrop over the layers while they fade; none at rest.
    design::Veil *veil() const;
    // How far the layers slide on their way, in pixels.
    int slide() const;
    // Lays the veil over the whole area, stacked over the layers.
    void placeVeil();
    // The area was resized: its pictures are made again at its size.
    void resized();
    // The person reaches for another section (the keyboard on the sidebar, the pointer moving over
    // it, the search field, Ctrl going down): the pictures of a fade are made ahead on quiet turns,
    // once, if no key made them first.
    void warmAhead();
    // Whether the backdrop is drawn and the still's memory written, ahead or by a key.
    bool warmed() const { return m_warmed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPresence(qreal presence);
    // A picture of the layers at rest over the backdrop, handed to the veil; `onScreen`: taken from
    // what the window shows now, which are the layers at rest, redrawing only what stands over them.
    void takeStill(bool onScreen);
    // Draws `part` of the area (the backdrop, then the layers at rest) into `picture`, which has
    // the area's coordinates (a picture of the upper part only is as high as that part).
    void drawLayers(QImage &picture, const QRegion &part) const;
    // Draws the next part of the layers' picture as they are now: false after the upper part, true
    // once the veil holds the whole picture.
    bool drawStillPart();
    // Where the picture is parted (in the area's coordinates); 0 when it is drawn whole at once.
    int partedAt() const;
    // The new layers' picture, then the way in.
    void comeIn();
    // The layers' picture drawn again as they are now, while the fade comes in.
    void redrawStill();
    // The layers live again under the veil.
    void dropStill();
    // The veil goes, the layers live again: the upper half this turn, the rest on the next.
    void handOver();
    void makeAhead();
    QSize stillPixels() const;

    QWidget &m_area;
    const platform::Motion &m_motion;
    design::PictureMemory &m_memory;
    std::function<QList<QWidget *>()> m_layers;
    std::function<void()> m_moved;
    design::Tween *m_presence;
    QPointer<design::Veil> m_veil;
    design::BehindPicture m_backdrop;
    // The turn after the swap, where the new layers are drawn (a timer, not a queued call: the
    // event loop goes round, and may draw a frame, between the two).
    QTimer m_comeIn;
    // The turn where the layers' picture is drawn again after they changed on the way in.
    QTimer m_redraw;
    // The upper part of the picture being drawn, until the lower part is drawn on the next turn;
    // `m_upperStale`: the layers changed since it was drawn.
    QImage m_upper;
    bool m_upperStale = false;
    // The turn where the veil, left over the lower part of the area only (from m_handedOverTo
    // down), goes.
    QTimer m_handOver;
    int m_handedOverTo = 0;
    bool m_comingIn = false; // the fade comes back in, after the swap
    bool m_warmAsked = false;
    bool m_warmed = false;
};

} // namespace pelko::ui::main
