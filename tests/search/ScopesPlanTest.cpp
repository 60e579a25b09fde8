/*
 * Checks what a search would cover before it starts: the folders closed to it, the projects,
 * topics and feeds it plans, its number of steps and the sentence on how far to go. Plans are made
 * from fresh in-memory preferences that each case changes. The folder cases work on real
 * directories in a temporary home, because links have to be resolved on disk.
 */
#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "reading/ClosedFolders.h"
#include "search/SearchPlan.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// The order of the members matters: the preferences are built from the store and the accent, so
// both must be declared before them.
struct Settings {
    base::MemoryKeyValueStore store;
    AccentState accent;
    Preferences prefs{store, accent};
};

Topic pendingTopic(const QString &title)
{
    Topic topic;
    topic.id = QUuid::createUuid();
    topic.title = title;
    topic.status = TopicStatus::pending;
    return topic;
}

} // namespace

TEST(ScopesClosedFolders, ComparesWholeComponentsAndResolvesLinks)
{
    test::TempHome home;
    const QString base = home.path();
    QDir().mkpath(base + "/work/app");
    QDir().mkpath(base + "/workshop/tool");
    QDir().mkpath(base + "/elsewhere");
    ASSERT_TRUE(QFile::link(base + "/work/app", base + "/elsewhere/link"));

    // The list mixes folders and sites. "~/" is expanded with the home given as second argument,
    // "example.com" isn't a folder and is left out, and a folder that doesn't exist is kept. Each
    // folder comes back with one closing slash.
    const ClosedFolders closed({QStringLiteral("~/work/"), QStringLiteral("example.com"), base + "/gone/"}, base);
    EXPECT_EQ(closed.folders(), QStringList({base + "/work/", base + "/gone/"}));

    struct Case {
        QString path;
        bool closed;
    } cases[] = {
        {base + "/work", true},           {base + "/work/app", true},   {base + "/work/app/../app/", true},
        {base + "/workshop/tool", false},                               // a shared prefix is not a shared folder
        {base + "/elsewhere/link", true},                               // a link into a closed folder
        {base + "/elsewhere", false},     {base + "/gone/later", true}, // a folder that does not exist yet
        {base + "/gonex", false},
    };
    // Paths are compared after links and ".." are resolved, and by whole components: "/gonex"
    // stays open although "/gone" is closed.
    for (const Case &c : cases)
        EXPECT_EQ(closed.closes(c.path), c.closed) << c.path.toStdString();
}

TEST(ScopesPlan, NothingToSearchUnlessSomethingWouldBeSearched)
{
    // The total is one closing step plus one for each project, one for the followed subjects and
    // one for the feeds. A total of 1 doesn't by itself mean there is nothing to search: captures
    // add no step, yet they are enough for a run.
    struct Case {
        const char *name;
        std::function<void(Preferences &)> set;
        QList<PrioritySite> sites;
        bool pending;
        bool nothing;
        int total;
    };
    const QUrl feed(QStringLiteral("https://news.example/feed"));
    const Case cases[] = {
        {"empty territory", [](Preferences &) {}, {}, false, true, 1},
        {"only trusted sites without a feed",
         [](Preferences &) {},
         {PrioritySite{"a.example", std::nullopt, true}},
         false,
         true,
         1},
        {"a trusted site with a feed",
         [](Preferences &) {},
         {PrioritySite{"news.example", feed, true}},
         false,
         false,
         2},
        {"only captures", [](Preferences &) {}, {}, true, false, 1},
        {"a tool", [](Preferences &p) { p.setAddedTools({"Docker"}); }, {}, false, false, 2},
        {"an interest", [](Preferences &p) { p.setInterests({"Rust"}); }, {}, false, false, 2},
        {"a described project",
         [](Preferences &p) {
             // A description is enough to make a project; no folder is needed.
             p.setProjectDescriptions({{"Blog", "my blog"}});
         },
         {},
         false,
         false,
         2},
        {"two projects, subjects and a feed",
         [](Preferences &p) {
             // Two projects, one step for the subjects, one for the feed and the closing one: 2 +
             // 1 + 1 + 1 = 5.
             p.setProjectDescriptions({{"Blog", "my blog"}, {"Atlas", "maps"}});
             p.setInterests({"Rust"});
         },
         {PrioritySite{"news.example", feed, true}},
         false,
         false,
         5},
    };
    for (const Case &c : cases) {
        // Built anew for each case, so no setting carries over from the one before.
        Settings s;
        c.set(s.prefs);
        QList<Topic> pending;
        if (c.pending)
            pending.append(pendingTopic("capture"));
        // The list with Firefox is passed in every case, the empty territory included, so it
        // doesn't count on its own as something to search.
        const SearchPlan plan = planSearch(s.prefs, c.sites, pending, {QStringLiteral("Firefox")}, "/home/x");
        EXPECT_EQ(plan.nothingToSearch(), c.nothing) << c.name;
        EXPECT_EQ(plan.stepTotal, c.total) << c.name;
    }
}

TEST(ScopesPlan, ProjectsTopicsAndRadius)
{
    test::TempHome home;
    QDir().mkpath(home.path() + "/closed/inside");
    QDir().mkpath(home.path() + "/open");
    Settings s;
    // The first folder lies under an excluded one and must disappear from the plan, which leaves
    // one project with a folder.
    s.prefs.setProjects({{"Inside", QUrl::fromLocalFile(home.path() + "/closed/inside")},
                         {"Open", QUrl::fromLocalFile(home.path() + "/open")}});
    s.prefs.setProjectDescriptions({{"Described", "a garden"}});
    // One more than the plan follows: "g" is the seventh and is cut.
    s.prefs.setInterests({"a", "b", "c", "d", "e", "f", "g"});
    // Only "b" has a weight of its own; the others show up with 3.
    s.prefs.setInterestWeights({{"b", 5}});
    // A folder and a site share this list. The folder closes the project above, and both are named
    // in the radius sentence.
    s.prefs.setExclusions({"~/closed", "spam.example"});
    s.prefs.setRadiusLevel(2); // zone 1

    const QList<PrioritySite> sites{{"news.example", QUrl("https://news.example/rss"), true},
                                    {"quiet.example", std::nullopt, true}};
    const SearchPlan plan = planSearch(s.prefs, sites, {}, {}, home.path());

    ASSERT_EQ(plan.projects.size(), 2);
    // The project known only by its description comes first and has no folder.
    EXPECT_EQ(plan.projects[0], (PlannedProject{"Described", std::nullopt}));
    EXPECT_EQ(plan.projects[1].name, QStringLiteral("Open"));
    EXPECT_EQ(plan.followed, QStringList({"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(plan.weighted, QStringList({"a (3)", "b (5)", "c (3)", "d (3)", "e (3)", "f (3)"}));
    // A trusted site without a feed is absent here but is still named among the trusted sites in
    // the radius sentence.
    EXPECT_EQ(plan.feedSites, QList<FeedSite>({{"news.example", QUrl("https://news.example/rss")}}));
    EXPECT_EQ(plan.stepTotal, 2 + 1 + 1 + 1);
    EXPECT_EQ(plan.radius,
              QStringLiteral("What they already use or name first; you may add a direct alternative or a neighbouring "
                             "tool or approach when it changes something for them. Never use these sites or folders "
                             "as a source: ~/closed, spam.example. The person trusts these sites: look there first "
                             "(search them with site:), then widen to the rest of the web: news.example, "
                             "quiet.example."));
}

TEST(ScopesPlan, RadiusSentencesByZone)
{
    // Takes the zone and not the level of the preferences, where level 2 gave zone 1. With both
    // lists empty, the sentences on excluded and trusted sites are left out altogether.
    EXPECT_EQ(radiusText(0, {}, {}),
              QStringLiteral("Stay strictly on what this person already uses or names (listed dependencies, tools, "
                             "the subject itself): no alternatives, no neighbouring tools."));
    EXPECT_EQ(radiusText(2, {}, {}),
              QStringLiteral("What they already use or name first; you may add one or two further topics (a new "
                             "approach, an emerging tool) when they could really serve them."));
    EXPECT_EQ(nothingToSearchMessage(),
              QStringLiteral("Rien à fouiller : ajoute un dossier de projet ou un sujet dans Ton territoire."));
}
