#include "share/StandardInput.h"

#include "platform/core/NextSignal.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko::share::StandardInput {

bool isRedirected(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && !::isatty(fd);
}

namespace {

// Reads what is there now; true once the end is reached or reading failed.
bool drain(int fd, QByteArray &kept, bool &failed)
{
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            if (kept.size() < kReadCap)
                kept.append(buffer, std::min<qint64>(got, kReadCap - kept.size()));
            continue;
        }
        if (got == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return false;
        failed = true;
        return true;
    }
}

} // namespace

QCoro::Task<std::optional<QString>> readAll(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        co_return std::nullopt;
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    QByteArray kept;
    bool failed = false;
    if (!drain(fd, kept, failed)) {
        QSocketNotifier notifier(qintptr(fd), QSocketNotifier::Read);
        bool ended = false;
        while (!ended) {
            co_await platform::nextSignal(&notifier, &QSocketNotifier::activated);
            ended = drain(fd, kept, failed);
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    if (failed)
        co_return std::nullopt;
    co_return QString::fromUtf8(kept);
}

} // namespace pelko::share::StandardInput
