/*
 * Reads a descriptor to its end while the event loop goes on running. readAll makes the descriptor
 * non-blocking, has drain take what is there now, and waits on a socket notifier between two
 * drains until the end, the limit or an error comes. arrivesWithin consumes nothing: it polls,
 * waits for readiness or the delay, then polls again.
 */
#include "share/StandardInput.h"

#include "base/NextSignal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko::share::StandardInput {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(pelko::share::StandardInput)
};

// At most this much is read before the event loop runs again.
constexpr int kSlices = 16;
// With 16 slices of 64 KiB, one call of drain takes at most 1 MiB.
constexpr size_t kSliceBytes = size_t(64) * 1024;

enum class Step { more, ended, tooLong, failed };

// Reads what is there now, up to a few slices.
Step drain(int fd, QByteArray &kept, qint64 limit)
{
    char buffer[kSliceBytes];
    // Reads that brought bytes are what counts as a slice; an interrupted read is tried again
    // without using one up.
    for (int slice = 0; slice < kSlices;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // Tested before appending, so `kept` stays within the limit; an input of exactly
            // `limit` bytes still passes.
            if (kept.size() + got > limit)
                return Step::tooLong;
            kept.append(buffer, got);
            ++slice;
            continue;
        }
        if (got == 0)
            return Step::ended;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return Step::more;
        return Step::failed;
    }
    return Step::more;
}

bool readableNow(int fd)
{
    pollfd wanted{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&wanted, 1, 0);
    } while (ready < 0 && errno == EINTR);
    // A hang-up counts as readable, because reading then gives the end at once instead of
    // blocking.
    return ready > 0 && (wanted.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

} // namespace

QCoro::Task<bool> arrivesWithin(int fd, int milliseconds)
{
    if (readableNow(fd))
        co_return true;
    QTimer timer;
    timer.setSingleShot(true);
    QSocketNotifier notifier(qintptr(fd), QSocketNotifier::Read);
    // Bytes (or the end) cut the wait short.
    QObject::connect(&notifier, &QSocketNotifier::activated, &timer, [&timer, &notifier] {
        // The notifier would fire again as long as the bytes stay unread. Restarting the timer at
        // zero lets the single wait below serve both the arrival and the delay.
        notifier.setEnabled(false);
        timer.start(0);
    });
    timer.start(milliseconds);
    co_await base::nextSignal(&timer, &QTimer::timeout);
    co_return readableNow(fd);
}

bool isRedirected(int fd)
{
    struct stat info {};
    // A closed descriptor is no terminal either, so fstat first rules it out.
    return ::fstat(fd, &info) == 0 && !::isatty(fd);
}

QCoro::Task<Reading> readAll(int fd, qint64 limit)
{
    // The non-blocking flag sits on the open file description, which other processes can share;
    // the flags found here are put back after reading.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        co_return Reading{};
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    QByteArray kept;
    Step step = drain(fd, kept, limit);
    if (step == Step::more) {
        // Told when there is more to read (at once for a file or a device that always has some).
        QSocketNotifier notifier(qintptr(fd), QSocketNotifier::Read);
        while (step == Step::more) {
            co_await base::nextSignal(&notifier, &QSocketNotifier::activated);
            step = drain(fd, kept, limit);
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    switch (step) {
    // Decoded in one go at the end, so a character cut between two slices stays whole.
    case Step::ended: co_return Reading{Reading::Outcome::text, QString::fromUtf8(kept)};
    case Step::tooLong: co_return Reading{Reading::Outcome::tooLong, {}};
    case Step::more:
    case Step::failed: break;
    }
    co_return Reading{};
}

QString tooLongMessage()
{
    return Strings::tr("Le texte reçu sur l’entrée standard dépasse %1 Mo : je ne le partage pas.")
        .arg(maxBytes / (qint64(1024) * 1024));
}

} // namespace pelko::share::StandardInput
