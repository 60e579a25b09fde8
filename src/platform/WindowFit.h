#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QScreen;
class QTimer;
class QWidget;

namespace pelko::platform {

// A top-level window's first size and place, taken from the screen's available geometry (the
// screen less the desktop's panels):
//   - the window asks for `content`, the size its content is made for (a menu bar counted in);
//   - with the window manager's frame around it (title bar, borders), it never asks for more than
//     the work area holds: it gives up width and height down to `minimum`, and below that, on a
//     work area too small for even the minimum, takes what the area holds (the content then
//     scrolls rather than overlaps);
//   - it is centred on the work area, or, when the person moved it, stays where they put it,
//     moved in only as far as it takes for its frame to be inside the work area.
struct WindowFit {
    QSize content;
    QSize minimum;
    QMargins frame;
    QRect available;
    // Where the person left the window's frame (its top-left corner), when they moved it.
    std::optional<QPoint> kept = std::nullopt;

    // The window's own rectangle (inside its frame), in desktop coordinates.
    QRect geometry() const;
    // The smallest the window may be made on this work area: `minimum`, or what the area holds.
    QSize minimumSize() const;
    // The largest it may be: what the area holds.
    QSize room() const;
};

// A window manager's usual frame before the window has one of its own to measure: a title bar
// and thin borders. Measured windows replace it (see WindowFitter).
QMargins typicalFrame();

// Sizes and places `window` by WindowFit on `screen` (the window's own, else the primary one),
// before it is first shown: once when applied, and again as it is about to come on screen (its
// content may have grown meanwhile, a menu bar added). Once it is on screen and the window
// manager's frame is known, it is fitted again with that frame, so that the frame (its title
// bar included) stays inside the work area; and again when the window manager changes the frame
// (a window made resizable gets a grip along its bottom edge). What the person does with the
// window afterwards is theirs: the fitter lets go after that first correction.
//
// Applied to a window already on screen (a change of shape: the first run's window becoming the
// main one), the window is fitted again at once: centred, or, when the person moved it since it
// was last placed, kept where they put it; either way its frame inside the work area.
class WindowFitter final : public QObject {
public:
    struct Sizes {
        QSize content;
        QSize minimum;
    };
    // `fixed`: the window cannot be resized (its minimum and maximum are the fitted size).
    static WindowFitter *apply(QWidget &window, std::function<Sizes()> sizes, bool fixed = false,
                               const QScreen *screen = nullptr);

    // Places `window`, not yet shown, as its fitter will place it when it shows (its content may
    // have grown since the fitter was applied: a menu bar added), so that what is drawn of it before
    // it shows is drawn at its size. Made on the server already (winId()), the first window of the
    // process is placed with the frame the window manager says it will give it, asked ahead (a
    // round trip); else with the frame last measured or a usual one. Nothing for a window without a
    // fitter, or one already shown.
    static void placeAsItWillShow(QWidget &window);

    // The fit for the window with `frame` around it, on its screen's work area.
    WindowFit fit(const QMargins &frame) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class FrameWatch;

    WindowFitter(QWidget &window, std::function<Sizes()> sizes, bool fixed, const QScreen *screen,
                 std::optional<QPoint> kept);
    ~WindowFitter() override;
    void place(const QMargins &frame);
    // Fits the window again when the window manager's frame is no longer the one it was placed
    // with, while the fitter still holds the window.
    void refit();
    // Starts the time the window manager has to place the window.
    void startSettling();
    bool settled() const;
    void letGo();
    // The frame the window manager gave the window (none before it is on screen).
    QMargins measured() const;
    // The frame a window is placed with as it shows: the one measured, else a usual one.
    QMargins placingFrame() const;

    QWidget &m_window;
    std::function<Sizes()> m_sizes;
    bool m_fixed;
    QPointer<const QScreen> m_screen;
    std::optional<QPoint> m_kept;
    QMargins m_placedWith;
    QPoint m_placedAt;     // the frame's top-left corner, where the fitter last put it
    QElapsedTimer m_clock; // from the first turn of the event loop after the first showing
    bool m_looped = false; // the event loop has turned since the clock started
    std::unique_ptr<FrameWatch> m_frameWatch;
    int m_replacings = 0;          // placed again after the window manager left the window past the edge
    QPointer<QTimer> m_watchShown; // looks at where the window stands while it settles
    bool m_tellingPlace = false;   // the moves made to tell the toolkit where the window stands
};

} // namespace pelko::platform
