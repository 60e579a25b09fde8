#pragma once

#include "platform/Tray.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QVariantAnimation>

#include <memory>

class QMenu;

namespace pelko::platform {
class Motion;
}

namespace pelko::app {

// Pelko's icon in the desktop's tray, alive as long as the process: the resting glyph, with the
// accent dot while topics wait to be sorted; the dig animation while a search runs (one frame
// every 0.14 s, always from the first; a still frame when the desktop asks for less motion);
// the checkmark for 1.2 s after something was added, over everything else. The checkmark fades in
// over what the icon showed and out again with the quick motion (a spring of 0.26 s, or an
// ease-in-out of 0.12 s when the desktop asks for less motion).
class TrayIcon final : public QObject {
    Q_OBJECT

public:
    static constexpr int kFrameMs = 140;
    static constexpr int kFlashMs = 1200;

    // `tray`: where the icon shows; the desktop's own tray when none is given.
    explicit TrayIcon(const platform::Motion &motion, std::unique_ptr<platform::Tray> tray = {},
                      QObject *parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop shows tray icons at all.
    static bool desktopHasTray();

    void show();
    bool isVisible() const;
    // The menu of a right click (owned by the caller).
    void setMenu(QMenu *menu);

    void setSearching(bool searching);
    void setInboxWaiting(bool waiting);
    void setAccent(const QColor &accent);
    // Shows the checkmark now and hides it 1.2 s later; flashes are not merged, each hides on
    // its own schedule.
    void flash();
    void setFlashing(bool shown);

    // What the icon shows now.
    bool isFlashing() const { return m_flashing; }
    // How much of the checkmark shows (0 none, 1 all of it; a spring may pass 1 for a moment).
    qreal checkmarkOpacity() const { return m_checkmark; }
    // The checkmark's fade (running while it comes or goes).
    QVariantAnimation &checkmarkFade() { return m_fade; }
    bool isAnimating() const { return m_frames.isActive(); }
    int frame() const { return m_frame; }
    QImage image() const { return m_image; }
    // Where the icon is on screen; empty when the desktop does not say.
    QRect geometry() const;

signals:
    // The icon was clicked (left button).
    void clicked();

private:
    void refresh();
    void step();
    // What the icon shows under the checkmark.
    QImage plainImage() const;

    const platform::Motion &m_motion;
    std::unique_ptr<platform::Tray> m_tray;
    QTimer m_frames;
    bool m_searching = false;
    bool m_inboxWaiting = false;
    bool m_flashing = false;
    qreal m_checkmark = 0;
    QVariantAnimation m_fade;
    int m_frame = 0;
    QColor m_accent;
    QImage m_image;
};

} // namespace pelko::app
