#include "support/PrivateSession.h"
#include "support/TempHome.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

using namespace pelko;

namespace {

QString pelkoProgram()
{
    return QDir(PELKO_BINARY_DIR).filePath("pelko");
}

// The mapped top-level windows of an X display and their rectangles, seen as a window manager
// sees them; the pointer; and what a window manager does on a click in a window (the keyboard
// focus goes to it).
class XScreen {
public:
    explicit XScreen(const QString &display) : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~XScreen() { xcb_disconnect(m_c); }

    QList<std::pair<xcb_window_t, QRect>> mapped()
    {
        QList<std::pair<xcb_window_t, QRect>> windows;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return windows;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (!viewable)
                continue;
            xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, children[i]), nullptr);
            if (geometry)
                windows.append({children[i], QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
            free(geometry);
        }
        free(tree);
        return windows;
    }

    // The first mapped window exactly `width` wide, or 0.
    std::pair<xcb_window_t, QRect> mappedOfWidth(int width)
    {
        for (const auto &window : mapped())
            if (window.second.width() == width)
                return window;
        return {0, QRect()};
    }

    QPoint pointer()
    {
        xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(m_c, xcb_query_pointer(m_c, m_root), nullptr);
        const QPoint at = reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
        free(reply);
        return at;
    }

    QSize size() const
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        return {screen->width_in_pixels, screen->height_in_pixels};
    }

    xcb_window_t focused()
    {
        xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        const xcb_window_t window = reply ? reply->focus : 0;
        free(reply);
        return window;
    }

    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
};

} // namespace

// On a real X server with a tray host: activating the icon drops the panel where the icon is
// (the tray host here does not say where its icons are, so at the pointer), and the panel goes
// when another window takes the keyboard, as it does when the person clicks elsewhere.
TEST(TrayPanelOnX11, TrayActivationShowsThePanelAndClickingElsewhereHidesIt)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    test::PrivateDisplay display;
    if (!display.isRunning())
        GTEST_SKIP() << "Xvfb is not installed or did not start";
    test::PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::FakeTrayHost host(bus.connect(QStringLiteral("tray")));
    ASSERT_TRUE(host.isRegistered());

    test::TempHome home;
    QProcessEnvironment env = home.programEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display.name());
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    env.insert("QT_LOGGING_RULES", "pelko.shell.info=true");
    env.remove("WAYLAND_DISPLAY");
    env.remove("XDG_CURRENT_DESKTOP");
    env.remove("QT_QPA_PLATFORMTHEME");
    QProcess pelko;
    pelko.setProcessEnvironment(env);
    pelko.start(pelkoProgram(), {});
    QByteArray log;
    const auto logged = [&](const QByteArray &needle) {
        return QTest::qWaitFor(
                   [&] {
                       log += pelko.readAllStandardError();
                       return log.contains(needle) || pelko.state() == QProcess::NotRunning;
                   },
                   60000)
               && log.contains(needle);
    };
    ASSERT_TRUE(logged("ready")) << log.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.items().isEmpty(); }, 60000)) << "the tray icon never came";

    XScreen screen(display.name());
    const QPoint pointer = screen.pointer();
    constexpr int kPanelWidth = 360;
    ASSERT_EQ(screen.mappedOfWidth(kPanelWidth).first, xcb_window_t(0));
    const auto shownWindows = screen.mapped();

    // The tray host plays the person's click on the icon.
    QString service = host.items().first();
    QString path = QStringLiteral("/StatusNotifierItem");
    if (const qsizetype slash = service.indexOf(u'/'); slash > 0) {
        path = service.mid(slash);
        service = service.left(slash);
    }
    QDBusInterface item(service, path, QStringLiteral("org.kde.StatusNotifierItem"), bus.connect(QStringLiteral("click")));
    item.call(QStringLiteral("Activate"), 0, 0);

    std::pair<xcb_window_t, QRect> panel;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (panel = screen.mappedOfWidth(kPanelWidth)).first != 0; }, 60000))
        << "no panel appeared; " << log.toStdString();
    // Where the icon is: here the pointer, the panel kept inside the screen.
    const QSize size = screen.size();
    EXPECT_EQ(panel.second.left(), std::clamp(pointer.x(), 0, size.width() - kPanelWidth));
    EXPECT_GE(panel.second.top(), 0);
    EXPECT_LE(panel.second.bottom(), size.height() - 1);
    EXPECT_TRUE(panel.second.top() == pointer.y() || panel.second.bottom() < pointer.y())
        << panel.second.top() << " " << pointer.y();

    // The panel has the keyboard (the person types at once).
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.focused() == panel.first; }, 60000)) << "the panel never took the keyboard";
    // A click elsewhere: another window takes the keyboard.
    xcb_window_t other = 0;
    for (const auto &window : shownWindows)
        if (window.first != panel.first)
            other = window.first;
    ASSERT_NE(other, xcb_window_t(0)) << "no other window to click in";
    screen.focus(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.mappedOfWidth(kPanelWidth).first == 0; }, 60000))
        << "the panel stayed after a click elsewhere; " << log.toStdString();

    pelko.terminate();
    if (!pelko.waitForFinished(10000))
        pelko.kill();
}
