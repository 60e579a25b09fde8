#pragma once

#include "model/file/TopicFileWriter.h"

#include <QString>

#include <atomic>

namespace pelko {

// Whether a file another program may be writing has come to rest: the topic file read while
// another program writes it in place (open, cut short, write: what `cp`, most editors and many sync
// tools do), or removes and makes it again, reads as a half file or as none. Such a read is not
// taken as the file's last word: the file is looked at until it stays the same (size, dates, the
// same file) across settleMs, then read again. A file that has not changed for that long is at
// rest already. Any thread; the waiting blocks only the thread that asks (the topic file's reading
// thread, never the interface's).
namespace FileSettling {

// How long a file must stay the same to be at rest.
constexpr int settleMs = 300;

// What stands at a path now.
struct Look {
    enum class Kind {
        absent,  // nothing
        regular, // a regular file (it may be another account's: the read says so)
        other,   // a FIFO, a device, a folder…: nothing another program writes in steps
    } kind = Kind::absent;
    TopicFileWriter::Stamp stamp; // of a regular file
    bool operator==(const Look &) const = default;
};
Look look(const QString &path);

// Whether the file at `path` is still the one `read` stamps and has not changed for settleMs.
bool atRest(const QString &path, const TopicFileWriter::Stamp &read);

// How long a start waits at most for a file another program writes before it says so (and goes on
// waiting, out of the person's way).
constexpr int longestWaitMs = 10'000;

// What stands at a path once waited for: `still` when it stayed the same across settleMs.
struct Settled : Look {
    bool still = false;
};

// Waits until what stands at `path` stays the same across settleMs (looked at a few times in
// between), until `stop` is set, or for `longestMs` at most; what stands there then.
Settled waitUntilStill(const QString &path, const std::atomic<bool> &stop, int longestMs = longestWaitMs);

} // namespace FileSettling
} // namespace pelko
