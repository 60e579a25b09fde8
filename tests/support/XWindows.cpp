#include "support/XWindows.h"

#include <QDir>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace pelko::test {

QString pelkoProgram()
{
    return QDir(QStringLiteral(PELKO_BINARY_DIR)).filePath(QStringLiteral("pelko"));
}

XWindows::XWindows(const QString &display) : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
{
    if (!xcb_connection_has_error(m_c))
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
}

XWindows::~XWindows()
{
    xcb_disconnect(m_c);
}

QList<std::pair<XWindows::Window, QRect>> XWindows::mapped()
{
    QList<std::pair<Window, QRect>> windows;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable)
            continue;
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, children[i]), nullptr);
        if (geometry)
            windows.append({children[i], QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
        std::free(geometry);
    }
    std::free(tree);
    return windows;
}

std::pair<XWindows::Window, QRect> XWindows::mappedOfWidth(int width)
{
    for (const auto &window : mapped())
        if (window.second.width() == width)
            return window;
    return {0, QRect()};
}

XWindows::Window XWindows::shown(const QByteArray &wanted)
{
    for (const auto &window : mapped())
        if (title(window.first) == wanted)
            return window.first;
    return 0;
}

XWindows::Window XWindows::open(const QRect &area)
{
    if (xcb_connection_has_error(m_c))
        return 0;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    const xcb_window_t window = xcb_generate_id(m_c);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, m_root, int16_t(area.x()), int16_t(area.y()),
                      uint16_t(area.width()), uint16_t(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_map_window(m_c, window);
    // Without a window manager the map is done once the server answers the next request.
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable ? window : 0;
}

QPoint XWindows::pointer()
{
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr);
    const QPoint at = reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
    std::free(reply);
    return at;
}

QSize XWindows::size() const
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

XWindows::Window XWindows::focused()
{
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
    const xcb_window_t window = reply ? reply->focus : 0;
    std::free(reply);
    return window;
}

void XWindows::focus(Window window)
{
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(m_c);
}

void XWindows::close(Window window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(m_c);
}

quint32 XWindows::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

QByteArray XWindows::title(Window window)
{
    for (xcb_atom_t property : {atom("_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        QByteArray text;
        if (reply)
            text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        std::free(reply);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace pelko::test
