// Feeds as they really come: one small document per fault met in real feeds, with the items a
// careful reader takes from it.

#include "search/Feeds.h"
#include "support/TempHome.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace pelko;
using pelko::test::utc;

namespace {

// Wraps item markup in a UTF-8 RSS 2.0 shell by joining bytes, with no escaping, so a stray & or <
// in a fixture reaches the parser exactly as written. The namespaces text is put inside the rss
// tag straight after the version attribute, so it has to begin with a space.
QByteArray rss(const QByteArray &items, const QByteArray &namespaces = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"" + namespaces +
        "><channel><title>Feed</title>\n" + items + "\n</channel></rss>\n";
}

// The default namespace on the root puts unprefixed entries, titles and links in the Atom
// namespace, so the fixtures need no prefixes. The entries are joined in unescaped, as in rss().
QByteArray atom(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<feed "
           "xmlns=\"http://www.w3.org/2005/Atom\"><title>Feed</title>\n" +
        entries + "\n</feed>\n";
}

// Nothing is escaped here: a case that wants a well-formed ampersand has to pass &amp; itself. The
// extra markup lands after the link but still inside the item, which is where the date and
// description cases need it.
QByteArray item(const QByteArray &title, const QByteArray &link, const QByteArray &more = {})
{
    return "<item><title>" + title + "</title><link>" + link + "</link>" + more + "</item>\n";
}

// Decodes both texts as UTF-8, so curly quotes and accents can be written directly. Leaving the
// date out expects none: the test compares dates too, so a date made up by the parser would fail
// the case.
Feeds::Item expected(const char *title, const char *url, std::optional<QDateTime> date = std::nullopt)
{
    return Feeds::Item{QString::fromUtf8(title), QUrl(QString::fromUtf8(url)), std::move(date)};
}

// One broken document and what must come out of it, in document order, since the test compares the
// items by index.
struct Fixture {
    const char *fault;
    QByteArray document;
    QList<Feeds::Item> items;
};

// Builds the table on each call. Many documents put a sound item after the damaged one, because a
// fault may spoil its own item's text but must not swallow or alter what follows.
QList<Fixture> fixtures()
{
    // Both declarations start with a space because rss() puts them right behind an attribute.
    // Declaring the prefixes keeps the documents valid in that respect, so these cases test only
    // that itunes:title, ex:link or ex:date is not taken for the plain element.
    const QByteArray itunes = " xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"";
    const QByteArray ex = " xmlns:ex=\"http://example.com/ns/\"";
    // Some expectations need a word. The document labelled ISO-8859-1 is read as Windows-1252:
    // byte 80 becomes the euro sign, while byte 81, which has no character there, stays U+0081. Of
    // the four guid items three remain: a guid counts as an address unless isPermaLink is false,
    // and a link beats it. The slash date names no zone, so its expected value is built from the
    // machine's own zone. One named reference may give two code points, as NotEqualTilde gives
    // U+2242 and U+0338.
    return {
        {"a bare & in a link",
         rss(item("Query", "https://e.com/2?a=1&b=2")),
         {expected("Query", "https://e.com/2?a=1&b=2")}},
        {"a bare & in a title",
         rss(item("R&D tools", "https://e.com/rd")),
         {expected("R&D tools", "https://e.com/rd")}},
        {"escaped ampersands after an early stray &",
         rss(item("Fish & chips", "https://e.com/1") + item("Video", "https://e.com/watch?v=1&amp;t=2") +
             item("Tom &amp; Jerry", "https://e.com/3")),
         {expected("Fish & chips", "https://e.com/1"), expected("Video", "https://e.com/watch?v=1&t=2"),
          expected("Tom & Jerry", "https://e.com/3")}},
        {"escaped ampersands after an early stray <",
         rss(item("1 < 2", "https://e.com/1") + item("Video", "https://e.com/watch?v=1&amp;t=2")),
         {expected("1 < 2", "https://e.com/1"), expected("Video", "https://e.com/watch?v=1&t=2")}},
        {"a podcast's own title after the item's",
         rss("<item><title>The real title</title><itunes:title>Episode 5</itunes:title>"
             "<link>https://e.com/ep5</link></item>",
             itunes),
         {expected("The real title", "https://e.com/ep5")}},
        {"a namespaced link before the item's",
         rss("<item><title>Linked</title><ex:link>https://elsewhere.example/</ex:link>"
             "<link>https://e.com/linked</link></item>",
             ex),
         {expected("Linked", "https://e.com/linked")}},
        {"a namespaced date after the item's",
         rss("<item><title>Dated</title><link>https://e.com/dated</link>"
             "<pubDate>Tue, 02 Jun 2026 10:00:00 +0000</pubDate><ex:date>Thu, 01 Jan 2004 00:00:00 +0000</ex:date>"
             "<ex:published>2004-01-01T00:00:00Z</ex:published></item>",
             ex),
         {expected("Dated", "https://e.com/dated", utc("2026-06-02T10:00:00Z"))}},
        {"an Atom link to the entry's own feed first",
         atom("<entry><title>Self</title><link rel=\"self\" href=\"https://e.com/self.atom\"/>"
              "<link href=\"https://e.com/post\"/></entry>"),
         {expected("Self", "https://e.com/post")}},
        {"an Atom link to a file first",
         atom("<entry><title>Episode</title><link rel=\"enclosure\" type=\"audio/mpeg\" "
              "href=\"https://cdn.e.com/ep.mp3\"/>"
              "<link href=\"https://e.com/episode\"/></entry>"),
         {expected("Episode", "https://e.com/episode")}},
        {"an Atom link to the comments first",
         atom("<entry><title>Talk</title><link rel=\"replies\" href=\"https://e.com/talk#comments\"/>"
              "<link href=\"https://e.com/talk\"/></entry>"),
         {expected("Talk", "https://e.com/talk")}},
        {"inline HTML in a title",
         rss(item("Before <b>bold</b> after", "https://e.com/b") + item("Two<br>lines", "https://e.com/br")),
         {expected("Before bold after", "https://e.com/b"), expected("Two lines", "https://e.com/br")}},
        {"blank lines before a windows-1252 declaration",
         "\n\n  <?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<rss><channel>"
         "<item><title>Caf\xE9 \x93noir\x94</title><link>https://e.com/cafe</link></item></channel></rss>",
         {expected("Café “noir”", "https://e.com/cafe")}},
        {"a byte Windows-1252 leaves undefined",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<rss><channel>"
         "<item><title>Odd \x81 byte, caf\xE9</title><link>https://e.com/odd</link></item>"
         "<item><title>Later \x80 5</title><link>https://e.com/later</link></item></channel></rss>",
         {expected("Odd \u0081 byte, café", "https://e.com/odd"), expected("Later € 5", "https://e.com/later")}},
        {"an item whose only address is its permalink guid",
         rss("<item><title>Guid only</title><guid>https://e.com/g1</guid></item>"
             "<item><title>Guid said permalink</title><guid isPermaLink=\"true\">https://e.com/g2</guid></item>"
             "<item><title>Guid not a link</title><guid isPermaLink=\"false\">https://e.com/g3</guid></item>"
             "<item><title>Link wins</title><guid>https://e.com/g4</guid><link>https://e.com/l4</link></item>"),
         {expected("Guid only", "https://e.com/g1"), expected("Guid said permalink", "https://e.com/g2"),
          expected("Link wins", "https://e.com/l4")}},
        {"a bare < in a title",
         rss(item("Why a < b matters", "https://e.com/lt") + item("Next", "https://e.com/next")),
         {expected("Why a < b matters", "https://e.com/lt"), expected("Next", "https://e.com/next")}},
        {"unclosed raw HTML in a description",
         rss(item("Open HTML", "https://e.com/open", "<description><p>Hello <b>world <i>again</description>") +
             item("After it", "https://e.com/after", "<description>fine</p></b></description>")),
         {expected("Open HTML", "https://e.com/open"), expected("After it", "https://e.com/after")}},
        {"a date in the form 2020/1/10 14:33:00",
         rss(item("Slashes", "https://e.com/s", "<pubDate>2020/1/10 14:33:00</pubDate>")),
         {expected("Slashes", "https://e.com/s",
                   QDateTime(QDate(2020, 1, 10), QTime(14, 33), QTimeZone::systemTimeZone()).toUTC())}},
        {"HTML5 named references in a title",
         rss(item("&check; Done &bull; &NotEqualTilde; &copy;", "https://e.com/refs")),
         {expected("\u2713 Done \u2022 \u2242\u0338 \u00A9", "https://e.com/refs")}},
    };
}

} // namespace

TEST(FeedFaults, EachFaultOfRealFeedsKeepsTheRightItems)
{
    for (const Fixture &f : fixtures()) {
        SCOPED_TRACE(f.fault);
        const QList<Feeds::Item> items = Feeds::parse(f.document);
        EXPECT_EQ(items.size(), f.items.size());
        // With a wrong count the loop below would index past the shorter list or compare shifted
        // items. Skipping just this fixture lets the later ones still report.
        if (items.size() != f.items.size())
            continue;
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].title, f.items[i].title);
            // The parsed address is printed as text, since the test library has no readable form
            // of its own for a QUrl.
            EXPECT_EQ(items[i].url, f.items[i].url) << items[i].url.toString().toStdString();
            EXPECT_EQ(items[i].date, f.items[i].date);
        }
    }
}

TEST(FeedFaults, CommonDateFormsAreRead)
{
    // Expected value for a text that names no zone: it is taken as local time. On a machine one
    // hour ahead of UTC, 14:33 becomes 13:33 UTC, so the cases hold in whatever zone the tests
    // run.
    const auto local = [](int y, int mo, int d, int h, int mi, int s = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::systemTimeZone()).toUTC();
    };
    // A written offset is subtracted: 14:33 at +0100 is 13:33 UTC, and the short +01 means the
    // same. A date alone is local midnight. Refused are month 13, hour 25, mixed separators, a
    // zone without a time, and a form that does not start with the year.
    const struct {
        const char *text;
        std::optional<QDateTime> date;
    } cases[] = {
        {"2020/1/10 14:33:00", local(2020, 1, 10, 14, 33)},
        {"2020/01/10 9:05", local(2020, 1, 10, 9, 5)},
        {"2020-01-10 14:33:00", local(2020, 1, 10, 14, 33)},
        {"2020-01-10 14:33:00 +0100", utc("2020-01-10T13:33:00Z")},
        {"2020-01-10 14:33:00 UTC", utc("2020-01-10T14:33:00Z")},
        {"2020-01-10T14:33:00", local(2020, 1, 10, 14, 33)},
        {"2020-01-10T14:33Z", utc("2020-01-10T14:33:00Z")},
        {"2020-01-10T14:33:00+01", utc("2020-01-10T13:33:00Z")},
        {"2020/1/10", local(2020, 1, 10, 0, 0)},
        {"Fri, 10 Jan 2020 14:33:00", local(2020, 1, 10, 14, 33)},
        {"Fri, 10 Jan 2020 9:03:00 +0000", utc("2020-01-10T09:03:00Z")},
        {"2020/13/10 14:33:00", std::nullopt},
        {"2020/1/10 25:33:00", std::nullopt},
        {"2020-1/10 14:33:00", std::nullopt},
        {"2020/1/10 Z", std::nullopt},
        {"10/01/2020", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing the optionals covers both directions: a refused text must give nullopt, and an
        // accepted one must give the same instant, whatever zone either side is held in.
        EXPECT_EQ(Feeds::parseDate(QString::fromLatin1(c.text)), c.date);
    }
}
