/*
 * Checks the way from a link to a Page, first in its separate steps and then as a whole. The early
 * tests call the pure functions: link classification, normalised addresses and identifiers, entity
 * and whitespace clean-up, excerpts, and extraction from HTML. The PageFetch tests then run fetch
 * against a loopback server, where those steps combine with redirects, time limits, the body cap,
 * the thread pool and the access gate. Expected texts are mostly built from runs of one letter, so
 * that lengths land exactly on the limits being tested.
 */
#include "reading/PageReader.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestNetwork.h"

#include "support/Await.h"

#include <QNetworkAccessManager>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include <qcoro/qcorotask.h>

using namespace pelko;
using pelko::test::LoopbackHttpServer;
namespace PR = pelko::PageReader;

namespace {

// A run of one letter has no blanks to collapse and nothing to decode, so its length survives
// every cleaning step and thresholds can be hit to the character.
QString letters(int count, char letter = 'a')
{
    return QString(count, QLatin1Char(letter));
}

} // namespace

TEST(PageReaderLinks, RawFileLinksOfTheCodeHost)
{
    struct Case {
        const char *link;
        const char *raw; // nullptr: none
    };
    // A link converts only if the host is exactly github.com and the path has owner, repository,
    // "blob", a ref and at least one more part. Query and fragment are dropped, and so is the
    // empty part left by a double slash. With /owner/repo/blob/main there is no file after the
    // ref, so the answer is none.
    const Case cases[] = {
        {"https://github.com/owner/repo/blob/main/docs/README.md",
         "https://raw.githubusercontent.com/owner/repo/main/docs/README.md"},
        {"https://github.com/owner/repo/blob/v1.2/setup.py?plain=1#L10",
         "https://raw.githubusercontent.com/owner/repo/v1.2/setup.py"},
        {"https://github.com//owner/repo/blob/main/a.txt", "https://raw.githubusercontent.com/owner/repo/main/a.txt"},
        {"https://github.com/owner/repo", nullptr},
        {"https://github.com/owner/repo/blob/main", nullptr},
        {"https://github.com/owner/repo/tree/main/docs", nullptr},
        {"https://www.github.com/owner/repo/blob/main/a.txt", nullptr},
        {"https://gitlab.com/owner/repo/blob/main/a.txt", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        const auto raw = PR::rawFileURL(QUrl(c.link));
        // Stops here on a mismatch, since the comparison below dereferences the result.
        ASSERT_EQ(raw.has_value(), c.raw != nullptr);
        if (raw) {
            EXPECT_EQ(*raw, QUrl(c.raw));
        }
    }
}

TEST(PageReaderLinks, LinkKinds)
{
    struct Case {
        const char *link;
        ItemKind kind;
    };
    // Several rules can fit one link, so their order matters: /security/releases on the code host
    // is security, not an announcement, and a changelog or release path there wins over the plain
    // tool kind. Path words are matched whatever their case, as ChangeLog shows. Whatever fits no
    // rule, a file address included, is an article.
    const Case cases[] = {
        {"https://www.youtube.com/watch?v=x", ItemKind::video},
        {"https://youtu.be/abc", ItemKind::video},
        {"https://vimeo.com/1", ItemKind::video},
        {"https://www.twitch.tv/someone", ItemKind::video},
        {"https://www.instagram.com/reel/abc", ItemKind::video},
        {"https://www.instagram.com/p/abc", ItemKind::discussion},
        {"https://www.npmjs.com/package/react", ItemKind::package},
        {"https://pypi.org/project/requests/", ItemKind::package},
        {"https://crates.io/crates/serde", ItemKind::package},
        {"https://pub.dev/packages/http", ItemKind::package},
        {"https://news.ycombinator.com/item?id=1", ItemKind::discussion},
        {"https://old.reddit.com/r/x", ItemKind::discussion},
        {"https://x.com/someone/status/1", ItemKind::discussion},
        {"https://bsky.app/profile/x", ItemKind::discussion},
        {"https://dropbox.com/s/file", ItemKind::discussion}, // suffix test: ends with x.com
        {"https://github.com/owner/repo", ItemKind::tool},
        {"https://github.com/owner/repo/releases/tag/v2", ItemKind::announcement},
        {"https://github.com/owner/repo/blob/main/CHANGELOG.md", ItemKind::announcement},
        {"https://github.com/advisories/GHSA-1234", ItemKind::security},
        {"https://github.com/owner/repo/security/advisories/x", ItemKind::security},
        {"https://github.com/owner/repo/security/releases", ItemKind::security},
        {"https://raw.githubusercontent.com/owner/repo/main/a.txt", ItemKind::tool},
        {"https://blog.example.com/2026/release-notes", ItemKind::announcement},
        {"https://example.com/Docs/ChangeLog", ItemKind::announcement},
        {"https://example.com/post/1", ItemKind::article},
        {"file:///tmp/x", ItemKind::article},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(PR::linkKind(QUrl(c.link)), c.kind);
    }
}

TEST(PageReaderLinks, NormalisedAddressesAndItemIdentifiers)
{
    // The whole address is lower-cased, the path too; both utm_ parameters and the fragment go,
    // and id=42 stays because it can select the content.
    EXPECT_EQ(PR::normalizedAddress(QUrl("https://Example.com/Path?utm_source=x&id=42&utm_medium=y#Top")),
              "https://example.com/path?id=42");
    // When no parameter is left, the question mark goes as well.
    EXPECT_EQ(PR::normalizedAddress(QUrl("https://example.com/a?utm_source=x&ref=home#frag")), "https://example.com/a");
    // Only a parameter named exactly "ref" is dropped. "Ref" survives and shows up in lower case
    // afterwards, so parameters are filtered before the address is lower-cased; "refs" is a
    // different name and stays.
    EXPECT_EQ(PR::normalizedAddress(QUrl("https://example.com/a?Ref=1&refs=2")), "https://example.com/a?ref=1&refs=2");
    EXPECT_EQ(PR::normalizedAddress(QUrl("https://example.com/a")), "https://example.com/a");

    const QString id = PR::itemID(QUrl("https://example.com/Post?id=3"), "ignored");
    EXPECT_EQ(id.size(), 12);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{12}$").match(id).hasMatch());
    // Letter case, tracking parameters, ref and fragment all differ here, and so does the title,
    // yet the identifier is the same: two feeds that carry one link must give one item.
    EXPECT_EQ(id, PR::itemID(QUrl("https://EXAMPLE.com/post?utm_campaign=z&id=3&ref=feed#c"), "other"));
    EXPECT_NE(id, PR::itemID(QUrl("https://example.com/post?id=4"), "ignored"));
    // Without a link the lower-cased title is hashed instead, so the title only matters when there
    // is no address.
    EXPECT_EQ(PR::itemID(std::nullopt, "Un Titre"), PR::sha256Hex("un titre").left(12));
    EXPECT_EQ(PR::itemID(QUrl("https://example.com/a"), "x"), PR::sha256Hex("https://example.com/a").left(12));
    // A published test value for SHA-256; the identifiers above are the first 12 digits of such a
    // digest.
    EXPECT_EQ(PR::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(PageReaderText, EntityDecoding)
{
    struct Case {
        QString in;
        QString out;
    };
    // Numbers that stand for no character are removed along with their reference: 55357 is 0xD83D,
    // half of a surrogate pair, 0x110000 is one past the last code point, and 99999999999 doesn't
    // fit in 32 bits. The hexadecimal mark must be a small x. An ampersand that comes out of &amp;
    // can begin another reference, so &amp;lt; ends up as "<".
    const Case cases[] = {
        {"&#x1F600; smile", QString::fromUtf8("😀 smile")},
        {"A&#65;&#x42;", "AAB"},
        {"sur&#55357;rogate", "surrogate"},
        {"big&#99999999999;gone", "biggone"},
        {"out&#x110000;side", "outside"},
        {"upper &#X41; stays", "upper &#X41; stays"},
        {"&amp;lt;b&amp;gt;", "<b>"},
        {"Tom &amp; Jerry &quot;q&quot; &#39;a&#x27; &apos;", "Tom & Jerry \"q\" 'a' '"},
        {"a&nbsp;b", "a b"},
        {"&lsquo;x&rsquo; &hellip; &mdash; &ndash;", QString::fromUtf8("‘x’ … — –")},
        {"&AMP; &eacute; &bull;", QString::fromUtf8("& é •")}, // every named reference of HTML5
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(PR::decodeEntities(c.in), c.out);
    }
}

TEST(PageReaderText, WhitespaceNormalisation)
{
    EXPECT_EQ(PR::normalizeWhitespace(QString::fromUtf8("  a \t\u00A0 b  ")), "a b");
    EXPECT_EQ(PR::normalizeWhitespace("a\nb"), "a\nb");
    // Four line breaks with blanks between them shrink to two, which leaves a single empty line:
    // paragraphs stay apart but never by more.
    EXPECT_EQ(PR::normalizeWhitespace("a \n \n\n  \nb"), "a\n\nb");
    // Carriage returns go too, and breaks at both ends are trimmed.
    EXPECT_EQ(PR::normalizeWhitespace("\n\n a \r\n\r\n b\n"), "a\n\nb");
}

TEST(PageReaderText, ExcerptNearTheFocus)
{
    const QString text = letters(10'000, 'x') + "released" + letters(20'000 - 10'008, 'y');
    ASSERT_EQ(text.size(), 20'000);
    // The version isn't in the text, so the word "released" decides. It starts at 10,000, and the
    // excerpt begins 300 characters before it, at 9,700, to keep some context.
    EXPECT_EQ(PR::excerpt(text, QString("React 18.2.0 released"), 8'000), text.mid(9'700, 8'000));

    // A version number wins over a word, the longest version first.
    const QString both = letters(5'000) + " RELEASED " + letters(5'000) + " 18.2 then 18.2.0-beta " + letters(10'000);
    // All three terms occur in this text, the word first and 18.2 before the beta, so a choice by
    // position would land elsewhere.
    const qsizetype beta = both.indexOf("18.2.0-beta");
    EXPECT_EQ(PR::excerpt(both, QString("React 18.2 and 18.2.0-beta released"), 8'000), both.mid(beta - 300, 8'000));
    // Letter case does not matter; short words are not terms.
    EXPECT_EQ(PR::excerpt(both, QString("Released"), 8'000), both.mid(5'000 - 300 + 1, 8'000));
    // "then" does occur in the text but is too short to be a term, and "React" doesn't occur, so
    // the excerpt falls back to the start.
    EXPECT_EQ(PR::excerpt(both, QString("React then"), 8'000), both.left(8'000));
    // Near the start, the excerpt starts at the start.
    const QString early = "intro released " + letters(20'000);
    // The word stands at 6, and 6 - 300 would be negative; the start is held at 0 and the excerpt
    // still has its full length.
    EXPECT_EQ(PR::excerpt(early, QString("released"), 8'000), early.left(8'000));
    // No focus, or a short text: the first characters.
    EXPECT_EQ(PR::excerpt(text, std::nullopt, 8'000), text.left(8'000));
    // A text within the limit comes back whole even when the focus is found in it.
    EXPECT_EQ(PR::excerpt("short released", QString("released"), 8'000), "short released");
    // Characters, not code units: an emoji counts once.
    const QString emoji = QString::fromUtf8("😀😀😀😀");
    // Each emoji takes two UTF-16 units, so a limit of 2 gives four units; counting units would
    // return one emoji.
    EXPECT_EQ(PR::excerpt(emoji, std::nullopt, 2), QString::fromUtf8("😀😀"));
}

TEST(PageReaderExtract, MetaContentInEitherOrder)
{
    const QString html = R"(<head>
<meta content="Second &amp; reversed" property="og:description">
<meta name="description" content="Plain description">
<META PROPERTY='og:title' CONTENT='It&#39;s "quoted"'>
<meta property="twitter:description" content="l'avion">
<meta property="og:image" content="">
</head>)";
    EXPECT_EQ(PR::metaContent(html, "og:description"), QString("Second & reversed"));
    EXPECT_EQ(PR::metaContent(html, "description"), QString("Plain description"));
    // A value ends at the first quote of either kind, whichever one opened it. The reference &#39;
    // is decoded after that cut, so it doesn't end the value, but the double quote before "quoted"
    // does.
    EXPECT_EQ(PR::metaContent(html, "og:title"), QString("It's "));
    EXPECT_EQ(PR::metaContent(html, "twitter:description"), QString("l"));
    // An empty content counts as no content, which lets the caller fall back to something else.
    EXPECT_EQ(PR::metaContent(html, "og:image"), std::nullopt);
    EXPECT_EQ(PR::metaContent(html, "og:missing"), std::nullopt);
    EXPECT_EQ(PR::metaContent(html, "og.title"), std::nullopt); // the name matches literally
}

TEST(PageReaderExtract, TitleDescriptionBodyAndLevel)
{
    const QUrl url("https://news.example/post");
    // 600 characters is the least that counts as a body, so these two lengths sit on either side
    // of the limit.
    const QString body599 = letters(599);
    const QString body600 = letters(600);
    struct Case {
        const char *what;
        QString html;
        QString title;
        ReadLevel level;
        QString text;
    };
    // The title comes from og:title, then the title element, then the host. A description goes
    // before the body with an empty line between them; if the body is too short, the description
    // alone gives the meta level, and without one the page is empty. An article is preferred to a
    // main element even when that one comes first and is longer. Each removed element holds 700
    // letters, enough to pass for a body if it were left in.
    const Case cases[] = {
        {"og:title wins, decoded twice",
         "<meta property=\"og:title\" content=\"A &amp;amp; B\"><title>T</title><article>" + body600 + "</article>",
         "A & B", ReadLevel::full, body600},
        {"title element, not trimmed", "<title> Page &lt;1&gt; </title><p>short</p>", " Page <1> ", ReadLevel::none,
         ""},
        {"host when no title", "<p>short</p>", "news.example", ReadLevel::none, ""},
        {"599 with description", "<meta name=\"description\" content=\"Desc\"><article>" + body599 + "</article>",
         "news.example", ReadLevel::meta, "Desc"},
        {"599 without description", "<article>" + body599 + "</article>", "news.example", ReadLevel::none, ""},
        {"600 with description",
         "<meta property=\"og:description\" content=\"Desc\"><article><p>" + body600 + "</p></article>", "news.example",
         ReadLevel::full, "Desc\n\n" + body600},
        {"article before main", "<main>" + letters(700, 'm') + "</main><article>" + body600 + "</article>",
         "news.example", ReadLevel::full, body600},
        {"main when no article", "<div>" + letters(50, 'd') + "</div><main>" + body600 + "</main>", "news.example",
         ReadLevel::full, body600},
        {"removed elements",
         "<script>" + letters(700, 's') + "</script><nav>" + letters(700, 'n') + "</nav><STYLE x>" + letters(700, 'c') +
             "</style><p>" + body600 + "</p><footer>" + letters(700, 'f') + "</footer>",
         "news.example", ReadLevel::full, body600},
        {"tags become spaces, entities decoded",
         "<article><p>" + letters(300) + "</p><p>" + letters(300, 'b') + "&amp;</p></article>", "news.example",
         ReadLevel::full, letters(300) + " " + letters(300, 'b') + "&"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The kind is passed in and must come back unchanged: linkKind would call this address an
        // article.
        const PR::Page page = PR::extract(c.html, url, ItemKind::tool);
        EXPECT_EQ(page.title, c.title);
        EXPECT_EQ(page.readLevel, c.level);
        EXPECT_EQ(page.text, c.text);
        EXPECT_EQ(page.kind, ItemKind::tool);
    }
}

TEST(PageReaderExtract, TheBodyIsTheTextAReaderSees)
{
    const QUrl url("https://news.example/post");
    // 650 letters are enough for a full read without help, so a case can't reach that level
    // through the hidden words.
    const QString visible = letters(650);
    // What follows an attribute whose quote never closes is inside that tag for a browser: 3 MB
    // of markup and text there are no part of the page's text.
    // (Its own quotes are not the one left open: a browser would end the attribute there.)
    const auto rest = [](const char *paragraph) {
        QString markup;
        while (markup.size() < 3'000'000)
            markup += QString::fromLatin1(paragraph);
        return markup;
    };
    const QString singleQuoted = rest("<p class='x'>hidden words</p>\n");
    const QString doubleQuoted = rest("<p class=\"x\">hidden words</p>\n");
    struct Case {
        const char *what;
        QString html;
        QString text;
    };
    // Whatever is left open swallows the rest of the page, while the text before it is kept. In
    // the article case the closing tag itself sits inside the open quote, so the article has no
    // end and its visible part must still be found. A "<" followed by a space opens nothing and
    // stays in the text.
    const Case cases[] = {
        {"an unterminated double quote", "<p>" + visible + "</p><div title=\"never closed>" + singleQuoted, visible},
        {"an unterminated single quote", "<p>" + visible + "</p><a href='x>" + doubleQuoted, visible},
        {"an unterminated quote inside the article",
         "<article><p>" + visible + "</p><img alt=\"open></article>" + singleQuoted, visible},
        {"a '>' inside a quoted value", "<p title=\"a > b\">" + visible + "</p>", visible},
        {"a '<' that opens no tag", "<p>" + visible + " 1 < 2</p>", visible + " 1 < 2"},
        {"a comment", "<p>" + visible + "</p><!-- <p>hidden words</p> -->", visible},
        {"an unterminated comment", "<p>" + visible + "</p><!-- " + doubleQuoted, visible},
        {"a tag that never ends", "<p>" + visible + "</p><div " + QString(singleQuoted.left(1000)).replace('>', ' '),
         visible},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PR::Page page = PR::extract(c.html, url, ItemKind::article);
        EXPECT_EQ(page.readLevel, ReadLevel::full);
        EXPECT_EQ(page.text, c.text);
        EXPECT_FALSE(page.text.contains("hidden"));
    }
}

TEST(PageReaderExtract, PagesMadeToBeSlowAreTakenApartOnceAndWithinTheirTime)
{
    const QUrl url("https://news.example/post");
    const QString visible = letters(650);
    // Openings that never close, each of which a search for its end would read to the page's end.
    const auto repeated = [](const QString &piece) {
        QString html;
        // With "<script>x ", ten characters long, this makes 300,000 openings. A search to the end
        // of the page from each would read over a million characters on average, so the work has
        // to stay close to one pass.
        while (html.size() < 3'000'000)
            html += piece;
        return html;
    };
    struct Case {
        const char *what;
        QString html;
        ReadLevel level;
    };
    const Case cases[] = {
        {"unclosed scripts", "<p>" + visible + "</p>" + repeated("<script>x "), ReadLevel::full},
        {"unclosed navigation", "<p>" + visible + "</p>" + repeated("<nav>y "), ReadLevel::full},
        {"unclosed titles", repeated("<title>t ") + "<p>" + visible + "</p>", ReadLevel::full},
        {"unclosed articles", "<p>" + visible + "</p>" + repeated("<article>z "), ReadLevel::full},
        {"meta tags without an end", "<p>" + visible + "</p>" + repeated("<meta name=\"description\" "),
         ReadLevel::full},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A generous bound: on the fault (a search per opening) these take minutes.
        const PR::Page page = PR::extract(c.html, url, ItemKind::article, QDeadlineTimer(60'000));
        EXPECT_EQ(page.readLevel, c.level);
        // Only part of the text is compared, because words after the unclosed openings may be kept
        // as well.
        EXPECT_TRUE(page.text.contains(visible.left(100)));
        // Past its time, a page gives its title and description, never a body.
        const PR::Page late = PR::extract(c.html, url, ItemKind::article, QDeadlineTimer(0));
        // A timer of 0 has already expired when extract begins. None of these pages has a
        // description with content, so nothing is left to put in the text.
        EXPECT_NE(late.readLevel, ReadLevel::full);
        EXPECT_TRUE(late.text.isEmpty());
    }
}

// GoogleTest builds a new fixture for each test, so routes, recorded requests and the gate start
// afresh. The default gate closes nothing. Members are destroyed in reverse order, so the network
// manager goes before the server it talks to.
class PageFetch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    // Runs an event loop until the coroutine has finished, which lets the tests read like blocking
    // code. It uses the gate as it stands at the time of the call, so a test can replace the
    // member between two reads.
    PR::Page read(const QUrl &url, std::optional<QString> focus = std::nullopt)
    {
        return QCoro::waitFor(PR::fetch(&manager, url, std::move(focus), 5, gate));
    }

    LoopbackHttpServer server;
    pelko::test::LoopbackNetwork manager;
    AccessGate gate;
};

TEST_F(PageFetch, PlainTextAtTheBoundary)
{
    // As sent, this is 300 + 3 + 297 = 600 characters, but the three line breaks shrink to two and
    // leave 599. The next file ends at exactly 600, so the limit applies to the cleaned text.
    server.serve("/docs/README.md", (letters(300) + "\n\n\n" + letters(297)).toUtf8(), "text/plain; charset=utf-8");
    server.serve("/docs/CHANGELOG.md", (letters(300) + "\n\n\n" + letters(298)).toUtf8(), "text/markdown");
    server.serve("/upper.txt", letters(700).toUtf8(), "Text/Plain");

    const PR::Page short599 = read(server.url("/docs/README.md"));
    EXPECT_EQ(short599.title, "README.md");
    // Plain text that is too short keeps its content at the meta level, where a short web page
    // would lose its body.
    EXPECT_EQ(short599.readLevel, ReadLevel::meta);
    EXPECT_EQ(short599.text, letters(300) + "\n\n" + letters(297));
    EXPECT_EQ(short599.kind, ItemKind::article);

    const PR::Page full600 = read(server.url("/docs/CHANGELOG.md"));
    EXPECT_EQ(full600.readLevel, ReadLevel::full);
    EXPECT_EQ(full600.title, "CHANGELOG.md");
    // fetch derives the kind from the address, here from the changelog name.
    EXPECT_EQ(full600.kind, ItemKind::announcement);

    // The content type is compared as sent: "Text/Plain" is read as a web page.
    const PR::Page upper = read(server.url("/upper.txt"));
    // Read as a web page, the text has no title element, so the host takes the place of the file
    // name.
    EXPECT_EQ(upper.title, "127.0.0.1");
    EXPECT_EQ(upper.readLevel, ReadLevel::full);

    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().first().headers.value("user-agent"), QByteArray(PR::kUserAgent));
    EXPECT_EQ(server.requests().first().headers.value("accept-language"), "en");
}

TEST_F(PageFetch, AWebPageIsExtractedAndCutNearTheFocus)
{
    const QString body = letters(10'000, 'x') + " released " + letters(10'000, 'y');
    server.serve(
        "/post",
        ("<html><head><title>Post</title><meta property=\"og:description\" content=\"Desc\"></head><body><article>" +
         body + "</article></body></html>")
            .toUtf8());
    const PR::Page page = read(server.url("/post"), QString("React 18.2.0 released"));
    EXPECT_EQ(page.title, "Post");
    EXPECT_EQ(page.readLevel, ReadLevel::full);
    const QString full = "Desc\n\n" + body;
    // The excerpt is cut from the description and body joined together. Six characters come before
    // the body, so "released" stands at 10,007 and the cut starts at 9,707, which leaves the
    // description out.
    const qsizetype at = full.indexOf("released");
    EXPECT_EQ(page.text, full.mid(at - 300, 8'000));
}

TEST_F(PageFetch, FailuresGiveTheFailurePage)
{
    LoopbackHttpServer::Response error;
    error.status = 500;
    // The title in the error body must not reach the page: with a failed status the body isn't
    // used, and the host becomes the title.
    error.body = "<title>Oops</title>";
    server.route("/error", error);
    server.redirect("/to-file", "file:///etc/passwd");
    for (const char *path : {"/missing", "/error", "/to-file"}) {
        SCOPED_TRACE(path);
        const PR::Page page = read(server.url(path));
        // The whole page is compared, so a failed read can't leave text, a level or another title
        // behind.
        EXPECT_EQ(page, (PR::Page{"127.0.0.1", "", ReadLevel::none, ItemKind::article}));
    }

    LoopbackHttpServer::Response hang;
    hang.hang = true;
    server.route("/slow", hang);
    // Calls fetch directly to give a smaller limit than read does, as this server never answers
    // and the test has to wait the limit out.
    const PR::Page slow = QCoro::waitFor(PR::fetch(&manager, server.url("/slow"), std::nullopt, 1, gate));
    EXPECT_EQ(slow.readLevel, ReadLevel::none);
    EXPECT_EQ(slow.title, "127.0.0.1");
}

TEST_F(PageFetch, APageIsTakenApartOnAThreadOfThePoolNotTheInterfaces)
{
    server.serve("/post", ("<title>Post</title><article>" + letters(700) + "</article>").toUtf8());
    // The pool's one thread is held: the page, fetched, waits for it while the interface runs.
    QThreadPool *pool = QThreadPool::globalInstance();
    // The global pool is shared by the whole process, so its size is kept here and put back below.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    std::promise<void> release;
    // The worker's lambda holds its own copy of the shared future and blocks on it until the
    // promise is fulfilled.
    std::shared_future<void> released = release.get_future().share();
    // Atomic because the pool's thread sets it while the test's thread polls it.
    std::atomic<bool> holding = false;
    pool->start([released, &holding] {
        holding = true;
        released.wait();
    });
    // The job must really occupy the single thread before the fetch begins; otherwise the page's
    // work could get there first and the test would prove nothing.
    ASSERT_TRUE(pelko::test::waitFor([&] { return holding.load(); }));
    std::optional<PR::Page> page;
    // The lambda needs a name that outlives the coroutine: its captures live in the lambda object,
    // not in the coroutine's frame, and a temporary would be gone after the first suspension.
    auto reading = [&]() -> QCoro::Task<> {
        page = co_await PR::fetch(&manager, server.url("/post"), std::nullopt, 5, gate);
    };
    // A QCoro task starts at once and runs to its first suspension, so the request is under way
    // from here on.
    QCoro::Task<> task = reading();
    ASSERT_TRUE(pelko::test::waitFor([&] { return server.hits("/post") == 1; }));
    // Once the request has arrived, this leaves the response time to come in while events keep
    // running. Work done on the interface thread would be finished by then and show up as a page.
    QTest::qWait(300);
    EXPECT_FALSE(page.has_value()) << "the page was taken apart on the interface thread";
    release.set_value();
    EXPECT_TRUE(pelko::test::waitFor([&] { return page.has_value(); }));
    // Put back before the next assertion, which would leave the function on failure and keep the
    // pool at one thread.
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "Post");
    EXPECT_EQ(page->readLevel, ReadLevel::full);
}

TEST_F(PageFetch, AFileLinkIsNeverRead)
{
    const int before = int(server.requests().size());
    for (const char *link : {"file:///etc/passwd", "qrc:/prompts/judge-prompt.md", "data:text/plain,hello"}) {
        SCOPED_TRACE(link);
        const PR::Page page = read(QUrl(link));
        // These addresses have no host to serve as a title, so the whole encoded address is used.
        EXPECT_EQ(page.title, QUrl(link).toString(QUrl::FullyEncoded));
        EXPECT_TRUE(page.text.isEmpty());
        EXPECT_EQ(page.readLevel, ReadLevel::none);
    }
    EXPECT_EQ(int(server.requests().size()), before);
}

TEST_F(PageFetch, BodiesAreCutAtTheCapAndDecoded)
{
    // An accented letter straddles the cut: the page still reads as UTF-8.
    QByteArray big = "<html><head><title>Gros</title></head><body><article>";
    const QByteArray accent = QString::fromUtf8("é").toUtf8();
    // The opening markup is 53 bytes, an odd number, and each letter adds two, so a cut at an even
    // count falls inside a letter. Going 1,000 bytes past the cap makes sure there is a cut.
    while (big.size() < PR::kBodyCap + 1000)
        big += accent;
    server.serve("/big", big);
    const PR::Page page = read(server.url("/big"));
    EXPECT_EQ(page.title, "Gros");
    EXPECT_EQ(page.readLevel, ReadLevel::full);
    EXPECT_TRUE(page.text.startsWith(QString::fromUtf8("Gros éééé"))); // the article never closes
    // The first byte of é reads as Ã in Latin-1. Finding one would mean that the half letter at
    // the cut had made the whole body count as not UTF-8.
    EXPECT_FALSE(page.text.contains(QString::fromUtf8("Ã")));
    EXPECT_EQ(page.text.size(), 8'000);

    // Bytes that are not UTF-8 are read as Latin-1.
    server.serve("/latin1", "<title>Caf\xE9</title>", "text/html");
    // A lone 0xE9 followed by "<" is invalid UTF-8 but is é in Latin-1.
    EXPECT_EQ(read(server.url("/latin1")).title, QString::fromUtf8("Café"));
}

TEST_F(PageFetch, AClosedSiteIsNeverRead)
{
    const QByteArray body =
        "<html><head><title>Fermé</title></head><body><p>" + QByteArray(700, 'x') + "</p></body></html>";
    server.serve("/closed/page", body);
    server.serve("/open/page", body);
    // Both redirects start from an open path, so the gate has to judge the target as well as the
    // address first asked for.
    server.redirect("/open/moved", server.url("/closed/page").toEncoded());
    server.redirect("/open/elsewhere", server.url("/open/page").toEncoded());
    // An exclusion can be a host or a host with a path, and its scheme, www and final slash don't
    // count. The last case closes another site and a folder, neither of which concerns this
    // server.
    const struct {
        const char *name;
        QStringList exclusions;
        const char *path;
        ReadLevel level;
    } cases[] = {
        {"the whole host", {"127.0.0.1"}, "/open/page", ReadLevel::none},
        {"the host typed with its scheme and www", {"http://www.127.0.0.1/"}, "/open/page", ReadLevel::none},
        {"a closed path", {"127.0.0.1/closed"}, "/closed/page", ReadLevel::none},
        {"a redirect into the closed path", {"127.0.0.1/closed"}, "/open/moved", ReadLevel::none},
        {"a redirect that stays open", {"127.0.0.1/closed"}, "/open/elsewhere", ReadLevel::full},
        {"another site closed", {"example.com", "~/notes"}, "/open/page", ReadLevel::full},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the home folder that "~" stands for in an exclusion.
        gate = AccessGate(c.exclusions, QStringLiteral("/home/me"));
        const int before = int(server.requests().size());
        const PR::Page page = read(server.url(QString::fromLatin1(c.path)));
        EXPECT_EQ(page.readLevel, c.level);
        if (c.level == ReadLevel::none) {
            EXPECT_TRUE(page.text.isEmpty());
            // Only requests made since this case began are looked at. For the closed redirect the
            // first address may be asked for, but its target must not be.
            for (const auto &request : server.requests().mid(before))
                EXPECT_FALSE(request.target.startsWith("/closed")) << request.target.constData();
        }
    }
    // The closed page does have a route, so zero hits over all the cases means it was never
    // requested, not that it was missing.
    EXPECT_EQ(server.hits("/closed/page"), 0);
}
