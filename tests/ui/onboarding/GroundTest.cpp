/*
 * Checks the ground step on two levels: GroundModel alone, which scans folders, derives
 * suggestions and a job and holds the person's choices, and then the GroundStep widget driven over
 * it by keys and clicks. Edits stay in the model until the launch writes them to the preferences,
 * so many tests look at both sides. The Ground fixture joins a temporary home, a test context, the
 * model and a fake feed look-up. Folder scans end later, so folders are added through its add(),
 * which waits for them.
 */
#include "design/Button.h"
#include "model/Preferences.h"
#include "reading/Manifest.h"
#include "support/InterfaceLanguage.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/common/territory/AppsGrid.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/common/topic/TrustLine.h"
#include "ui/onboarding/FeedAnswers.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/GroundStep.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::onboarding;

namespace {

// Three dependencies, the count the scan test expects for "atlas". With react and vite among them
// the model proposes the job "Développeur web".
const QByteArray kPackage = R"({"dependencies": {"react": "^18.3.0", "vite": "^5.0.0", "zod": "^3.0.0"}})";

// An application as discovery reports it, its file address built from its name: "Kate" gives
// /usr/share/applications/Kate.desktop. The categories matter for "Game", which the model leaves
// out by default.
Discovery::App installed(const QString &name, const QStringList &categories = {})
{
    return Discovery::App{name, QUrl::fromLocalFile("/usr/share/applications/" + name + ".desktop"), {}, categories};
}

// The model and what it reads from, in the order of construction: the preferences and the
// applications must exist before the model. The model's callback and the feed look-up both keep a
// pointer into this object, so it must stay where it was built. A GroundStep is declared after it
// in each test and so is destroyed first.
struct Ground {
    test::TempHome home;
    test::TestContext ctx;
    QList<Discovery::App> apps;
    GroundModel model{ctx.preferences, [this] { return apps; }};
    test::FeedAnswers feeds;

    // Waits, so that a test starts with no scan running.
    explicit Ground(QList<Discovery::App> installed = {}) : apps(std::move(installed)) { waitScans(); }

    // A scan that never ends is noted as a failure, but the test goes on, because EXPECT does not
    // return.
    void waitScans()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model.isScanning(); }, pelko::test::waitMs()));
    }
    // Lists the folders and waits until they are read. Two calls make two separate scans, so the
    // folders of the first are already listed, under their names, when those of the second arrive.
    void add(const QStringList &folders)
    {
        model.addFolders(folders);
        waitScans();
    }
};

} // namespace

// The scan reads each folder through the access gate: followed or not, the size cap, closed folders.
TEST(GroundScan, FoldersReadThroughTheGate)
{
    test::TempHome home;
    home.write("code/atlas/package.json", kPackage);
    // An existing folder without a manifest: listed, but not followed.
    QDir().mkpath(home.filePath("code/notes"));
    // The same manifest as "atlas", so only the gate can explain that this folder is not followed.
    home.write("code/secret/package.json", kPackage);
    // The padding alone is ten bytes over the limit, so the file is too large whatever surrounds
    // it. It is still valid JSON, which leaves its size as the reason for the refusal.
    home.write("code/huge/package.json",
               "{\"dependencies\": {\"react\": \"1\"}, \"pad\": \"" + QByteArray(Manifest::kMaxFileSize + 10, 'x') +
                   "\"}");
    home.write("code/plain/Cargo.toml", "[package]\nname = \"plain\"\n[dependencies]\nserde = \"1\"\ntokio = \"1\"\n");

    // Only "secret" is closed; the other folders may be read.
    const AccessGate gate(QStringList{home.filePath("code/secret")}, home.path());
    // "plain/" ends in a slash and must still be named "plain"; "gone" was never created.
    const QStringList folders{home.filePath("code/atlas"), home.filePath("code/notes"),  home.filePath("code/secret"),
                              home.filePath("code/huge"),  home.filePath("code/plain/"), home.filePath("code/gone")};
    const auto projects = GroundModel::scan(folders, gate);
    // One entry for each folder, in the order given, even for those that cannot be read. The loop
    // below pairs results and expectations by index, so a wrong count has to stop the test here.
    ASSERT_EQ(projects.size(), folders.size());
    struct Expect {
        const char *name;
        bool followed;
    };
    const Expect expected[] = {{"atlas", true}, {"notes", false}, {"secret", false},
                               {"huge", false}, {"plain", true},  {"gone", false}};
    for (int i = 0; i < projects.size(); ++i) {
        EXPECT_EQ(projects[i].name, QLatin1String(expected[i].name));
        EXPECT_EQ(GroundModel::isFollowed(projects[i]), expected[i].followed) << expected[i].name;
    }
    EXPECT_EQ(projects[0].dependencyCount, 3);
    // The manifest's count, as the next-search panel shows it: "name" and the two dependencies.
    EXPECT_EQ(projects[4].dependencyCount, 3);
    EXPECT_EQ(projects[2].dependencyCount, 0) << "a closed folder is never read";
}

// Names come from the last part of the path. When that is taken the parent folder is added, and
// then a number; a folder scanned again is recognised by its path and keeps its name and place.
TEST(GroundScan, SameNamesStayApartAndRescansReplace)
{
    Ground g;
    g.home.write("work/api/package.json", kPackage);
    g.home.write("perso/api/package.json", kPackage);
    g.home.write("old/perso/api/requirements.txt", "requests\n");
    // "work/api" comes first and takes "api", so "perso/api" becomes "api (perso)".
    g.add({g.home.filePath("work/api"), g.home.filePath("perso/api")});
    // Here both "api" and "api (perso)" are taken, which leads to "api (perso) 2".
    g.add({g.home.filePath("old/perso/api")});
    ASSERT_EQ(g.model.projects().size(), 3);
    EXPECT_EQ(g.model.projects()[0].name, "api");
    EXPECT_EQ(g.model.projects()[1].name, "api (perso)");
    EXPECT_EQ(g.model.projects()[2].name, "api (perso) 2");

    // The same folder again: listed once, with its new reading.
    g.home.write("work/api/package.json", R"({"dependencies": {"react": "1"}})");
    // The new manifest has one dependency instead of three, so a count of 1 shows that the entry
    // was replaced and not merely kept.
    g.add({g.home.filePath("work/api")});
    ASSERT_EQ(g.model.projects().size(), 3);
    EXPECT_EQ(g.model.projects()[0].dependencyCount, 1);
    EXPECT_EQ(g.model.followedCount(), 3);

    // All three reach the settings, each under its own name.
    g.model.launch();
    // The settings map names to folders, so two projects with one name would overwrite each other
    // and only one would be saved.
    const auto saved = g.ctx.preferences.projects();
    EXPECT_EQ(saved.size(), 3);
    EXPECT_EQ(saved.value("api (perso)"), QUrl::fromLocalFile(g.home.filePath("perso/api")));
}

TEST(GroundModel, InterestsLimitAndOwnEntries)
{
    Ground g;
    // Spaces around a topic are cut, and the second "Rust" and the empty text are dropped. "rust"
    // stays because the comparison is case-sensitive, so six of the eight remain, which is the
    // limit.
    for (const char *topic : {"Rust", "  Vélo  ", "Rust", "rust", "", "Jardin", "Photo", "Cuisine"})
        g.model.addDraft(QString::fromUtf8(topic));
    QStringList topics;
    for (const auto &i : g.model.interests())
        topics << i.topic;
    EXPECT_EQ(topics, QStringList({"Rust", "Vélo", "rust", "Jardin", "Photo", "Cuisine"}));
    EXPECT_FALSE(g.model.addDraft("Septième")) << "six at most";
    // Removing one topic makes room, so the draft refused just before is now accepted.
    g.model.removeTopic("Photo");
    EXPECT_TRUE(g.model.addDraft("Septième"));
    // No folders and no applications are listed, so there are no suggestions and each entry is the
    // person's own.
    for (const auto &i : g.model.interests())
        EXPECT_EQ(i.origin, GroundModel::ownOrigin());
}

// Follows the suggestions and the job through a series of changes. The order matters: a typed job
// survives a refresh only while no project is listed, and afterwards each refresh derives it
// again.
TEST(GroundModel, SuggestionsFollowProjectsAndApps)
{
    Ground g({installed("Figma"), installed("Claude"), installed("Steam", {"Game"})});
    // Apps alone: their suggestions and job.
    ASSERT_EQ(g.model.interests().size(), 2);
    EXPECT_EQ(g.model.interests()[0].topic, "Agents IA");
    EXPECT_EQ(g.model.job(), "Designer produit");
    EXPECT_EQ(g.model.effectiveApps().size(), 2) << "a game is left out by default";

    g.model.addDraft("Agents IA"); // equal to a suggestion: not added twice
    EXPECT_EQ(g.model.interests().size(), 2);
    g.model.addDraft("Rust");
    g.model.setJob("Chef de projet");
    // Only Claude is left: its suggestion stays, followed by the typed "Rust".
    g.model.toggleApp("Figma"); // set aside: its suggestion and job go
    EXPECT_EQ(g.model.effectiveApps().size(), 1);
    QStringList topics;
    for (const auto &i : g.model.interests())
        topics << i.topic;
    EXPECT_EQ(topics, QStringList({"Agents IA", "Rust"}));
    EXPECT_EQ(g.model.job(), "Chef de projet") << "without a project, a typed job stays";

    g.home.write("app/mobile/package.json", R"({"dependencies": {"expo": "1", "react-native": "1"}})");
    // The end of the scan refreshes the model, which replaces the job typed above.
    g.add({g.home.filePath("app/mobile")});
    EXPECT_EQ(g.model.job(), "Développeur mobile") << "a project listed: the job follows the projects";
    g.model.setJob("Chef de projet");
    EXPECT_EQ(g.model.job(), "Chef de projet") << "typed, it stays until the next refresh";
    // Takes Figma back, which is a refresh too, so the typed job is lost.
    g.model.toggleApp("Figma");
    EXPECT_NE(g.model.job(), "Chef de projet") << "a change of applications replaces the typed job";
    g.model.toggleApp("Figma");
    EXPECT_EQ(g.model.job(), "Développeur mobile");
    // The project's suggestions come before those of the applications.
    EXPECT_EQ(g.model.interests().first().topic, "Expo");
    EXPECT_EQ(g.model.interests().last().topic, "Rust") << "own entries stay last";

    // Steam was left out by default, so toggling it puts it in the kept set and not in the
    // excluded one. Figma is still set aside, so Claude and Steam make two.
    g.model.toggleApp("Steam"); // taken back
    EXPECT_TRUE(g.model.kept().contains("Steam"));
    EXPECT_EQ(g.model.effectiveApps().size(), 2);
}

// The launch writes the settings in the order the rest of the application reads them.
TEST(GroundModel, LaunchWritesTheSettingsInOrder)
{
    // One ordinary application and one that is left out by default, so that the two toggles below
    // fill the excluded set and the kept set.
    Ground g({installed("Figma"), installed("Steam", {"Game"})});
    g.home.write("p/atlas/package.json", kPackage);
    QDir().mkpath(g.home.filePath("p/notes"));
    g.add({g.home.filePath("p/atlas"), g.home.filePath("p/notes")});
    g.model.addDraft("Rust");
    g.model.toggleApp("Figma");
    g.model.toggleApp("Steam");
    g.model.addTool("htop");
    g.model.setSites({PrioritySite{"example.com/blog", std::nullopt, false}});
    g.model.setJob("Développeur web ");

    // Connected after the edits and just before the launch. The lambdas run directly when a signal
    // is emitted, so the list holds the real order of the writes.
    QStringList order;
    Preferences &p = g.ctx.preferences;
    QObject::connect(&p, &Preferences::projectsChanged, [&] { order << "projects"; });
    QObject::connect(&p, &Preferences::jobChanged, [&] { order << "job"; });
    QObject::connect(&p, &Preferences::interestsChanged, [&] { order << "interests"; });
    QObject::connect(&p, &Preferences::excludedAppsChanged, [&] { order << "excludedApps"; });
    QObject::connect(&p, &Preferences::keptAppsChanged, [&] { order << "keptApps"; });
    QObject::connect(&p, &Preferences::addedToolsChanged, [&] { order << "addedTools"; });
    QObject::connect(&p, &Preferences::prioritySitesChanged, [&] { order << "prioritySites"; });
    g.model.launch();
    // The whole list is compared, so a signal sent twice or missing fails the test as well as a
    // wrong order.
    EXPECT_EQ(order,
              QStringList({"projects", "job", "interests", "excludedApps", "keptApps", "addedTools", "prioritySites"}));
    EXPECT_EQ(p.projects(), (QMap<QString, QUrl>{{"atlas", QUrl::fromLocalFile(g.home.filePath("p/atlas"))}}))
        << "a folder without a manifest is not saved";
    EXPECT_EQ(p.job(), "Développeur web ") << "as typed";
    EXPECT_TRUE(p.interests().contains("Rust"));
    EXPECT_EQ(p.excludedApps(), QSet<QString>{"Figma"});
    EXPECT_EQ(p.keptApps(), QSet<QString>{"Steam"});
    EXPECT_EQ(p.addedTools(), QStringList{"htop"});
    ASSERT_EQ(p.prioritySites().size(), 1);
    EXPECT_EQ(p.prioritySites()[0].address, "example.com/blog");
}

// Coming back after a launch: the saved folders are read again, the saved sites come back.
TEST(GroundModel, PrepareRereadsSavedFolders)
{
    Ground g;
    g.home.write("p/atlas/package.json", kPackage);
    // Written straight into the preferences, as an earlier launch would have left them.
    g.ctx.preferences.setProjects({{"atlas", QUrl::fromLocalFile(g.home.filePath("p/atlas"))}});
    g.ctx.preferences.setJob("Mon métier");
    PrioritySite site;
    site.address = "example.org";
    g.ctx.preferences.setPrioritySites({site});
    g.model.prepare();
    // Checked before waiting: the saved job shows first. Once the folder has been read again the
    // job follows the project, and "Mon métier" gives way to "Développeur web".
    EXPECT_EQ(g.model.job(), "Mon métier");
    g.waitScans();
    ASSERT_EQ(g.model.projects().size(), 1);
    EXPECT_EQ(g.model.sites().size(), 1);
    EXPECT_EQ(g.model.job(), "Développeur web");
}

// The step as a person drives it: Return in the field, the counter, the launch button.
TEST(GroundStep, FieldCounterAndLaunch)
{
    Ground g;
    int launched = 0;
    // The last argument is called at each launch. Here it only counts, so the settings checked at
    // the end were written by the step and its model.
    GroundStep step(g.ctx.context.design, g.model, g.ctx.agent, g.feeds.lookup(), {}, [&] { ++launched; });
    step.resize(880, 760);
    step.show();
    EXPECT_EQ(step.counterText(), "Ajoute au moins un sujet ou un projet");
    EXPECT_FALSE(step.launchButton()->isEnabled());
    QTest::keyClicks(step.interestField(), "  Rust ");
    QTest::keyClick(step.interestField(), Qt::Key_Return);
    EXPECT_TRUE(step.interestField()->text().isEmpty());
    // The same interest again: the model refuses it, but the field is emptied all the same and the
    // list keeps one entry.
    QTest::keyClicks(step.interestField(), "Rust");
    QTest::keyClick(step.interestField(), Qt::Key_Return);
    EXPECT_TRUE(step.interestField()->text().isEmpty()) << "emptied in every case";
    ASSERT_EQ(g.model.interests().size(), 1);
    EXPECT_EQ(step.counterText(), "1 sur 6 · au-delà, la fouille se dilue");
    ASSERT_TRUE(step.launchButton()->isEnabled());
    step.launchButton()->click();
    EXPECT_EQ(launched, 1);
    // The spaces typed around the word do not reach the settings.
    EXPECT_EQ(g.ctx.preferences.interests(), QStringList{"Rust"});
}

// An interest the person typed says where it comes from in the interface's language, never in
// French, while the model keeps its own mark for it.
TEST(GroundStep, TheOwnInterestsOriginIsSaidInTheInterfacesLanguage)
{
    // Loaded before the step is built, so that its texts are made in German from the start.
    test::InterfaceLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    Ground g;
    GroundStep step(g.ctx.context.design, g.model, g.ctx.agent, g.feeds.lookup(), {}, [] {});
    step.resize(880, 760);
    step.show();
    QTest::keyClicks(step.interestField(), "Rust");
    QTest::keyClick(step.interestField(), Qt::Key_Return);
    ASSERT_EQ(g.model.interests().size(), 1);
    // The mark in the model does not depend on the language; only the label translates it.
    EXPECT_EQ(g.model.interests().first().origin, GroundModel::ownOrigin());
    // Collects the labels anew at each call, so that those created while waiting are seen too.
    const auto said = [&] {
        QStringList texts;
        for (const ToneLabel *label : step.findChildren<ToneLabel *>())
            texts << label->text();
        return texts;
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return said().contains(QStringLiteral("· dein Wunsch")); }, pelko::test::waitMs()))
        << said().join(u'|').toStdString();
    // Looked for only after the German text has appeared; before that, the absence of the French
    // one would prove nothing.
    EXPECT_FALSE(said().join(u'|').contains(QStringLiteral("ton envie"))) << said().join(u'|').toStdString();
}

// Return launches the first search from the step, unless the field it was pressed in added what
// was typed there (an interest, a site).
TEST(GroundStep, ReturnLaunchesTheFirstSearchUnlessAFieldTookIt)
{
    Ground g;
    int launched = 0;
    GroundStep step(g.ctx.context.design, g.model, g.ctx.agent, g.feeds.lookup(), {}, [&] { ++launched; });
    step.resize(880, 760);
    step.show();
    EXPECT_EQ(step.firstFocus(), step.jobField());
    // Nothing to search yet: Return does nothing.
    QTest::keyClick(step.interestField(), Qt::Key_Return);
    // With no interest, project or site there is nothing to launch, even though the key reached
    // the step.
    EXPECT_EQ(launched, 0);
    QTest::keyClicks(step.interestField(), "Rust");
    QTest::keyClick(step.interestField(), Qt::Key_Return);
    EXPECT_EQ(launched, 0) << "the Return that added the interest launches nothing";
    ASSERT_EQ(g.model.interests().size(), 1);
    QTest::keyClick(step.interestField(), Qt::Key_Return); // the field is empty now
    EXPECT_EQ(launched, 1);
    // The job field adds nothing to a list, so Return always passes through it to the launch.
    QTest::keyClick(step.jobField(), Qt::Key_Enter);
    EXPECT_EQ(launched, 2);
    // The keypad modifier must not keep the key from being recognised.
    QTest::keyClick(step.interestField(), Qt::Key_Return, Qt::KeypadModifier);
    EXPECT_EQ(launched, 3);
}

// The applications card is the territory's grid over the step's own values: a click on an
// application sets it aside in the step (the settings are written only at the launch), a second
// click takes it back.
TEST(GroundStep, TheAppsGridEditsTheStepsOwnChoice)
{
    Ground g({installed("Firefox"), installed("Kate")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.model.apps().size() == 2; }, pelko::test::waitMs()));
    GroundStep step(g.ctx.context.design, g.model, g.ctx.agent, g.feeds.lookup(), {}, [] {});
    step.resize(880, 760);
    step.show();
    auto *grid = step.findChild<ui::common::AppsGrid *>();
    ASSERT_NE(grid, nullptr);
    // The tile is found by its name, so the test does not depend on the order of the grid.
    std::optional<int> kate;
    const auto tiles = grid->tiles();
    for (int index = 0; index < tiles.size(); ++index)
        if (tiles[index].name == QStringLiteral("Kate"))
            kate = index;
    ASSERT_TRUE(kate.has_value());
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->tileRect(*kate).center());
    EXPECT_TRUE(g.model.excluded().contains(QStringLiteral("Kate")));
    EXPECT_TRUE(g.ctx.preferences.excludedApps().isEmpty()) << "nothing written before the launch";
    // Looked up again, because the step may have rebuilt its grid after the change; the index
    // found above still applies.
    grid = step.findChild<ui::common::AppsGrid *>();
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->tileRect(*kate).center());
    EXPECT_FALSE(g.model.excluded().contains(QStringLiteral("Kate")));
}

// The trusted sites are the territory's sites row over the step's own list: a typed address is
// read in its normal form and its feed looked up through the look-up the step was given; the
// answer lands in the step's list, and only the launch writes the settings.
TEST(GroundStep, TheSitesRowEditsTheStepsOwnList)
{
    Ground g;
    // The capital in the path matters: the normal form lowers the host but keeps the path as
    // typed.
    g.feeds.feeds.insert("example.com/Blog", QUrl("https://example.com/Blog/feed.xml"));
    int launched = 0;
    GroundStep step(g.ctx.context.design, g.model, g.ctx.agent, g.feeds.lookup(), {}, [&] { ++launched; });
    step.resize(880, 760);
    step.show();
    EXPECT_TRUE(step.trustLine()->text().contains("Claude")) << step.trustLine()->text().toStdString();
    EXPECT_FALSE(step.launchButton()->isEnabled());

    ui::common::TrustedSitesRow *row = step.sitesRow();
    EXPECT_TRUE(step.siteField()->isVisible()) << "the field shows before any site is listed";
    for (const char *typed : {"  https://www.Example.com/Blog/ ", "lwn.net", "example.com/Blog", "pas un site"}) {
        // Refused text stays in the field, so it is cleared before the next address is typed.
        step.siteField()->clear();
        QTest::keyClicks(step.siteField(), QString::fromUtf8(typed));
        QTest::keyClick(step.siteField(), Qt::Key_Return);
    }
    EXPECT_TRUE(row->isInvalid()) << "text that names no site stays, in amber";
    EXPECT_EQ(step.siteField()->text(), "pas un site");
    EXPECT_EQ(g.feeds.asked, QStringList({"example.com/Blog", "lwn.net"}))
        << "a site already listed is not asked again";
    // No timer holds the look-up, so its answers are already in the list and no wait is needed.
    ASSERT_EQ(g.model.sites().size(), 2);
    EXPECT_EQ(g.model.sites()[0], (PrioritySite{"example.com/Blog", QUrl("https://example.com/Blog/feed.xml"), true}));
    // The table does not know this address, and a site without a feed is listed all the same.
    EXPECT_EQ(g.model.sites()[1], (PrioritySite{"lwn.net", std::nullopt, true}));
    EXPECT_EQ(row->chips().size(), 2);
    EXPECT_TRUE(g.ctx.preferences.prioritySites().isEmpty()) << "nothing written before the launch";
    EXPECT_TRUE(step.launchButton()->isEnabled()) << "a trusted site is enough to launch";

    // The chip's cross takes the site out of the step's list.
    row->chips()[1]->removeButton()->click();
    // The list and the chips are awaited separately, since the row may redraw after the model has
    // changed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.model.sites().size() == 1; }, pelko::test::waitMs()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->chips().size() == 1; }, pelko::test::waitMs()));

    step.launchButton()->click();
    EXPECT_EQ(launched, 1);
    // Only "example.com/Blog" is left by now, so the removed site must not reach the settings.
    EXPECT_EQ(g.ctx.preferences.prioritySites(), g.model.sites());
}
