/*
 * Checks that a bounded read hands out bytes for a regular file and gives a refusal for the odd
 * files planted in its place. The first test calls OwnFile directly, the second goes through
 * AppGroup's widget file. Both work in temporary folders, so nothing outlives a run.
 */
#include "base/OwnFile.h"
#include "base/AppGroup.h"
#include "support/OddFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace pelko::base;
using pelko::test::OddFile;
using Refusal = OwnFile::Refusal;

TEST(OwnFile, ReadsARegularFileOfItsOwnAndRefusesAnythingElseWithoutWaiting)
{
    QTemporaryDir folder;
    const qint64 bound = 4096;
    const QString plain = folder.filePath("plain.json");
    {
        // The inner scope closes the file, which flushes its buffered bytes before the read below.
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(int(bound), 'x'));
    }
    // The bound is inclusive: a file of exactly 4096 bytes is read whole.
    const OwnFile::Read read = OwnFile::read(plain, bound);
    ASSERT_TRUE(read.bytes);
    EXPECT_EQ(read.bytes->size(), bound);
    EXPECT_EQ(read.refusal, Refusal::none);
    // A link to a regular file is followed, unless links are refused.
    const QString link = folder.filePath("link.json");
    ASSERT_TRUE(QFile::link(plain, link));
    EXPECT_TRUE(OwnFile::read(link, bound).bytes);
    EXPECT_EQ(OwnFile::read(link, bound, OwnFile::Links::refuse).refusal, Refusal::notRegular);
    EXPECT_EQ(OwnFile::read(folder.filePath("none.json"), bound).refusal, Refusal::absent);

    struct Case {
        OddFile odd;
        Refusal refusal;
    };
    const Case cases[] = {
        {OddFile::fifo, Refusal::notRegular},
        {OddFile::zeroLink, Refusal::notRegular},
        {OddFile::directory, Refusal::notRegular},
        {OddFile::oversized, Refusal::tooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(pelko::test::nameOf(c.odd));
        const QString path = folder.filePath(QString("odd-%1").arg(int(c.odd)));
        ASSERT_TRUE(pelko::test::plantOddFile(c.odd, path, bound));
        // A plain blocking open of a fifo waits for a writer, so a read that did so would hang
        // here instead of failing.
        const OwnFile::Read odd = OwnFile::read(path, bound);
        EXPECT_FALSE(odd.bytes);
        EXPECT_EQ(odd.refusal, c.refusal);
        EXPECT_TRUE(OwnFile::setsAside(odd.refusal));
        EXPECT_FALSE(odd.reason.isEmpty());
        // Opening applies the same refusals as reading, so a caller who streams the file is held
        // to the same rule.
        EXPECT_FALSE(OwnFile::open(path, bound).ok());
    }

    // Another account's file is never taken for the person's.
    const QString theirs = folder.filePath("theirs.json");
    {
        QFile file(theirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }
    // Giving a file away usually needs privileges. Where chown fails, this check is skipped and
    // the test still passes.
    if (::chown(QFile::encodeName(theirs).constData(), ::geteuid() + 1, ::getegid()) == 0) {
        EXPECT_EQ(OwnFile::read(theirs, bound).refusal, Refusal::notOwn);
    }
}

TEST(OwnFile, TheWidgetFileIsReadOnlyWhenItIsAFileOfItsOwn)
{
    for (const OddFile odd : pelko::test::kOddFiles) {
        SCOPED_TRACE(pelko::test::nameOf(odd));
        QTemporaryDir folder;
        const AppGroup group(folder.path());
        ASSERT_TRUE(group.writeWidget(R"({"rows":[]})"));
        EXPECT_EQ(group.readWidget(), QByteArray(R"({"rows":[]})"));
        // The path must be vacant before the odd file is planted on it.
        ASSERT_TRUE(QFile::remove(group.widgetFile()));
        ASSERT_TRUE(pelko::test::plantOddFile(odd, group.widgetFile(), OwnFile::kSmallFileBound));
        // A refused file reads as no value, which differs from an empty one.
        EXPECT_EQ(group.readWidget(), std::nullopt);
        // The next publication takes its place.
        if (odd != OddFile::directory) {
            // Publishing again works without removing the odd file first. Directories are left
            // out, so nothing is asserted about them.
            EXPECT_TRUE(group.writeWidget(R"({"rows":[1]})"));
            EXPECT_EQ(group.readWidget(), QByteArray(R"({"rows":[1]})"));
        }
    }
}
