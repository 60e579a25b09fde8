#include "ui/common/territory/SiteList.h"
#include "model/Preferences.h"
#include "reading/AccessGate.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/common/FakeFeedLookup.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;
using Submitted = SiteList::Submitted;

namespace {

struct Sites {
    test::TestContext ctx;
    test::FakeFeedLookup fake;
    SiteList list{SiteList::of(ctx.preferences),
                  [this](QString a, bool own) { return fake.lookup(std::move(a), own); }};
    QSignalSpy ended{&list, &SiteList::lookupEnded};

    const QList<PrioritySite> &sites() const { return ctx.preferences.prioritySites(); }
    QStringList addresses() const
    {
        QStringList out;
        for (const auto &s : sites())
            out << s.address;
        return out;
    }
    void waitEnded(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended.size() >= count; }, pelko::test::waitMs()));
    }
};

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
        s.ctx.preferences.setPrioritySites(c.before);
        EXPECT_EQ(s.list.submit(c.typed), c.result);
        EXPECT_EQ(s.addresses(), c.after);
        if (c.result == Submitted::added) {
            EXPECT_FALSE(s.sites().last().checked);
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

    s.list.remove("third.org");
    s.fake.answer("first.org", test::FakeFeedLookup::none());
    s.fake.answer("third.org", test::FakeFeedLookup::found("https://third.org/rss"));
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
    s.waitEnded(2);
    EXPECT_EQ(s.sites(), (QList<PrioritySite>{{"again.org", QUrl("https://again.org/feed"), true}}));
}

// A site the person puts on their own network is looked up again under that rule: its feed is
// searched with the exception, the record keeps the mark, and an answer to the look-up made
// before the change is dropped.
TEST(SiteList, ASiteOnTheOwnNetworkIsLookedUpAgain)
{
    Sites s;
    ASSERT_EQ(s.list.submit("nas.lan/blog"), Submitted::added);
    s.fake.answer("nas.lan/blog", test::FakeFeedLookup::none());
    s.waitEnded(1);
    ASSERT_EQ(s.sites(), (QList<PrioritySite>{{"nas.lan/blog", std::nullopt, true}}));
    EXPECT_TRUE(s.fake.askedOnOwnNetwork.isEmpty());

    // On the own network, the look-up finds the feed.
    s.fake.answer("nas.lan/blog", test::FakeFeedLookup::found("https://nas.lan/blog/feed"));
    QList<QList<PrioritySite>> seen;
    QObject::connect(&s.list, &SiteList::changed, [&] { seen << s.sites(); });
    s.list.setOwnNetwork("nas.lan/blog", true);
    s.waitEnded(2);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), (QList<PrioritySite>{{"nas.lan/blog", std::nullopt, false, true}})) << "pending again";
    EXPECT_EQ(s.fake.askedOnOwnNetwork, QStringList{"nas.lan/blog"});
    EXPECT_EQ(s.sites(), (QList<PrioritySite>{{"nas.lan/blog", QUrl("https://nas.lan/blog/feed"), true, true}}));
    // The settings' gate now lets that host, and only it, resolve on the own network.
    EXPECT_TRUE(AccessGate::of(s.ctx.preferences).onOwnNetwork(QUrl("https://nas.lan/other")));
    EXPECT_FALSE(AccessGate::of(s.ctx.preferences).onOwnNetwork(QUrl("https://router.lan/")));

    // Setting what is already set changes nothing and asks nothing.
    s.list.setOwnNetwork("nas.lan/blog", true);
    EXPECT_EQ(s.fake.asked.size(), 2);
}

TEST(SiteList, AnAnswerFromBeforeTheChangeIsDropped)
{
    test::TestContext ctx;
    // Answers in the order the test gives them, per call.
    QList<std::shared_ptr<test::LookupGate>> gates;
    QList<Feeds::Lookup> answers;
    SiteList list{SiteList::of(ctx.preferences), [&](const QString &, bool) -> QCoro::Task<Feeds::Lookup> {
                      auto gate = std::make_shared<test::LookupGate>();
                      gates.append(gate);
                      const qsizetype index = answers.size();
                      answers.append(Feeds::Lookup{});
                      return [](std::shared_ptr<test::LookupGate> g, QList<Feeds::Lookup> *all,
                                qsizetype at) -> QCoro::Task<Feeds::Lookup> {
                          auto opened = qCoro(g.get(), &test::LookupGate::opened);
                          co_await opened;
                          co_return all->at(at);
                      }(gate, &answers, index);
                  }};
    QSignalSpy ended(&list, &SiteList::lookupEnded);
    ASSERT_EQ(list.submit("nas.lan"), Submitted::added);
    list.setOwnNetwork("nas.lan", true);
    ASSERT_EQ(gates.size(), 2);
    // The second (on the own network) finds the feed; the first (refused) answers last.
    answers[1] = test::FakeFeedLookup::found("https://nas.lan/feed");
    emit gates[1]->opened();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() >= 1; }, pelko::test::waitMs()));
    answers[0] = test::FakeFeedLookup::none();
    emit gates[0]->opened();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.size() >= 2; }, pelko::test::waitMs()));
    EXPECT_EQ(ctx.preferences.prioritySites(),
              (QList<PrioritySite>{{"nas.lan", QUrl("https://nas.lan/feed"), true, true}}));
}
