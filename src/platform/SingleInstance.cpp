#include "platform/SingleInstance.h"

#include "platform/core/Paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>

#include <cerrno>
#include <csignal>

namespace pelko::platform {

namespace {

constexpr char kAck[] = "ok\n";

} // namespace

SingleInstance::SingleInstance(QString key, QObject *parent) : QObject(parent), m_key(std::move(key)) {}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultKey()
{
    const QByteArray folder = Paths::dataDir(false).toUtf8();
    return QStringLiteral("pelko-") +
        QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(20));
}

SingleInstance::Role SingleInstance::start(const QStringList &arguments, int timeoutMs)
{
    Delivery delivery = forward(arguments, timeoutMs);
    if (delivery != Delivery::noServer)
        return m_role = delivery == Delivery::delivered ? Role::forwarded : Role::failed;

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_key)) {
        // Someone may have taken the name between our attempt and now: ask again. Only when
        // nobody answers is the name left over from a process that died, and taken back.
        delivery = forward(arguments, timeoutMs);
        if (delivery != Delivery::noServer)
            return m_role = delivery == Delivery::delivered ? Role::forwarded : Role::failed;
        QLocalServer::removeServer(m_key);
        if (!m_server->listen(m_key)) {
            qWarning("pelko: single instance: %s", qPrintable(m_server->errorString()));
            return m_role = Role::failed;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
    return m_role = Role::primary;
}

SingleInstance::Delivery SingleInstance::forward(const QStringList &arguments, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(qMin(timeoutMs, 1000)))
        return Delivery::noServer;
    QByteArray message;
    for (const QString &argument : arguments) {
        QString line = argument;
        line.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        message += line.toUtf8() + '\n';
    }
    message += '\n';
    socket.write(message);
    const QDeadlineTimer deadline(timeoutMs);
    if (!socket.waitForBytesWritten(timeoutMs))
        return Delivery::noAnswer;
    QByteArray answer;
    while (!answer.endsWith('\n') && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.readAll();
    }
    socket.disconnectFromServer();
    return answer == kAck ? Delivery::delivered : Delivery::noAnswer;
}

void SingleInstance::onConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            if (buffer->size() > 64 * 1024) { // not a Pelko process
                socket->abort();
                return;
            }
            if (!buffer->endsWith("\n\n") && *buffer != "\n")
                return;
            QStringList arguments;
            const QList<QByteArray> lines = buffer->split('\n');
            for (const QByteArray &line : lines)
                if (!line.isEmpty())
                    arguments << QString::fromUtf8(line);
            buffer->clear();
            socket->write(kAck);
            socket->flush();
            socket->disconnectFromServer();
            emit received(arguments);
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
