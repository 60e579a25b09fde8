/*
 * Answers each HTTP request from a table of canned responses, over sockets driven by the event
 * loop of the test's thread. The routing methods fill that table, and onConnection() looks
 * requests up in it. It also logs each request whose head arrived whole, and the hit counters scan
 * that log afresh on each call. start() must succeed before an address is built, since the port is
 * 0 until then.
 */
#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <memory>

namespace pelko::test {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onConnection);
}

bool LoopbackHttpServer::start()
{
    // Port 0 lets the system pick a free port, so servers running side by side don't collide.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 LoopbackHttpServer::port() const
{
    return m_server.serverPort();
}

QUrl LoopbackHttpServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("http://%1%2").arg(authority(), pathAndQuery));
}

QString LoopbackHttpServer::authority() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QUrl LoopbackHttpServer::urlOn(const QString &host, const QString &pathAndQuery, const QString &scheme) const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    url.setPort(port());
    // Resolving parses the text as a relative reference, so in "/a?b=1" the "?" starts a query
    // instead of being escaped into the path.
    return url.resolved(QUrl(pathAndQuery));
}

int LoopbackHttpServer::hitsOn(const QString &host) const
{
    // Clients send the port in the Host header, so the comparison needs "host:port", in the
    // encoded form used on the wire.
    const QByteArray expected = urlOn(host).authority(QUrl::FullyEncoded).toLatin1();
    int count = 0;
    for (const Request &request : m_requests) {
        if (request.headers.value("host") == expected)
            ++count;
    }
    return count;
}

void LoopbackHttpServer::route(const QString &path, Response response)
{
    // A second route for the same path replaces the first.
    m_routes.emplace(path, std::move(response));
}

void LoopbackHttpServer::serve(const QString &path, const QByteArray &body, const QByteArray &contentType)
{
    Response response;
    response.body = body;
    if (!contentType.isEmpty())
        response.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    route(path, std::move(response));
}

void LoopbackHttpServer::redirect(const QString &path, const QByteArray &location, int status)
{
    Response response;
    response.status = status;
    response.headers.append(qMakePair(QByteArray("Location"), location));
    route(path, std::move(response));
}

int LoopbackHttpServer::hits(const QString &path) const
{
    // The query is cut off before comparing: "/a?x=1" counts for "/a", while a `path` given with a
    // query matches nothing.
    int count = 0;
    for (const Request &request : m_requests) {
        const QByteArray target = request.target;
        const qsizetype query = target.indexOf('?');
        if (QString::fromUtf8(query < 0 ? target : target.left(query)) == path)
            ++count;
    }
    return count;
}

void LoopbackHttpServer::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Both live as long as the lambda holding them, giving each socket its own state across
        // reads.
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
            *buffer += socket->readAll();
            if (*answered)
                return;
            // The head may come in several pieces; nothing is parsed before the blank line that
            // ends it. A request body is not waited for.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            *answered = true;

            Request request;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // Logged before the lookup, so unknown paths and hanging routes count as hits too.
            m_requests.append(request);

            const qsizetype query = request.target.indexOf('?');
            const QString path = QString::fromUtf8(query < 0 ? request.target : request.target.left(query));
            Response response;
            if (auto it = m_routes.constFind(path); it != m_routes.constEnd()) {
                response = *it;
            } else {
                response.status = 404;
                response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain")));
                response.body = "not found";
            }
            if (response.hang)
                return;

            QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
            for (const auto &[name, value] : response.headers)
                out += name + ": " + value + "\r\n";
            // HEAD gets the length of the body it would have had, without the body.
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n";
            if (request.method != "HEAD")
                out += response.body;
            socket->write(out);
            // Closes only once the pending bytes are written; the socket then deletes itself.
            socket->disconnectFromHost();
        });
    }
}

} // namespace pelko::test
