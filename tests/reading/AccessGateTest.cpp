#include "reading/AccessGate.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace pelko;

TEST(AccessGate, ClosedSitesAreComparedInOneNormalForm)
{
    const AccessGate gate(
        {"https://www.Spam.example/", "news.example/Private/", "  bücher.example ", "/srv/closed", "~/secret", ""},
        QStringLiteral("/home/me"));
    EXPECT_EQ(gate.closedSites(), QStringList({"spam.example", "news.example/private", "xn--bcher-kva.example"}));
    const struct {
        const char *url;
        bool mayFetch;
    } cases[] = {
        {"https://spam.example/a", false},
        {"http://SPAM.example", false},
        {"https://www.spam.example/x", false},
        {"https://blog.spam.example/rust", false}, // a subdomain
        {"https://spam.example.:443/x", false},    // a final dot, a port
        {"https://user@spam.example/x", false},
        {"https://notspam.example/a", true}, // not a subdomain
        {"https://spam.example.org/a", true},
        {"https://evil.example/?u=https://spam.example", true},
        {"https://news.example/private", false},           // a site given with a path: that path…
        {"https://news.example/Private/2026/item", false}, // …and below it, whatever the case
        {"https://news.example/privateer", true},
        {"https://news.example/", true},
        {"https://www.news.example/private/x", false},
        {"https://sub.news.example/private/x", true}, // a path site covers its own host only
        {"https://bücher.example/livre", false},      // an international name, typed or encoded
        {"https://xn--bcher-kva.example/livre", false},
        {"file:///srv/closed/x", false}, // the web-link rule holds too
        {"file:///etc/passwd", false},
        {"qrc:/prompts/x.md", false},
        {"https://open.example/", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(gate.mayFetch(QUrl(QString::fromUtf8(c.url))), c.mayFetch);
    }
    EXPECT_TRUE(gate.closesSite(QUrl("ftp://spam.example/x")));

    const AccessGate open;
    EXPECT_TRUE(open.mayFetch(QUrl("https://spam.example/")));
    EXPECT_FALSE(open.mayFetch(QUrl("file:///etc/passwd")));
    EXPECT_TRUE(open.mayRead(QStringLiteral("/srv/closed")));
}

TEST(AccessGate, AKeywordClosesEveryHostNamedAfterIt)
{
    const AccessGate gate({"pinterest", "Medium", "example.com"}, QStringLiteral("/home/me"));
    const struct {
        const char *url;
        bool closed;
    } cases[] = {
        {"https://pinterest.com/pin/1", true},
        {"https://fr.pinterest.com/pin/1", true},
        {"https://www.pinterest.co.uk/", true},
        {"https://pinterest/", true},
        {"https://medium.com/@a/b", true}, // a keyword is compared in lower case
        {"https://blog.medium.com/x", true},
        {"https://mypinterest.com/", false}, // a whole label, not a piece of one
        {"https://pinterest-clone.net/", false},
        {"https://example.org/pinterest", false}, // the path does not count
        {"https://sub.example.com/", true},
        {"https://com.evil.org/", false}, // "example.com" is a site, not a keyword
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(gate.closesSite(QUrl(QString::fromUtf8(c.url))), c.closed);
    }
}

TEST(AccessGate, SiteKeysOfWhatThePersonTypes)
{
    const struct {
        const char *typed;
        const char *key;
    } cases[] = {
        {"https://www.Example.com/Blog/", "example.com/blog"},
        {"Example.com", "example.com"},
        {"www.www.example.com", "www.example.com"},
        {"http://example.com:8080/a//", "example.com/a"},
        {"", ""},
        {"   ", ""},
        {"https://", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AccessGate::siteKey(QString::fromUtf8(c.typed)), QString::fromUtf8(c.key)) << c.typed;
}

TEST(AccessGate, ClosedFoldersAreResolvedWhenAsked)
{
    test::TempHome home;
    const QString base = QDir(home.path()).canonicalPath();
    const AccessGate gate({"~/work/secret", "example.com"}, base);
    QDir().mkpath(base + "/work/secret/inner");
    QDir().mkpath(base + "/work/open");
    EXPECT_FALSE(gate.mayRead(base + "/work/secret"));
    EXPECT_FALSE(gate.mayRead(base + "/work/secret/inner/file.txt"));
    EXPECT_TRUE(gate.mayRead(base + "/work/secretive"));
    EXPECT_TRUE(gate.mayRead(base + "/work/open"));
    // A link made after the gate into the closed folder is closed too.
    ASSERT_TRUE(QFile::link(base + "/work/secret/inner", base + "/work/open/shortcut"));
    EXPECT_FALSE(gate.mayRead(base + "/work/open/shortcut"));
}
