/*
 * Checks that a read of a web link connects only to addresses the policy allows, from the sorting
 * of a single address up to whole requests and TLS. The first tests call reachOf,
 * AddressPolicy::check and AccessGate directly, with names answered from a table. The PublicOnly
 * tests then send requests through webGet or PageReader to one loopback server, whose request log
 * shows what was really sent. The CheckedTls tests do the same over TLS, to see which name the
 * certificate and the hello carry. In both fixtures the manager must get its resolver and route
 * before the first read.
 */
#include "reading/AddressPolicy.h"
#include "reading/PageReader.h"
#include "reading/WebFetch.h"
#include "support/Await.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestNetwork.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace pelko;
using pelko::test::LoopbackHttpServer;

namespace {

TEST(AddressReach, EveryRangeOfTheOwnNetworkAndTheUnusableOnesAreToldApart)
{
    struct Case {
        const char *address;
        AddressReach reach;
    };
    const Case cases[] = {
        {"93.184.216.34", AddressReach::internet},
        {"8.8.8.8", AddressReach::internet},
        {"2606:2800:220:1:248:1893:25c8:1946", AddressReach::internet},
        {"127.0.0.1", AddressReach::ownNetwork},
        {"127.45.6.7", AddressReach::ownNetwork},
        {"::1", AddressReach::ownNetwork},
        {"10.0.0.5", AddressReach::ownNetwork},
        {"172.16.3.4", AddressReach::ownNetwork},
        {"172.31.255.255", AddressReach::ownNetwork},
        {"172.32.0.1", AddressReach::internet},
        {"172.15.255.255", AddressReach::internet},
        {"192.168.1.1", AddressReach::ownNetwork},
        {"100.64.0.1", AddressReach::ownNetwork},
        {"100.127.255.254", AddressReach::ownNetwork},
        {"100.128.0.1", AddressReach::internet},
        {"169.254.169.254", AddressReach::ownNetwork},
        {"fd00::1", AddressReach::ownNetwork},
        {"fc12:3456::1", AddressReach::ownNetwork},
        {"fe80::1", AddressReach::ownNetwork},
        {"fec0::1", AddressReach::ownNetwork},
        {"::ffff:127.0.0.1", AddressReach::ownNetwork},
        {"::ffff:10.0.0.5", AddressReach::ownNetwork},
        {"::ffff:93.184.216.34", AddressReach::internet},
        {"::10.0.0.5", AddressReach::ownNetwork},
        {"64:ff9b::a9fe:a9fe", AddressReach::ownNetwork}, // NAT64 of 169.254.169.254
        {"64:ff9b::5db8:d822", AddressReach::internet},   // NAT64 of 93.184.216.34
        {"2002:c0a8:0101::1", AddressReach::ownNetwork},  // 6to4 of 192.168.1.1
        {"0.0.0.0", AddressReach::never},
        {"0.1.2.3", AddressReach::never},
        {"::", AddressReach::never},
        {"224.0.0.1", AddressReach::never},
        {"239.255.255.250", AddressReach::never},
        {"ff02::1", AddressReach::never},
        {"240.0.0.1", AddressReach::never},
        {"255.255.255.255", AddressReach::never},
        {"::ffff:224.0.0.1", AddressReach::never},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        const QHostAddress address(QString::fromLatin1(c.address));
        // A mistyped literal would parse to a null address, and reachOf calls that never; without
        // this stop, a typo in a never row would pass unnoticed.
        ASSERT_FALSE(address.isNull());
        EXPECT_EQ(reachOf(address), c.reach);
    }
    // A null address, as an unparsable text gives, counts as unusable and not as public.
    EXPECT_EQ(reachOf(QHostAddress()), AddressReach::never);
}

TEST(AddressPolicyCheck, EveryAddressOfANameMustBeAllowedAndTheyComeBackInOrder)
{
    // The resolver counts its calls here through the pointer, so the variable has to outlive the
    // policy that holds the resolver.
    int lookups = 0;
    AddressPolicy::Options options;
    options.resolve = test::tableResolver(test::addressTable(), &lookups);
    const AddressPolicy policy(options);
    for (const test::AddressCase &entry : test::addressCases()) {
        SCOPED_TRACE(entry.name.toStdString());
        // The second argument says whether the own network is allowed for this check; false is the
        // strict case.
        const AddressPolicy::Check check = test::await(policy.check(entry.name, false));
        EXPECT_EQ(check.ok(), entry.readable);
        // The refusal text and ok() have to agree: a passed check carries no text, and a refused
        // one says why.
        EXPECT_EQ(check.refusal.isEmpty(), entry.readable);
        if (entry.readable) {
            // The lists are compared element by element, so a check that reordered or dropped an
            // address fails here.
            EXPECT_EQ(check.addresses, entry.addresses);
        }
    }
    // A literal address is no name: it is checked without a look-up.
    EXPECT_EQ(lookups, test::addressCases().size() - 1);

    // Allowed on the own network, a private name passes; the unusable ranges never do.
    EXPECT_TRUE(test::await(policy.check(QStringLiteral("home.example"), true)).ok());
    EXPECT_TRUE(test::await(policy.check(QStringLiteral("split.example"), true)).ok());
    EXPECT_FALSE(test::await(policy.check(QStringLiteral("224.0.0.1"), true)).ok());
    EXPECT_FALSE(test::await(policy.check(QStringLiteral("0.0.0.0"), true)).ok());
}

TEST(AddressPolicyCheck, TheHostsOfThePolicyAndOfTheGateMayLieOnTheOwnNetwork)
{
    AddressPolicy::Options options;
    options.resolve = test::tableResolver(test::addressTable());
    options.ownNetworkHosts = {QStringLiteral("WWW.Home.Example.")};
    const AddressPolicy policy(options);
    EXPECT_TRUE(policy.ownNetworkHost(QStringLiteral("home.example")));
    EXPECT_TRUE(test::await(policy.check(QStringLiteral("home.example"), false)).ok());
    EXPECT_FALSE(test::await(policy.check(QStringLiteral("ten.example"), false)).ok());

    // The two sites differ in their last flag, which marks a host as lying on the own network;
    // ten.example lacks it, so being listed is not enough.
    const AccessGate gate = AccessGate().withTrustedSites({
        PrioritySite{QStringLiteral("nas.lan/blog"), std::nullopt, true, true},
        PrioritySite{QStringLiteral("ten.example"), std::nullopt, true, false},
    });
    EXPECT_TRUE(gate.onOwnNetwork(QUrl(QStringLiteral("http://nas.lan:8080/other"))));
    EXPECT_TRUE(gate.onOwnNetwork(QUrl(QStringLiteral("https://www.NAS.lan/"))));
    EXPECT_FALSE(gate.onOwnNetwork(QUrl(QStringLiteral("https://sub.nas.lan/"))));
    EXPECT_FALSE(gate.onOwnNetwork(QUrl(QStringLiteral("https://ten.example/"))));
}

TEST(AddressPolicyOf, AManagerWithoutAPolicyReadsWithTheSystemsOne)
{
    QNetworkAccessManager plain;
    // The fallback is the one shared system policy, for a null manager as well, so callers need
    // not test for a missing policy.
    EXPECT_EQ(AddressPolicy::of(&plain), AddressPolicy::system());
    EXPECT_EQ(AddressPolicy::of(nullptr), AddressPolicy::system());
    test::LoopbackNetwork loopback;
    EXPECT_NE(AddressPolicy::of(&loopback), AddressPolicy::system());
    EXPECT_TRUE(AddressPolicy::of(&loopback)->ownNetworkHost(QStringLiteral("127.0.0.1")));
}

// One loopback server stands for every site: the names resolve through the table of cases,
// every checked address is routed to it, and the Host header of each request tells which name
// was read.
class PublicOnly : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture, so hit counts and the request log start at zero in
    // each.
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        test::routeToLoopback(manager, test::addressTable());
        // The 800 letters give the article enough text for PageReader to report the page as read
        // in full.
        server.serve("/page",
                     QByteArray("<html><head><title>T</title></head><body><article>") + QByteArray(800, 'w') +
                         "</article></body></html>");
        // The word in this body is what the redirect test looks for in a response that should have
        // been refused.
        server.serve("/secret", "<html><body><article>secret</article></body></html>");
    }

    QUrl link(const QString &host, const QString &path) const { return server.urlOn(host, path); }
    int hitsFor(const QString &host) const { return server.hitsOn(host); }

    // The request is dereferenced unchecked, so the link must be one webRequest accepts. The
    // default gate marks no host as lying on the own network.
    WebResponse get(const QUrl &url, AccessGate gate = {})
    {
        return test::await(webGet(&manager, *webRequest(url, 5000), 1'000'000, std::move(gate)));
    }

    // Declared before the manager and so destroyed after it: the client's connections go first,
    // while the server still exists.
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
};

TEST_F(PublicOnly, PagesAreReadOnlyOnPublicAddresses)
{
    for (const test::AddressCase &entry : test::addressCases()) {
        SCOPED_TRACE(entry.name.toStdString());
        // The log grows over the whole loop, so each case is measured against the count before it.
        const int before = int(server.requests().size());
        const PageReader::Page page =
            test::await(PageReader::fetch(&manager, link(entry.name, QStringLiteral("/page")), std::nullopt, 5, {}));
        EXPECT_EQ(page.readLevel, entry.readable ? ReadLevel::full : ReadLevel::none);
        // A difference of zero shows that the refusal came before any request was sent, not after
        // a response was thrown away.
        EXPECT_EQ(server.requests().size() - before, entry.readable ? 1 : 0);
        EXPECT_EQ(hitsFor(entry.name), entry.readable ? 1 : 0);
    }
}

TEST_F(PublicOnly, ARedirectIsCheckedLikeTheFirstLink)
{
    // Every name of the table that may not be read, and literal addresses of this machine and
    // of the cloud metadata service.
    QStringList targets{
        QStringLiteral("http://169.254.169.254/latest/meta-data/"),
        QStringLiteral("http://[::1]:%1/secret").arg(server.port()),
        QStringLiteral("http://[::ffff:127.0.0.1]:%1/secret").arg(server.port()),
    };
    for (const test::AddressCase &entry : test::addressCases()) {
        if (!entry.readable)
            targets.append(link(entry.name, QStringLiteral("/secret")).toString());
    }
    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        // Each round gives /jump a new target, replacing the last one.
        server.redirect("/jump", target.toUtf8());
        const WebResponse response = get(link(QStringLiteral("public.example"), QStringLiteral("/jump")));
        EXPECT_FALSE(response.ok());
        EXPECT_TRUE(response.refused);
        EXPECT_FALSE(response.body.contains("secret"));
    }
    EXPECT_EQ(server.hits("/secret"), 0);
    // The first hop of each round did reach the server, so the refusals above came from checking
    // the redirect's target and not from the first link.
    EXPECT_EQ(server.hits("/jump"), targets.size());

    // A redirect between public names is followed, and the final address is the name's.
    server.redirect("/moved", "/page");
    const WebResponse moved = get(link(QStringLiteral("public.example"), QStringLiteral("/moved")));
    EXPECT_TRUE(moved.ok());
    // The relative target is resolved against the link's name, so the address used for the
    // connection does not leak into the final link.
    EXPECT_EQ(moved.finalUrl, link(QStringLiteral("public.example"), QStringLiteral("/page")));
}

TEST_F(PublicOnly, AHostThePersonPutOnTheirOwnNetworkIsRead)
{
    const AccessGate gate =
        AccessGate().withTrustedSites({PrioritySite{QStringLiteral("home.example"), std::nullopt, true, true}});
    EXPECT_TRUE(get(link(QStringLiteral("home.example"), QStringLiteral("/page")), gate).ok());
    EXPECT_EQ(hitsFor(QStringLiteral("home.example")), 1);
    // Only that host: another private name, and a redirect from it to one, stay closed.
    EXPECT_FALSE(get(link(QStringLiteral("ten.example"), QStringLiteral("/page")), gate).ok());
    server.redirect("/jump", link(QStringLiteral("ten.example"), QStringLiteral("/secret")).toEncoded());
    EXPECT_TRUE(get(link(QStringLiteral("home.example"), QStringLiteral("/jump")), gate).refused);
    EXPECT_EQ(server.hits("/secret"), 0);
    // Without the mark, the same host is refused.
    EXPECT_TRUE(get(link(QStringLiteral("home.example"), QStringLiteral("/page"))).refused);
    // Three reads of /page were tried in this test, and only the first, by the marked host with
    // its gate, reached the server.
    EXPECT_EQ(server.hits("/page"), 1);
}

TEST_F(PublicOnly, TheNameIsResolvedOnceAndKeptInTheHostHeader)
{
    // A name that answers with a public address first and a private one afterwards: the read
    // connects to the address it checked and never asks again.
    int lookups = 0;
    // A second look-up would get the loopback address, so a read that resolved again when
    // connecting would show up in the count or be refused.
    QList<QList<QHostAddress>> answers{{test::publicAddress()}, {QHostAddress(QStringLiteral("127.0.0.1"))}};
    AddressPolicy::Options options;
    options.resolve = [&](const QString &) {
        ++lookups;
        const QList<QHostAddress> next = answers.isEmpty() ? QList<QHostAddress>{} : answers.takeFirst();
        // The list is passed as a parameter because a coroutine copies its parameters into its own
        // frame; a capture would live in the temporary lambda, which is gone once this statement
        // ends.
        return [](QList<QHostAddress> addresses) -> QCoro::Task<QList<QHostAddress>> { co_return addresses; }(next);
    };
    // Takes the place of the real connection target: the check sees the public address, and the
    // socket goes to loopback.
    options.route = [](const QHostAddress &) { return QHostAddress(QHostAddress::LocalHost); };
    QNetworkAccessManager rebinding;
    AddressPolicy::attach(&rebinding, std::make_shared<const AddressPolicy>(options));

    const QUrl url = link(QStringLiteral("rebind.example"), QStringLiteral("/page"));
    const WebResponse response = test::await(webGet(&rebinding, *webRequest(url, 5000), 100'000));
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(lookups, 1);
    ASSERT_EQ(server.requests().size(), 1);
    // The header has to hold the name and port of the link; the address connected to would make a
    // server with several sites pick the wrong one.
    EXPECT_EQ(server.requests().first().headers.value("host"), url.authority().toLatin1());
    EXPECT_EQ(response.finalUrl, url);
}

TEST_F(PublicOnly, CookiesLiveForOneReadOnly)
{
    LoopbackHttpServer::Response setting;
    setting.status = 302;
    // The cookie comes with the redirect itself, so it has to be stored before the next hop is
    // requested.
    setting.headers = {{"Location", "/landing"}, {"Set-Cookie", "consent=yes; Path=/"}};
    server.route("/consent", setting);
    server.serve("/landing", "<html>landed</html>");

    EXPECT_TRUE(get(link(QStringLiteral("public.example"), QStringLiteral("/consent"))).ok());
    EXPECT_TRUE(get(link(QStringLiteral("public.example"), QStringLiteral("/landing"))).ok());
    const QList<LoopbackHttpServer::Request> requests = server.requests();
    // Two for the first read, /consent and then /landing, and one for the second; the stop also
    // guards the indexing below.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[1].headers.value("cookie"), "consent=yes") << "the redirect's cookie goes to its next hop";
    EXPECT_FALSE(requests[2].headers.contains("cookie")) << "a later read starts without cookies";
}

TEST_F(PublicOnly, TooManyRedirectsEndTheRead)
{
    server.redirect("/loop", "/loop");
    const WebResponse response = get(link(QStringLiteral("public.example"), QStringLiteral("/loop")));
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.error, QNetworkReply::TooManyRedirectsError);
    // The first request is not a redirect, so a limit of 3, say, would give 4 hits: the link
    // itself and three followed hops.
    EXPECT_EQ(server.hits("/loop"), kMaxRedirects + 1);
}

// A TLS server on loopback with the certificate of "secure.example": it answers every request
// with "hello" and keeps the Host header it got.
class TlsServer : public QTcpServer {
public:
    // The certificate and key are handed to each socket as it connects, so both must be set before
    // the first client arrives.
    QSslCertificate certificate;
    QSslKey key;
    QList<QByteArray> hosts;

protected:
    // Takes the raw descriptor so that the connection gets a TLS socket instead of the plain one
    // QTcpServer would make.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Both have to be in place before startServerEncryption, since the handshake presents
        // them.
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // One buffer for each connection, kept alive by the handler that captures it: a request
        // may arrive in pieces, and nothing is answered until the blank line ending its headers is
        // in.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            for (const QByteArray &line : buffer->left(end).split('\n')) {
                // The prefix is five characters long, so mid(5) starts after the colon; trimming
                // drops the space and the carriage return left by splitting at line feeds. "Host:
                // a.example:4433" is kept as "a.example:4433".
                if (line.toLower().startsWith("host:"))
                    hosts.append(line.mid(5).trimmed());
            }
            buffer->clear();
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
            // Closes only after the pending answer has been written, unlike abort, which would
            // drop it.
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // The handler above sees decrypted data only, so a client that breaks off the handshake
        // leaves no entry in hosts.
        socket->startServerEncryption();
    }
};

// Keeps the first bytes each client sends (a TLS hello, in clear), then hangs up.
class HelloRecorder : public QTcpServer {
public:
    QByteArray hello;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // A plain socket, so the hello stays as it was sent and no handshake answers it.
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            hello += socket->readAll();
            socket->abort();
            // Deleted later because this runs inside the socket's own signal.
            socket->deleteLater();
        });
    }
};

// TLS to a checked address: the certificate is checked against the link's name, and the name is
// the one the server is told (SNI), although the connection goes to an address.
class CheckedTls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from here and keeps the test body from running, so the fixture's server
        // is never used without TLS.
        if (!QSslSocket::supportsSsl())
            GTEST_SKIP() << "no TLS back-end";
        QFile certFile(QStringLiteral(PELKO_SOURCE_DIR "/tests/fixtures/reading/secure-example.crt"));
        QFile keyFile(QStringLiteral(PELKO_SOURCE_DIR "/tests/fixtures/reading/secure-example.key"));
        ASSERT_TRUE(certFile.open(QIODevice::ReadOnly));
        ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
        server.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
        server.key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
        // A file that opens but does not parse gives a null certificate or key; stopping here
        // keeps that from looking like a failed handshake later.
        ASSERT_FALSE(server.certificate.isNull());
        ASSERT_FALSE(server.key.isNull());
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        // Both names lead to the same address and server, so the name is the only thing that
        // differs between the two reads.
        test::routeToLoopback(manager,
                              {{QStringLiteral("secure.example"), {test::publicAddress()}},
                               {QStringLiteral("other.example"), {test::publicAddress()}}});
    }

    WebResponse get(const QString &host, quint16 port)
    {
        const QUrl url(QStringLiteral("https://%1:%2/page").arg(host).arg(port));
        QNetworkRequest request = *webRequest(url, 5000);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The server's own certificate becomes the only trusted root, so the chain is accepted and
        // the outcome hangs on the name check. Without it, secure.example would fail too.
        tls.setCaCertificates({server.certificate});
        request.setSslConfiguration(tls);
        return test::await(webGet(&manager, request, 100'000));
    }

    TlsServer server;
    QNetworkAccessManager manager;
};

TEST_F(CheckedTls, TheCertificateIsCheckedAgainstTheLinksName)
{
    const WebResponse secure = get(QStringLiteral("secure.example"), server.serverPort());
    EXPECT_TRUE(secure.ok()) << int(secure.error);
    EXPECT_EQ(secure.body, "hello");
    ASSERT_EQ(server.hosts.size(), 1);
    EXPECT_EQ(server.hosts.first(), QStringLiteral("secure.example:%1").arg(server.serverPort()).toLatin1());

    // The same server and address under another name: its certificate does not name it.
    const WebResponse other = get(QStringLiteral("other.example"), server.serverPort());
    EXPECT_FALSE(other.ok());
    EXPECT_EQ(other.error, QNetworkReply::SslHandshakeFailedError);
    // Still one: the handshake failed before the request, so the server never saw a Host header
    // for the other name.
    EXPECT_EQ(server.hosts.size(), 1);
}

TEST_F(CheckedTls, TheServerIsToldTheLinksName)
{
    HelloRecorder recorder;
    ASSERT_TRUE(recorder.listen(QHostAddress::LocalHost, 0));
    get(QStringLiteral("secure.example"), recorder.serverPort());
    // The read itself cannot succeed, so its result is ignored; the name is searched in the raw
    // bytes because the hello carries it unencrypted.
    EXPECT_TRUE(recorder.hello.contains("secure.example"));
}

} // namespace
