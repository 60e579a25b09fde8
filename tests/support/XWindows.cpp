/*
 * Looks at a test's X server from outside the program under test, and acts on it, through an X
 * connection of its own. Questions are round trips, and a missing reply (a window may vanish
 * between two requests) becomes an empty or zero result. Under a window manager a program's window
 * sits inside a frame: client() goes down from a child of the root to the window marked WM_STATE,
 * and frameOf() goes up again. Windows and pixmaps made here belong to the connection and go when
 * the destructor closes it.
 */
#include "support/XWindows.h"

#include "support/Waits.h"

#include <QDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace pelko::test {

QString pelkoProgram()
{
    return QDir(QStringLiteral(PELKO_BINARY_DIR)).filePath(QStringLiteral("pelko"));
}

// A connection that failed has no setup to read the root from, so it is tested first; the object
// still has to be disconnected.
XWindows::XWindows(const QString &display) : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
{
    if (!xcb_connection_has_error(m_c))
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
}

XWindows::~XWindows()
{
    xcb_disconnect(m_c);
}

// The server lists the root's children from the bottom of the stack to the top, and the result
// keeps that order. A framed window is given as the program's own window, without the frame; one
// with no WM_STATE below it, such as a popup, stands for itself.
QList<std::pair<XWindows::Window, QRect>> XWindows::mapped()
{
    QList<std::pair<Window, QRect>> windows;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (!viewable(children[i]))
            continue;
        const Window inside = client(children[i]);
        const Window window = inside ? inside : children[i];
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        // Geometry is relative to the parent, which may be a frame, so the window's origin is
        // translated to the root's coordinates.
        xcb_translate_coordinates_reply_t *place =
            xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr);
        if (geometry && place)
            windows.append({window, QRect(place->dst_x, place->dst_y, geometry->width, geometry->height)});
        std::free(place);
        std::free(geometry);
    }
    std::free(tree);
    return windows;
}

// Viewable means that the window and its ancestors are mapped: a mapped window in a hidden frame
// does not count, nor does one that is gone.
bool XWindows::viewable(Window window)
{
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return shown;
}

// A window manager puts WM_STATE on the windows it manages. The property's type is enough to tell:
// it is None when the window has no such property.
bool XWindows::holdsState(Window window)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, window, atom("WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    const bool held = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return held;
}

// Searches depth first and returns the first window that holds WM_STATE, which may be `frame`
// itself, or 0. A window at depth 3 is still tested, but its children are not.
XWindows::Window XWindows::client(Window frame, int depth)
{
    if (holdsState(frame))
        return frame;
    // A frame holds the program's window one or two levels down.
    if (depth >= 3)
        return 0;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, frame), nullptr);
    if (!tree)
        return 0;
    Window found = 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        found = client(children[i], depth + 1);
    std::free(tree);
    return found;
}

// Returns the window itself when it is already a child of the root, as without a window manager,
// and 0 when a window on the way no longer answers.
XWindows::Window XWindows::frameOf(Window window)
{
    // The frame is the window's ancestor that is a child of the root.
    Window top = window;
    // The climb is bounded; a parent of 0 means that `window` was the root.
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, top), nullptr);
        if (!tree)
            return 0;
        const Window parent = tree->parent;
        std::free(tree);
        if (parent == m_root || parent == 0)
            break;
        top = parent;
    }
    return top;
}

// Moves the frame and leaves the window inside at the same offset, so the server sends no move
// event for that inner window. False when there is no frame to move or when the frame did not end
// up at `at`.
bool XWindows::moveFrameUntold(Window window, QPoint at)
{
    const Window frame = frameOf(window);
    if (frame == 0 || frame == window)
        return false;
    // Out of the window manager's hands for the move (a request on a child of the root would go
    // to it), then back in them.
    const quint32 untended = 1;
    xcb_change_window_attributes(m_c, frame, XCB_CW_OVERRIDE_REDIRECT, &untended);
    // Signed, as a place left of or above the screen is negative.
    const qint32 place[] = {at.x(), at.y()};
    xcb_configure_window(m_c, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    const quint32 tended = 0;
    xcb_change_window_attributes(m_c, frame, XCB_CW_OVERRIDE_REDIRECT, &tended);
    // The server handles a connection's requests in order, so a reply to this one means that those
    // before it were carried out.
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); // all of it done
    return framed(window).topLeft() == at;
}

// A child of the root has its coordinates on the screen already, measured to the outside of its
// border. The width leaves the border out: 800 with a border of 1 gives 802.
QRect XWindows::framed(Window window)
{
    const Window top = frameOf(window);
    if (top == 0)
        return {};
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, top), nullptr);
    QRect rect;
    if (geometry)
        rect = QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                     geometry->height + 2 * geometry->border_width);
    std::free(geometry);
    return rect;
}

// Compares the width without the frame. Of several that match, the lowest in the stack is
// returned; with no match, window 0 and a null rectangle.
std::pair<XWindows::Window, QRect> XWindows::mappedOfWidth(int width)
{
    for (const auto &window : mapped())
        if (window.second.width() == width)
            return window;
    return {0, QRect()};
}

// The title must match byte for byte, in the encoding the program stored it in. Returns 0 when no
// mapped window has it.
XWindows::Window XWindows::shown(const QByteArray &wanted)
{
    for (const auto &window : mapped())
        if (title(window.first) == wanted)
            return window.first;
    return 0;
}

// `area` is a request: a window manager may choose another place or size. Returns 0 without a
// connection or when the window is not viewable in time.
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
    xcb_flush(m_c);
    // Without a window manager the map is done once the server answers the next request; with
    // one, once the manager has framed the window and mapped it.
    return QTest::qWaitFor([&] { return viewable(window); }, pelko::test::waitMs()) ? window : 0;
}

// Any edge but the bottom one gives a panel at the top. Type, struts and size hints are set before
// the window is mapped, because a window manager reads them when it takes charge of a new window.
XWindows::Window XWindows::openPanel(int thickness, Qt::Edge edge)
{
    if (xcb_connection_has_error(m_c))
        return 0;
    const QSize screen = size();
    const bool top = edge != Qt::BottomEdge;
    // At the bottom of a 1280 by 800 screen, a thickness of 30 gives a band at y 770.
    const QRect band(0, top ? 0 : screen.height() - thickness, screen.width(), thickness);
    const xcb_window_t window = xcb_generate_id(m_c);
    // A dark slate bar, as a desktop's panel is.
    const uint32_t values[] = {0x2f343fu};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, m_root, int16_t(band.x()), int16_t(band.y()),
                      uint16_t(band.width()), uint16_t(band.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values);
    const auto setAtoms = [&](const char *property, xcb_atom_t type, const QList<quint32> &data) {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, atom(property), type, 32, uint32_t(data.size()),
                            data.constData());
    };
    setAtoms("_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom("_NET_WM_WINDOW_TYPE_DOCK")});
    setAtoms("_NET_WM_STATE", XCB_ATOM_ATOM, {atom("_NET_WM_STATE_STICKY"), atom("_NET_WM_STATE_ABOVE")});
    // This value stands for all desktops.
    setAtoms("_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {0xffffffffu});
    // left, right, top, bottom, then the start and end of each band along its edge.
    const quint32 w = quint32(screen.width()) - 1, t = quint32(thickness);
    setAtoms("_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, top ? t : 0, top ? 0 : t});
    // The ends are inclusive. On a screen 1280 wide, a top panel of 30 gives top 30 and a band
    // from 0 to 1279 in the ninth and tenth values; a bottom panel fills the fourth and the last
    // two.
    setAtoms("_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
             {0, 0, top ? t : 0, top ? 0 : t, 0, 0, 0, 0, 0, top ? w : 0, 0, top ? 0 : w});
    // Its place and size are the panel's own (USPosition, USSize, fixed size): a window manager
    // would otherwise place it as it places a new window, in the middle of the screen.
    const quint32 w0 = quint32(band.width()), h0 = quint32(band.height());
    // The 18 fields of WM_NORMAL_HINTS: flags, place, size, minimum size, maximum size, eight
    // fields that the flags leave unused, and the gravity (north-west). Equal minimum and maximum
    // sizes are what make the size fixed.
    const QList<quint32> hints{
        1 | 2 | 16 | 32, quint32(band.x()), quint32(band.y()), w0, h0, w0, h0, w0, h0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        uint32_t(hints.size()), hints.constData());
    const QByteArray name("panel");
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(name.size()),
                        name.constData());
    xcb_map_window(m_c, window);
    xcb_flush(m_c);
    return QTest::qWaitFor([&] { return viewable(window); }, pelko::test::waitMs()) ? window : 0;
}

// The setting is the server's, so it holds for its other clients too. The checked request waits
// for the outcome; an error is freed and otherwise ignored.
void XWindows::stopKeyRepeat()
{
    if (xcb_connection_has_error(m_c))
        return;
    const uint32_t off[] = {XCB_AUTO_REPEAT_MODE_OFF};
    std::free(xcb_request_check(m_c, xcb_change_keyboard_control_checked(m_c, XCB_KB_AUTO_REPEAT_MODE, off)));
}

void XWindows::setWallpaper(quint32 rgb)
{
    if (xcb_connection_has_error(m_c))
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    const xcb_pixmap_t pixmap = xcb_generate_id(m_c);
    // The pixmap takes the root's depth, as a window's background pixmap must.
    xcb_create_pixmap(m_c, screen->root_depth, pixmap, m_root, screen->width_in_pixels, screen->height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(m_c);
    // The colour is used as a pixel value as it stands, with no colormap lookup.
    const uint32_t colour[] = {rgb};
    xcb_create_gc(m_c, gc, pixmap, XCB_GC_FOREGROUND, colour);
    const xcb_rectangle_t all{0, 0, screen->width_in_pixels, screen->height_in_pixels};
    xcb_poly_fill_rectangle(m_c, pixmap, gc, 1, &all);
    xcb_free_gc(m_c, gc);
    const uint32_t background[] = {pixmap};
    xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXMAP, background);
    // A new background is not painted by itself. Clearing with a width and height of 0 covers the
    // whole root.
    xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
    // A compositor paints the screen's background from the pixmap these name; the pixmap lives
    // as long as this connection.
    for (const char *property : {"_XROOTPMAP_ID", "_XSETROOT_ID"})
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_root, atom(property), XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    xcb_flush(m_c);
}

// Gives each keysym a key that has none yet, from the highest keycode down, so that the keys in
// use keep their meaning. When free keys run out, the remaining keysyms are left out without
// notice.
void XWindows::keepOnKeyboard(const QList<quint32> &keysyms)
{
    if (xcb_connection_has_error(m_c) || keysyms.isEmpty())
        return;
    const xcb_setup_t *setup = xcb_get_setup(m_c);
    const xcb_keycode_t first = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248 keys.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, first, quint8(count)), nullptr), &std::free);
    if (!map)
        return;
    const int perKey = map->keysyms_per_keycode;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    qsizetype next = 0;
    for (int key = count - 1; key >= 0 && next < keysyms.size(); --key) {
        // The map is one flat array with `perKey` keysyms a key, so key 2 with 7 a key fills
        // places 14 to 20. A key is free when its whole row is 0.
        if (!std::all_of(syms + qsizetype(key) * perKey, syms + qsizetype(key + 1) * perKey,
                         [](xcb_keysym_t s) { return s == 0; }))
            continue;
        // The letter alone and with Shift, as the map's own letters are.
        std::vector<xcb_keysym_t> row(size_t(perKey), 0);
        row[0] = keysyms[next];
        if (perKey > 1)
            row[1] = keysyms[next];
        xcb_change_keyboard_mapping(m_c, 1, xcb_keycode_t(first + key), quint8(perKey), row.data());
        ++next;
    }
    // A round trip: the map is changed on the server when this returns.
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}

// Does what stopKeyRepeat() does, but with an unchecked request followed by a round trip: an error
// would land in the event queue instead of being returned.
void XWindows::noKeyRepeat()
{
    if (xcb_connection_has_error(m_c))
        return;
    const uint32_t off = XCB_AUTO_REPEAT_MODE_OFF;
    xcb_change_keyboard_control(m_c, XCB_KB_AUTO_REPEAT_MODE, &off);
    std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
}

// The root names a check window, and that window must carry the same property with the same value.
// If it has been destroyed, the second read comes back empty and the comparison fails.
bool XWindows::hasWindowManager()
{
    const QList<quint32> check = cardinals(m_root, "_NET_SUPPORTING_WM_CHECK");
    // The window names itself as well: a property left by a manager that is gone names nothing.
    return !check.isEmpty() && cardinals(check.first(), "_NET_SUPPORTING_WM_CHECK") == check;
}

// A compositing manager owns this selection while it runs; the number in the name is that of the
// screen, here 0.
bool XWindows::hasCompositor()
{
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, atom("_NET_WM_CM_S0")), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

// The property holds four numbers for each desktop, and the first desktop's are taken. When it is
// absent, the whole screen counts as free.
QRect XWindows::workArea()
{
    const QList<quint32> area = cardinals(m_root, "_NET_WORKAREA");
    if (area.size() < 4)
        return QRect(QPoint(0, 0), size());
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

// Reads up to 64 values of a 32-bit property. The type is not checked, so it serves for atoms and
// window ids as well; a property that is absent or of another format gives an empty list.
QList<quint32> XWindows::cardinals(Window window, const char *property)
{
    QList<quint32> values;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_c, xcb_get_property(m_c, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << data[i];
    }
    std::free(reply);
    return values;
}

bool XWindows::hasState(Window window, const char *state)
{
    return cardinals(window, "_NET_WM_STATE").contains(atom(state));
}

// On the screen; a failed query gives (0, 0), the same as a pointer in the corner.
QPoint XWindows::pointer()
{
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr);
    const QPoint at = reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
    std::free(reply);
    return at;
}

// Read from what the server said at connection time, so a later change of resolution does not
// show. The connection must be live.
QSize XWindows::size() const
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

// The result may also be 0 (no focus) or 1 (focus follows the pointer), neither of which is a
// window.
XWindows::Window XWindows::focused()
{
    xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
    const xcb_window_t window = reply ? reply->focus : 0;
    std::free(reply);
    return window;
}

// Sets the focus directly, without asking a window manager. The window must be viewable or the
// server refuses. Nothing waits here, but a later question on this connection is answered after
// the change.
void XWindows::focus(Window window)
{
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(m_c);
}

// Asks the program to close its window, as a title bar's button does; the program decides, and the
// window may still be there on return. Pass the program's window and not its frame, since the
// message goes to the window's creator.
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

// Creates the atom if the server does not have it yet, at the cost of a round trip a call.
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
    // The UTF-8 name comes first; the older WM_NAME serves when that one is absent or empty. The
    // length of 256 counts units of four bytes, so a title is cut at 1024 bytes.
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
