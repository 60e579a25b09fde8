/*
 * Follows a priority site from typed text to a stored record with its feed. Submitting normalises
 * the address, appends an unchecked record to the preferences and asks for a look-up; the answer
 * later completes the record with that address. The fake look-up notes what was asked and holds
 * each answer until the test gives it, so answers can come in any order. The tests read the result
 * back from the preferences and use the lookupEnded signal to know when an answer has been
 * handled.
 */
#include "ui/territory/SiteList.h"
#include "model/Preferences.h"
#include "support/TestContext.h"
#include "ui/territory/FakeFeedLookup.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;
using Submitted = SiteList::Submitted;

namespace {

// The order of the members matters: the list uses the preferences and the fake, and the spy
// watches the list, so each must be built after what it uses and destroyed before it.
struct Sites {
    test::TestContext ctx;
    test::FakeFeedLookup fake;
    // The lambda holds a pointer to this object, so a Sites must stay where it was built and
    // cannot be copied or moved.
    SiteList list{SiteList::of(ctx.preferences), [this](QString a) { return fake.lookup(std::move(a)); }};
    QSignalSpy ended{&list, &SiteList::lookupEnded};

    const QList<PrioritySite> &sites() const { return ctx.preferences.prioritySites(); }
    QStringList addresses() const
    {
        QStringList out;
        for (const auto &s : sites())
            out << s.address;
        return out;
    }
    // The count is the total since the object was built, not the number of new ends: after
    // waitEnded(1), three more look-ups need waitEnded(4).
    void waitEnded(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended.size() >= count; }, 5000));
    }
};

// A record as it stands before any answer: no feed and not checked.
PrioritySite pending(const QString &address)
{
    return {address, std::nullopt, false};
}

} // namespace

// Typed addresses: normal form, duplicates, unreadable and blank text.
TEST(SiteList, Adding)
{
    struct Case {
        const char *name;
        QList<PrioritySite> before;
        QString typed;
        Submitted result;
        QStringList after;
    } cases[] = {
        {"capitals, www, slashes, spaces", {}, "  WWW.Example.COM/Blog//  ", Submitted::added, {"example.com/Blog"}},
        {"path keeps its case", {}, "https://news.site.org/Tech/Rust/", Submitted::added, {"news.site.org/Tech/Rust"}},
        {"www. inside the host stays", {}, "blog.www.example.com", Submitted::added, {"blog.www.example.com"}},
        {"only one www. goes", {}, "www.www.example.com", Submitted::added, {"www.example.com"}},
        {"already listed", {pending("example.com")}, "https://example.com/", Submitted::duplicate, {"example.com"}},
        {"appended at the end", {pending("a.org")}, "b.org", Submitted::added, {"a.org", "b.org"}},
        {"one word", {}, "lobsters", Submitted::invalid, {}},
        {"blank", {}, "  \t ", Submitted::blank, {}},
        {"empty", {}, "", Submitted::blank, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sites s;
        // Written to the preferences after the list was built, and submit still sees it. Records
        // set this way start no look-up, so the duplicate row can expect that nothing was asked.
        s.ctx.preferences.setPrioritySites(c.before);
        EXPECT_EQ(s.list.submit(c.typed), c.result);
        EXPECT_EQ(s.addresses(), c.after);
        if (c.result == Submitted::added) {
            EXPECT_FALSE(s.sites().last().checked);
            // Exactly one look-up, asked with the normalised address and not the typed text,
            // because the answer is matched to the record by that address.
            EXPECT_EQ(s.fake.asked, QStringList{s.sites().last().address});
        } else {
            EXPECT_TRUE(s.fake.asked.isEmpty());
        }
    }
}

// Two look-ups answered in the other order, a third removed while it waits, a fourth failing on
// the network: each answer finds its own site by address.
TEST(SiteList, LookupsFindTheirSiteAgain)
{
    Sites s;
    ASSERT_EQ(s.list.submit("first.org"), Submitted::added);
    ASSERT_EQ(s.list.submit("second.org/blog"), Submitted::added);
    ASSERT_EQ(s.list.submit("third.org"), Submitted::added);
    ASSERT_EQ(s.list.submit("fourth.org"), Submitted::added);
    EXPECT_EQ(s.list.pendingLookups(), 4);

    s.fake.answer("second.org/blog", test::FakeFeedLookup::found("https://second.org/blog/feed.xml"));
    s.waitEnded(1);
    EXPECT_EQ(s.sites().at(1), (PrioritySite{"second.org/blog", QUrl("https://second.org/blog/feed.xml"), true}));
    EXPECT_FALSE(s.sites().at(0).checked);

    // Its look-up is still open, and the answer given below must not bring the record back.
    s.list.remove("third.org");
    s.fake.answer("first.org", test::FakeFeedLookup::none());
    s.fake.answer("third.org", test::FakeFeedLookup::found("https://third.org/rss"));
    // A failure differs from finding no feed: first.org becomes checked with no feed, while
    // fourth.org stays unchecked.
    s.fake.answer("fourth.org", test::FakeFeedLookup::failed());
    s.waitEnded(4);
    EXPECT_EQ(s.list.pendingLookups(), 0);
    EXPECT_EQ(s.sites(),
              (QList<PrioritySite>{
                  {"first.org", std::nullopt, true},
                  {"second.org/blog", QUrl("https://second.org/blog/feed.xml"), true},
                  {"fourth.org", std::nullopt, false}, // no answer: the next search asks again
              }));
}

// Removing takes every record of that address and keeps the others in order.
TEST(SiteList, Removing)
{
    Sites s;
    s.ctx.preferences.setPrioritySites(
        {pending("a.org"), {"b.org", QUrl("https://b.org/feed"), true}, pending("c.org")});
    s.list.remove("b.org");
    EXPECT_EQ(s.addresses(), (QStringList{"a.org", "c.org"}));
    // An address that is not listed is accepted and changes nothing.
    s.list.remove("nothing.org");
    EXPECT_EQ(s.addresses(), (QStringList{"a.org", "c.org"}));
}

// A site added and removed, then added again before the first answer: the first answer is the
// answer for that address, and it lands on the new record.
TEST(SiteList, ReAddedWhileWaiting)
{
    Sites s;
    s.list.submit("again.org");
    s.list.remove("again.org");
    s.list.submit("again.org");
    s.fake.answer("again.org", test::FakeFeedLookup::found("https://again.org/feed"));
    // Two ends are awaited after a single answer, since again.org was submitted twice. The record
    // must hold the feed once both are over.
    s.waitEnded(2);
    EXPECT_EQ(s.sites(), (QList<PrioritySite>{{"again.org", QUrl("https://again.org/feed"), true}}));
}
