#include "platform/WindowFit.h"

#include "platform/ShownPlace.h"
#include "platform/XAtom.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace pelko::platform {

namespace {

// How long after its first showing a window's frame may still arrive from the window manager
// (on a loaded machine it can take a moment); after that the window is the person's.
constexpr qint64 kSettleMs = 3000;
constexpr int kMostReplacings = 3;
// How often, while a window settles, where the X server has it is looked at.
constexpr int kLookMs = 150;

// The frame last measured on a window of this program: the estimate for the next window.
std::optional<QMargins> &measuredFrame()
{
    static std::optional<QMargins> frame;
    return frame;
}

// Whether a window manager runs on the X11 desktop (it names its check window on the root window,
// _NET_SUPPORTING_WM_CHECK). Without one, no window gets a frame: the window takes the work area
// itself. Off X11 (Wayland, offscreen) the answer is yes: frames are the compositor's.
bool windowManagerRuns()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t check = xAtom(connection, "_NET_SUPPORTING_WM_CHECK", true);
    if (!screen || check == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return runs;
}

// Whether the window manager says it supports `atom` (_NET_SUPPORTED on the root window).
bool supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t atom)
{
    const xcb_atom_t list = xAtom(connection, "_NET_SUPPORTED");
    if (list == XCB_ATOM_NONE || atom == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, list, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, atoms + count, atom) != atoms + count;
    }
    std::free(reply);
    return found;
}

// How long a window manager has to answer a request for the frame it will give a window: it
// answers at once when it answers at all (a round trip, a millisecond).
constexpr int kFrameAnswerMs = 100;

// The frame the window manager will give `window`, made on the server and not mapped yet. It is
// asked ahead (_NET_REQUEST_FRAME_EXTENTS), and answers by setting _NET_FRAME_EXTENTS on the
// window; a frame guessed (a usual title bar) would leave the window placed a few pixels off its
// work area's edge and resized by the window manager as it maps, after its picture was drawn.
// Nothing off X11, before the window is made, from a window manager that does not take such
// requests, or without an answer in time.
std::optional<QMargins> askedFrame(const QWidget &window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const auto id = xcb_window_t(window.internalWinId());
    if (!connection || !id)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = xAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = xAtom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE || !supported(connection, root, request))
        return std::nullopt;
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ask));
    xcb_flush(connection);
    QElapsedTimer clock;
    clock.start();
    do {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        std::optional<QMargins> frame;
        if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
            xcb_get_property_value_length(reply) == 16) {
            const auto *side = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            frame = QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3])); // left, right, top, bottom
        }
        std::free(reply);
        if (frame)
            return frame;
        QThread::usleep(500);
    } while (clock.elapsed() < kFrameAnswerMs);
    return std::nullopt;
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
    QPoint corner(available.left() + (available.width() - framed.width()) / 2,
                  available.top() + (available.height() - framed.height()) / 2);
    if (kept) {
        // Where the person put it, moved in as far as it takes for the frame to be inside.
        const auto inside = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
        corner = QPoint(inside(kept->x(), available.left(), available.left() + available.width() - framed.width()),
                        inside(kept->y(), available.top(), available.top() + available.height() - framed.height()));
    }
    return QRect(corner + QPoint(frame.left(), frame.top()), size);
}

QMargins typicalFrame()
{
    // With no window manager, no frame comes: the menu bar and the content take the whole height.
    if (!windowManagerRuns())
        return {};
    return measuredFrame().value_or(QMargins(1, 24, 1, 1));
}

// Tells the fitter when the window manager changes the frame of its window (the frame's extents,
// announced on the window as _NET_FRAME_EXTENTS): a change that moves or resizes nothing of the
// window itself, so that no widget event says it.
class WindowFitter::FrameWatch final : public QAbstractNativeEventFilter {
public:
    FrameWatch(WindowFitter &fitter, xcb_atom_t extents) : m_fitter(fitter), m_extents(extents)
    {
        qApp->installNativeEventFilter(this);
    }
    ~FrameWatch() override { qApp->removeNativeEventFilter(this); }
    FrameWatch(const FrameWatch &) = delete;
    FrameWatch &operator=(const FrameWatch &) = delete;

    // The watch for `fitter`'s window, on an X11 desktop only.
    static std::unique_ptr<FrameWatch> make(WindowFitter &fitter)
    {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return nullptr;
        const xcb_atom_t extents = xAtom(connection, "_NET_FRAME_EXTENTS");
        if (extents == XCB_ATOM_NONE)
            return nullptr;
        return std::make_unique<FrameWatch>(fitter, extents);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != QByteArrayLiteral("xcb_generic_event_t"))
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        const QWindow *handle = m_fitter.m_window.windowHandle();
        if (change->atom == m_extents && handle && change->window == xcb_window_t(handle->winId()))
            // Measured once the toolkit has read the new extents too.
            QMetaObject::invokeMethod(
                &m_fitter, [fitter = &m_fitter] { fitter->refit(); }, Qt::QueuedConnection);
        return false;
    }

private:
    WindowFitter &m_fitter;
    xcb_atom_t m_extents;
};

WindowFitter *WindowFitter::apply(QWidget &window, std::function<Sizes()> sizes, bool fixed, const QScreen *screen)
{
    // A window fitted again (the first run's window becoming the main one) drops its old fitter;
    // on screen, it keeps the place the person gave it, if they moved it since it was placed.
    QList<WindowFitter *> old;
    for (QObject *child : window.children())
        if (auto *fitter = dynamic_cast<WindowFitter *>(child))
            old << fitter;
    std::optional<QPoint> kept;
    for (WindowFitter *fitter : old) {
        if (window.isVisible() && window.pos() != fitter->m_placedAt)
            kept = window.pos();
        delete fitter;
    }
    return new WindowFitter(window, std::move(sizes), fixed, screen, kept);
}

WindowFitter::WindowFitter(QWidget &window, std::function<Sizes()> sizes, bool fixed, const QScreen *screen,
                           std::optional<QPoint> kept)
    : QObject(&window), m_window(window), m_sizes(std::move(sizes)), m_fixed(fixed), m_screen(screen), m_kept(kept)
{
    const bool shown = window.isVisible();
    place(shown ? measured() : typicalFrame());
    window.installEventFilter(this);
    m_frameWatch = FrameWatch::make(*this);
    if (shown)
        startSettling();
}

WindowFitter::~WindowFitter() = default;

void WindowFitter::placeAsItWillShow(QWidget &window)
{
    if (window.isVisible())
        return;
    // The first window of the process to show: the frame it will have is asked ahead.
    if (!measuredFrame() && window.internalWinId() && windowManagerRuns())
        measuredFrame() = askedFrame(window);
    for (QObject *child : window.children()) {
        auto *fitter = dynamic_cast<WindowFitter *>(child);
        if (fitter && !fitter->m_clock.isValid())
            fitter->place(fitter->placingFrame());
    }
}

void WindowFitter::startSettling()
{
    m_clock.start();
    if (m_frameWatch && !m_watchShown) {
        // The toolkit hears nothing when the window manager moves the frame on its own: while
        // the window settles, where the server has it is looked at now and then.
        m_watchShown = new QTimer(this);
        connect(m_watchShown, &QTimer::timeout, this, &WindowFitter::refit);
        m_watchShown->start(kLookMs);
    }
    // The window manager's answer is read only once the event loop turns again, which may be long
    // after a placing made in the middle of heavy work (the main window's screens being built on a
    // loaded machine): the time it has to answer counts from then.
    m_looped = false;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_looped = true;
            m_clock.start();
        },
        Qt::QueuedConnection);
}

bool WindowFitter::settled() const
{
    return m_looped && m_clock.isValid() && m_clock.elapsed() > kSettleMs;
}

void WindowFitter::letGo()
{
    m_window.removeEventFilter(this);
    m_frameWatch.reset();
    if (m_watchShown)
        m_watchShown->deleteLater(); // letting go may come from its own tick
}

void WindowFitter::refit()
{
    if (!m_clock.isValid() || m_tellingPlace)
        return;
    if (settled()) {
        letGo();
        return;
    }
    const QMargins frame = measured();
    if (frame != m_placedWith) {
        measuredFrame() = frame;
        place(frame);
        return;
    }
    // A window manager may answer a window's new shape and its move in two steps and keep only
    // the first: the window then stands where it was, past the work area's edge. Placed again, a
    // few times at most (a window manager that keeps refusing is not argued with).
    if (m_replacings < kMostReplacings && !fit(frame).available.contains(m_window.frameGeometry())) {
        ++m_replacings;
        place(frame);
        return;
    }
    // The window manager may also have taken the frame back to where it stood, telling the window
    // nothing: the toolkit, believing it placed, would not ask again for a place it thinks it has.
    // Told where the window is (the moves' own events are not answers from the window manager),
    // it asks again.
    if (m_replacings < kMostReplacings && m_window.pos() == m_placedAt) {
        m_tellingPlace = true;
        if (takeShownPlace(m_window)) {
            ++m_replacings;
            m_window.move(m_placedAt);
        }
        m_tellingPlace = false;
    }
}

QMargins WindowFitter::placingFrame() const
{
    const QMargins frame = measured();
    return frame.isNull() ? typicalFrame() : frame;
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
    return WindowFit{sizes.content, sizes.minimum, frame, available, m_kept};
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
    // A top-level's position is its frame's.
    m_placedAt = geometry.topLeft() - QPoint(frame.left(), frame.top());
    if (m_window.internalWinId() && measured().isNull()) {
        // Made on the server, its frame not yet known to the toolkit (not shown yet): a move would
        // place the window itself where its frame should stand, and the window manager would put
        // the frame around it there, its title under a top panel, until the fitter moved it on
        // hearing of the frame (a jump the person sees). The window itself is placed instead.
        m_window.setGeometry(geometry);
        return;
    }
    m_window.resize(geometry.size());
    m_window.move(m_placedAt);
}

bool WindowFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && !m_clock.isValid()) {
        // About to come on screen: placed with what the content now holds.
        startSettling();
        place(placingFrame());
        return false;
    }
    if ((type != QEvent::Move && type != QEvent::Resize) || !m_clock.isValid())
        return false;
    // The frame arrives with the window manager's first placing of the window (a move).
    refit();
    return false;
}

} // namespace pelko::platform
