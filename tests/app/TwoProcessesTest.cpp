#include "model/Topic.h"
#include "support/PrivateSession.h"
#include "support/TempHome.h"
#include "support/Waits.h"
#include "support/XWindows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace pelko;
using test::pelkoProgram;
using test::XWindows;

namespace {

// The environment of a Pelko started by the test: the test's own home, no desktop, a trace of
// the shell's steps on standard error.
QProcessEnvironment environmentFor(const test::TempHome &home)
{
    QProcessEnvironment env = home.programEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "pelko.shell.info=true");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

// Reads what a process wrote on standard error until `needle` shows up (the test's own event
// loop keeps running meanwhile, for the services it plays on a test bus).
bool waitForLine(QProcess &process, QByteArray &seen, const QByteArray &needle, int timeoutMs = 30000)
{
    return QTest::qWaitFor(
               [&] {
                   seen += process.readAllStandardError();
                   return seen.contains(needle) || process.state() == QProcess::NotRunning;
               },
               timeoutMs) &&
        seen.contains(needle);
}

// Ends a Pelko the test started, forcibly if it does not end when asked.
void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
}

// How a later Pelko on the same data folder is started.
struct HandOverCase {
    const char *name;
    // Someone listens in the shared temporary folder under the name older versions took there.
    bool squatter;
    // The later one has a temporary folder of its own and no runtime folder at all.
    bool foldersOfItsOwn;
};

const HandOverCase kHandOvers[] = {
    {"the same folders", false, false},
    {"a temporary folder of its own, no runtime folder, the old name taken", true, true},
};

} // namespace

TEST(TwoProcesses, ALaterPelkoHandsItsTopicLinkToTheRunningOneAndLeaves)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    for (const HandOverCase &c : kHandOvers) {
        SCOPED_TRACE(c.name);
        test::TempHome home;

        // The person's topic file holds one topic in the reserve.
        Topic topic;
        topic.title = "Un sujet mis de côté";
        topic.status = TopicStatus::reserve;
        home.write("data/pelko/topics.json", QJsonDocument(QJsonArray{topic.toJson()}).toJson());

        std::optional<QLocalServer> squatter;
        if (c.squatter) {
            const QByteArray folder = QDir(home.filePath("data/pelko")).absolutePath().toUtf8();
            const QString oldName = "pelko-" +
                QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(20));
            QLocalServer::removeServer(oldName);
            squatter.emplace();
            ASSERT_TRUE(squatter->listen(oldName));
        }

        QProcess first;
        first.setProcessEnvironment(environmentFor(home));
        first.start(pelkoProgram(), {});
        QByteArray firstLog;
        ASSERT_TRUE(waitForLine(first, firstLog, "ready")) << firstLog.toStdString();
        // A line of the program's log reads "pelko: <area>: …", not the name of its logging category.
        EXPECT_TRUE(firstLog.split('\n').contains("pelko: shell: ready")) << firstLog.toStdString();

        QProcess second;
        QProcessEnvironment env = environmentFor(home);
        if (c.foldersOfItsOwn) {
            QDir().mkpath(home.filePath("other-tmp"));
            env.insert("TMPDIR", home.filePath("other-tmp"));
            env.remove("XDG_RUNTIME_DIR");
        }
        second.setProcessEnvironment(env);
        second.start(pelkoProgram(), {"pelko://topic/" + topic.id.toString(QUuid::WithoutBraces)});
        ASSERT_TRUE(second.waitForFinished(pelko::test::waitMs()));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

        EXPECT_TRUE(waitForLine(first, firstLog, "main window shows Réserve")) << firstLog.toStdString();
        EXPECT_TRUE(first.state() == QProcess::Running);
        if (squatter) {
            EXPECT_FALSE(squatter->hasPendingConnections());
        }
        stop(first);
    }
}

TEST(TwoProcesses, AProcessStartedToReplaceAnotherWaitsForItInsteadOfHandingItsLinkOver)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    test::TempHome home;

    QProcess old;
    old.setProcessEnvironment(environmentFor(home));
    old.start(pelkoProgram(), {});
    QByteArray oldLog;
    ASSERT_TRUE(waitForLine(old, oldLog, "ready")) << oldLog.toStdString();

    QProcess replacement;
    QProcessEnvironment env = environmentFor(home);
    env.insert("PELKO_RELAUNCHED_FROM", QString::number(old.processId()));
    replacement.setProcessEnvironment(env);
    replacement.start(pelkoProgram(), {"pelko://program"});
    ASSERT_TRUE(replacement.waitForStarted(pelko::test::waitMs()));
    // While the old one runs, the new one neither hands over its link nor leaves.
    EXPECT_FALSE(replacement.waitForFinished(1000));
    old.terminate();
    ASSERT_TRUE(old.waitForFinished(pelko::test::waitMs()));
    EXPECT_FALSE(oldLog.contains("main window shows Programme"));

    QByteArray log;
    EXPECT_TRUE(waitForLine(replacement, log, "main window shows Programme")) << log.toStdString();
    EXPECT_EQ(replacement.state(), QProcess::Running);
    stop(replacement);
}

// On a real X desktop: with a tray, closing the main window leaves Pelko running in it; without
// one, closing the window ends Pelko.
TEST(TwoProcesses, ClosingTheWindowLeavesPelkoRunningInTheTrayWhereThereIsOne)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    test::PrivateDisplay display;
    if (!display.isRunning())
        GTEST_SKIP() << "Xvfb is not installed or did not start";
    for (bool withTray : {true, false}) {
        SCOPED_TRACE(withTray ? "with a tray" : "without a tray");
        test::PrivateBus bus;
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
        std::unique_ptr<test::FakeTrayHost> host;
        if (withTray) {
            host = std::make_unique<test::FakeTrayHost>(bus.connect("tray"));
            ASSERT_TRUE(host->isRegistered());
        }
        test::TempHome home;
        QProcessEnvironment env = environmentFor(home);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display.name());
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.remove("XDG_CURRENT_DESKTOP");
        env.remove("QT_QPA_PLATFORMTHEME");
        QProcess pelko;
        pelko.setProcessEnvironment(env);
        pelko.start(pelkoProgram(), {});
        QByteArray log;
        ASSERT_TRUE(waitForLine(pelko, log, "ready")) << log.toStdString();
        XWindows windows(display.name());
        ASSERT_TRUE(QTest::qWaitFor([&] { return windows.shown("pelko") != 0; }, pelko::test::waitMs()));
        if (withTray) { // the icon is there
            ASSERT_TRUE(QTest::qWaitFor([&] { return !host->items().isEmpty(); }, pelko::test::waitMs()));
        }

        windows.close(windows.shown("pelko"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return windows.shown("pelko") == 0; }, pelko::test::waitMs()));
        if (withTray) {
            EXPECT_FALSE(pelko.waitForFinished(1500)) << "Pelko ended with its window";
            EXPECT_EQ(pelko.state(), QProcess::Running);
            stop(pelko);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return pelko.state() == QProcess::NotRunning; }, pelko::test::waitMs()));
            EXPECT_EQ(pelko.exitCode(), 0);
        }
    }
}

// A real start: it clears what a save cut short left beside the topic file, and a later Pelko hands its
// link over even once the running one's lock was made read-only and given a second name (a
// restore, a hard-link backup).
TEST(TwoProcesses, AStartClearsCutSavesAndALaterOneNeverRunsBesideItWhateverBecameOfItsLock)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    test::TempHome home;
    Topic topic;
    topic.title = "Un sujet";
    const QByteArray fileBytes = QJsonDocument(QJsonArray{topic.toJson()}).toJson();
    home.write("data/pelko/topics.json", fileBytes);
    home.write("data/pelko/.topics.json.pelko-3kx9a2", fileBytes.left(fileBytes.size() / 2));
    home.write("data/pelko/.other.json.pelko-3kx9a2", fileBytes.left(fileBytes.size() / 2));
    const QString data = home.filePath("data/pelko");

    QProcess first;
    first.setProcessEnvironment(environmentFor(home));
    first.start(pelkoProgram(), {});
    QByteArray firstLog;
    ASSERT_TRUE(waitForLine(first, firstLog, "ready")) << firstLog.toStdString();
    EXPECT_FALSE(QFile::exists(data + "/.topics.json.pelko-3kx9a2"));
    EXPECT_TRUE(QFile::exists(data + "/.other.json.pelko-3kx9a2"));

    ASSERT_EQ(::chmod(QFile::encodeName(data + "/instance.lock").constData(), 0400), 0);
    ASSERT_EQ(::link(QFile::encodeName(data + "/instance.lock").constData(),
                     QFile::encodeName(home.filePath("instance.lock.backup")).constData()),
              0);
    QProcess second;
    second.setProcessEnvironment(environmentFor(home));
    second.start(pelkoProgram(), {"pelko://program"});
    ASSERT_TRUE(second.waitForFinished(pelko::test::waitMs()));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(waitForLine(first, firstLog, "main window shows Programme")) << firstLog.toStdString();
    EXPECT_TRUE(QDir(data).entryList({"instance.lock.set-aside-*"}, QDir::AllEntries | QDir::System).isEmpty());
    EXPECT_EQ(first.state(), QProcess::Running);
    stop(first);
}
