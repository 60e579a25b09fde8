// The built pelko-share run as a person would: on a real X server and a session bus of its own.

#include "base/AppGroup.h"
#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "platform/ShareDropSignal.h"
#include "support/TempHome.h"

#include <QDBusConnection>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace pelko;

namespace {

// A ceiling in milliseconds, not a delay: a wait ends as soon as its condition holds.
constexpr int kStartMs = 20'000;

// Reads the first line a process prints, waiting for it as long as `ms`.
QString firstLine(QProcess &process, int ms)
{
    QByteArray out;
    QDeadlineTimer deadline(ms);
    while (!out.contains('\n') && !deadline.hasExpired()) {
        // Output can arrive in pieces, so the loop gathers it until a newline is there and waits
        // only when nothing is buffered. The wait is held at 1 ms or more, because
        // waitForReadyRead takes -1 as no time limit.
        if (process.bytesAvailable() == 0 &&
            !process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        out += process.readAllStandardOutput();
    }
    // A process that stayed silent gives an empty string, which start() takes as a failed start.
    return QString::fromUtf8(out).section('\n', 0, 0).trimmed();
}

// A private X server and session bus, stopped when the object dies.
struct Desktop {
    // The destructor of QProcess kills a process that still runs, which is what stops both
    // servers. Members are destroyed in reverse order, so the bus goes before the X server.
    QProcess xvfb;
    QProcess bus;
    QString display;
    QString busAddress;

    // -noreset: the server does not reset (and refuse connections) when its last client leaves.
    bool start()
    {
        // With -displayfd the server picks a free display number itself and prints it to
        // descriptor 1 once it accepts connections. The line read next therefore gives the number
        // and also shows that the server is ready.
        xvfb.start(QStandardPaths::findExecutable("Xvfb"),
                   {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        const QString number = firstLine(xvfb, kStartMs);
        if (number.isEmpty())
            return false;
        display = ':' + number;
        // With --nofork the bus stays the direct child of this process, so it ends together with
        // its QProcess.
        bus.start(QStandardPaths::findExecutable("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        busAddress = firstLine(bus, kStartMs);
        return !busAddress.isEmpty();
    }

    QProcessEnvironment environment() const
    {
        // Starting from the environment of the test keeps PATH and the like; the entries replaced
        // below would otherwise lead to the person's own display and bus.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        env.insert("PELKO_REDUCE_MOTION", "1");
        return env;
    }

    // Runs xdotool on this display; its output, or nothing when it failed.
    std::optional<QString> xdotool(const QStringList &arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStandardPaths::findExecutable("xdotool"), arguments);
        if (!tool.waitForFinished(kStartMs) || tool.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // The window's picture as the X server has it.
    QImage grab(quint32 window) const
    {
        // xcb_connect returns a connection object even when it fails, so it has to be released on
        // the error path too.
        xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return {};
        }
        QImage image;
        // The caller owns an xcb reply and releases it with free. When no reply comes, the image
        // stays null, which drawn() counts as not drawn.
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
        if (geometry) {
            std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> pixels(
                xcb_get_image_reply(connection,
                                    xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                                  geometry->height, ~0u),
                                    nullptr),
                &std::free);
            // Depth 24 matches the screen asked of Xvfb. The QImage only wraps the memory of the
            // reply, so copy() is needed before pixels frees it.
            if (pixels && geometry->depth == 24)
                image =
                    QImage(xcb_get_image_data(pixels.get()), geometry->width, geometry->height, QImage::Format_RGB32)
                        .copy();
        }
        xcb_disconnect(connection);
        return image;
    }
};

// A window not yet painted shows a single colour, so one sampled pixel that differs from the
// corner is enough. Sampling takes every third pixel both ways: at a width of 440 that is columns
// 0, 3 and so on up to 438.
bool drawn(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

class ShareHelper : public ::testing::TestWithParam<bool> {};

TEST_P(ShareHelper, ShowsTheSheetAndReturnHandsTheItemToTheApplication)
{
    for (const char *tool : {"Xvfb", "dbus-daemon", "xdotool"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed: install the packages of tools/setup.sh";
    }
    const bool dark = GetParam();
    test::TempHome home;
    {
        // The helper is a process of its own and can only see what is stored, so the settings must
        // be written out before it starts.
        base::IniKeyValueStore settings;
        AccentState accent;
        Preferences preferences(settings, accent);
        preferences.setAppearance(dark ? Preferences::Appearance::dark : Preferences::Appearance::light);
        settings.sync();
    }
    const base::AppGroup group;
    group.setProjects({"Veille", "Exemples"});
    group.setAccent(dark ? "Lagune" : "Braise");

    Desktop desktop;
    ASSERT_TRUE(desktop.start()) << "Xvfb or dbus-daemon did not start";
    // Qt keeps bus connections by name, so each appearance needs its own name; a shared one could
    // return the connection to the bus of the earlier run.
    QDBusConnection bus = QDBusConnection::connectToBus(desktop.busAddress, QStringLiteral("share-test-%1").arg(dark));
    ASSERT_TRUE(bus.isConnected());
    platform::DBusDropListener listener(bus);
    ASSERT_TRUE(listener.isListening());
    // Listener and spy are in place before the helper starts, so a signal sent just before it
    // exits is not missed.
    QSignalSpy dropped(&listener, &platform::DBusDropListener::dropped);

    QProcess helper;
    helper.setProcessEnvironment(desktop.environment());
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(PELKO_SHARE_BINARY), {"--title", "X", "https://example.invalid/a"});
    ASSERT_TRUE(helper.waitForStarted(kStartMs));
    helper.closeWriteChannel(); // standard input: nothing more to read

    const auto window = desktop.xdotool({"search", "--sync", "--onlyvisible", "--name", "^pelko "});
    ASSERT_TRUE(window && !window->isEmpty()) << "the sheet did not come on screen";
    const quint32 id = window->section('\n', 0, 0).toUInt();
    QImage picture;
    QDeadlineTimer painted(kStartMs);
    // The window can be visible before its first paint, so its picture is taken again every 50 ms
    // until something is drawn or the time is up.
    while (!drawn(picture = desktop.grab(id)) && !painted.hasExpired())
        QTest::qWait(50);
    ASSERT_TRUE(drawn(picture));
    EXPECT_EQ(picture.width(), 440);
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/share");
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + (dark ? "/xvfb-dark.png" : "/xvfb-light.png")));

    // No window manager runs on this display to hand out the keyboard focus, so it is set
    // explicitly before Return is sent.
    ASSERT_TRUE(desktop.xdotool({"windowfocus", "--sync", QString::number(id)}));
    ASSERT_TRUE(desktop.xdotool({"key", "Return"}));
    ASSERT_TRUE(helper.waitForFinished(kStartMs));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0);

    const QStringList items = QDir(group.inboxFolder()).entryList({"*.json"}, QDir::Files);
    ASSERT_EQ(items.size(), 1);
    QFile item(QDir(group.inboxFolder()).filePath(items.first()));
    ASSERT_TRUE(item.open(QIODevice::ReadOnly));
    const QByteArray json = item.readAll();
    EXPECT_TRUE(json.contains("\"title\":\"X\"")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"url\":\"https://example.invalid/a\"")) << json.toStdString();
    // The signal may already have been counted, and dropped.wait() would then wait for a second
    // one; hence the count is looked at first.
    EXPECT_TRUE(dropped.size() == 1 || dropped.wait(kStartMs)) << "the drop hint reached the bus";
    EXPECT_EQ(group.lastShareTypes(), QStringList{"x-scheme-handler/https"});
}

INSTANTIATE_TEST_SUITE_P(Appearances, ShareHelper, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &tested) { return tested.param ? "dark" : "light"; });

} // namespace
