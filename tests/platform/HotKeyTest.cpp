/*
 * Drives HotKey against a private X display, using simulated key presses and signal spies to see
 * what reaches it. A bare xcb client plays a competing program, so a refusal comes from the X
 * server itself rather than from a stub. The remaining tests take the server away or announce a
 * Wayland session, and expect HotKey to report itself unavailable.
 */
#include "platform/HotKey.h"

#include "support/PrivateSession.h"
#include "support/Waits.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

using namespace pelko;
using namespace pelko::platform;

namespace {

const Shortcut ctrlAltSpace{Shortcut::SpaceKeysym, Shortcut::Control | Shortcut::Alt, "Espace"};
const Shortcut ctrlAltK{'k', Shortcut::Control | Shortcut::Alt, "K"};

// Another X client that holds Ctrl+Alt+K for itself.
class OtherClient {
public:
    explicit OtherClient(const QString &display)
    {
        m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
        // Find the key code of "k" the same way any client would.
        const int count = setup->max_keycode - setup->min_keycode + 1;
        // The reply is one flat array holding keysyms_per_keycode entries for each key code,
        // starting at min_keycode.
        auto *mapping = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr);
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping);
        // Only the first keysym of each key is compared. With 7 keysyms per key code and
        // min_keycode 8, code 3 reads syms[21] and would give key code 11. A match makes m_keycode
        // nonzero, which ends the loop.
        for (int code = 0; code < count && !m_keycode; ++code)
            if (syms[qsizetype(code) * mapping->keysyms_per_keycode] == 'k')
                m_keycode = setup->min_keycode + code;
        // The keysyms point into this reply, so it can be freed only after the search.
        free(mapping);
        // The checked request waits for the server's verdict, so the grab is settled when the
        // constructor returns. A null error means it was granted.
        auto *error =
            xcb_request_check(m_connection,
                              xcb_grab_key_checked(m_connection, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                                   m_keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        m_grabbed = error == nullptr;
        free(error);
    }
    // Closing the connection makes the server drop the grab, so this object must outlive the
    // checks that expect a refusal.
    ~OtherClient() { xcb_disconnect(m_connection); }
    bool grabbed() const { return m_grabbed; }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_keycode_t m_keycode = 0;
    bool m_grabbed = false;
};

} // namespace

TEST(HotKey, AGrabbedCombinationFiresWhereverItIsPressedAndARefusedOneKeepsThePrevious)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is not installed (tools/setup.sh installs it)";
    test::PrivateDisplay display;
    if (!display.isRunning())
        GTEST_SKIP() << "Xvfb is not installed or did not start";

    HotKey hotKey(display.name());
    ASSERT_TRUE(hotKey.isAvailable());
    // The spies live for the whole test, so the counts below are running totals from 1 to 5, and
    // each step depends on those before it.
    QSignalSpy pressed(&hotKey, &HotKey::activated);
    QSignalSpy status(&hotKey, &HotKey::statusChanged);

    EXPECT_EQ(hotKey.setShortcut(ctrlAltSpace), HotKey::Status::registered);
    ASSERT_TRUE(display.press("ctrl+alt+space"));
    ASSERT_TRUE(pressed.wait(pelko::test::waitMs()));
    EXPECT_EQ(pressed.count(), 1);

    // With NumLock on, the same combination still reaches us.
    ASSERT_TRUE(display.press("Num_Lock"));
    ASSERT_TRUE(display.press("ctrl+alt+space"));
    ASSERT_TRUE(pressed.wait(pelko::test::waitMs()));
    EXPECT_EQ(pressed.count(), 2);
    // Toggles NumLock off again, so the later presses arrive without that extra modifier.
    ASSERT_TRUE(display.press("Num_Lock"));

    // Another program holds Ctrl+Alt+K: the change is refused and said so, Ctrl+Alt+Space stays.
    OtherClient other(display.name());
    // Without this grab in place, the refusal expected next would prove nothing.
    ASSERT_TRUE(other.grabbed());
    EXPECT_EQ(hotKey.setShortcut(ctrlAltK), HotKey::Status::refused);
    EXPECT_EQ(hotKey.status(), HotKey::Status::refused);
    ASSERT_TRUE(hotKey.current().has_value());
    EXPECT_EQ(*hotKey.current(), ctrlAltSpace);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().first().value<HotKey::Status>(), HotKey::Status::refused);
    ASSERT_TRUE(display.press("ctrl+alt+space"));
    ASSERT_TRUE(pressed.wait(pelko::test::waitMs()));
    EXPECT_EQ(pressed.count(), 3);

    // Held by us, the combination is refused to any other client.
    {
        HotKey probe(display.name());
        EXPECT_EQ(probe.setShortcut(ctrlAltSpace), HotKey::Status::refused);
    }
    // While suspended (a shortcut being recorded) a press does nothing, and the combination is
    // let go on the server, so the recorder sees its keys and another client may take it.
    hotKey.setSuspended(true);
    ASSERT_TRUE(display.press("ctrl+alt+space"));
    // Silence is the expected result, so this wait normally runs its full 500 ms.
    EXPECT_FALSE(pressed.wait(500));
    {
        HotKey probe(display.name());
        EXPECT_EQ(probe.setShortcut(ctrlAltSpace), HotKey::Status::registered);
        // The combination must be free again before hotKey resumes and takes it back.
        probe.clear();
    }
    hotKey.setSuspended(false);
    EXPECT_EQ(hotKey.status(), HotKey::Status::refused) << "the status of the last change stays";
    ASSERT_TRUE(display.press("ctrl+alt+space"));
    ASSERT_TRUE(pressed.wait(pelko::test::waitMs())) << "grabbed again after the recording";
    EXPECT_EQ(pressed.count(), 4);

    // A free combination replaces the old one, which no longer fires.
    const Shortcut ctrlAltJ{'J', Shortcut::Control | Shortcut::Alt, "J"};
    EXPECT_EQ(hotKey.setShortcut(ctrlAltJ), HotKey::Status::registered);
    ASSERT_TRUE(display.press("ctrl+alt+space"));
    ASSERT_TRUE(display.press("ctrl+alt+j"));
    // Both presses are sent before waiting. If the old combination still fired, there would be a
    // sixth signal, caught by the count or by the quiet period after it.
    ASSERT_TRUE(pressed.wait(pelko::test::waitMs()));
    EXPECT_EQ(pressed.count(), 5);
    EXPECT_FALSE(pressed.wait(300));
}

TEST(HotKey, WithoutAnXServerItSaysItIsUnavailable)
{
    HotKey hotKey(":4999");
    EXPECT_FALSE(hotKey.isAvailable());
    EXPECT_EQ(hotKey.setShortcut(ctrlAltSpace), HotKey::Status::unavailable);
    EXPECT_FALSE(hotKey.current().has_value());
}

TEST(HotKey, UnderWaylandNoGrabIsOffered)
{
    // The environment belongs to the whole process, so the value is kept and put back for later
    // tests.
    const QByteArray saved = qgetenv("XDG_SESSION_TYPE");
    qputenv("XDG_SESSION_TYPE", "wayland");
    EXPECT_FALSE(HotKey::sessionAllowsGrabs());
    HotKey hotKey;
    EXPECT_FALSE(hotKey.isAvailable());
    qputenv("XDG_SESSION_TYPE", saved);
}
