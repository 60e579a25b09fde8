// A computation over the topics runs on Pelko's own threads, so that Qt's global pool, where the
// raster engine splits its large fills and waits for them, stays free for painting.

#include "app/LatestResult.h"
#include "support/Await.h"

#include <QObject>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <optional>

using pelko::app::LatestResult;

TEST(LatestResult, ComputesApartFromQtsGlobalPool)
{
    QObject owner;
    LatestResult<int> latest(&owner);

    // Every thread of Qt's global pool held busy (a paint's fill parts would wait the same way):
    // the computation still runs and lands.
    QThreadPool &qtPool = *QThreadPool::globalInstance();
    QSemaphore held, release;
    const int threads = qtPool.maxThreadCount();
    for (int i = 0; i < threads; ++i)
        qtPool.start([&] {
            held.release();
            release.acquire();
        });
    ASSERT_TRUE(pelko::test::waitFor([&] { return held.available() == threads; }));
    std::optional<int> landed;
    latest.start([] { return 42; }, [&](int value) { landed = value; });
    const bool came = pelko::test::waitFor([&] { return landed.has_value(); });
    release.release(threads);
    qtPool.waitForDone();
    ASSERT_TRUE(came) << "the computation waited for Qt's pool";
    EXPECT_EQ(*landed, 42);

    // While a computation runs, Qt's pool has none of its threads taken.
    QSemaphore started, finish;
    landed.reset();
    latest.start(
        [&] {
            started.release();
            finish.acquire();
            return 7;
        },
        [&](int value) { landed = value; });
    ASSERT_TRUE(pelko::test::waitFor([&] { return started.available() == 1; }));
    EXPECT_EQ(qtPool.activeThreadCount(), 0);
    finish.release();
    ASSERT_TRUE(pelko::test::waitFor([&] { return landed.has_value(); }));
    EXPECT_EQ(*landed, 7);
}
