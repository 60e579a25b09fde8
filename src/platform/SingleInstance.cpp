#include "platform/SingleInstance.h"

#include "base/Log.h"
#include "base/OwnFile.h"
#include "base/Paths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace pelko::platform {

// ---- The message ------------------------------------------------------------------------------

namespace InstanceMessage {

QByteArray encode(const QStringList &arguments)
{
    QByteArray message;
    for (const QString &argument : arguments) {
        QString line = argument;
        line.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        if (!line.isEmpty()) // an empty line ends the message
            message += line.toUtf8() + '\n';
    }
    message += '\n';
    return message;
}

Decoded decode(const QByteArray &bytes)
{
    using State = Decoded::State;
    if (bytes.size() > maxBytes)
        return {State::invalid, {}};
    if (bytes.startsWith('\n'))
        return {bytes.size() == 1 ? State::complete : State::invalid, {}};
    const qsizetype end = bytes.indexOf("\n\n");
    if (end < 0)
        return {State::incomplete, {}};
    if (end + 2 != bytes.size())
        return {State::invalid, {}};
    // The arguments as encode() writes them: carriage returns dropped, no empty argument, so
    // that what the running process acts on is what the sender could have meant.
    Decoded decoded{State::complete, {}};
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    for (QByteArray line : lines) {
        line.replace('\r', QByteArray());
        if (!line.isEmpty())
            decoded.arguments << QString::fromUtf8(line);
    }
    return decoded;
}

} // namespace InstanceMessage

// ---- The place --------------------------------------------------------------------------------

namespace {

constexpr char kAck[] = "ok\n";
constexpr char kLockName[] = "instance.lock";
// The lock file holds one address: more is no lock of Pelko's.
constexpr qint64 kMaxAddressBytes = 1024;
// The longest path a local socket can have (sun_path, with its terminating zero).
constexpr qsizetype kMaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;

// A folder only this account can enter: the channel's socket may live there.
bool isPrivateFolder(const QString &path)
{
    struct stat info {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The account of the process at the other end of a connected local socket.
std::optional<uid_t> peerAccount(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

// The channel's address as the running process wrote it in the lock file: a socket's path, or
// "@" and a name in the abstract namespace. Empty when there is none (yet), or when what stands
// at the lock's name is no lock of this account (a FIFO there is never waited on).
QString readAddress(const QString &lockFile)
{
    const base::OwnFile::Read read = base::OwnFile::read(lockFile, kMaxAddressBytes, base::OwnFile::Links::refuse);
    if (!read.bytes || read.bytes->isEmpty())
        return {};
    const QString text = QString::fromUtf8(*read.bytes);
    if (!text.endsWith(QLatin1Char('\n'))) // still being written
        return {};
    QString address = text.trimmed();
    if (address.startsWith(QLatin1Char('/')) || (address.startsWith(QLatin1Char('@')) && address.size() > 1))
        return address;
    return {};
}

// A lock Pelko may take: a regular file of this account that it can read and write, with no
// other name. Anything else at the lock's name (a link, a folder, a FIFO, a read-only file,
// another account's file) would let a second Pelko run beside the first.
bool isSoundLock(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & S_IRUSR) &&
        (info.st_mode & S_IWUSR) && info.st_nlink == 1;
}

// Whether `gid` is the person's own private group: the group of the account's name that the
// system makes for each account (umask 002 then leaves folders group-writable), with no other
// member.
bool isPrivateGroup(gid_t gid)
{
    if (gid != ::getegid())
        return false;
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> names(size_t(hint > 0 ? hint : 16384));
    passwd account{};
    passwd *me = nullptr;
    if (::getpwuid_r(::geteuid(), &account, names.data(), names.size(), &me) != 0 || !me)
        return false;
    const long groupHint = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> members(size_t(groupHint > 0 ? groupHint : 16384));
    group entry{};
    group *found = nullptr;
    if (::getgrgid_r(gid, &entry, members.data(), members.size(), &found) != 0 || !found)
        return false;
    if (std::strcmp(entry.gr_name, me->pw_name) != 0)
        return false;
    for (char **member = entry.gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, me->pw_name) != 0)
            return false;
    }
    return true;
}

// Whether accounts other than this one may write in the folder `info` describes.
bool othersMayWrite(const struct stat &info)
{
    if (info.st_mode & S_IWOTH)
        return true;
    return (info.st_mode & S_IWGRP) && !isPrivateGroup(info.st_gid);
}

// Why the data folder cannot hold the lock (and the person's data): another account may write
// in it or in the folder that holds it, or it is not this account's. Empty when it is sound.
QString unsafeFolder(int folder, const QString &path)
{
    struct stat info {};
    if (::fstat(folder, &info) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (info.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another account").arg(path);
    if (othersMayWrite(info))
        return QStringLiteral("other accounts may write in %1").arg(path);
    // Who may write in the parent may move the data folder away and put another in its place,
    // unless the parent is sticky (as /tmp is) and the folder ours.
    struct stat parent {};
    if (::fstatat(folder, "..", &parent, 0) == 0 && othersMayWrite(parent) && !(parent.st_mode & S_ISVTX))
        return QStringLiteral("other accounts may write in the folder that holds %1").arg(path);
    return {};
}

// The data folder itself carries a mark of the running Pelko: a shared lock it holds on the
// folder for as long as it runs. Whatever is done to the lock file meanwhile (made read-only by a
// restore, given a second name by a backup, moved away and replaced by a link, a folder or a
// FIFO), the folder stays, and so does the mark: a later start that finds it never takes the
// lock anew nor moves anything aside. Starting processes take the folder's lock exclusively for
// a short while to repair the lock file or to see that no mark is there.
enum class FolderLock {
    had,     // the folder's lock is this process's, exclusively
    running, // a running Pelko marks the folder
    unknown, // the system keeps no locks on this folder: nothing can be told from it
    timeout, // other starting processes held it all along
};

// Takes the folder's lock exclusively, waiting out other starting processes until `deadline`.
FolderLock lockFolder(int folder, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return FolderLock::had;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return FolderLock::unknown;
        // Held: shared by a running Pelko (a shared lock is then had at once), or exclusively by
        // another starting process for a moment.
        if (::flock(folder, LOCK_SH | LOCK_NB) == 0) {
            ::flock(folder, LOCK_UN);
            return FolderLock::running;
        }
        if (deadline.hasExpired())
            return FolderLock::timeout;
        QThread::msleep(10);
    }
}

// What became of the lock file a start asked for.
enum class LockOpen {
    opened,  // a sound lock, open
    running, // a running Pelko marks the folder: nothing was touched
    failed,  // it cannot be had (the reason given)
};

// Moves whatever unsound stands at the lock's name aside, under the folder's lock, having looked
// at it again there (another Pelko may have repaired it meanwhile). Nothing is moved while a
// Pelko runs: what stands there may be its very lock, made read-only or given a second name.
LockOpen moveAside(int folder, const QString &lockFile, int openError, const QDeadlineTimer &deadline, QString &why)
{
    const QByteArray name = QFile::encodeName(QFileInfo(lockFile).fileName());
    switch (lockFolder(folder, deadline)) {
    case FolderLock::had: break;
    case FolderLock::running: return LockOpen::running;
    case FolderLock::unknown:
    case FolderLock::timeout:
        why = QStringLiteral("cannot lock the folder of %1: %2")
                  .arg(lockFile, QString::fromLocal8Bit(std::strerror(errno)));
        return LockOpen::failed;
    }
    LockOpen outcome = LockOpen::opened;
    int failure = 0; // the system's error a failure is given with
    struct stat info {};
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        // Nothing there, yet it could not be made.
        if (errno != ENOENT || openError != 0) {
            failure = openError ? openError : errno;
            why = QStringLiteral("cannot make %1: %2").arg(lockFile, QString::fromLocal8Bit(std::strerror(failure)));
            outcome = LockOpen::failed;
        }
    } else if (!isSoundLock(info)) {
        const QByteArray aside = name + ".set-aside-" +
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + '-' +
            QByteArray::number(::getpid());
        if (::renameat(folder, name.constData(), folder, aside.constData()) == 0) {
            qCWarning(lcPlatform, "single instance: %s was no lock of this account; moved aside as %s",
                      qPrintable(lockFile), aside.constData());
        } else {
            failure = errno;
            why = QStringLiteral("%1 is no lock of this account and cannot be moved aside: %2")
                      .arg(lockFile, QString::fromLocal8Bit(std::strerror(failure)));
            outcome = LockOpen::failed;
        }
    } else if (openError != 0) {
        // A sound lock that could not be opened (out of descriptors, say).
        failure = openError;
        why = QStringLiteral("cannot open %1: %2").arg(lockFile, QString::fromLocal8Bit(std::strerror(openError)));
        outcome = LockOpen::failed;
    }
    ::flock(folder, LOCK_UN);
    errno = failure; // for the caller to say why
    return outcome;
}

// The lock file, open for reading and writing in `fd`: a sound lock at its name, made when there
// is none, whatever else stood there moved aside unless a Pelko runs.
LockOpen openLock(int folder, const QString &lockFile, const QDeadlineTimer &deadline, int &fd, QString &why)
{
    const QByteArray name = QFile::encodeName(QFileInfo(lockFile).fileName());
    for (int attempt = 0; attempt < 8; ++attempt) {
        fd =
            ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        const int openError = fd < 0 ? errno : 0;
        if (fd >= 0) {
            struct stat info {};
            if (::fstat(fd, &info) == 0 && isSoundLock(info)) {
                const int flags = ::fcntl(fd, F_GETFL);
                if (flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) {
                    if (info.st_mode & 077) // the address it holds is the person's alone
                        ::fchmod(fd, 0600);
                    return LockOpen::opened;
                }
            }
            ::close(fd);
            fd = -1;
        }
        const LockOpen repaired = moveAside(folder, lockFile, openError, deadline, why);
        if (repaired != LockOpen::opened)
            return repaired;
    }
    why = QStringLiteral("%1 keeps being replaced").arg(lockFile);
    return LockOpen::failed;
}

} // namespace

SingleInstance::Place SingleInstance::Place::of(const QString &dataFolder, const QString &runtimeFolder)
{
    Place place;
    place.lockFile = QDir(dataFolder).filePath(QLatin1String(kLockName));
    place.owner = ::geteuid();
    if (!runtimeFolder.isEmpty() && QDir::isAbsolutePath(runtimeFolder)) {
        // One channel per data folder, so that two homes (or two test runs) never meet.
        const QByteArray folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()).toUtf8();
        const QString name = QStringLiteral("pelko-") +
            QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(20)) +
            QStringLiteral(".socket");
        const QString path = QDir(runtimeFolder).filePath(name);
        if (QFile::encodeName(path).size() <= kMaxSocketPath)
            place.socketFile = path;
    }
    return place;
}

SingleInstance::Place SingleInstance::Place::current()
{
    return of(base::Paths::dataDir(false), qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

// ---- The running instance and the later ones ----------------------------------------------

SingleInstance::SingleInstance(Place place, QObject *parent) : QObject(parent), m_place(std::move(place)) {}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0) {
        // The address goes with the channel (were it left, it would name a channel nobody
        // listens on, which is harmless).
        if (m_role == Role::primary) {
            [[maybe_unused]] const int ignored = ::ftruncate(m_lockFd, 0);
        }
        ::close(m_lockFd); // lets the lock go
    }
    if (m_folderFd >= 0)
        ::close(m_folderFd); // and the folder's mark
}

SingleInstance::Role SingleInstance::start(const QStringList &arguments, int timeoutMs)
{
    const QString folder = QFileInfo(m_place.lockFile).absolutePath();
    QDir().mkpath(folder);
    const QDeadlineTimer deadline(timeoutMs);
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        m_folderError = errno;
        m_problem = QStringLiteral("cannot open the data folder %1: %2")
                        .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        m_role = Role::failed;
        return m_role;
    }
    if (const QString unsafe = unsafeFolder(folderFd, folder); !unsafe.isEmpty()) {
        ::close(folderFd);
        m_problem = unsafe;
        m_role = Role::refused;
        return m_role;
    }
    const QByteArray message = InstanceMessage::encode(arguments);
    for (;;) {
        if (m_lockFd < 0) {
            QString why;
            int fd = -1;
            const LockOpen opened = openLock(folderFd, m_place.lockFile, deadline, fd, why);
            if (opened == LockOpen::failed) {
                // Without a lock two Pelkos could write one topic file: none runs.
                m_folderError = errno;
                m_problem = why;
                m_role = Role::failed;
                break;
            }
            m_lockFd = fd;
        }
        if (m_lockFd >= 0) {
            if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
                // The lock is had; still, a Pelko whose lock no longer stands at the name (moved
                // away, replaced) may run: its mark on the folder says so.
                const FolderLock folderLock = lockFolder(folderFd, deadline);
                // A Pelko may run on this very path while the lock here is not its own: its data
                // folder was moved away and a copy put in its place (a restore, a sync tool). Its
                // channel, named after the path (or in the copied lock), still answers: it runs.
                if ((folderLock == FolderLock::had || folderLock == FolderLock::unknown) &&
                    message.size() <= InstanceMessage::maxBytes &&
                    forward(m_place, message, int(std::clamp<qint64>(deadline.remainingTime(), 1, 1000))) ==
                        Delivery::delivered) {
                    qCWarning(lcPlatform, "single instance: a Pelko runs on %s from a folder that was replaced",
                              qPrintable(folder));
                    ::flock(m_lockFd, LOCK_UN);
                    m_anotherRuns = true;
                    m_role = Role::forwarded;
                    break;
                }
                if (folderLock == FolderLock::had || folderLock == FolderLock::unknown) {
                    if (folderLock == FolderLock::had && ::flock(folderFd, LOCK_SH) == 0) {
                        m_folderFd = folderFd;
                    } else {
                        qCWarning(lcPlatform, "single instance: the data folder %s cannot be marked as in use",
                                  qPrintable(folder));
                        ::close(folderFd);
                    }
                    becomePrimary();
                    return m_role;
                }
                ::flock(m_lockFd, LOCK_UN);
                if (folderLock == FolderLock::timeout) {
                    m_problem = QStringLiteral("cannot lock the data folder %1: other starts hold it").arg(folder);
                    m_role = Role::failed;
                    break;
                }
            } else if (errno == EINTR) {
                continue;
            } else if (errno != EWOULDBLOCK) {
                m_folderError = errno;
                m_problem = QStringLiteral("cannot lock %1: %2")
                                .arg(m_place.lockFile, QString::fromLocal8Bit(std::strerror(errno)));
                m_role = Role::failed;
                break;
            }
        }
        // Another Pelko runs: it takes the arguments, once its channel is up.
        m_anotherRuns = true;
        if (message.size() > InstanceMessage::maxBytes) {
            m_problem = QStringLiteral("the link is longer than %1 bytes; Pelko runs already and was not given it")
                            .arg(InstanceMessage::maxBytes);
            m_role = Role::failed;
            break;
        }
        const Delivery delivery = forward(m_place, message, int(std::max<qint64>(deadline.remainingTime(), 1)));
        if (delivery == Delivery::delivered) {
            m_role = Role::forwarded;
            break;
        }
        if (delivery == Delivery::refused) {
            m_problem = QStringLiteral("the running Pelko's channel belongs to another account");
            m_role = Role::failed;
            break;
        }
        if (deadline.hasExpired()) {
            m_problem = QStringLiteral("another Pelko runs on %1 but does not answer").arg(folder);
            m_role = Role::failed;
            break;
        }
        QThread::msleep(50);
    }
    ::close(folderFd);
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
    return m_role;
}

void SingleInstance::becomePrimary()
{
    m_role = Role::primary;
    m_problem.clear();
    if (!listen())
        qCWarning(lcPlatform, "single instance: no link channel; later starts cannot reach this one");
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    QString address;
    if (!m_place.socketFile.isEmpty() && isPrivateFolder(QFileInfo(m_place.socketFile).absolutePath())) {
        // This process holds the lock: a socket left there was a Pelko's that ended.
        QLocalServer::removeServer(m_place.socketFile);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        if (m_server->listen(m_place.socketFile))
            address = m_place.socketFile;
    }
    if (address.isEmpty()) {
        // A name nobody can guess: only a process that reads the lock file finds it.
        quint32 random[4];
        QRandomGenerator::system()->fillRange(random);
        const QString name = QStringLiteral("pelko-") +
            QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex());
        m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
        if (m_server->listen(name))
            address = QLatin1Char('@') + name;
    }
    if (address.isEmpty()) {
        qCWarning(lcPlatform, "single instance: %s", qPrintable(m_server->errorString()));
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
    if (m_lockFd >= 0) {
        const QByteArray line = QFile::encodeName(address) + '\n';
        if (::ftruncate(m_lockFd, 0) != 0 ||
            ::pwrite(m_lockFd, line.constData(), size_t(line.size()), 0) != line.size()) {
            qCWarning(lcPlatform, "single instance: cannot write %s: %s", qPrintable(m_place.lockFile),
                      std::strerror(errno));
            return false;
        }
    }
    return true;
}

SingleInstance::Delivery SingleInstance::forward(const Place &place, const QByteArray &message, int timeoutMs)
{
    // The address the lock file names; where it names none (its lock was made read-only, moved
    // away or replaced while Pelko ran), the channel's own name in the private runtime folder.
    QString address = readAddress(place.lockFile);
    if (address.isEmpty() && !place.socketFile.isEmpty() && isPrivateFolder(QFileInfo(place.socketFile).absolutePath()))
        address = place.socketFile;
    if (address.isEmpty())
        return Delivery::noChannel;
    QLocalSocket socket;
    QString name = address;
    if (address.startsWith(QLatin1Char('@'))) {
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        name = address.mid(1);
    }
    socket.connectToServer(name);
    if (!socket.waitForConnected(qMin(timeoutMs, 1000)))
        return Delivery::noChannel;
    if (peerAccount(socket.socketDescriptor()) != place.owner) {
        socket.abort();
        return Delivery::refused;
    }
    socket.write(message);
    const QDeadlineTimer deadline(timeoutMs);
    if (!socket.waitForBytesWritten(timeoutMs))
        return Delivery::noChannel;
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < 16 && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
        answer += socket.readAll();
    }
    socket.disconnectFromServer();
    return answer == kAck ? Delivery::delivered : Delivery::noChannel;
}

bool SingleInstance::send(const QStringList &arguments, int timeoutMs, const Place &place)
{
    const QByteArray message = InstanceMessage::encode(arguments);
    if (message.size() > InstanceMessage::maxBytes)
        return false;
    return forward(place, message, timeoutMs) == Delivery::delivered;
}

void SingleInstance::onConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (peerAccount(socket->socketDescriptor()) != m_place.owner) {
            if (!m_toldOfStranger) // once: a stranger may knock again and again
                qCWarning(lcPlatform, "single instance: a process of another account knocked; not answered");
            m_toldOfStranger = true;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->read(InstanceMessage::maxBytes + 1 - buffer->size());
            const InstanceMessage::Decoded message = InstanceMessage::decode(*buffer);
            if (message.state == InstanceMessage::Decoded::State::invalid) {
                socket->abort();
                return;
            }
            if (message.state == InstanceMessage::Decoded::State::incomplete)
                return;
            buffer->clear();
            socket->write(kAck);
            socket->flush();
            socket->disconnectFromServer();
            emit received(message.arguments);
        });
    }
}

bool SingleInstance::waitForExit(qint64 pid, int timeoutMs)
{
    if (pid <= 0)
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    while (::kill(pid_t(pid), 0) == 0 || errno == EPERM) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace pelko::platform
