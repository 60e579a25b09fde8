#include "platform/GrabFocusEchoes.h"

#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using pelko::platform::GrabFocusEchoes;

namespace {

struct Focus {
    quint8 mode;
    quint8 detail;
};

// Feeds `echoes` the focus-in the X server would send `window`.
void focusIn(GrabFocusEchoes &echoes, const QWindow &window, Focus focus)
{
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN | 0x80; // as sent by another client: the high bit set
    event.event = xcb_window_t(window.winId());
    event.mode = focus.mode;
    event.detail = focus.detail;
    echoes.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
}

} // namespace

// Each window keeps how it last got the keyboard: a grab's start or end is an echo, a focus moved
// by anyone (also while the keyboard is held) is not, and an event sent only because the pointer
// is over the window changes nothing, as Qt ignores it too.
TEST(GrabFocusEchoes, AWindowCameBackFromAGrabOnlyWhenItsLastFocusInWasAGrabsEcho)
{
    QWindow main;
    QWindow capture;
    main.create();
    capture.create();
    GrabFocusEchoes echoes;
    EXPECT_FALSE(echoes.cameBackFromGrab(&main));
    EXPECT_FALSE(echoes.cameBackFromGrab(nullptr));

    const struct {
        Focus focus;
        bool echo;
    } cases[] = {
        {{XCB_NOTIFY_MODE_UNGRAB, XCB_NOTIFY_DETAIL_ANCESTOR}, true},
        {{XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_NONLINEAR}, false},
        {{XCB_NOTIFY_MODE_GRAB, XCB_NOTIFY_DETAIL_ANCESTOR}, true},
        {{XCB_NOTIFY_MODE_WHILE_GRABBED, XCB_NOTIFY_DETAIL_NONLINEAR}, false},
        {{XCB_NOTIFY_MODE_UNGRAB, XCB_NOTIFY_DETAIL_NONLINEAR}, true},
    };
    for (const auto &c : cases) {
        focusIn(echoes, main, c.focus);
        EXPECT_EQ(echoes.cameBackFromGrab(&main), c.echo) << "mode " << int(c.focus.mode);
        EXPECT_FALSE(echoes.cameBackFromGrab(&capture)) << "another window's event moved nothing";
    }

    // Over the window only because of the pointer: what was known stays.
    focusIn(echoes, main, {XCB_NOTIFY_MODE_NORMAL, XCB_NOTIFY_DETAIL_POINTER});
    EXPECT_TRUE(echoes.cameBackFromGrab(&main));

    // A window gone is forgotten.
    xcb_destroy_notify_event_t gone{};
    gone.response_type = XCB_DESTROY_NOTIFY;
    gone.window = xcb_window_t(main.winId());
    echoes.nativeEventFilter("xcb_generic_event_t", &gone, nullptr);
    EXPECT_FALSE(echoes.cameBackFromGrab(&main));

    // Another platform's events are not read as the X server's.
    xcb_focus_in_event_t foreign{};
    foreign.response_type = XCB_FOCUS_IN;
    foreign.event = xcb_window_t(capture.winId());
    foreign.mode = XCB_NOTIFY_MODE_UNGRAB;
    echoes.nativeEventFilter("windows_generic_MSG", &foreign, nullptr);
    EXPECT_FALSE(echoes.cameBackFromGrab(&capture));
}
