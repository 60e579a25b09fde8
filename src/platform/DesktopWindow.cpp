/*
 * Talks to the X server over Qt's own xcb connection, which each function fetches for itself; no
 * state is kept between calls. The window functions look their atoms up through xAtom, then read
 * or write a property of the window. Where there is no connection, the first two functions answer
 * false and the last one falls back on Qt's own flag. Replies are allocated with malloc, so each
 * function frees the ones it asked for.
 */
#include "platform/DesktopWindow.h"

#include "platform/XAtom.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pelko::platform {

bool keepOffTaskbar(QWidget &window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // A mapped window's state belongs to the window manager, which takes changes as messages;
    // writing the property directly only counts before mapping.
    if (!x11 || window.isVisible())
        return false;
    xcb_connection_t *connection = x11->connection();
    if (!connection) // another platform (offscreen, Wayland) answers without a connection
        return false;
    // winId() creates the native window if there is none yet, so there is something to put the
    // property on.
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t state = xAtom(connection, "_NET_WM_STATE");
    if (!id || state == XCB_ATOM_NONE)
        return false;

    // The write below replaces the whole property, so the states already there are read first and
    // written back with the new ones.
    std::vector<xcb_atom_t> states;
    xcb_get_property_reply_t *current =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    // A property that was never set comes back with no type, which leaves the list empty.
    if (current && current->type == XCB_ATOM_ATOM && current->format == 32) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(current));
        // The length is in bytes: 8 bytes make 2 atoms.
        states.assign(values, values + xcb_get_property_value_length(current) / int(sizeof(xcb_atom_t)));
    }
    std::free(current);
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = xAtom(connection, name);
        if (wanted != XCB_ATOM_NONE && std::find(states.begin(), states.end(), wanted) == states.end())
            states.push_back(wanted);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.data());
    xcb_flush(connection);
    return true;
}

bool pointerButtonHeld()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    xcb_query_pointer_reply_t *pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!pointer)
        return false;
    // The mask also holds modifier keys, and buttons 4 and 5 are the wheel. With button 1 and Mod2
    // down, 0x0110 & 0x0700 gives 0x0100, held; Mod2 alone gives 0.
    constexpr uint16_t buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    const bool held = (pointer->mask & buttons) != 0;
    std::free(pointer);
    return held;
}

bool isIconified(const QWidget &window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // No window on the server yet (internalWinId() 0): nothing to ask it.
    const auto id = xcb_window_t(window.internalWinId());
    if (!connection || !id)
        return window.isMinimized();
    const xcb_atom_t wmState = xAtom(connection, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return window.isMinimized();
    // The ICCCM state the window manager keeps on the window: its first word is 3 when iconic.
    constexpr uint32_t iconicState = 3;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, wmState, wmState, 0, 2), nullptr);
    bool iconic = false;
    // The length is in bytes, so 4 means the first word is there; a window without the property
    // gives 0.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        iconic = *static_cast<const uint32_t *>(xcb_get_property_value(reply)) == iconicState;
    std::free(reply);
    return iconic || window.isMinimized();
}

} // namespace pelko::platform
