#include "base/EndSignals.h"
#include "support/QtChecks.h"
#include "support/Waits.h"

#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

using namespace pelko;

namespace {

// The handler in place for `signal` now.
void (*handlerOf(int signal))(int)
{
    struct sigaction now = {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

} // namespace

// Each request the system can make raised in the process: the process lives on, and the request
// is told on the loop, after the handler has returned, with its signal.
TEST(EndSignals, EachRequestIsToldOnTheLoopAndTheProcessLivesOn)
{
    base::EndSignals requests;
    ASSERT_TRUE(requests.isActive());
    QSignalSpy told(&requests, &base::EndSignals::requested);
    for (const int signal : base::EndSignals::handled) {
        SCOPED_TRACE(strsignal(signal));
        const qsizetype before = told.size();
        ASSERT_EQ(::raise(signal), 0);  // its default action would end the test here
        EXPECT_EQ(told.size(), before); // not from inside the handler
        QTRY_COMPARE_WITH_TIMEOUT(told.size(), before + 1, pelko::test::waitMs());
        EXPECT_EQ(told.last().at(0).toInt(), signal);
    }
    // Two requests in a row are both told.
    ::raise(SIGTERM);
    ::raise(SIGHUP);
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 5, pelko::test::waitMs());
    EXPECT_EQ(told.at(3).at(0).toInt(), SIGTERM);
    EXPECT_EQ(told.at(4).at(0).toInt(), SIGHUP);
}

// One object handles the requests at a time; when it goes, each signal does again what it did
// before it came.
TEST(EndSignals, OneAtATimeAndWhatWasThereBeforeComesBack)
{
    const auto termBefore = handlerOf(SIGTERM);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        base::EndSignals first;
        ASSERT_TRUE(first.isActive());
        EXPECT_NE(handlerOf(SIGHUP), SIG_IGN);
        {
            base::EndSignals second;
            EXPECT_FALSE(second.isActive());
            QSignalSpy secondTold(&second, &base::EndSignals::requested);
            QSignalSpy firstTold(&first, &base::EndSignals::requested);
            ::raise(SIGTERM);
            QTRY_COMPARE_WITH_TIMEOUT(firstTold.size(), 1, pelko::test::waitMs());
            EXPECT_EQ(secondTold.size(), 0);
        }
        // The second going leaves the first's handlers alone.
        QSignalSpy firstTold(&first, &base::EndSignals::requested);
        ::raise(SIGINT);
        QTRY_COMPARE_WITH_TIMEOUT(firstTold.size(), 1, pelko::test::waitMs());
    }
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), termBefore);
    ::sigaction(SIGHUP, &before, nullptr);
    // A new object takes the requests again.
    base::EndSignals again;
    EXPECT_TRUE(again.isActive());
}
