#include "platform/WindowFit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace pelko::platform {

namespace {

// How long after its first showing a window's frame may still arrive from the window manager
// (on a loaded machine it can take a moment); after that the window is the person's.
constexpr qint64 kSettleMs = 3000;

// The frame last measured on a window of this program: the estimate for the next window.
std::optional<QMargins> &measuredFrame()
{
    static std::optional<QMargins> frame;
    return frame;
}

QSize outer(const QMargins &frame)
{
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

} // namespace

QSize WindowFit::room() const
{
    return (available.size() - outer(frame)).expandedTo(QSize(1, 1));
}

QSize WindowFit::minimumSize() const
{
    return minimum.boundedTo(room());
}

QRect WindowFit::geometry() const
{
    const QSize size = content.expandedTo(minimum).boundedTo(room());
    const QSize framed = size + outer(frame);
    const QPoint corner(available.left() + (available.width() - framed.width()) / 2,
                        available.top() + (available.height() - framed.height()) / 2);
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

QMargins typicalFrame()
{
    return measuredFrame().value_or(QMargins(1, 24, 1, 1));
}

WindowFitter *WindowFitter::apply(QWidget &window, std::function<Sizes()> sizes, bool fixed, const QScreen *screen)
{
    // A window fitted again (the first run's window becoming the main one) drops its old fitter.
    for (QObject *child : window.children())
        if (auto *old = dynamic_cast<WindowFitter *>(child))
            delete old;
    return new WindowFitter(window, std::move(sizes), fixed, screen);
}

WindowFitter::WindowFitter(QWidget &window, std::function<Sizes()> sizes, bool fixed, const QScreen *screen)
    : QObject(&window), m_window(window), m_sizes(std::move(sizes)), m_fixed(fixed), m_screen(screen)
{
    const bool shown = window.isVisible();
    place(shown ? measured() : typicalFrame());
    window.installEventFilter(this);
    if (shown)
        m_clock.start();
}

QMargins WindowFitter::measured() const
{
    const QRect frame = m_window.frameGeometry();
    const QRect inside = m_window.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

WindowFit WindowFitter::fit(const QMargins &frame) const
{
    const QScreen *screen = m_screen ? m_screen.data() : m_window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const Sizes sizes = m_sizes();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), sizes.content);
    return WindowFit{sizes.content, sizes.minimum, frame, available};
}

void WindowFitter::place(const QMargins &frame)
{
    m_placedWith = frame;
    const WindowFit fit = this->fit(frame);
    const QRect geometry = fit.geometry();
    if (m_fixed) {
        m_window.setMinimumSize(geometry.size());
        m_window.setMaximumSize(geometry.size());
    } else {
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window.setMinimumSize(fit.minimumSize());
    }
    m_window.resize(geometry.size());
    // A top-level's position is its frame's.
    m_window.move(geometry.topLeft() - QPoint(frame.left(), frame.top()));
}

bool WindowFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && !m_clock.isValid()) {
        // About to come on screen: placed with what the content now holds.
        m_clock.start();
        const QMargins frame = measured();
        place(frame.isNull() ? m_placedWith : frame);
        return false;
    }
    if ((type != QEvent::Move && type != QEvent::Resize) || !m_clock.isValid())
        return false;
    if (m_clock.elapsed() > kSettleMs) {
        m_window.removeEventFilter(this);
        return false;
    }
    // The frame arrives with the window manager's first placing of the window (a move).
    const QMargins frame = measured();
    if (frame != m_placedWith) {
        measuredFrame() = frame;
        place(frame);
    }
    return false;
}

} // namespace pelko::platform
