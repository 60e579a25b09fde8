#include "platform/SingleInstance.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace pelko::platform;

namespace {

QString uniqueKey()
{
    return "pelko-test-" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// A later process, played on another thread (it blocks while the running one answers).
std::future<SingleInstance::Role> startLater(const QString &key, const QStringList &arguments)
{
    return std::async(std::launch::async, [key, arguments] {
        SingleInstance later(key);
        return later.start(arguments, 10000);
    });
}

} // namespace

TEST(SingleInstance, TheFirstListensAndALaterOneHandsOverItsLinkAndLeaves)
{
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_EQ(first.start({}), SingleInstance::Role::primary);
    QSignalSpy received(&first, &SingleInstance::received);

    auto later = startLater(key, {"pelko://inbox", "pelko://topic/ABC"});
    ASSERT_TRUE(received.wait(10000));
    EXPECT_EQ(later.get(), SingleInstance::Role::forwarded);
    EXPECT_EQ(received.first().first().toStringList(), QStringList({"pelko://inbox", "pelko://topic/ABC"}));

    // A later start with no link only asks to be shown.
    auto bare = startLater(key, {});
    ASSERT_TRUE(received.wait(10000));
    EXPECT_EQ(bare.get(), SingleInstance::Role::forwarded);
    EXPECT_TRUE(received.last().first().toStringList().isEmpty());
}

TEST(SingleInstance, TheNameIsTakenBackOnceTheRunningOneIsGone)
{
    const QString key = uniqueKey();
    {
        SingleInstance first(key);
        ASSERT_EQ(first.start({}), SingleInstance::Role::primary);
    }
    SingleInstance next(key);
    EXPECT_EQ(next.start({}), SingleInstance::Role::primary);
}

TEST(SingleInstance, AServerThatIsNotPelkoIsNotTakenForTheRunningOne)
{
    // Something listens under the name but never answers: the later process does not claim
    // that its link was handed over.
    const QString key = uniqueKey();
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(key));
    auto later = std::async(std::launch::async, [key] {
        SingleInstance instance(key);
        return instance.start({"pelko://inbox"}, 500);
    });
    while (later.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_NE(later.get(), SingleInstance::Role::forwarded);
}

TEST(SingleInstance, DefaultNamesDifferByDataFolder)
{
    qputenv("XDG_DATA_HOME", "/tmp/pelko-a");
    const QString a = SingleInstance::defaultKey();
    qputenv("XDG_DATA_HOME", "/tmp/pelko-b");
    const QString b = SingleInstance::defaultKey();
    qunsetenv("XDG_DATA_HOME");
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith("pelko-"));
}

TEST(SingleInstance, WaitingForAnEndedProcessReturnsAtOnce)
{
    EXPECT_TRUE(SingleInstance::waitForExit(0));
    // A process id far beyond any running one.
    EXPECT_TRUE(SingleInstance::waitForExit(4'000'000, 1000));
    // This very process never ends while it waits.
    EXPECT_FALSE(SingleInstance::waitForExit(QCoreApplication::applicationPid(), 100));
}
