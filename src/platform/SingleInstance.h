#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

namespace pelko::platform {

// What one Pelko process says to the running one over the link channel: each argument as one
// UTF-8 line, then an empty line (an empty message only asks to be shown). The running process
// answers "ok" and closes. Pure functions over bytes, so that anything read from the channel goes
// through one decoder.
namespace InstanceMessage {

// Larger messages are not Pelko's: the channel refuses them.
inline constexpr qsizetype maxBytes = qsizetype(64) * 1024;

// The message for `arguments` (line breaks inside an argument are dropped). It may be longer than
// maxBytes: the sender checks before sending.
QByteArray encode(const QStringList &arguments);

struct Decoded {
    enum class State {
        incomplete, // more bytes may make it a message
        complete,   // a whole message: `arguments` holds it
        invalid,    // never a message: too long, or bytes after its end
    } state = State::incomplete;
    QStringList arguments;
};
Decoded decode(const QByteArray &bytes);

} // namespace InstanceMessage

// One running Pelko per person and data folder.
//
// Who runs is decided by a lock on a file in the data folder ("instance.lock", an flock that
// the system lets go of when the process ends, so that a dead Pelko never stands in the way).
// The lock is only taken on a regular file of this account, opened without following a link;
// whatever else stands at its name (a link, a folder, a FIFO, a read-only or another account's
// file) is moved aside and a fresh lock made, so that two Pelkos never both run. The running
// process also marks the data folder itself (a shared lock on it): while the mark is there,
// nothing at the lock's name is moved aside and no later process runs, whatever became of the
// lock file (made read-only, given a second name, replaced). A data folder other accounts may
// write in is refused: they could plant anything there.
// The running process listens on a link channel and writes its address into the lock file;
// a later process reads it there, hands its arguments over (a "pelko://" link, or nothing to
// bring the window forward) and leaves.
//
// The channel is a local socket in the session's private runtime folder ($XDG_RUNTIME_DIR),
// or, where the session has none, a fresh name in the abstract socket namespace. Both sides
// check that the other end belongs to the same account (the kernel's credentials of the
// socket), so neither a socket planted by another account nor one left by a dead process
// receives a link or keeps Pelko from starting.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Role {
        primary,   // this process is the running instance and listens
        forwarded, // another instance runs and took the arguments
        failed,    // another instance holds the lock but did not take the arguments, or no lock could be
                   // had (see problem())
        refused,   // the data folder is not the person's alone: other accounts may write in it
    };

    // Where the lock and the channel are.
    struct Place {
        QString lockFile;   // in the data folder; holds the channel's address while Pelko runs
        QString socketFile; // in the private runtime folder; empty: the abstract namespace
        uid_t owner = 0;    // the account both ends must belong to

        // The place of the data folder `dataFolder`, its channel in `runtimeFolder` (when that
        // is empty, or the socket's path would be too long, the abstract namespace). The owner
        // is this process's account.
        static Place of(const QString &dataFolder, const QString &runtimeFolder);
        // The person's own: the data folder of Paths, $XDG_RUNTIME_DIR.
        static Place current();
    };

    explicit SingleInstance(Place place = Place::current(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the running instance, or hands `arguments` to the one that runs. A process that
    // finds the lock held waits up to `timeoutMs` for the running one to answer (it may be
    // starting).
    Role start(const QStringList &arguments, int timeoutMs = 5000);
    Role role() const { return m_role; }
    // Why the start failed, in English for the log.
    QString problem() const { return m_problem; }
    // The system's error when the data folder or its lock could not be opened, made or locked
    // (failed); 0 otherwise.
    int folderError() const { return m_folderError; }
    // Whether the start found another Pelko running on the data folder (failed: it did not answer).
    bool anotherRuns() const { return m_anotherRuns; }
    const Place &place() const { return m_place; }

    // Hands `arguments` to the Pelko that runs at `place`, without ever becoming the running
    // one (the widget uses it to open a link). True when the running Pelko took them.
    static bool send(const QStringList &arguments, int timeoutMs = 3000, const Place &place = Place::current());

    // Blocks until the process `pid` has ended (or `timeoutMs` passed); used right at start
    // by a process started to replace another, before it takes the lock. True when it ended.
    static bool waitForExit(qint64 pid, int timeoutMs = 10000);

signals:
    // A later process started with these arguments (empty: it only asked to be shown).
    void received(const QStringList &arguments);

private:
    enum class Delivery { noChannel, delivered, refused };
    static Delivery forward(const Place &place, const QByteArray &message, int timeoutMs);
    void becomePrimary();
    bool listen();
    void onConnection();

    Place m_place;
    int m_lockFd = -1;
    int m_folderFd = -1; // the data folder, marked as in use while this process runs
    QLocalServer *m_server = nullptr;
    Role m_role = Role::failed;
    QString m_problem;
    bool m_toldOfStranger = false;
    bool m_anotherRuns = false;
    int m_folderError = 0;
};

} // namespace pelko::platform
