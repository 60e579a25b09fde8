#include "search/Feeds.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pelko;

TEST(FeedsSiteURL, TypedAddressesBecomeOneNormalForm)
{
    const struct {
        const char *typed;
        std::optional<QString> expected;
    } cases[] = {
        // Upper case, spaces, a scheme, "www." and a trailing slash.
        {"  https://www.Example.com/blog/  ", QStringLiteral("example.com/blog")},
        {"\thttps://WWW.EXAMPLE.COM/blog/\n", QStringLiteral("example.com/blog")},
        {"https://www.Example.com/Blog/", QStringLiteral("example.com/Blog")}, // the path keeps its case
        {"example.com/News/Rust//", QStringLiteral("example.com/News/Rust")},
        // A bare host, a host followed by "/" alone.
        {"example.com", QStringLiteral("example.com")},
        {"example.com/", QStringLiteral("example.com")},
        {"Example.COM///", QStringLiteral("example.com")},
        // "www." only at the start, and only once.
        {"www.www.example.com", QStringLiteral("www.example.com")},
        {"blog.www.example.com", QStringLiteral("blog.www.example.com")},
        {"wwwexample.com", QStringLiteral("wwwexample.com")},
        // Other schemes, user, query and fragment are dropped; a port stays, unless it is the
        // secure web's own.
        {"http://news.example.org/feed", QStringLiteral("news.example.org/feed")},
        {"ftp://files.example.org/pub/", QStringLiteral("files.example.org/pub")},
        {"https://me:secret@example.com:8443/a?b=c#d", QStringLiteral("example.com:8443/a")},
        {"127.0.0.1:18471", QStringLiteral("127.0.0.1:18471")},
        {"http://127.0.0.1:18471/", QStringLiteral("127.0.0.1:18471")},
        {"www.Example.com:8080/Docs/", QStringLiteral("example.com:8080/Docs")},
        {"example.com:443/a", QStringLiteral("example.com/a")},
        // A host without a dot, empty text, no host.
        {"localhost", std::nullopt},
        {"https://intranet/", std::nullopt},
        {"rust", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"https://", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Feeds::siteURL(QString::fromUtf8(c.typed)), c.expected);
    }
}

TEST(FeedsSiteURL, ANormalFormReadsAsItself)
{
    // What the settings hold goes through the normaliser unchanged, so typing a stored address
    // again finds the same record (and is never looked up as "https://https://…").
    for (const char *typed :
         {"https://www.Example.com/blog/", "http://Example.org", "example.net/Docs/", "127.0.0.1:18471/feeds/"}) {
        const std::optional<QString> once = Feeds::siteURL(QString::fromUtf8(typed));
        ASSERT_TRUE(once) << typed;
        EXPECT_EQ(Feeds::siteURL(*once), once) << typed;
        EXPECT_FALSE(once->contains(QStringLiteral("://"))) << typed;
    }
}
