#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko::test {

// What another program (or a mistake) may leave at the name of a file Pelko reads: each must be
// refused at once, never waited on nor read.
enum class OddFile {
    fifo,      // a FIFO nobody writes into: opening it to read waits for ever
    zeroLink,  // a link to /dev/zero: reading it never ends
    directory, // a folder
    oversized, // a regular file past the bound (sparse: it costs no disk)
};

inline const char *nameOf(OddFile odd)
{
    switch (odd) {
    case OddFile::fifo: return "a FIFO";
    case OddFile::zeroLink: return "a link to /dev/zero";
    case OddFile::directory: return "a folder";
    case OddFile::oversized: return "an oversized file";
    }
    return "";
}

inline constexpr OddFile kOddFiles[] = {OddFile::fifo, OddFile::zeroLink, OddFile::directory, OddFile::oversized};

// Puts `odd` at `path` (nothing may stand there); `bound` is the size the oversized file passes.
inline bool plantOddFile(OddFile odd, const QString &path, qint64 bound)
{
    const QByteArray native = QFile::encodeName(path);
    switch (odd) {
    case OddFile::fifo: return ::mkfifo(native.constData(), 0600) == 0;
    case OddFile::zeroLink: return ::symlink("/dev/zero", native.constData()) == 0;
    case OddFile::directory: return QDir().mkpath(path + QStringLiteral("/inside"));
    case OddFile::oversized: {
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool grown = ::ftruncate(fd, off_t(bound + 1)) == 0 && ::pwrite(fd, "[", 1, 0) == 1;
        ::close(fd);
        return grown;
    }
    }
    return false;
}

// Whether what stands at `path` (links not followed) is of the kind `odd` planted.
inline bool isOddFile(OddFile odd, const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    switch (odd) {
    case OddFile::fifo: return S_ISFIFO(info.st_mode);
    case OddFile::zeroLink: return S_ISLNK(info.st_mode);
    case OddFile::directory: return S_ISDIR(info.st_mode);
    case OddFile::oversized: return S_ISREG(info.st_mode) && info.st_size > 1;
    }
    return false;
}

} // namespace pelko::test
