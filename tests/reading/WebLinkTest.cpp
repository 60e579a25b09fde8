/*
 * Pins which links count as web links and how they are fetched. The first two tests need no
 * server: one runs a table of texts through both link checks, the other looks at the request built
 * for a link. The fixture then sends real requests to a loopback server and checks the status,
 * body, cap, final address and error that come back. Refusal is tested at each stage: when the
 * text is read, when the request is built, when it is sent and when a redirect arrives.
 */
#include "model/WebLink.h"
#include "reading/WebFetch.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestNetwork.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

using pelko::test::LoopbackHttpServer;

namespace {

struct LinkCase {
    const char *text;
    bool web;
};

const LinkCase kLinks[] = {
    {"https://example.com", true},
    {"http://example.com/a/b?c=d#e", true},
    {"HTTPS://Example.COM/Path", true},
    {"  https://example.com/page  ", true},
    {"http://127.0.0.1:8080/x", true},
    {"file:///etc/passwd", false},
    {"file://localhost/etc/passwd", false},
    {"qrc:/prompts/judge-prompt.md", false},
    {"javascript:alert(1)", false},
    {"data:text/html,<b>x</b>", false},
    {"ftp://example.com/file", false},
    {"mailto:someone@example.com", false},
    {"httpx://example.com", false},
    {"//example.com/path", false},
    {"/relative/path", false},
    {"example.com", false},
    {"http:///no-host", false},
    {"https://", false},
    {"", false},
};

} // namespace

TEST(WebLink, OnlyAbsoluteHttpLinksWithAHostPass)
{
    for (const LinkCase &c : kLinks) {
        SCOPED_TRACE(c.text);
        const auto link = pelko::webLink(QString::fromUtf8(c.text));
        EXPECT_EQ(link.has_value(), c.web);
        // Here the text is trimmed by hand, because this check takes a finished QUrl while webLink
        // is given the raw text. The row with spaces at both ends passes both ways.
        EXPECT_EQ(pelko::isWebLink(QUrl(QString::fromUtf8(c.text).trimmed())), c.web);
        if (link) {
            // QUrl turns the scheme into lower case, so the row written "HTTPS" meets this
            // comparison too.
            EXPECT_TRUE(link->scheme() == "http" || link->scheme() == "https");
        }
    }
}

TEST(WebLink, RequestsAreMadeOnlyForWebLinksAndNeverDowngradeOnRedirect)
{
    EXPECT_FALSE(pelko::webRequest(QUrl("file:///etc/passwd"), 1000));
    EXPECT_FALSE(pelko::webRequest(QUrl("qrc:/x"), 1000));
    const auto request = pelko::webRequest(QUrl("https://example.com/"), 15000);
    ASSERT_TRUE(request);
    // With this policy Qt follows http to https but not https to http.
    EXPECT_EQ(request->attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
              int(QNetworkRequest::NoLessSafeRedirectPolicy));
    EXPECT_EQ(request->transferTimeout(), 15000);
}

class WebGet : public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body against a server that is not
    // there.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    pelko::WebResponse get(const QUrl &url, qint64 cap = 1'000'000, int timeoutMs = 5000)
    {
        // A link that webRequest refuses is still passed on as a bare request, which leaves the
        // refusal to webGet. The time limit is lost in that case.
        QNetworkRequest request = pelko::webRequest(url, timeoutMs).value_or(QNetworkRequest(url));
        return QCoro::waitFor(pelko::webGet(&manager, request, cap));
    }

    // Declared before the manager, so it is destroyed after it and outlives the manager's
    // connections.
    LoopbackHttpServer server;
    pelko::test::LoopbackNetwork manager;
};

TEST_F(WebGet, ReadsABodyWithItsStatusTypeAndFinalAddress)
{
    server.serve("/page", "<html>hello</html>", "text/html; charset=utf-8");
    server.redirect("/old", server.url("/page").toEncoded());
    const auto response = get(server.url("/old"));
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "<html>hello</html>");
    EXPECT_FALSE(response.truncated);
    EXPECT_EQ(response.contentType, "text/html; charset=utf-8");
    EXPECT_EQ(response.finalUrl, server.url("/page"));
}

TEST_F(WebGet, AStatusOutside2xxIsNotOk)
{
    LoopbackHttpServer::Response gone;
    gone.status = 500;
    gone.body = "oops";
    server.route("/error", gone);
    for (const char *path : {"/missing", "/error"}) {
        SCOPED_TRACE(path);
        const auto response = get(server.url(path));
        EXPECT_FALSE(response.ok());
        EXPECT_NE(response.status, 200);
        // A status above zero tells an answer with an error from no answer at all, which is
        // reported as 0.
        EXPECT_GT(response.status, 0);
    }
}

TEST_F(WebGet, ABodyLongerThanTheCapIsCutWhileItArrives)
{
    const QByteArray big(4'000'000, 'x');
    server.serve("/big", big, "text/plain");
    const auto response = get(server.url("/big"), 1000);
    EXPECT_TRUE(response.ok());
    EXPECT_TRUE(response.truncated);
    EXPECT_EQ(response.body.size(), 1000);

    // A body of exactly the cap is complete: 1,000 bytes under a cap of 1,000 must not be marked
    // as truncated.
    server.serve("/exact", QByteArray(1000, 'y'), "text/plain");
    const auto exact = get(server.url("/exact"), 1000);
    EXPECT_TRUE(exact.ok());
    EXPECT_FALSE(exact.truncated);
    EXPECT_EQ(exact.body.size(), 1000);
}

TEST_F(WebGet, ARedirectToAnotherSchemeIsNotFollowed)
{
    for (const QByteArray &location :
         {QByteArray("file:///etc/passwd"), QByteArray("qrc:/prompts/x.md"), QByteArray("ftp://127.0.0.1/x")}) {
        SCOPED_TRACE(location.constData());
        server.redirect("/jump", location);
        const auto response = get(server.url("/jump"));
        EXPECT_FALSE(response.ok());
        EXPECT_FALSE(response.body.contains("root:"));
        // The final address stays on http, so the refused target is not reported as the place the
        // body came from.
        EXPECT_EQ(response.finalUrl.scheme(), "http");
    }
}

TEST_F(WebGet, ALinkThatIsNotAWebLinkNeverReachesTheNetwork)
{
    // Calls webGet directly with a request that webRequest would not have built, so its own check
    // is what is tested.
    const auto response = QCoro::waitFor(pelko::webGet(&manager, QNetworkRequest(QUrl("file:///etc/hostname")), 1000));
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.isEmpty());
}

TEST_F(WebGet, AStalledTransferEndsAtTheTimeOut)
{
    LoopbackHttpServer::Response hang;
    hang.hang = true;
    server.route("/hang", hang);
    const auto response = get(server.url("/hang"), 1000, 300);
    EXPECT_FALSE(response.ok());
    EXPECT_NE(response.error, QNetworkReply::NoError);
    // One hit shows that the request did arrive and was not repeated, so the failure comes from
    // the wait.
    EXPECT_EQ(server.hits("/hang"), 1);
}
