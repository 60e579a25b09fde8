#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace pelko::test {

// A small HTTP/1.1 server on 127.0.0.1 for tests: each path answers a canned response (status,
// headers, body), one request per connection. Unknown paths answer 404. Requests are recorded so
// a test can check what was asked (path, headers) and how often.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers; // sent as given, in order
        QByteArray body;
        bool hang = false; // read the request and never answer
    };
    struct Request {
        QByteArray method;
        QByteArray target;                     // path and query as sent
        QHash<QByteArray, QByteArray> headers; // names lower-cased
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);

    // Listens on a free loopback port; false when that failed.
    bool start();
    // Stops listening (the port then refuses connections).
    void close() { m_server.close(); }
    quint16 port() const;
    // "http://127.0.0.1:<port>" + path.
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;
    // The address part "127.0.0.1:<port>".
    QString authority() const;
    // "http://<host>:<port>" + path: a link by another name, for a manager that routes every
    // address to this server (test::routeToLoopback).
    QUrl urlOn(const QString &host, const QString &pathAndQuery = QStringLiteral("/"),
               const QString &scheme = QStringLiteral("http")) const;

    // Answers `path` (without query; the query is ignored when matching) with `response`.
    void route(const QString &path, Response response);
    // Shorthands: a 200 with a body and a Content-Type; a redirect to `location`.
    void serve(const QString &path, const QByteArray &body, const QByteArray &contentType = "text/html; charset=utf-8");
    void redirect(const QString &path, const QByteArray &location, int status = 302);

    QList<Request> requests() const { return m_requests; }
    int hits(const QString &path) const;
    // The requests whose Host header named `host` (with this server's port).
    int hitsOn(const QString &host) const;

private:
    void onConnection();

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QList<Request> m_requests;
};

} // namespace pelko::test
