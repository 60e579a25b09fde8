/*
 * Opens a file, checks the open descriptor and reads its bytes through the FileCalls wrappers.
 * open() gives either a descriptor or a refusal with its reason, readOpened() passes a refusal on
 * or reads from the descriptor, and read() joins the two and closes. The checks use fstat on the
 * descriptor rather than the path, so the file that was checked is the file that is read, even if
 * the path is replaced meanwhile.
 */
#include "base/OwnFile.h"

#include "base/FileCalls.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sys = pelko::base::FileCalls;

namespace pelko::base::OwnFile {

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const char *kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

} // namespace

Opened open(const QString &path, qint64 maxBytes, Links links)
{
    Opened opened;
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOCTTY keeps a
    // terminal at the path from becoming the process's controlling one.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (links == Links::refuse)
        flags |= O_NOFOLLOW;
    int fd = -1;
    do
        fd = sys::open(QFile::encodeName(path).constData(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        // ENOTDIR means that a parent in the path is not a folder, so nothing can lie there and it
        // counts as absent.
        if (error == ENOENT || error == ENOTDIR) {
            opened.refusal = Refusal::absent;
        } else if ((error == ELOOP && links == Links::refuse) || error == ENXIO || error == ENODEV || error == EISDIR) {
            opened.refusal = Refusal::notRegular;
        } else {
            opened.refusal = Refusal::failed;
        }
        opened.reason =
            error == ELOOP && links == Links::refuse ? QStringLiteral("a symbolic link") : systemText(error);
        return opened;
    }
    struct stat info {};
    if (sys::fstat(fd, &info) != 0) {
        // The refusal keeps its initial value, failed; the same holds when fcntl fails further
        // down.
        opened.reason = systemText(errno);
        sys::close(fd);
        return opened;
    }
    opened.info = info;
    // The type is checked first, because st_size says little about anything but a regular file. A
    // size equal to maxBytes passes.
    if (!S_ISREG(info.st_mode)) {
        opened.refusal = Refusal::notRegular;
        opened.reason = QString::fromLatin1(kindOf(info.st_mode));
    } else if (info.st_uid != ::geteuid()) {
        opened.refusal = Refusal::notOwn;
        opened.reason = QStringLiteral("it belongs to another account (%1)").arg(info.st_uid);
    } else if (qint64(info.st_size) > maxBytes) {
        opened.refusal = Refusal::tooLarge;
        opened.reason =
            QStringLiteral("%1 bytes, more than the %2 it may hold").arg(qint64(info.st_size)).arg(maxBytes);
    } else {
        // A regular file: reading it never waits for a writer, so it may block as usual.
        const int status = sys::fcntl(fd, F_GETFL);
        if (status == -1 || sys::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
            opened.reason = systemText(errno);
        } else {
            opened.descriptor = fd;
            opened.refusal = Refusal::none;
            return opened;
        }
    }
    sys::close(fd);
    return opened;
}

Read readOpened(const Opened &opened, qint64 maxBytes)
{
    Read read;
    read.info = opened.info;
    if (!opened.ok()) {
        read.refusal = opened.refusal;
        read.reason = opened.reason;
        return read;
    }
    QByteArray bytes(qsizetype(opened.info.st_size), Qt::Uninitialized);
    // pread is given this offset and leaves the descriptor's own position alone, so a second call
    // starts from the beginning again.
    qint64 at = 0;
    for (;;) {
        // An empty file gets here at once; its probe finds the end, and the result is an empty
        // byte array rather than nothing.
        if (at == bytes.size()) {
            // At its size when opened: one more byte says whether it grew, without making the
            // whole buffer anew only to find its end.
            char probe = 0;
            const ssize_t more = sys::pread(opened.descriptor, &probe, 1, off_t(at));
            if (more < 0 && errno == EINTR)
                continue;
            if (more == 0)
                break;
            if (at > maxBytes) {
                read.refusal = Refusal::tooLarge;
                read.reason = QStringLiteral("it grew beyond %1 bytes while read").arg(maxBytes);
                return read;
            }
            // Grown since it was opened: read on, by steps, until its end or past the bound.
            bytes.resize(at + std::min<qint64>(qint64(1) << 16, maxBytes + 1 - at));
        }
        const ssize_t got = sys::pread(opened.descriptor, bytes.data() + at, size_t(bytes.size() - at), off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.refusal = Refusal::failed;
            read.reason = systemText(errno);
            return read;
        }
        // The end came before the buffer was full: the file shrank, or a growth step was larger
        // than what had been added. A file grown from 100 to 110 bytes under a high bound has a
        // buffer of 65636, which the truncate below cuts to 110.
        if (got == 0)
            break;
        at += got;
    }
    bytes.truncate(qsizetype(at));
    read.bytes = std::move(bytes);
    return read;
}

Read read(const QString &path, qint64 maxBytes, Links links)
{
    const Opened opened = open(path, maxBytes, links);
    Read result = readOpened(opened, maxBytes);
    // A refused open() leaves no descriptor to close.
    if (opened.ok())
        sys::close(opened.descriptor);
    return result;
}

} // namespace pelko::base::OwnFile
