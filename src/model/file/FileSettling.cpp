#include "model/file/FileSettling.h"

#include <QFile>

#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <time.h>

namespace pelko::FileSettling {

namespace {

// The system's time now, as the file's dates are written (nanoseconds since the epoch).
qint64 systemNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

constexpr qint64 kSettleNs = qint64(settleMs) * 1000000;
// How often a file waited for is looked at.
constexpr int kLooksPerSettle = 6;

} // namespace

Look look(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode))
        return {Look::Kind::other, {}};
    return {Look::Kind::regular, TopicFileWriter::Stamp::of(path)};
}

bool atRest(const QString &path, const TopicFileWriter::Stamp &read)
{
    // Its change date cannot be set back by anyone: a file whose last change is that old has been
    // still since.
    const TopicFileWriter::Stamp now = TopicFileWriter::Stamp::of(path);
    return read.exists && now == read && systemNow() - now.changed >= kSettleNs;
}

Look waitUntilStill(const QString &path, const std::atomic<bool> &stop)
{
    Look last = look(path);
    auto stillSince = std::chrono::steady_clock::now();
    while (!stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs / kLooksPerSettle));
        const Look now = look(path);
        if (!(now == last)) {
            last = now;
            stillSince = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - stillSince >= std::chrono::milliseconds(settleMs)) {
            break;
        }
    }
    return last;
}

} // namespace pelko::FileSettling
