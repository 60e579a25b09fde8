#include "model/file/FileSettling.h"

#include "base/FileCalls.h"

#include <QFile>

#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <time.h>

namespace sys = pelko::base::FileCalls;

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
    if (sys::stat(QFile::encodeName(path).constData(), &info) != 0)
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

Settled waitUntilStill(const QString &path, const std::atomic<bool> &stop, int longestMs)
{
    Settled settled;
    static_cast<Look &>(settled) = look(path);
    const auto begun = std::chrono::steady_clock::now();
    auto stillSince = begun;
    while (!stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs / kLooksPerSettle));
        const Look now = look(path);
        const auto at = std::chrono::steady_clock::now();
        if (!(now == static_cast<const Look &>(settled))) {
            static_cast<Look &>(settled) = now;
            stillSince = at;
        } else if (at - stillSince >= std::chrono::milliseconds(settleMs)) {
            settled.still = true;
            break;
        }
        if (at - begun >= std::chrono::milliseconds(longestMs))
            break;
    }
    return settled;
}

} // namespace pelko::FileSettling
