/*
 * Checks how raw items become readable bench items, and how a second step, dig, looks for a new
 * page for items that stayed unreadable. Most tests put pages, and for dig scripted agent answers,
 * into a FakeWorld, build services around it and await one Pipeline call. They then compare two
 * things: the returned items, and what the world recorded on the way, such as fetched links,
 * focuses and requests. The world is held by a shared pointer, so the test reads those records
 * after the services have used it. Results are matched to inputs by position, so order is part of
 * what is checked.
 */
#include "FakeServices.h"

#include "reading/PageReader.h"
#include "search/ItemReading.h"

#include "support/Await.h"

#include <gtest/gtest.h>

using namespace pelko;
using pelko::test::FakeWorld;

namespace {

// The title is the same fixed text for each page, so a page title that replaced an item's own
// title would show up in the title checks.
PageReader::Page page(ReadLevel level, const QString &text, ItemKind kind = ItemKind::article)
{
    PageReader::Page p;
    p.title = QStringLiteral("page title");
    p.text = text;
    p.readLevel = level;
    p.kind = kind;
    return p;
}

// A missing seen text and an empty one are different inputs here: std::nullopt leaves it absent,
// QString() sets it to nothing. The note is left unset, and a test that needs one sets it
// afterwards.
Pipeline::RawItem raw(const QString &title, std::optional<QUrl> url, std::optional<QString> seen = std::nullopt)
{
    Pipeline::RawItem item;
    item.title = title;
    item.url = std::move(url);
    item.seen = std::move(seen);
    item.origin = QStringLiteral("project");
    return item;
}

// The list mixes links, seen texts and items with neither. Seen text wins over a link, a web link
// without it takes level, kind and text from its page, and the rest end at ReadLevel::none but
// still keep their place in the result.
TEST(ReadItems, KeepsOrderAndReadsOnlyWhatNeedsReading)
{
    auto world = std::make_shared<FakeWorld>();
    const QUrl slow(QStringLiteral("https://slow.example/post"));
    const QUrl fast(QStringLiteral("https://fast.example/post"));
    const QUrl video(QStringLiteral("https://www.youtube.com/watch?v=abc"));
    // The slow link comes first in the list but carries the larger number, 40 against 1, so
    // results gathered as reads finish would not match the input order.
    world->pages.insert(slow, {page(ReadLevel::full, QStringLiteral("slow text"), ItemKind::article), 40});
    world->pages.insert(fast, {page(ReadLevel::meta, QStringLiteral("fast text"), ItemKind::tool), 1});

    // The video link has no page in the world, as its seen text makes a read needless. The file
    // link is not a web link and must not be opened. The last item shows that an empty seen text
    // counts as none.
    QList<Pipeline::RawItem> items = {
        raw(QStringLiteral("Slow"), slow),
        raw(QStringLiteral("Seen with link"), video, QStringLiteral("what they saw")),
        raw(QStringLiteral("Nothing"), std::nullopt),
        raw(QStringLiteral("Fast"), fast),
        raw(QStringLiteral("File"), QUrl(QStringLiteral("file:///etc/passwd"))),
        raw(QStringLiteral("Seen alone"), std::nullopt, QStringLiteral("a note-taking text")),
        raw(QStringLiteral("Empty seen"), std::nullopt, QString()),
    };
    // Only this item gets a note, so the note check below covers one note that is present and six
    // that are absent.
    items[2].note = QStringLiteral("their note");

    const QList<BenchItem> read = test::await(Pipeline::readItems(test::fakeServices(world), items));
    // This has to stop the test on a mismatch, because the loop below uses the index of a result
    // to reach into both expected and items.
    ASSERT_EQ(read.size(), items.size());

    struct Expect {
        const char *title;
        ReadLevel level;
        ItemKind kind;
        QString content;
    };
    // Rows stand in the order of items. Without a page the kind comes from the link, or is article
    // when there is no link; "Fast" becomes a tool only because its page says so. The two linkKind
    // calls tie the result to that function and not to a fixed kind.
    const Expect expected[] = {
        {"Slow", ReadLevel::full, ItemKind::article, QStringLiteral("slow text")},
        {"Seen with link", ReadLevel::seen, PageReader::linkKind(video), QStringLiteral("what they saw")},
        {"Nothing", ReadLevel::none, ItemKind::article, QString()},
        {"Fast", ReadLevel::meta, ItemKind::tool, QStringLiteral("fast text")},
        {"File", ReadLevel::none, PageReader::linkKind(QUrl(QStringLiteral("file:///etc/passwd"))), QString()},
        {"Seen alone", ReadLevel::seen, ItemKind::article, QStringLiteral("a note-taking text")},
        {"Empty seen", ReadLevel::none, ItemKind::article, QString()},
    };
    for (qsizetype i = 0; i < read.size(); ++i) {
        const BenchItem &item = read.at(i);
        EXPECT_EQ(item.title, QLatin1String(expected[i].title));
        EXPECT_EQ(item.readLevel, expected[i].level) << expected[i].title;
        EXPECT_EQ(item.kind, expected[i].kind) << expected[i].title;
        EXPECT_EQ(item.content, expected[i].content) << expected[i].title;
        // The id is derived from the raw link and title alone, so what was read from the page has
        // no influence on it.
        EXPECT_EQ(item.id, PageReader::itemID(items[i].url, items[i].title)) << expected[i].title;
        EXPECT_EQ(item.url, items[i].url) << expected[i].title;
        EXPECT_EQ(item.note, items[i].note) << expected[i].title;
        EXPECT_EQ(item.origin, QStringLiteral("project"));
        EXPECT_EQ(item.collectedAt, world->now);
    }
    // Only the two web links without seen text were fetched, with the item's title as the focus.
    QList<QUrl> fetched = world->fetched;
    // Reads overlap, so both lists are sorted and the order of fetching does not matter. A link
    // fetched twice would still fail, since the list would then hold three entries.
    std::sort(fetched.begin(), fetched.end());
    QList<QUrl> wanted{fast, slow};
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(fetched, wanted);
    // An entry in focuses belongs to the fetched link at the same index, so the link's position
    // finds its focus.
    EXPECT_EQ(world->focuses.at(world->fetched.indexOf(slow)), QStringLiteral("Slow"));
}

TEST(ReadItems, BoundsThePagesInFlightAndCutsSeenText)
{
    auto world = std::make_shared<FakeWorld>();
    QList<Pipeline::RawItem> items;
    for (int i = 0; i < 20; ++i) {
        const QUrl url(QStringLiteral("https://example.org/%1").arg(i));
        // The numbers cycle through 5, 10 and 15, so neighbouring reads differ. Each page holds
        // its own index as text, which lets the check below tell whether a result landed in the
        // wrong place.
        world->pages.insert(url, {page(ReadLevel::full, QString::number(i)), 5 + (i % 3) * 5});
        items.append(raw(QString::number(i), url));
    }
    // This item has no link, so the list has 21 entries but only 20 fetches. Its 13,000 characters
    // are over the limit and come back as 12,000.
    items.append(raw(QStringLiteral("long"), std::nullopt, QString(13'000, QLatin1Char('x'))));

    Pipeline::Services services = test::fakeServices(world);
    services.readsInFlight = 8;
    const QList<BenchItem> read = test::await(Pipeline::readItems(services, items));
    ASSERT_EQ(read.size(), 21);
    EXPECT_EQ(world->fetched.size(), 20);
    // Equality tests both sides of the limit: more than 8 would mean it is ignored, and reading
    // one by one would give 1.
    EXPECT_EQ(world->mostInFlight, 8);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(read.at(i).content, QString::number(i));
    EXPECT_EQ(read.last().content.size(), 12'000);
    EXPECT_TRUE(test::await(Pipeline::readItems(services, {})).isEmpty());
}

// Builds the state dig starts from: level none and no content. The collection date lies six days
// before the day named in the dig prompt, so a dig that stamped items anew would be noticed. The
// title follows from the id, "i7" giving "Title i7".
BenchItem unreadable(const QString &id, std::optional<QUrl> url, std::optional<QString> note = std::nullopt)
{
    BenchItem item;
    item.id = id;
    item.title = QStringLiteral("Title ") + id;
    item.url = std::move(url);
    item.note = std::move(note);
    item.kind = ItemKind::article;
    item.readLevel = ReadLevel::none;
    item.content = QString();
    item.origin = QStringLiteral("capture");
    item.collectedAt = QDateTime(QDate(2026, 10, 20), QTime(9, 0), Qt::UTC);
    return item;
}

// Without items there is nothing to ask, so dig must return before it sends a request, at no cost.
TEST(Dig, EmptyListMakesNoCall)
{
    auto world = std::make_shared<FakeWorld>();
    const auto [items, cost] = test::await(Pipeline::dig(test::fakeServices(world), {}));
    EXPECT_TRUE(items.isEmpty());
    EXPECT_DOUBLE_EQ(cost, 0.0);
    EXPECT_TRUE(world->requests.isEmpty());
}

// The link is written in encoded form, so the space in "x y" becomes %20 and the link stays one
// word in the prompt.
TEST(Dig, DigBlockLines)
{
    BenchItem item =
        unreadable(QStringLiteral("abc"), QUrl(QStringLiteral("https://a.org/x y")), QStringLiteral("why"));
    EXPECT_EQ(Pipeline::digBlock(item),
              QStringLiteral("### id: abc\nSaved as: Title abc\n"
                             "Link (could not be read): https://a.org/x%20y\nTheir note: why"));
    // A missing link or note drops its whole line and leaves no empty label. The block also has no
    // line break at its end, as the separator is added when blocks are joined.
    item.url.reset();
    item.note.reset();
    EXPECT_EQ(Pipeline::digBlock(item), QStringLiteral("### id: abc\nSaved as: Title abc"));
}

// Ten items go through one dig call, with each item standing for one rule about its answer. Only
// p4, p8 and p9 exist in the world, so p5, p6 and p7 act as found pages that cannot be read.
TEST(Dig, AppliesItsAnswerRules)
{
    auto world = std::make_shared<FakeWorld>();
    auto url = [](const char *path) { return QUrl(QStringLiteral("https://dig.example/") + QLatin1String(path)); };
    world->pages.insert(url("p4"), {page(ReadLevel::full, QStringLiteral("PAGE4"), ItemKind::video), 1});
    world->pages.insert(url("p8"), {page(ReadLevel::full, QStringLiteral("PAGE8"), ItemKind::article), 1});
    world->pages.insert(url("p9"), {page(ReadLevel::meta, QStringLiteral("a description"), ItemKind::tool), 1});

    const QUrl old(QStringLiteral("https://old.example/dead"));
    QList<BenchItem> items = {
        unreadable(QStringLiteral("i1"), old),          unreadable(QStringLiteral("i2"), old),
        unreadable(QStringLiteral("i3"), old),          unreadable(QStringLiteral("i4"), old),
        unreadable(QStringLiteral("i5"), old),          unreadable(QStringLiteral("i6"), old),
        unreadable(QStringLiteral("i7"), std::nullopt), unreadable(QStringLiteral("i8"), old),
        unreadable(QStringLiteral("i9"), old),          unreadable(QStringLiteral("i10"), old),
    };
    // This title holds text that looks like template placeholders. It must reach the prompt as
    // written, which fails if placeholders are replaced again inside text that was already filled
    // in.
    items[0].title = QStringLiteral("Mentions @TODAY and @ITEMS");

    // The entry for i1 names the readable p8, so only its found flag can rule it out. p8 also
    // stands in the second i4 entry and under the unknown id "nobody"; as it is fetched just once,
    // for i8, those entries are shown to cause no read. i10 has no entry at all.
    const QByteArray json = R"({"results":[
        {"id":"i1","found":false,"url":"https://dig.example/p8","title":"x","what":"x"},
        {"id":"i2","found":true,"url":"not an address","title":"x","what":"x"},
        {"id":"i3","found":true,"url":"file:///etc/passwd","title":"x","what":"x"},
        {"id":"i4","found":true,"url":"https://dig.example/p4","title":"Found title","what":"W4"},
        {"id":"i4","found":true,"url":"https://dig.example/p8","title":"Other","what":"other"},
        {"id":"i5","found":true,"url":"https://dig.example/p5","title":"","what":"W5"},
        {"id":"i6","found":true,"url":"https://dig.example/p6","title":null,"what":null},
        {"id":"i7","found":true,"url":"https://dig.example/p7","title":null,"what":""},
        {"id":"i8","found":true,"url":"https://dig.example/p8","title":null,"what":""},
        {"id":"i9","found":true,"url":"https://dig.example/p9","title":null,"what":null},
        {"id":"nobody","found":true,"url":"https://dig.example/p8","title":"x","what":"x"}]})";
    world->answers = {[json](const AgentRequest &) { return test::answer(json, 0.75); }};

    const auto [dug, cost] = test::await(Pipeline::dig(test::fakeServices(world), items));
    EXPECT_DOUBLE_EQ(cost, 0.75);
    ASSERT_EQ(dug.size(), items.size());

    // The request: dig prompt and schema, web search on, blocks joined by an empty line.
    ASSERT_EQ(world->requests.size(), 1);
    const AgentRequest &request = world->requests.first();
    EXPECT_TRUE(request.search);
    EXPECT_TRUE(request.schema.contains(QStringLiteral("\"results\"")));
    EXPECT_TRUE(request.prompt.contains(QStringLiteral("Today is 2026-10-26.")));
    EXPECT_TRUE(request.prompt.contains(QStringLiteral("### id: i1\nSaved as: Mentions @TODAY and @ITEMS\n"
                                                       "Link (could not be read): https://old.example/dead\n\n"
                                                       "### id: i2\n")));
    // i7 has neither link nor note, so the title line is followed directly by the empty line
    // between blocks.
    EXPECT_TRUE(request.prompt.contains(QStringLiteral("### id: i7\nSaved as: Title i7\n\n### id: i8")));

    // Found pages are read one after the other, in item order, without a focus.
    EXPECT_EQ(world->fetched, (QList<QUrl>{url("p4"), url("p5"), url("p6"), url("p7"), url("p8"), url("p9")}));
    for (const std::optional<QString> &focus : world->focuses)
        EXPECT_FALSE(focus.has_value());

    struct Expect {
        const char *id;
        ReadLevel level;
        QString content;
        std::optional<QUrl> url;
        ItemKind kind;
    };
    // A full page gives the what text, an empty line and the page text, as in "W4\n\nPAGE4"; with
    // an empty what the page text stands alone. For i5 the what alone is enough to take the new
    // link at level meta. For i9 the page's description is not enough without a what, so the old
    // link stays. Only i4 changes kind, taking video from its page.
    const Expect expected[] = {
        {"i1", ReadLevel::none, QString(), old, ItemKind::article},                         // not found
        {"i2", ReadLevel::none, QString(), old, ItemKind::article},                         // address does not parse
        {"i3", ReadLevel::none, QString(), old, ItemKind::article},                         // not a web link
        {"i4", ReadLevel::full, QStringLiteral("W4\n\nPAGE4"), url("p4"), ItemKind::video}, // first answer wins
        {"i5", ReadLevel::meta, QStringLiteral("W5"), url("p5"), ItemKind::article},        // unreadable page, what
        {"i6", ReadLevel::none, QString(), old, ItemKind::article},                         // unreadable, no what
        {"i7", ReadLevel::none, QString(), url("p7"), ItemKind::article},                   // no link before: takes it
        {"i8", ReadLevel::full, QStringLiteral("PAGE8"), url("p8"), ItemKind::article},     // full page, empty what
        {"i9", ReadLevel::none, QString(), old, ItemKind::article},                         // meta page, no what
        {"i10", ReadLevel::none, QString(), old, ItemKind::article},                        // no answer
    };
    for (qsizetype i = 0; i < dug.size(); ++i) {
        const BenchItem &item = dug.at(i);
        EXPECT_EQ(item.id, QLatin1String(expected[i].id));
        EXPECT_EQ(item.readLevel, expected[i].level) << expected[i].id;
        EXPECT_EQ(item.content, expected[i].content) << expected[i].id;
        EXPECT_EQ(item.url, expected[i].url) << expected[i].id;
        EXPECT_EQ(item.kind, expected[i].kind) << expected[i].id;
        // The title remains the one the item was saved under, even for i4, whose answer offers
        // "Found title".
        EXPECT_EQ(item.title, items[i].title);
        EXPECT_EQ(item.origin, items[i].origin);
        EXPECT_EQ(item.collectedAt, items[i].collectedAt);
    }
}

// A failed call is tried once more, and a second failure reaches the caller as an exception, not
// as an unchanged list of items.
TEST(Dig, StepFailureIsThrown)
{
    auto world = std::make_shared<FakeWorld>();
    const auto fail = [](const AgentRequest &) -> AgentAnswer {
        throw EngineAgent::CallError::failed(1, QStringLiteral("no network"));
    };
    // One failure is scripted for each of the two attempts.
    world->answers = {fail, fail};
    // The capture must exist before dig runs, or the line about the retry would be missed.
    test::LogCapture log;
    EXPECT_THROW(test::await(Pipeline::dig(test::fakeServices(world), {unreadable(QStringLiteral("a"), std::nullopt)})),
                 EngineAgent::CallError);
    EXPECT_EQ(world->requests.size(), 2);
    // Two failures leave one line: only the first is logged as a retry, while the second is
    // thrown.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("pelko: dig-schema failed, trying again: ")));
}

} // namespace

TEST(Dig, APageFoundOnAClosedSiteIsNeitherReadNorKept)
{
    auto world = std::make_shared<FakeWorld>();
    const QUrl closed(QStringLiteral("https://mirror.spam.example/copy"));
    const QUrl open(QStringLiteral("https://dig.example/copy"));
    world->pages.insert(closed, {page(ReadLevel::full, QStringLiteral("CLOSED"), ItemKind::article), 1});
    world->pages.insert(open, {page(ReadLevel::full, QStringLiteral("OPEN"), ItemKind::article), 1});
    const QUrl old(QStringLiteral("https://old.example/dead"));
    const QList<BenchItem> items = {unreadable(QStringLiteral("i1"), old), unreadable(QStringLiteral("i2"), old)};
    // Both entries are found and carry a what, so the host is the only difference that can lead to
    // different results.
    const QByteArray json = R"({"results":[
        {"id":"i1","found":true,"url":"https://mirror.spam.example/copy","title":"Copie","what":"What the copy says"},
        {"id":"i2","found":true,"url":"https://dig.example/copy","title":"Copie","what":"What it says"}]})";
    world->answers = {[json](const AgentRequest &) { return test::answer(json, 0.1); }};

    Pipeline::Services services = test::fakeServices(world);
    // The gate lists spam.example, while the found link is on mirror.spam.example, so a listed
    // site also covers its subdomains.
    services.gate = AccessGate({QStringLiteral("spam.example")}, QStringLiteral("/home/me"));
    const auto [dug, cost] = test::await(Pipeline::dig(services, items));
    ASSERT_EQ(dug.size(), 2);
    EXPECT_EQ(world->fetched, QList<QUrl>({open}));
    // The whole item is compared. An unreadable page with a what would normally give its link and
    // summary to the item, as i5 shows above; a closed site must not even do that.
    EXPECT_EQ(dug[0], items[0]) << "the closed page is not cited, not even its summary";
    EXPECT_EQ(dug[1].url, open);
    EXPECT_EQ(dug[1].readLevel, ReadLevel::full);
}

// The gate also holds for links that came with the item. The closed page does exist in the world,
// so a fetch would succeed and show up in both the fetched list and the content.
TEST(ReadItems, AClosedSiteIsNeverFetched)
{
    auto world = std::make_shared<FakeWorld>();
    const QUrl closed(QStringLiteral("https://www.spam.example/post"));
    const QUrl open(QStringLiteral("https://open.example/post"));
    world->pages.insert(closed, {page(ReadLevel::full, QStringLiteral("CLOSED"), ItemKind::article), 1});
    world->pages.insert(open, {page(ReadLevel::full, QStringLiteral("OPEN"), ItemKind::article), 1});
    Pipeline::Services services = test::fakeServices(world);
    services.gate = AccessGate({QStringLiteral("spam.example")}, QStringLiteral("/home/me"));
    const QList<Pipeline::RawItem> items = {raw(QStringLiteral("Closed"), closed), raw(QStringLiteral("Open"), open)};
    const QList<BenchItem> read = test::await(Pipeline::readItems(services, items));
    // The closed item is not dropped from the result; it stays at its position with level none and
    // no content.
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(world->fetched, QList<QUrl>({open}));
    EXPECT_EQ(read[0].readLevel, ReadLevel::none);
    EXPECT_TRUE(read[0].content.isEmpty());
    EXPECT_EQ(read[1].content, QStringLiteral("OPEN"));
}
