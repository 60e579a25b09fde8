#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>

namespace pelko::base {

// Reading a file from Pelko's folders (or the person's home) that another program may have put
// there: it is opened without blocking (a FIFO waits for no writer), taken only when it is a
// regular file of this account, and read up to a bound (a link to a device, or a file grown
// beyond what it can hold, is never read). Whatever is refused is left where it is, and the
// reason says why.
namespace OwnFile {

enum class Refusal {
    none,       // read
    absent,     // nothing at the path
    notRegular, // a FIFO, socket, device or folder (or a link to one)
    notOwn,     // another account's
    tooLarge,   // beyond the bound
    failed,     // the system refused to open or read it
};

// Whether Pelko should set aside what lies at the path rather than take it: it is there but is not
// a file Pelko may read (a FIFO, a device, a folder, another account's, oversized).
constexpr bool setsAside(Refusal refusal)
{
    return refusal == Refusal::notRegular || refusal == Refusal::notOwn || refusal == Refusal::tooLarge;
}

enum class Links { follow, refuse };

// An open file that passed the checks: its descriptor (blocking again, close-on-exec) and what
// fstat said of it. The caller owns the descriptor.
struct Opened {
    int descriptor = -1;
    struct stat info {};
    Refusal refusal = Refusal::failed;
    QString reason; // in English, for the log: empty when opened
    bool ok() const { return descriptor >= 0; }
};
Opened open(const QString &path, qint64 maxBytes, Links links = Links::follow);

struct Read {
    std::optional<QByteArray> bytes; // nothing when refused
    Refusal refusal = Refusal::none;
    QString reason;
    struct stat info {}; // the file as it was opened
};
// The whole file, at most `maxBytes` (a file that grows beyond while read is refused too).
Read read(const QString &path, qint64 maxBytes, Links links = Links::follow);
// The same from a descriptor opened by open(); it is left open.
Read readOpened(const Opened &opened, qint64 maxBytes);

// The bounds of the files Pelko reads from its folders.
inline constexpr qint64 kTopicFileBound = qint64(1) << 30;  // the topic file: 1 GiB
inline constexpr qint64 kRecordBound = qint64(256) << 20;   // its start record
inline constexpr qint64 kSmallFileBound = qint64(16) << 20; // widget.json
inline constexpr qint64 kSignInBound = qint64(64) << 20;    // an agent's sign-in file (it keeps a history)
} // namespace OwnFile

} // namespace pelko::base
