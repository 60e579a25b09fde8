/*
 * Tests the feed code from bytes to network: parsing, dates, the choice of recent items, feed
 * links in pages, and the look-up of a site's feed. The parsing tests hand documents or date texts
 * straight to Feeds and compare titles, addresses and instants. The corpus tests do the same with
 * real files and skip when the corpus is absent. The look-up tests start a loopback server, set
 * its routes first, then run the coroutine to its end and check both the result and which paths
 * were asked. Most of them use a network manager that turns https into http for the loopback
 * address.
 */
#include "search/Feeds.h"
#include "model/Clock.h"
#include "model/WebLink.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

using namespace pelko;
using pelko::test::LoopbackHttpServer;
using pelko::test::utc;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file shows up as a failed check
// on the result and not as an error here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The directory macro is a string literal, joined to the rest at compile time.
QString corpus(const QString &name)
{
    return QStringLiteral(PELKO_CORPORA_DIR "/feeds/") + name;
}

// The tests of the shared corpus of real feeds and pages, which stands beside the checkout: a clone
// of the project alone has none, and they skip.
class FeedCorpus : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test body from running, so the tests can take the directory as
    // present.
    void SetUp() override
    {
        if (!QDir(QStringLiteral(PELKO_CORPORA_DIR "/feeds")).exists())
            GTEST_SKIP() << "no corpus of real feeds at " PELKO_CORPORA_DIR
                            "/feeds: the shared corpora are expected beside the checkout, in ../shared/corpora";
    }
};

// Items with a non-empty title and an http(s) link per corpus feed, counted by hand from the
// files (an item whose only link is relative counts: it resolves against the feed's address).
const std::pair<const char *, int> kCorpusCounts[] = {
    {"489.rss", 10},
    {"4fsodonline.atom", 25},
    {"DaringFireball.atom", 48},
    {"DaringFireball.rss", 47},
    {"EMarley.rss", 10},
    {"KatieFloyd.rss", 20},
    {"OneFootTsunami.atom", 22},
    {"aktuality.rss", 30},
    {"allthis.atom", 12},
    {"atp.rss", 100},
    {"bio.rdf", 30},
    {"cloudblog.rss", 20},
    {"dcrainmaker.xml", 8},
    {"donthitsave.xml", 10},
    {"draw-down.atom", 25},
    {"expertopinionent.atom", 43},
    {"kc0011.rss", 20},
    {"livemint.xml", 25},
    {"macworld.rss", 30},
    {"manton.rss", 6},
    {"markdown1.rss", 23},
    {"markdown2.rss", 0},
    {"medscape.rss", 20},
    {"monkeydom.rss", 13},
    {"natasha.xml", 10},
    {"neverworkintheory.atom", 20},
    {"pappacoda.atom", 3},
    {"phpxml.rss", 20},
    {"qemu.atom", 10},
    {"root-author.atom", 2},
    {"russcox.atom", 19},
    {"scriptingNews.rss", 11},
    {"shopify-namespace.rss", 1},
    {"theomnishow.rss", 4},
    {"yakubin.atom", 12},
};

// Five items, of which the third takes the given title unescaped; the others are sound and show
// whether damage in the third spreads. The zero before the number gives a two-digit day, which
// works up to 9. The weekday is Tue throughout although 5 June 2026 is a Friday, and the tests
// still expect that date to be read.
QByteArray rssWithThirdItem(const QByteArray &thirdTitle)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>T</title>\n";
    for (int i = 1; i <= 5; ++i) {
        const QByteArray title = i == 3 ? thirdTitle : "Item " + QByteArray::number(i);
        xml += "<item><title>" + title + "</title><link>https://example.com/" + QByteArray::number(i) +
            "</link><pubDate>Tue, 0" + QByteArray::number(i) + " Jun 2026 10:00:00 +0000</pubDate>" +
            "<description>Text " + QByteArray::number(i) + "</description></item>\n";
    }
    return xml + "</channel></rss>\n";
}

} // namespace

TEST_F(FeedCorpus, EveryItemWithATitleAndAWebLinkComesOut)
{
    // The list comes from the directory and not from the table, so a feed added to the corpus
    // without a count fails below.
    const QStringList files = QDir(QStringLiteral(PELKO_CORPORA_DIR "/feeds")).entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int feeds = 0;
    for (const QString &name : files) {
        if (name.endsWith(QLatin1String(".html")) || name == QLatin1String("LICENSE"))
            continue;
        SCOPED_TRACE(name.toStdString());
        const auto expected = std::find_if(std::begin(kCorpusCounts), std::end(kCorpusCounts),
                                           [&](const auto &entry) { return name == QLatin1String(entry.first); });
        // Has to be an ASSERT: the iterator is dereferenced for the count just after.
        ASSERT_NE(expected, std::end(kCorpusCounts)) << "no expected count for this feed";
        // The made-up feed address gives relative links something to resolve against; without it
        // they would not be web links and the counts would fall short.
        const auto items = Feeds::parse(readFile(corpus(name)), QUrl("https://feeds.example/feed.xml"));
        EXPECT_EQ(items.size(), expected->second);
        for (const Feeds::Item &item : items) {
            EXPECT_FALSE(item.title.isEmpty());
            EXPECT_EQ(item.title, item.title.trimmed());
            EXPECT_TRUE(isWebLink(item.url)) << item.url.toString().toStdString();
        }
        ++feeds;
    }
    // Each file read matched a row, so equal totals also show that no row of the table lacks its
    // file.
    EXPECT_EQ(feeds, int(std::size(kCorpusCounts)));
}

TEST_F(FeedCorpus, ReadsTitlesLinksAndDatesOfTheThreeFormats)
{
    // The file is RSS 1.0, in which the date comes from a Dublin Core element and not from
    // pubDate.
    const auto rdf = Feeds::parse(readFile(corpus("bio.rdf")));
    ASSERT_FALSE(rdf.isEmpty());
    EXPECT_TRUE(rdf.first().date.has_value()); // dc:date of RSS 1.0

    // Relative links resolve against the feed's own address.
    const auto qemu = Feeds::parse(readFile(corpus("qemu.atom")), QUrl("https://www.qemu.org/feed.xml"));
    // Calling first() on an empty list is not allowed, hence an ASSERT here and before the other
    // uses of it.
    ASSERT_FALSE(qemu.isEmpty());
    EXPECT_EQ(qemu.first().title, "QEMU version 10.1.0 released");
    EXPECT_EQ(qemu.first().url, QUrl("https://www.qemu.org/2025/08/26/qemu-10-1-0/"));
    EXPECT_EQ(qemu.first().date, utc("2025-08-26T23:25:00Z"));

    // A title made of text and a CDATA block; a link whose query was written with &amp;.
    const auto tsunami = Feeds::parse(readFile(corpus("OneFootTsunami.atom")));
    ASSERT_FALSE(tsunami.isEmpty());
    EXPECT_EQ(tsunami.first().title, "Link: Pillow Fight Leaves 24 Concussed");
    // The ampersands appear plain because the XML escape has been undone exactly once.
    EXPECT_EQ(tsunami.first().url.query(), "mwrsm=Email&_r=1&pagewanted=all");
    EXPECT_EQ(tsunami.first().date, utc("2015-09-08T14:21:41Z")); // published, not updated

    // A <title> inside an item's author is not the item's title.
    const auto cloud = Feeds::parse(readFile(corpus("cloudblog.rss")));
    // Two items are needed, since both titles are checked by index.
    ASSERT_GE(cloud.size(), 2);
    EXPECT_EQ(cloud[0].title, "Want to keep your employees productive? Pay attention to shadow IT clues");
    EXPECT_EQ(cloud[1].title, "Last month today: August on GCP");
}

// Puts one oddity at a time in the third title and checks that the fourth and fifth items come
// through whole. The title itself must be repaired, or kept as written where there is nothing to
// decode.
TEST(FeedReading, OddBytesInTheThirdItemDoNotLoseTheLaterItems)
{
    struct Case {
        const char *what;
        QByteArray title;
        QString expected; // the third title as read
    };
    // Byte 92 is the curly apostrophe of Windows-1252. Control characters vanish, a line break tag
    // becomes a space, and an image goes altogether: the > inside its quoted alt text does not end
    // the tag, and the spaces on either side shrink to one. Inside CDATA a reference is plain text
    // and stays. When adding a row, mind that a hex escape in a C++ literal swallows any hex
    // digits that follow it; here a space or another letter ends each one.
    const Case cases[] = {
        {"an HTML entity", "Caf&eacute;&nbsp;cr&egrave;me", QString::fromUtf8("Café\u00A0crème")},
        {"a stray Latin-1 byte", "Caf\xE9 noir", QString::fromUtf8("Café noir")},
        {"a Windows-1252 quote", "It\x92s here", QString::fromUtf8("It’s here")},
        {"a bare ampersand", "Fish & chips", "Fish & chips"},
        {"a control character", "Bell\x07 and \x0Bvtab", "Bell and vtab"},
        {"an unknown entity stays as written", "A &bogus; thing", "A &bogus; thing"},
        {"an open line break", "Line<br>break", "Line break"},
        {"an open image", "Pic <img src='x.png' alt=\"a>b\"> here", "Pic here"},
        {"an entity inside CDATA stays as written", "<![CDATA[A &nbsp; B]]>", "A &nbsp; B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto items = Feeds::parse(rssWithThirdItem(c.title));
        // The count is asserted first because the lines below index up to the fifth item.
        ASSERT_EQ(items.size(), 5);
        EXPECT_EQ(items[3].title, "Item 4");
        EXPECT_EQ(items[4].title, "Item 5");
        EXPECT_EQ(items[4].url, QUrl("https://example.com/5"));
        EXPECT_EQ(items[4].date, utc("2026-06-05T10:00:00Z"));
        // A null string asks just for some title; the test is isNull and not isEmpty, so an
        // expected empty title would still be compared.
        if (!c.expected.isNull()) {
            EXPECT_EQ(items[2].title, c.expected);
        } else {
            EXPECT_FALSE(items[2].title.isEmpty());
        }
    }

    // An element left open costs its own item at most, never the later ones.
    QByteArray unbalanced = rssWithThirdItem("Broken <b>bold");
    const auto survivors = Feeds::parse(unbalanced);
    // The broken third item may or may not survive, so four or five items are both right, and the
    // last two are found by counting from the end.
    ASSERT_GE(survivors.size(), 4);
    EXPECT_EQ(survivors[survivors.size() - 2].title, "Item 4");
    EXPECT_EQ(survivors.last().title, "Item 5");
    EXPECT_EQ(survivors.last().date, utc("2026-06-05T10:00:00Z"));
}

// Covers an encoding named in the declaration, one announced by a byte-order mark and a
// declaration together, and a mark with no declaration at all.
TEST(FeedReading, DeclaredEncodingsAreRespected)
{
    // Bytes E9 and E8 are not valid UTF-8 where they stand, so the accents come out right only if
    // they are decoded as single-byte characters.
    const QByteArray latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss><channel>"
        "<item><title>Caf\xE9 cr\xE8me</title><link>https://e.com/1</link></item></channel></rss>";
    auto items = Feeds::parse(latin1);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].title, QString::fromUtf8("Café crème"));

    const QString text =
        QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?><feed xmlns=\"http://www.w3.org/2005/Atom\">"
                          "<entry><title>Été</title><link href=\"https://e.com/2\"/></entry></feed>");
    // FF FE marks little-endian UTF-16. The length is given explicitly so that exactly these two
    // bytes are taken.
    QByteArray utf16("\xFF\xFE", 2);
    // utf16() gives units in the machine's own byte order, which agrees with the mark on a
    // little-endian machine. Each unit is two bytes, and the length must be passed because ASCII
    // characters contain zero bytes that would otherwise end the text.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    items = Feeds::parse(utf16);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].title, QString::fromUtf8("Été"));
    EXPECT_EQ(items[0].url, QUrl("https://e.com/2"));

    // A UTF-8 document with a byte-order mark, and an escaped ampersand in a link.
    const QByteArray bom = "\xEF\xBB\xBF<rss><channel><item><title>A</title>"
                           "<link>https://e.com/3?x=1&amp;y=2</link></item></channel></rss>";
    items = Feeds::parse(bom);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].url.query(), "x=1&y=2");
}

// Two kinds of declared entity are tried: one that points to a local file and one that grows
// enormously when expanded. In both cases the item must still come out, without the entity's text.
TEST(FeedReading, DeclaredEntitiesAreNeverExpanded)
{
    QTemporaryDir dir;
    // The file is really written, and closed so that its content is on disk, before parsing.
    // Otherwise the title could lack the text merely because there was nothing to read.
    const QString secretPath = dir.filePath("secret.txt");
    QFile secret(secretPath);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET");
    secret.close();

    const QByteArray external = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY x SYSTEM \"file://" +
        secretPath.toUtf8() +
        "\">]><rss><channel><item><title>A &x; B</title><link>https://e.com/1</link></item></channel></rss>";
    const auto items = Feeds::parse(external);
    ASSERT_EQ(items.size(), 1);
    EXPECT_FALSE(items[0].title.contains("SECRET"));

    // Ten levels, each naming the one before ten times: l1 is 10 times ha, l2 is 100 times, and l9
    // is 1,000,000,000 times, or two billion characters. The limit of 100 characters on the title
    // below therefore tells plainly whether anything was expanded.
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY l0 \"ha\">";
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
            QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]><rss><channel><item><title>x&l9;y</title><link>https://e.com/1</link></item></channel></rss>";
    const auto expanded = Feeds::parse(laughs);
    ASSERT_EQ(expanded.size(), 1);
    EXPECT_LT(expanded[0].title.size(), 100);
}

TEST(FeedReading, FollowsTheReadingRules)
{
    // Eight entries, of which four remain: the one with an empty title, the one without a link,
    // and those with javascript and file addresses are dropped. An unreadable date costs the entry
    // its date and nothing more. The raw string has the delimiter X because the text contains a
    // closing parenthesis followed by a quote, which would end it early.
    const QByteArray atom = R"X(<?xml version="1.0" encoding="utf-8"?>
<feed xmlns="http://www.w3.org/2005/Atom" xml:base="https://blog.example/posts/">
 <title>Blog</title>
 <entry><title> First </title><link href="https://a.example/1"/><link rel="related" href="https://a.example/other"/>
   <updated>2026-06-01T08:00:00Z</updated><published>2026-05-01T08:00:00+02:00</published></entry>
 <entry><title>Second</title><link rel="enclosure" href="https://a.example/file.mp3"/><link rel="alternate" href="https://a.example/2"/></entry>
 <entry><title>Third</title><link href="third.html"/><updated>2026-06-03T08:00:00.250Z</updated></entry>
 <entry><title></title><link href="https://a.example/untitled"/></entry>
 <entry><title>Script</title><link href="javascript:alert(1)"/></entry>
 <entry><title>Local</title><link href="file:///etc/passwd"/></entry>
 <entry><title>No link</title></entry>
 <entry><title>Odd date</title><link href="https://a.example/odd"/><published>the day after</published></entry>
</feed>)X";
    const auto items = Feeds::parse(atom);
    ASSERT_EQ(items.size(), 4);
    // The title is trimmed, the link without rel is taken over the related one, and published wins
    // over updated: 08:00 at +02:00 is 06:00 UTC.
    EXPECT_EQ(items[0], (Feeds::Item{"First", QUrl("https://a.example/1"), utc("2026-05-01T06:00:00Z")}));
    // The enclosure comes first in the entry but is passed over for the alternate link.
    EXPECT_EQ(items[1].url, QUrl("https://a.example/2"));
    EXPECT_EQ(items[1].date, std::nullopt);
    // No feed address was passed to parse, so the relative link resolves against xml:base alone.
    EXPECT_EQ(items[2].url, QUrl("https://blog.example/posts/third.html"));
    // Without a published date the updated one is used, and its fraction is kept as 250
    // milliseconds.
    EXPECT_EQ(items[2].date, utc("2026-06-03T08:00:00Z").addMSecs(250));
    EXPECT_EQ(items[3].title, "Odd date");
    EXPECT_EQ(items[3].date, std::nullopt);

    // White space around a link's text is trimmed. In the second item the Atom link comes first
    // and is the one used, although a plain link follows.
    const QByteArray rss = R"(<rss><channel><item><title>Text link</title><link> https://b.example/text </link></item>
<item><title>Atom link first</title><atom:link xmlns:atom="http://www.w3.org/2005/Atom" href="https://b.example/atom"/><link>https://b.example/text2</link></item>
</channel></rss>)";
    const auto rssItems = Feeds::parse(rss);
    ASSERT_EQ(rssItems.size(), 2);
    EXPECT_EQ(rssItems[0].url, QUrl("https://b.example/text"));
    EXPECT_EQ(rssItems[1].url, QUrl("https://b.example/atom"));

    // An item element does not make a feed: under an html root nothing is taken. Empty input and
    // plain text give an empty list too.
    EXPECT_TRUE(
        Feeds::parse("<html><body><item><title>x</title><link>https://e.com</link></item></body></html>").isEmpty());
    EXPECT_TRUE(Feeds::parse("").isEmpty());
    EXPECT_TRUE(Feeds::parse("not xml at all").isEmpty());
}

// Checks accepted and refused date texts against fixed instants, for both ISO and mail-style
// forms.
TEST(FeedDates, ParsesTheKnownFormsOnly)
{
    // A text without a zone is read in the local zone, so the rows built on Paris time hold only
    // when the tests run with Europe/Paris as that zone. Midnight on 4 March there is 23:00 UTC on
    // the 3rd.
    const QDateTime parisMidnight(QDate(2026, 3, 4), QTime(0, 0), QTimeZone("Europe/Paris"));
    struct Case {
        const char *text;
        std::optional<QDateTime> expected;
    };
    // Offsets are worked back to UTC: 10:20:30 at -0130 is 11:50:30, and 13:52:10 EST, five hours
    // behind, is 18:52:10. The fraction .5 means 500 milliseconds, not 5. Surrounding white space
    // and a doubled space before the zone do no harm. A mail-style date needs a time, unlike the
    // ISO one, and 30 February is refused, not moved to March.
    const Case cases[] = {
        {"2026-06-01T10:20:30Z", utc("2026-06-01T10:20:30Z")},
        {"2026-06-01T10:20:30+02:00", utc("2026-06-01T08:20:30Z")},
        {"2026-06-01T10:20:30-0130", utc("2026-06-01T11:50:30Z")},
        {"2026-06-01T10:20:30.123Z", utc("2026-06-01T10:20:30Z").addMSecs(123)},
        {"2026-06-01T10:20:30.5+01:00", utc("2026-06-01T09:20:30Z").addMSecs(500)},
        {"Tue, 02 Jun 2026 10:00:00 +0000", utc("2026-06-02T10:00:00Z")},
        {"Tue, 2 Jun 2026 10:00:00 -0700", utc("2026-06-02T17:00:00Z")},
        {"02 Jun 2026 10:00:00 +0100", utc("2026-06-02T09:00:00Z")},
        {"Tue, 02 Jun 2026 10:00:00 GMT", utc("2026-06-02T10:00:00Z")},
        {"Wed, 5 Nov 2025 13:52:10  EST", utc("2025-11-05T18:52:10Z")},
        {"Tue, 02 Jun 2026 10:00 +0200", utc("2026-06-02T08:00:00Z")},
        {"  2026-03-04\n", parisMidnight},
        {"Tue, 02 Jun 2026", std::nullopt},
        {"2026-02-30T10:00:00Z", std::nullopt},
        {"2026-06-01T10:20:30", QDateTime(QDate(2026, 6, 1), QTime(10, 20, 30), QTimeZone("Europe/Paris"))},
        {"Tue, 02 Foo 2026 10:00:00 +0000", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Feeds::parseDate(QString::fromUtf8(c.text));
        // Settles whether both sides hold a value before either is dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
        }
    }
}

// Pins down the order of work: drop what is older than the given moment, sort newest first, then
// cut to the limit.
TEST(FeedDates, RecentKeepsSortsAndCuts)
{
    // An undated item is treated as if dated now, which puts both undated ones ahead of the newest
    // dated item of 9 June.
    const QDateTime now = utc("2026-06-10T12:00:00Z");
    const QList<Feeds::Item> items = {
        {"old", QUrl("https://e.com/old"), utc("2026-05-01T00:00:00Z")},
        {"mid", QUrl("https://e.com/mid"), utc("2026-06-05T00:00:00Z")},
        {"undated1", QUrl("https://e.com/u1"), std::nullopt},
        {"new", QUrl("https://e.com/new"), utc("2026-06-09T00:00:00Z")},
        {"edge", QUrl("https://e.com/edge"), utc("2026-06-01T00:00:00Z")},
        {"undated2", QUrl("https://e.com/u2"), std::nullopt},
    };
    auto titles = [](const QList<Feeds::Item> &list) {
        QStringList out;
        for (const auto &item : list)
            out << item.title;
        return out;
    };
    // The bound is inclusive: the item dated exactly 1 June stays, the one of 1 May goes. The two
    // undated items keep their order from the input.
    EXPECT_EQ(titles(Feeds::recent(items, utc("2026-06-01T00:00:00Z"), 10, now)),
              QStringList({"undated1", "undated2", "new", "mid", "edge"}));
    // The cut comes after the sort, so the limit of 3 removes mid and edge, the oldest, whatever
    // their place in the input.
    EXPECT_EQ(titles(Feeds::recent(items, utc("2026-06-01T00:00:00Z"), 3, now)),
              QStringList({"undated1", "undated2", "new"}));
    // A bound later than now removes the undated items as well, since now is the date they count
    // by.
    EXPECT_EQ(titles(Feeds::recent(items, utc("2026-07-01T00:00:00Z"), 10, now)), QStringList());
    // With the bound exactly at now, the undated items still pass and the dated ones are too old.
    EXPECT_EQ(titles(Feeds::recent(items, utc("2026-06-10T12:00:00Z"), 10, now)),
              QStringList({"undated1", "undated2"}));
    EXPECT_TRUE(Feeds::recent(items, utc("2000-01-01T00:00:00Z"), 0, now).isEmpty());
}

TEST(FeedLinks, FindsAdvertisedFeedsInAPage)
{
    // The page name at the end matters for relative links: feed.xml resolves to /blog/feed.xml,
    // while an address with a leading slash starts from the site's root.
    const QUrl base("https://site.example/blog/index.html");
    struct Case {
        const char *tag;
        const char *expected; // nullptr: no feed
    };
    // Tag, attribute names and values match in any letter case and with either kind of quote, and
    // &amp; in the address is decoded. The tag without rel is accepted when its title says
    // alternate, whereas rel set to feed is not. A type other than a feed's, a missing address, or
    // one that is not a web address gives nothing. Two rows use the delimiter X or plain
    // parentheses according to whether the text holds a parenthesis before a quote.
    const Case cases[] = {
        {R"(<link rel="alternate" type="application/atom+xml" href="/feeds/main">)", "https://site.example/feeds/main"},
        {R"(<LINK REL='Alternate' TYPE='application/RSS+XML' HREF='feed.xml'>)", "https://site.example/blog/feed.xml"},
        {R"(<link rel="alternate" type="application/rss+xml" href="/rss?a=1&amp;b=2">)",
         "https://site.example/rss?a=1&b=2"},
        {R"(<link type="application/atom+xml" title="alternate" href="https://other.example/atom">)",
         "https://other.example/atom"},
        {R"(<link rel="feed" type="application/rss+xml" href="/nope">)", nullptr},
        {R"(<link rel="alternate" type="text/html" href="/fr/">)", nullptr},
        {R"(<link rel="alternate" type="application/rss+xml">)", nullptr},
        {R"(<link rel="alternate" type="application/rss+xml" href="file:///etc/passwd">)", nullptr},
        {R"X(<link rel="alternate" type="application/rss+xml" href="javascript:alert(1)">)X", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        const auto link = Feeds::feedLink(QString::fromUtf8(c.tag), base);
        // Checked first so that the address is compared only when there is one, and a tag that
        // should give none fails if it gives any.
        ASSERT_EQ(link.has_value(), c.expected != nullptr);
        if (link) {
            EXPECT_EQ(*link, QUrl(c.expected));
        }
    }

    // A whole page: icons, styles, a page in another language, a link written over several lines,
    // a feed on another site, one that is no web address, and a tag quoted as text in the article.
    const QString page =
        QString::fromUtf8(readFile(QStringLiteral(PELKO_SOURCE_DIR "/tests/fixtures/search/feed-links.html")));
    // Tells a fixture file that could not be read from a page in which no feed was found.
    ASSERT_FALSE(page.isEmpty());
    // Whole lists are compared, so a missing feed, an extra one or a changed order all fail.
    EXPECT_EQ(Feeds::feedLinks(page, QUrl("https://atelier.example/carnet/")),
              QList<QUrl>({QUrl("https://atelier.example/carnet/flux/tout/"),
                           QUrl("https://atelier.example/carnet/flux/meilleurs/?format=rss&lang=fr"),
                           QUrl("https://flux.atelier.example/carnet.atom")}));
}

TEST_F(FeedCorpus, FindsTheFeedsAdvertisedInRealPages)
{
    const QString page = QString::fromUtf8(readFile(corpus("coco.html")));
    // The expected order matters here as well, since the lists are compared element by element.
    EXPECT_EQ(Feeds::feedLinks(page, QUrl("https://www.theatlantic.com/")),
              QList<QUrl>(
                  {QUrl("https://www.theatlantic.com/feed/all/"), QUrl("https://www.theatlantic.com/feed/best-of/")}));
    const QString fireball = QString::fromUtf8(readFile(corpus("DaringFireball.html")));
    EXPECT_EQ(Feeds::feedLinks(fireball, QUrl("https://daringfireball.net/")),
              QList<QUrl>({QUrl("https://daringfireball.net/feeds/main")}));
}

namespace {

// Sends https requests for the loopback server as plain http, so a look-up that forms
// "https://<address>" reaches the test server.
class LoopbackManager : public pelko::test::LoopbackNetwork {
protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkRequest plain(request);
        QUrl url = request.url();
        if (url.scheme() == "https" && url.host() == "127.0.0.1")
            url.setScheme("http");
        plain.setUrl(url);
        return QNetworkAccessManager::createRequest(op, plain, data);
    }
};

// Three items, newest first, dated 9 June, 1 June and 4 May 2026. The tests pick their date bounds
// and limits to fall between these, so changing a date here changes the expected counts.
const QByteArray kFeed = R"(<?xml version="1.0"?><rss version="2.0"><channel><title>F</title>
<item><title>Newest</title><link>https://e.com/3</link><pubDate>Tue, 09 Jun 2026 10:00:00 +0000</pubDate></item>
<item><title>Older</title><link>https://e.com/2</link><pubDate>Mon, 01 Jun 2026 10:00:00 +0000</pubDate></item>
<item><title>Oldest</title><link>https://e.com/1</link><pubDate>Mon, 04 May 2026 10:00:00 +0000</pubDate></item>
</channel></rss>)";

// Well formed and recognisable as a feed but with no items, which the look-up has to treat as no
// use.
const QByteArray kEmptyFeed = R"(<?xml version="1.0"?><rss version="2.0"><channel><title>F</title></channel></rss>)";

// The nine paths expected to be tried after the site's page. The test for a site without a feed
// relies on this list being complete.
const char *const kCommonPaths[] = {"/feed",     "/feed/",     "/rss",       "/rss.xml", "/feed.xml",
                                    "/atom.xml", "/index.xml", "/feed/rss/", "/.rss"};

} // namespace

// Each test gets a fresh server and manager, so the request counts start at zero. The ASSERT in
// SetUp keeps a test from running against a server that did not start.
class FeedLookup : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    // Runs the event loop until the coroutine has finished, so the tests can be written as plain
    // sequential code.
    Feeds::Lookup lookup(const QString &address) { return QCoro::waitFor(Feeds::findFeed(&manager, address)); }

    LoopbackHttpServer server;
    LoopbackManager manager;
};

TEST_F(FeedLookup, AnAdvertisedFeedComesBeforeTheCommonPaths)
{
    // The address is relative and contains an escaped ampersand, so the look-up has to resolve it
    // against the page and decode it before asking.
    server.serve("/",
                 "<html><head><link rel=\"alternate\" type=\"application/atom+xml\" "
                 "href=\"feeds/main?x=1&amp;y=2\"></head></html>");
    server.serve("/feeds/main", kFeed, "application/atom+xml");
    // This feed would do as well; it is served so that the zero hits checked below prove the
    // advertised one was preferred and not merely the only one.
    server.serve("/feed", kFeed, "application/rss+xml");
    const auto result = lookup(server.authority());
    EXPECT_EQ(result.outcome, Feeds::Lookup::Outcome::Found);
    EXPECT_TRUE(result.isFinal());
    ASSERT_TRUE(result.feed);
    EXPECT_EQ(result.feed->path(), "/feeds/main");
    EXPECT_EQ(result.feed->query(), "x=1&y=2");
    EXPECT_EQ(server.hits("/feed"), 0);
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().first().headers.value("user-agent"), QByteArray(Feeds::kUserAgent));
}

// A site typed with its port keeps it, and is looked up there.
TEST_F(FeedLookup, ATypedSiteWithAPortIsLookedUpAtThatPort)
{
    server.serve("/feed", kFeed, "application/rss+xml");
    const std::optional<QString> address = Feeds::siteURL("http://" + server.authority() + "/");
    ASSERT_TRUE(address);
    EXPECT_EQ(*address, server.authority());
    const auto result = lookup(*address);
    EXPECT_EQ(result.outcome, Feeds::Lookup::Outcome::Found);
    EXPECT_EQ(server.hits("/feed"), 1);
}

// Puts several kinds of useless answer ahead of the one good feed: a feed with no items, a 304
// without content, a path that is not found, and an HTML page. None of them may end the search.
TEST_F(FeedLookup, AFeedWithoutItemsIsPassedOverForTheNextCandidate)
{
    server.serve("/", "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/empty.xml\">");
    server.serve("/empty.xml", kEmptyFeed, "application/rss+xml");
    LoopbackHttpServer::Response notModified;
    notModified.status = 304;
    server.route("/feed", notModified);
    server.serve("/rss", "<html><body>not a feed</body></html>");
    server.serve("/rss.xml", kFeed, "application/rss+xml");
    const auto result = lookup(server.authority());
    EXPECT_EQ(result.outcome, Feeds::Lookup::Outcome::Found);
    EXPECT_EQ(result.feed, QUrl("https://" + server.authority() + "/rss.xml")); // as formed, before any rewrite
    EXPECT_EQ(server.hits("/empty.xml"), 1);
    // The search stops at the first feed with items, so a common path after /rss.xml is not asked.
    EXPECT_EQ(server.hits("/feed.xml"), 0);
}

TEST_F(FeedLookup, ASiteThatAnswersWithoutAFeedHasNone)
{
    const auto result = lookup(server.authority()); // every path answers 404
    EXPECT_EQ(result.outcome, Feeds::Lookup::Outcome::NoneFound);
    EXPECT_TRUE(result.isFinal());
    EXPECT_FALSE(result.feed);
    EXPECT_EQ(server.hits("/"), 1);
    for (const char *path : kCommonPaths)
        EXPECT_EQ(server.hits(path), 1) << path;
    // One request for the site's page and one for each of the nine common paths; a repeated or
    // additional request would show up here.
    EXPECT_EQ(server.requests().size(), 10);
}

TEST_F(FeedLookup, ALookUpThatFailedOnTheNetworkIsNotFinal)
{
    // Only the site's page answers 503, and the other paths give 404. One such answer is enough to
    // make the whole result a network failure, because the page might have advertised a feed.
    LoopbackHttpServer::Response down;
    down.status = 503;
    server.route("/", down);
    const auto busy = lookup(server.authority());
    EXPECT_EQ(busy.outcome, Feeds::Lookup::Outcome::NetworkFailed);
    EXPECT_FALSE(busy.isFinal());

    // Starting a server and closing it yields an address with a real port on which nothing listens
    // any more, so the connection is refused.
    LoopbackHttpServer closed;
    ASSERT_TRUE(closed.start());
    const QString address = closed.authority();
    closed.close();
    const auto unreachable = lookup(address);
    EXPECT_EQ(unreachable.outcome, Feeds::Lookup::Outcome::NetworkFailed);
    EXPECT_FALSE(unreachable.feed);

    // Text that is not a site address is no network trouble: asking again later would not help, so
    // it counts as none found.
    EXPECT_EQ(lookup("not a site").outcome, Feeds::Lookup::Outcome::NoneFound);
}

TEST_F(FeedLookup, ItemsAreReadFilteredAndCut)
{
    server.serve("/feed.xml", kFeed, "application/rss+xml");
    // The items are read through a permanent redirect, so the first check below covers following
    // it as well.
    server.redirect("/moved", server.url("/feed.xml").toEncoded(), 301);
    FixedClock clock(utc("2026-06-10T00:00:00Z"));
    // The bound of 27 May lets the items of 9 and 1 June through and drops the one of 4 May.
    const auto items =
        QCoro::waitFor(Feeds::items(&manager, server.url("/moved"), utc("2026-05-27T00:00:00Z"), 10, clock));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].title, "Newest");
    EXPECT_EQ(items[1].title, "Older");
    // All three items are recent enough this time, so the limit of 1 is what leaves only the
    // newest.
    const auto one =
        QCoro::waitFor(Feeds::items(&manager, server.url("/feed.xml"), utc("2026-01-01T00:00:00Z"), 1, clock));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].title, "Newest");
    // A page that is not found, and an address that is not a web address, both give an empty list
    // and no exception.
    EXPECT_TRUE(QCoro::waitFor(Feeds::items(&manager, server.url("/missing"), utc("2026-01-01T00:00:00Z"), 10, clock))
                    .isEmpty());
    EXPECT_TRUE(
        QCoro::waitFor(Feeds::items(&manager, QUrl("file:///etc/passwd"), utc("2026-01-01T00:00:00Z"), 10, clock))
            .isEmpty());
}

// Feeds are looked up and read on public addresses only: a trusted site or a feed whose name
// resolves to the person's machine or network is neither asked nor read.
TEST(FeedsOnPublicAddresses, OnlyThePublicNameIsAskedAndRead)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    LoopbackManager manager;
    // Ties the manager to the table of names and addresses, so that requests to the made-up names
    // arrive at the loopback server.
    test::routeToLoopback(manager, test::addressTable());
    server.serve("/feed", kFeed, "application/rss+xml");
    FixedClock clock(utc("2026-06-10T00:00:00Z"));
    for (const test::AddressCase &entry : test::addressCases()) {
        SCOPED_TRACE(entry.name.toStdString());
        // Contains the server's port, so the look-up goes to the port on which the server listens.
        const QString address = server.urlOn(entry.name).authority();
        const Feeds::Lookup found = QCoro::waitFor(Feeds::findFeed(&manager, address));
        // A name without address may resolve tomorrow: asked again at the next search. One whose
        // address lies off the internet is not asked again at every search.
        const bool unresolved = entry.addresses.isEmpty() && !entry.name.front().isDigit();
        // The outcome follows from the table entry. The first character is tested because an
        // address written in digits has no name to resolve, so an empty address list there does
        // not mean a failed resolution.
        const Feeds::Lookup::Outcome expected = entry.readable ? Feeds::Lookup::Outcome::Found
            : unresolved                                       ? Feeds::Lookup::Outcome::NetworkFailed
                                                               : Feeds::Lookup::Outcome::NoneFound;
        EXPECT_EQ(found.outcome, expected);
        EXPECT_EQ(found.isFinal(), !unresolved);
        // The bound and the limit let all three items of the feed through, so an empty list can
        // only come from the address being turned down or unreachable.
        const QList<Feeds::Item> items = QCoro::waitFor(
            Feeds::items(&manager, server.urlOn(entry.name, "/feed"), utc("2026-01-01T00:00:00Z"), 10, clock));
        EXPECT_EQ(items.size(), entry.readable ? 3 : 0);
        // Empty results are not enough: the server must not have seen a single request for a name
        // that may not be read.
        EXPECT_EQ(server.hitsOn(entry.name) > 0, entry.readable);
    }

    // A feed that redirects to the own network is not followed.
    server.redirect("/moved", server.urlOn("metadata.example", "/feed").toEncoded());
    EXPECT_TRUE(QCoro::waitFor(Feeds::items(&manager, server.urlOn("public.example", "/moved"),
                                            utc("2026-01-01T00:00:00Z"), 10, clock))
                    .isEmpty());
    // The empty list alone could also come from a failed read; the count shows that the redirect's
    // target was not asked at all.
    EXPECT_EQ(server.hitsOn("metadata.example"), 0);

    // A site the person marked as on their own network is looked up there.
    const AccessGate gate =
        AccessGate().withTrustedSites({PrioritySite{QStringLiteral("home.example"), std::nullopt, false, true}});
    // The same name is served because the gate is passed along here; the calls in the loop above
    // leave that argument out.
    const auto home = QCoro::waitFor(Feeds::findFeed(&manager, server.urlOn("home.example").authority(), gate));
    EXPECT_EQ(home.outcome, Feeds::Lookup::Outcome::Found);
}

// A site given with its port that speaks plain HTTP only (a machine at home, a local service):
// the secure web gets no answer there, so it is asked over http, and its feed is found there.
TEST(FeedLookupOverHttp, ASiteWithAPortThatSpeaksOnlyHttpIsAskedOverHttp)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    // The address in the link has neither scheme nor host, so the feed takes both from the page as
    // it was actually reached.
    server.serve("/", "<html><head><link rel=\"alternate\" type=\"application/rss+xml\" href=\"/flux.xml\"></head>");
    server.serve("/flux.xml", kFeed, "application/rss+xml");
    pelko::test::LoopbackNetwork manager; // no rewriting: an https request meets a plain HTTP server
    const Feeds::Lookup result = QCoro::waitFor(Feeds::findFeed(&manager, server.authority()));
    EXPECT_EQ(result.outcome, Feeds::Lookup::Outcome::Found);
    // The scheme is http because the page answered over http; an https address here could not be
    // read from this server.
    EXPECT_EQ(result.feed, QUrl("http://" + server.authority() + "/flux.xml"));
    EXPECT_EQ(server.hits("/flux.xml"), 1);
}
