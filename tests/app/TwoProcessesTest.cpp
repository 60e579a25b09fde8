#include "model/Topic.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

QString pelkoProgram()
{
    return QDir(PELKO_BINARY_DIR).filePath("pelko");
}

// The environment of a Pelko started by the test: the test's own home, no desktop, a trace of
// the shell's steps on standard error.
QProcessEnvironment environmentFor(const test::TempHome &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("PELKO_HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "pelko.shell.info=true");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

// The private runtime folder a desktop session gives its programs.
void makeRuntimeFolder(const test::TempHome &home)
{
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Reads what a process wrote on standard error until `needle` shows up.
bool waitForLine(QProcess &process, QByteArray &seen, const QByteArray &needle, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains(needle)) {
        if (timer.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
            return seen.contains(needle);
        process.waitForReadyRead(200);
        seen += process.readAllStandardError();
    }
    return true;
}

} // namespace

TEST(TwoProcesses, ALaterPelkoHandsItsTopicLinkToTheRunningOneAndLeaves)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    test::TempHome home;
    makeRuntimeFolder(home);

    // The person's store holds one topic in the reserve.
    Topic topic;
    topic.title = "Un sujet mis de côté";
    topic.status = TopicStatus::reserve;
    home.write("data/pelko/topics.json", QJsonDocument(QJsonArray{topic.toJson()}).toJson());

    QProcess first;
    first.setProcessEnvironment(environmentFor(home));
    first.start(pelkoProgram(), {});
    QByteArray firstLog;
    ASSERT_TRUE(waitForLine(first, firstLog, "ready")) << firstLog.toStdString();

    QProcess second;
    second.setProcessEnvironment(environmentFor(home));
    const QString link = "pelko://topic/" + topic.id.toString(QUuid::WithoutBraces);
    second.start(pelkoProgram(), {link});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    EXPECT_TRUE(waitForLine(first, firstLog, "main window shows Réserve")) << firstLog.toStdString();
    EXPECT_TRUE(first.state() == QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
}

TEST(TwoProcesses, AProcessStartedToReplaceAnotherWaitsForItInsteadOfHandingItsLinkOver)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    test::TempHome home;
    makeRuntimeFolder(home);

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
    ASSERT_TRUE(replacement.waitForStarted(10000));
    // While the old one runs, the new one neither hands over its link nor leaves.
    EXPECT_FALSE(replacement.waitForFinished(1000));
    old.terminate();
    ASSERT_TRUE(old.waitForFinished(10000));
    EXPECT_FALSE(oldLog.contains("main window shows Programme"));

    QByteArray log;
    EXPECT_TRUE(waitForLine(replacement, log, "main window shows Programme")) << log.toStdString();
    EXPECT_EQ(replacement.state(), QProcess::Running);
    replacement.terminate();
    if (!replacement.waitForFinished(10000))
        replacement.kill();
}
