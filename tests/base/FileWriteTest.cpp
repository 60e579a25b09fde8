#include "base/FileWrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

using namespace pelko::base;

namespace {

// A file on a disk that fills up while it is written: the first write takes part of the bytes
// and reports nothing wrong; the next one is refused for want of space.
class FillingFile final : public QFile {
public:
    using QFile::QFile;

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        if (!m_filled) {
            m_filled = true;
            return QFileDevice::writeData(data, std::min<qint64>(size, 1000));
        }
        setErrorString(qt_error_string(ENOSPC));
        return -1;
    }

private:
    bool m_filled = false;
};

} // namespace

// A full disk is said as such, never as "Unknown error".
TEST(FileWrite, AFullDiskIsSaidAsSuchEvenWhenItFirstTookPartOfTheBytes)
{
    QTemporaryDir dir;
    FillingFile file(dir.filePath("topics.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const auto failure = FileWrite::writeAll(file, QByteArray(200'000, 'x'));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->noSpace);
    EXPECT_EQ(failure->reason, QStringLiteral("Plus de place sur le disque"));
}

TEST(FileWrite, AWholeFileReplacesTheOldOneOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("topics.json");
    ASSERT_FALSE(FileWrite::replace(path, "first"));
    ASSERT_FALSE(FileWrite::replace(path, "second"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("second"));
    // A folder that does not exist: the system's own reason, not a full disk.
    const auto missing = FileWrite::replace(dir.filePath("no/such/folder/file"), "x");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->noSpace);
    EXPECT_FALSE(missing->reason.isEmpty());
    EXPECT_NE(missing->reason, QStringLiteral("Unknown error"));
}
