#include "platform/SingleInstance.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
// "@" and a name in the abstract namespace. Empty when there is none (yet).
QString readAddress(const QString &lockFile)
{
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    char buffer[1024];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got <= 0)
        return {};
    const QString text = QString::fromUtf8(buffer, got);
    if (!text.endsWith(QLatin1Char('\n'))) // still being written
        return {};
    QString address = text.trimmed();
    if (address.startsWith(QLatin1Char('/')) || (address.startsWith(QLatin1Char('@')) && address.size() > 1))
        return address;
    return {};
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
    return of(Paths::dataDir(false), qEnvironmentVariable("XDG_RUNTIME_DIR"));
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
}

SingleInstance::Role SingleInstance::start(const QStringList &arguments, int timeoutMs)
{
    const QString folder = QFileInfo(m_place.lockFile).absolutePath();
    QDir().mkpath(folder);
    m_lockFd = ::open(QFile::encodeName(m_place.lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        // Without a lock nothing can be decided: Pelko runs rather than not at all.
        qCWarning(lcPlatform, "single instance: cannot open %s: %s", qPrintable(m_place.lockFile),
                  std::strerror(errno));
        becomePrimary();
        return m_role;
    }

    const QByteArray message = InstanceMessage::encode(arguments);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
            becomePrimary();
            return m_role;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            qCWarning(lcPlatform, "single instance: cannot lock %s: %s", qPrintable(m_place.lockFile),
                      std::strerror(errno));
            becomePrimary();
            return m_role;
        }
        // Another Pelko holds the lock: it takes the arguments, once its channel is up.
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
            m_problem = QStringLiteral("another Pelko holds %1 but does not answer").arg(m_place.lockFile);
            m_role = Role::failed;
            break;
        }
        QThread::msleep(50);
    }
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
    const QString address = readAddress(place.lockFile);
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
