/*
 * Plays the desktop's side of the XEmbed tray protocol on an X connection of its own. The
 * constructor puts up the panel, takes the tray selection and announces it, then leaves a socket
 * notifier watching the connection. Dock requests come in as client messages: readEvents() picks
 * them out, when the notifier fires or when icons() asks, and dock() moves the window into the
 * panel and records its rectangle. Without a connection or the selection, isRunning() stays false
 * and no notifier is made.
 */
#include "support/XEmbedTray.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace pelko::test {

namespace {
// The tray protocol's and XEmbed's message codes.
constexpr quint32 kRequestDock = 0;
constexpr quint32 kEmbeddedNotify = 0;
} // namespace

XEmbedTray::XEmbedTray(const QString &display) : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
{
    if (xcb_connection_has_error(m_c))
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    m_root = screen->root;
    m_width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;

    // The panel: a strip along the top that no window manager handles.
    m_panel = xcb_generate_id(m_c);
    // The server takes the values in the order of their mask bits, lowest first: background,
    // override-redirect, events.
    const quint32 values[] = {0x3a3040, 1, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_panel, m_root, 0, 0, m_width, kPanelHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(m_c, m_panel);

    // What the panel leaves free, as a desktop announces it.
    const quint32 workArea = atom("_NET_WORKAREA");
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1, &workArea);
    // On a screen of 1280 by 800 this gives 0, 24, 1280, 776.
    const quint32 area[] = {0, quint32(kPanelHeight), quint32(m_width), quint32(height - kPanelHeight)};
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, workArea, XCB_ATOM_CARDINAL, 32, 4, area);

    // The tray: owner of the screen's selection, announced to the programs already running.
    const quint32 selection = atom("_NET_SYSTEM_TRAY_S0");
    m_opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
    m_xembed = atom("_XEMBED");
    const quint32 horizontal = 0;
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_panel, atom("_NET_SYSTEM_TRAY_ORIENTATION"), XCB_ATOM_CARDINAL,
                        32, 1, &horizontal);
    xcb_set_selection_owner(m_c, m_panel, selection, XCB_CURRENT_TIME);
    // Taking a selection gets no answer, so the owner is asked for; the panel's id coming back
    // proves that the claim held.
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, selection), nullptr);
    m_running = owner && owner->owner == m_panel;
    std::free(owner);
    if (!m_running)
        return;
    xcb_client_message_event_t manager;
    std::memset(&manager, 0, sizeof manager);
    manager.response_type = XCB_CLIENT_MESSAGE;
    manager.format = 32;
    manager.window = m_root;
    manager.type = atom("MANAGER");
    manager.data.data32[0] = XCB_CURRENT_TIME;
    manager.data.data32[1] = selection;
    manager.data.data32[2] = m_panel;
    xcb_send_event(m_c, false, m_root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&manager));
    xcb_flush(m_c);

    m_events = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_c), QSocketNotifier::Read);
    QObject::connect(m_events.get(), &QSocketNotifier::activated, m_events.get(), [this] { readEvents(); });
}

XEmbedTray::~XEmbedTray()
{
    // The notifier goes first, since it watches the descriptor that disconnecting closes.
    m_events.reset();
    xcb_disconnect(m_c);
}

quint32 XEmbedTray::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, false, quint16(std::strlen(name)), name), nullptr);
    const quint32 value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

QList<QRect> XEmbedTray::icons()
{
    // An event that arrived while a reply was awaited already sits in xcb's queue and no longer
    // wakes the notifier, so the queue is emptied here too.
    readEvents();
    return m_icons;
}

void XEmbedTray::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
        // The high bit marks an event sent by a client, as dock requests are; it is masked off to
        // compare the type.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            if (message->type == m_opcode && message->data.data32[1] == kRequestDock)
                dock(message->data.data32[2]);
        }
        std::free(event);
    }
}

// The place follows from the icons docked so far: on a panel 1280 wide, the first lands at x 853,
// the second at 877.
void XEmbedTray::dock(quint32 window)
{
    // In a row from two thirds of the panel, one pixel below its top.
    const QRect place(m_width * 2 / 3 + int(m_icons.size()) * (kIconSize + 2), 1, kIconSize, kIconSize);
    xcb_reparent_window(m_c, window, m_panel, qint16(place.x()), qint16(place.y()));
    const quint32 geometry[] = {quint32(place.x()), quint32(place.y()), quint32(kIconSize), quint32(kIconSize)};
    xcb_configure_window(m_c, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_map_window(m_c, window);
    // XEmbed: the icon learns it is embedded, and in what.
    xcb_client_message_event_t notify;
    std::memset(&notify, 0, sizeof notify);
    notify.response_type = XCB_CLIENT_MESSAGE;
    notify.format = 32;
    notify.window = window;
    notify.type = m_xembed;
    notify.data.data32[0] = XCB_CURRENT_TIME;
    notify.data.data32[1] = kEmbeddedNotify;
    notify.data.data32[3] = m_panel;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    xcb_send_event(m_c, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
    xcb_flush(m_c);
    // The panel sits at the screen's origin, so a place in the panel is also a place on the
    // screen.
    m_icons.append(place);
}

} // namespace pelko::test
