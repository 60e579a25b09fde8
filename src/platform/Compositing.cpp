/*
 * Decides whether translucent windows will show as such, from the Qt platform name and, on X11, a
 * short-lived connection of its own that asks who owns the compositor selection.
 */
#include "platform/Compositing.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace pelko::platform {

bool x11CompositorRuns(const QString &display)
{
    int screen = 0;
    xcb_connection_t *connection =
        xcb_connect(display.isEmpty() ? nullptr : display.toLocal8Bit().constData(), &screen);
    // A failed connection still comes back as an object, which xcb_disconnect has to release.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    // The selection is per screen: screen 0, as filled in by xcb_connect, gives _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr);
    bool owned = false;
    if (atom) {
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_NONE;
        // Replies are malloc'd and belong to the caller; free accepts the null of a failed
        // request.
        std::free(owner);
        std::free(atom);
    }
    xcb_disconnect(connection);
    return owned;
}

bool windowsCanBeTranslucent()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    if (platform == QLatin1String("xcb"))
        return x11CompositorRuns();
    return false;
}

} // namespace pelko::platform
