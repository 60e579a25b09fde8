#pragma once

#include "design/PictureMemory.h"
#include "design/WidgetPicture.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace pelko::design {
class Tween;
class Veil;
} // namespace pelko::design

namespace pelko::platform {
class Motion;
}

namespace pelko::ui::main {

// The fade of a change of section over an area's layers (the screens, the header). The fade is a
// picture of the backdrop laid over the live layers, so that their scroll areas never come out
// dark and the new screen takes the keyboard as soon as it is in. It stops short of empty
// (veiledPresence): through a whole burst of keys the screen shown before stays in sight, dimmed,
// and the new one comes in under the same veil, never a bare backdrop.
//
// Until the owner says the new layers are in (dropStill()), the veil draws a still picture of the
// layers, taken as the fade begins, so that the frames of the fade draw none of their widgets. The
// picture is drawn into the interface's picture memory (design::PictureMemory), over the backdrop
// kept from one fade to the next; both are made on quiet turns after the area first shows
// (warmAfterMs), not at the first key.
class SwitchFade final : public QObject {
    Q_OBJECT
public:
    // How present the layers stay under the veil while a change waits for its swap.
    static constexpr qreal veiledPresence = 0.4;
    // When, after the area first shows, the fade's pictures are made ahead of the first key.
    static constexpr int warmAfterMs = 400;

    // `layers`: what the fade veils, back to front, children of `area` (the area's other children,
    // a banner, stand over them). `moved`: told at each step of the fade, for the owner to place
    // the layers at slide() and the veil (placeVeil()).
    SwitchFade(QWidget &area, const platform::Motion &motion, std::function<QList<QWidget *>()> layers,
               std::function<void()> moved);
    ~SwitchFade() override;

    // Fades out down to the veil, the layers held in a still picture from now.
    void out();
    // The layers are live again under the veil (the new screen is in).
    void dropStill();
    // Fades back in, with the panels' motion.
    void in();
    // How present the layers are: 1 in place, veiledPresence at the deepest of the fade.
    design::Tween *presence() const { return m_presence; }
    // The picture of the backdrop over the layers while they fade; none at rest.
    design::Veil *veil() const;
    // How far the layers slide on their way, in pixels.
    int slide() const;
    // Lays the veil over the whole area, stacked over the layers.
    void placeVeil();
    // The area was resized (its pictures are made again at its size) or shown (its pictures are
    // made ahead on quiet turns, once).
    void resized();
    void shown();

private:
    void setPresence(qreal presence);
    // A picture of the layers at rest over `backdrop`; `onScreen`: taken from what the window shows
    // now, which are the layers at rest, redrawing only what stands over them.
    void takeStill(bool onScreen, const QPixmap &backdrop);
    void warm();
    QSize stillPixels() const;

    QWidget &m_area;
    const platform::Motion &m_motion;
    std::function<QList<QWidget *>()> m_layers;
    std::function<void()> m_moved;
    design::Tween *m_presence;
    QPointer<design::Veil> m_veil;
    design::BehindPicture m_backdrop;
    // The still picture the veil draws, held in the picture memory until it is dropped.
    std::optional<design::PictureMemory::Picture> m_still;
    bool m_warmAsked = false;
};

} // namespace pelko::ui::main
