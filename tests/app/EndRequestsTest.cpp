#include "app/Commands.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "base/AppGroup.h"
#include "base/EndSignals.h"
#include "model/ShareInbox.h"
#include "model/file/TopicFile.h"
#include "platform/DesktopNotifications.h"
#include "support/FakeTray.h"
#include "support/ProcessSignals.h"
#include "support/SessionEnd.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"
#include "ui/shell/ShellScenes.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/types.h>

using namespace pelko;
using namespace pelko::app;

namespace {

// The topics of a large topic list, each with its texts; no source, so that nothing is fetched for a
// brief.
QList<Topic> manyTopics(int count)
{
    QList<Topic> topics;
    topics.reserve(count);
    for (int i = 0; i < count; ++i) {
        Topic topic = test::bareTopic(QStringLiteral("Sujet %1").arg(i));
        topic.id = QUuid::createUuid();
        topic.score = i % 10;
        topic.setSummary(QStringLiteral("Un résumé assez long pour que le fichier pèse son poids. ").repeated(4));
        topic.setWhy(QStringLiteral("Parce que ton projet s’en sert."));
        topics << topic;
    }
    return topics;
}

// The statuses of the topics the file at `path` holds, by id.
QHash<QUuid, TopicStatus> statusesInFile(const QString &path)
{
    QHash<QUuid, TopicStatus> statuses;
    for (const Topic &topic : test::topicsInFile(path))
        statuses.insert(topic.id, topic.status);
    return statuses;
}

// The next line the process writes on its standard output; empty when none comes.
QByteArray nextLine(QProcess &process, int timeoutMs = 60000)
{
    if (!QTest::qWaitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; }, timeoutMs))
        return {};
    return process.readLine().trimmed();
}

constexpr int kTopics = 50000;

// A Pelko on 50,000 topics, with pages shared while it was away (they come in at its launch).
class EndRequests : public ::testing::Test {
protected:
    EndRequests()
    {
        topicPath = home.filePath("store/topics.json");
        EXPECT_TRUE(QDir().mkpath(home.filePath("store")));
        QFile file(topicPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.write(TopicFile::encode(manyTopics(kTopics))) > 0);
        for (int i = 0; i < 5; ++i) {
            ShareInbox::Item item;
            item.title = QStringLiteral("Page partagée %1").arg(i);
            item.sharedAt = test::utc("2026-12-10T08:00:00Z").addSecs(i);
            EXPECT_FALSE(inbox.write(item));
            shared << item.title;
        }
        env = home.programEnvironment();
        // Its folders as this process has them, so that the group is the one the items were put in.
        for (const char *folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            env.insert(folder, qEnvironmentVariable(folder));
        env.insert("PELKO_STORE", topicPath);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
    }

    // Starts Pelko `runs` times; each time it takes a decision and is sent `signal` a moment later
    // (at once, or up to 0.3 s after: the moment changes what it cuts short, never what must
    // hold). Each time it must end of itself, its shared pages saved and their files gone.
    void endRightAfterDecisions(int signal, int runs)
    {
        for (int run = 0; run < runs; ++run) {
            SCOPED_TRACE(std::string(strsignal(signal)) + ", run " + std::to_string(run + 1));
            QProcess pelko;
            pelko.setProcessEnvironment(env);
            pelko.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            pelko.start(QStringLiteral(PELKO_END_REQUESTS_BINARY));
            ASSERT_TRUE(pelko.waitForStarted(pelko::test::waitMs()));
            ASSERT_EQ(nextLine(pelko), "ready");
            pelko.write("decide\n");
            const QByteArray answer = nextLine(pelko, 10000);
            ASSERT_TRUE(answer.startsWith("decided ")) << answer.toStdString();
            const QUuid id = QUuid::fromString(QLatin1String(answer.mid(8)));
            // A decision lost by the run before leaves its topic first in the inbox: taken again.
            ASSERT_FALSE(decided.contains(id)) << "the decision of an earlier run was lost";
            decided << id;
            if (const int delayMs = (run % 4) * 100)
                QTest::qWait(delayMs);
            ASSERT_TRUE(test::signalProcess(pelko, signal));
            ASSERT_TRUE(pelko.waitForFinished(pelko::test::waitMs()));
            EXPECT_EQ(pelko.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
            EXPECT_EQ(pelko.exitCode(), 0);
            EXPECT_TRUE(QDir(group.inboxFolder()).entryList({"*.json"}, QDir::Files).isEmpty());
        }
    }

    // The file holds every decision and each shared page once.
    void expectEverythingOnDisk()
    {
        const QList<Topic> onDisk = test::topicsInFile(topicPath);
        ASSERT_EQ(onDisk.size(), kTopics + shared.size());
        QStringList pending;
        QList<QUuid> inProgram;
        for (const Topic &topic : onDisk) {
            if (topic.status == TopicStatus::pending)
                pending << topic.title;
            if (topic.status == TopicStatus::program)
                inProgram << topic.id;
        }
        EXPECT_EQ(pending, shared);
        std::sort(inProgram.begin(), inProgram.end());
        std::sort(decided.begin(), decided.end());
        EXPECT_EQ(inProgram, decided);
    }

    test::TempHome home;
    QString topicPath;
    const base::AppGroup group;
    const ShareInbox inbox{group};
    QStringList shared;
    QProcessEnvironment env;
    QList<QUuid> decided;
};

} // namespace

// A logout, a shutdown, `kill`: SIGTERM, ten times in a row.
TEST_F(EndRequests, SigtermRightAfterADecisionEndsPelkoWithItOnDisk)
{
    endRightAfterDecisions(SIGTERM, 10);
    expectEverythingOnDisk();
}

// The terminal or the session that started Pelko gone (SIGHUP), Ctrl+C in it (SIGINT).
TEST_F(EndRequests, HangUpAndInterruptRightAfterADecisionEndPelkoWithItOnDisk)
{
    for (const int signal : {SIGHUP, SIGINT})
        endRightAfterDecisions(signal, 2);
    expectEverythingOnDisk();
}

namespace {

// The application on a test context, with no bus and no X server behind it, following the end
// requests as the program does.
class SessionEnd : public ::testing::Test {
protected:
    SessionEnd()
        : desktop(QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "pelko-end-no-bus")),
          notifier(desktop, ctx.clock, [] { return false; }),
          app(ctx, ctx.writers(), scenes, desktop, notifier, ":4999", std::make_unique<test::FakeTray>())
    {
        app.followEndRequests(requests);
    }
    ~SessionEnd() override { QDBusConnection::disconnectFromBus("pelko-end-no-bus"); }

    test::TestContext ctx;
    ui::shell::ShellScenes scenes;
    platform::DesktopNotifications desktop;
    Notifier notifier;
    base::EndSignals requests;
    PelkoApplication app;
};

} // namespace

// The session ends right after a decision: by the time the session manager has the answer, the
// decision is on disk, and Pelko goes on until it is told to quit (the logout may be cancelled).
TEST_F(SessionEnd, TheDecisionIsOnDiskWhenTheSessionManagerHasItsAnswer)
{
    ctx.addTopics(manyTopics(20000));
    ASSERT_TRUE(ctx.topicFile.flush());
    app.start(/*hidden=*/true, /*withTray=*/false);
    const QUuid id = ctx.topics.inbox().first().id;
    ctx.commands.decide(id, TopicStatus::program);
    ASSERT_TRUE(test::endSession());
    // Read at once, before the loop takes another turn.
    EXPECT_EQ(statusesInFile(ctx.topicFile.filePath()).value(id), TopicStatus::program);
    EXPECT_EQ(ctx.topics.topic(id)->status, TopicStatus::program);
}
