#include "platform/GrabFocusEchoes.h"

#include <xcb/xcb.h>

namespace pelko::platform {

bool GrabFocusEchoes::cameBackFromGrab(const QWindow *window) const
{
    return window && m_fromGrab.value(window->winId(), false);
}

bool GrabFocusEchoes::nativeEventFilter(const QByteArray &eventType, void *message, qintptr * /*result*/)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int type = event->response_type & ~0x80;
    if (type == XCB_DESTROY_NOTIFY) {
        m_fromGrab.remove(WId(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window));
        return false;
    }
    if (type != XCB_FOCUS_IN)
        return false;
    const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
    // Qt leaves out the events sent only because the pointer is over a window: so do we.
    if (focus->detail == XCB_NOTIFY_DETAIL_POINTER)
        return false;
    // A grab's start or end; a change while the keyboard is held (WhileGrabbed) is a real one.
    const bool fromGrab = focus->mode == XCB_NOTIFY_MODE_UNGRAB || focus->mode == XCB_NOTIFY_MODE_GRAB;
    m_fromGrab.insert(WId(focus->event), fromGrab);
    return false;
}

} // namespace pelko::platform
