#include "base/NextSignal.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <memory>

using namespace pelko;

namespace {

// Lets every queued call run, then the events they post in turn.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A coroutine that waits for the sender's next name change and counts how often it went on.
QCoro::Task<> countAfterRename(QObject *sender, int &resumed)
{
    co_await base::nextSignal(sender, &QObject::objectNameChanged);
    ++resumed;
}

// Emitted twice before the waiting coroutine runs again: it resumes once, and neither the second
// emission nor a later one reaches it once it has finished.
TEST(NextSignal, SeveralEmissionsBeforeTheResumptionResumeOnce)
{
    QObject sender;
    int resumed = 0;
    {
        QCoro::Task<> waiting = countAfterRename(&sender, resumed);
        sender.setObjectName(QStringLiteral("a"));
        sender.setObjectName(QStringLiteral("b"));
        EXPECT_EQ(resumed, 0); // never inside the emission
        settle();
        EXPECT_EQ(resumed, 1);
        EXPECT_TRUE(waiting.isReady());
    }
    sender.setObjectName(QStringLiteral("c"));
    settle();
    EXPECT_EQ(resumed, 1);
}

TEST(NextSignal, ASenderDestroyedOrAlreadyGoneEndsTheWait)
{
    int resumed = 0;
    auto sender = std::make_unique<QObject>();
    QCoro::Task<> waiting = countAfterRename(sender.get(), resumed);
    sender.reset();
    settle();
    EXPECT_EQ(resumed, 1);

    QCoro::Task<> none = countAfterRename(nullptr, resumed);
    EXPECT_EQ(resumed, 2); // no wait at all
}

} // namespace
