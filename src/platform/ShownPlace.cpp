#include "platform/ShownPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>

namespace pelko::platform {

namespace {

// How often, and how many times, a window just shown is looked at: about five seconds, more than
// a window manager takes to place a window even on a loaded machine.
constexpr int kLookMs = 150;
constexpr int kMostLooks = 34;

} // namespace

std::optional<QPoint> shownFramePosition(const QWidget &window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const QWindow *handle = window.windowHandle();
    // Only a window already on the server: asked, winId() would make one.
    if (!connection || !handle || !window.isWindow() || !window.internalWinId())
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, xcb_window_t(handle->winId()), root, 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    // In device pixels, as the window's own rectangles are on a desktop without scaling; with
    // scaling the two cannot be told apart here, and nothing is said.
    const QPoint inside(reply->dst_x, reply->dst_y);
    std::free(reply);
    if (handle->devicePixelRatio() != 1.0)
        return std::nullopt;
    return inside - (window.geometry().topLeft() - window.frameGeometry().topLeft());
}

bool takeShownPlace(QWidget &window)
{
    const std::optional<QPoint> shown = shownFramePosition(window);
    if (!shown || *shown == window.pos())
        return false;
    window.move(*shown);
    return true;
}

void ShownPlaceWatch::keep(QWidget &window)
{
    for (QObject *child : window.children())
        if (dynamic_cast<ShownPlaceWatch *>(child))
            return;
    new ShownPlaceWatch(window);
}

ShownPlaceWatch::ShownPlaceWatch(QWidget &window) : QObject(&window), m_window(window)
{
    m_timer.setInterval(kLookMs);
    connect(&m_timer, &QTimer::timeout, this, &ShownPlaceWatch::look);
    window.installEventFilter(this);
    if (window.isVisible())
        m_timer.start();
}

bool ShownPlaceWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Show) {
        // Each showing is placed anew by the window manager: looked at again from the start.
        m_looks = 0;
        m_timer.start();
    }
    return false;
}

void ShownPlaceWatch::look()
{
    if (!m_window.isVisible() || ++m_looks > kMostLooks) {
        m_timer.stop();
        return;
    }
    takeShownPlace(m_window);
}

} // namespace pelko::platform
