/*
 * Drives StandardInput::readAll on real file descriptors: a pipe filled in two goes, an endless
 * device, and files sized around the limit. Each test opens a descriptor, waits for the Reading
 * through await, then closes the descriptor itself and checks the outcome. Two of them also count
 * on timers firing during the wait, which shows that the reading leaves the event loop free.
 */
#include "share/StandardInput.h"
#include "support/Await.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace pelko::share;
using Outcome = StandardInput::Reading::Outcome;

namespace {

TEST(StandardInput, ReadsAPipeToItsEndWithoutBlockingTheInterface)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Ten bytes for nine characters, since é takes two in UTF-8.
    ASSERT_EQ(::write(ends[1], "Une idée ", 10), 10);
    bool interfaceRan = false;
    // The rest comes later (less than a pipe holds), while the interface keeps running.
    QTimer::singleShot(50, [&] {
        interfaceRan = true;
        const QByteArray rest = QByteArray("à creuser\n") + QByteArray(30'000, 'x');
        qsizetype written = 0;
        while (written < rest.size()) {
            const ssize_t n = ::write(ends[1], rest.constData() + written, size_t(rest.size() - written));
            // A failed write leaves the loop but still reaches the close: the reader sees the end
            // of the pipe only once its write end is closed.
            if (n <= 0)
                break;
            written += n;
        }
        ::close(ends[1]);
    });
    const StandardInput::Reading reading = pelko::test::await(StandardInput::readAll(ends[0]));
    ::close(ends[0]);
    EXPECT_TRUE(interfaceRan);
    ASSERT_EQ(reading.outcome, Outcome::text);
    EXPECT_TRUE(reading.text.startsWith("Une idée à creuser\n"));
    // Counted in characters, not bytes: 9 from the first write, 10 from the start of the second,
    // then the 30,000 x.
    EXPECT_EQ(reading.text.size(), 19 + 30'000);
    EXPECT_FALSE(StandardInput::isRedirected(-1));
}

// `pelko-share < /dev/zero`, `yes | pelko-share`: an input that never ends is refused once past
// the limit, and the interface runs all along.
TEST(StandardInput, AnInputThatNeverEndsIsRefusedPastTheLimitWhileTheInterfaceRuns)
{
    const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    if (zero < 0)
        GTEST_SKIP() << "this system has no /dev/zero";
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    // A zero interval fires on each turn of the event loop, so turns counts how often it came
    // round.
    ticker.start(0);
    const StandardInput::Reading reading = pelko::test::await(StandardInput::readAll(zero, 8 << 20));
    ::close(zero);
    EXPECT_EQ(reading.outcome, Outcome::tooLong);
    EXPECT_TRUE(reading.text.isEmpty());
    EXPECT_GE(turns, 2) << "the reading held the interface thread";
}

TEST(StandardInput, UpToTheLimitIsReadWholeAndOneByteMoreIsRefused)
{
    QTemporaryDir dir;
    for (qint64 size : {StandardInput::maxBytes, StandardInput::maxBytes + 1}) {
        SCOPED_TRACE(size);
        const QString path = dir.filePath(QString::number(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte per character, so the text's size can be compared with the file's.
        ASSERT_EQ(file.write(QByteArray(size, 'a')), size);
        file.close();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const StandardInput::Reading reading = pelko::test::await(StandardInput::readAll(fd));
        ::close(fd);
        if (size <= StandardInput::maxBytes) {
            ASSERT_EQ(reading.outcome, Outcome::text);
            EXPECT_EQ(reading.text.size(), size);
        } else {
            EXPECT_EQ(reading.outcome, Outcome::tooLong);
        }
    }
}

} // namespace
