/*
 * Drives the next-search panel and its parts through plain calls, key presses and mouse clicks,
 * then compares what they show with literal French texts. PendingSource and NextSearchState are
 * tested as static functions of their arguments. The widget tests build a TestContext first, fill
 * its preferences or topics, and hand it, or parts of it, to the widget. From there data runs both
 * ways: a click must reach the stored preference or topic, and a preference changed from outside
 * must show in the widget. The last test saves screenshots and checks only how many came back.
 */
#include "base/KeyValueStore.h"
#include "design/SourceBadge.h"
#include "design/TextAction.h"
#include "model/Preferences.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/schedule/ScheduleFields.h"
#include "ui/common/territory/AppsGrid.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/common/topic/TrustLine.h"
#include "ui/nextsearch/NextSearchPanel.h"
#include "ui/nextsearch/NextSearchState.h"
#include "ui/nextsearch/PendingRow.h"
#include "ui/nextsearch/PendingSource.h"
#include "ui/nextsearch/ScheduleEditor.h"
#include "ui/nextsearch/ScopeChip.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui;
using namespace pelko::ui::nextsearch;
using Kind = design::SourceBadge::Kind;

namespace {

// The sources are emptied so that the badge, host and note can come only from capturedURL. The
// bytes are read as UTF-8.
Topic link(const char *url)
{
    Topic topic = test::topic(QStringLiteral("lien"), 0, TopicStatus::pending);
    topic.sources.clear();
    topic.capturedURL = QUrl(QString::fromUtf8(url));
    return topic;
}

// With neither sources nor a captured URL, only the title is left to describe the topic. The reset
// leaves the optional empty, which is not the same as holding an empty QUrl.
Topic idea()
{
    Topic topic = test::topic(QStringLiteral("une idée"), 0, TopicStatus::pending);
    topic.sources.clear();
    topic.capturedURL.reset();
    return topic;
}

// The URL and the third field stay empty: the name and the categories are what these tests vary.
// Without categories the application counts by default.
Discovery::App desktopApp(const char *name, QStringList categories = {})
{
    return Discovery::App{QString::fromUtf8(name), QUrl(), QString(), std::move(categories)};
}

} // namespace

TEST(PendingSource, BadgesNotesAndCaptions)
{
    // One row per kind of origin. Each row feeds the same topic to badge(), host() and note(), so
    // the three answers are checked together for one URL.
    const struct {
        Topic topic;
        Kind kind;
        const char *label;
        const char *noteTitle; // "" for no note
        // Compared only when a note exists; in rows with an empty noteTitle this value is not
        // looked at.
        bool warns;
        const char *host;
    } cases[] = {
        {idea(), Kind::idea, "", "", false, ""},
        {link("https://www.youtube.com/watch?v=1"), Kind::video, "▶", "Vidéo", false, "youtube.com"},
        {link("https://m.youtube.com/watch?v=1"), Kind::video, "▶", "Vidéo", false, "m.youtube.com"},
        {link("https://youtu.be/abc"), Kind::video, "▶", "Vidéo", false, "youtu.be"},
        {link("https://www.instagram.com/p/1"), Kind::photo, "IG", "Instagram", true, "instagram.com"},
        {link("https://github.com/a/b/raw/doc.pdf"), Kind::code, "G", "", false, "github.com"},
        {link("https://example.org/papers/Plan.PDF"), Kind::pdf, "PDF", "", false, "example.org"},
        {link("https://www.tiktok.com/@a/video/1"), Kind::web, "T", "TikTok", true, "tiktok.com"},
        {link("https://lwn.net/Articles/1"), Kind::web, "L", "", false, "lwn.net"},
        {link("https://docs.www.example.org/x"), Kind::web, "D", "", false, "docs.example.org"},
        // A shared file: a file's badge (no site, no letter).
        {link("file:///home/ana/Rapport.final.odt"), Kind::file, "", "", false, ""},
        {link("file:///home/ana/Plan.pdf"), Kind::pdf, "PDF", "", false, ""},
    };
    for (const auto &c : cases) {
        const auto badge = PendingSource::badge(c.topic);
        // Names the row in failure messages. An idea has no URL, and dereferencing the empty
        // optional would be undefined, hence the test first.
        const std::string name = c.topic.capturedURL ? c.topic.capturedURL->toString().toStdString() : "idea";
        EXPECT_EQ(badge.kind, c.kind) << name;
        EXPECT_EQ(badge.label, QString::fromUtf8(c.label)) << name;
        EXPECT_EQ(PendingSource::host(c.topic), QString::fromUtf8(c.host)) << name;
        const auto note = PendingSource::note(c.topic);
        // Reads the first character of the title: "" starts with the terminating zero, so no note
        // is expected. A mismatch leaves the whole test, so later rows and the captions do not
        // run.
        ASSERT_EQ(note.has_value(), *c.noteTitle != 0) << name;
        if (note) {
            EXPECT_EQ(note->title, QString::fromUtf8(c.noteTitle)) << name;
            EXPECT_EQ(note->warns, c.warns) << name;
        }
    }
    // This URL also ends in .pdf; the extension would have given the three characters of "PDF"
    // instead of the single "G".
    EXPECT_EQ(PendingSource::badge(link("https://github.com/a/b/raw/doc.pdf")).label.size(), 1)
        << "the host test comes before the extension";

    // Captions: the fixed clock is Wednesday 28 October 2026, 10:15 in Paris.
    const QDateTime now = test::utc("2026-10-28T09:15:00Z");
    // 17:00 UTC is 18:00 in Paris, only 16 h 15 min before now. "hier" therefore has to come from
    // the calendar day, not from 24 elapsed hours.
    Topic yesterday = idea();
    yesterday.foundAt = test::utc("2026-10-27T17:00:00Z");
    EXPECT_EQ(PendingSource::caption(yesterday, now), QStringLiteral("Idée · ajouté hier"));
    Topic today = link("https://www.lwn.net/Articles/1");
    // Stored in UTC and shown in Paris time: 08:05 becomes 9:05, without a leading zero on the
    // hour.
    today.foundAt = test::utc("2026-10-28T08:05:00Z");
    EXPECT_EQ(PendingSource::caption(today, now), QStringLiteral("lwn.net · ajouté à 9:05"));
    Topic older = link("https://lwn.net/Articles/1");
    older.foundAt = test::utc("2026-10-12T08:05:00Z");
    // Only the start is compared, up to the day number and the space after it; the rest of the
    // date is left open.
    EXPECT_TRUE(PendingSource::caption(older, now).startsWith(QStringLiteral("lwn.net · ajouté le 12 ")))
        << PendingSource::caption(older, now).toStdString();
}

TEST(NextSearchState, RadiusZoneAndAppsCount)
{
    // The levels sit on both sides of each change of text: 0 and 1, then 3 and 4. Level 0 is also
    // read in a second language, where the expected text starts with a capital.
    const struct {
        int level;
        const char *language;
        const char *detail;
    } radius[] = {
        {0, "fr", "chez toi"},         {1, "fr", "autour"},           {3, "fr", "autour"},
        {4, "fr", "terres inconnues"}, {9, "fr", "terres inconnues"}, {0, "de", "Chez toi"},
    };
    for (const auto &c : radius)
        EXPECT_EQ(NextSearchState::radiusDetail(c.level, QString::fromUtf8(c.language)), QString::fromUtf8(c.detail))
            << c.level << c.language;

    // Two counted applications, a game left out by default, and two added tools.
    const QList<Discovery::App> apps = {desktopApp("Firefox"), desktopApp("Kate"),
                                        desktopApp("Solitaire", {QStringLiteral("Game")})};
    const QStringList tools = {QStringLiteral("ripgrep"), QStringLiteral("jq")};
    // Firefox and Kate plus the two tools make 4. The second argument lists the names set aside,
    // the third the names kept although their category leaves them out.
    EXPECT_EQ(NextSearchState::appsCount(apps, {}, {}, tools), 4);
    EXPECT_EQ(NextSearchState::appsCount(apps, {QStringLiteral("Kate")}, {}, tools), 3);
    EXPECT_EQ(NextSearchState::appsCount(apps, {}, {QStringLiteral("Solitaire")}, tools), 5);
    // With Solitaire in both lists, setting aside wins over keeping: Firefox and Kate remain, and
    // no tools are passed, so 2.
    EXPECT_EQ(NextSearchState::appsCount(apps, {QStringLiteral("Solitaire")}, {QStringLiteral("Solitaire")}, {}), 2);
    EXPECT_EQ(NextSearchState::appsCount({}, {}, {}, tools), 2) << "no application found: the tools alone";

    // A click sets a counted application aside, takes one set aside back, takes a game back.
    auto [excluded, kept] = NextSearchState::toggleApp(apps[1], {}, {});
    EXPECT_TRUE(excluded.contains(QStringLiteral("Kate")));
    // Both lists are fed back in and replaced by the result, so each click continues from the
    // state the previous one left.
    std::tie(excluded, kept) = NextSearchState::toggleApp(apps[1], excluded, kept);
    EXPECT_FALSE(excluded.contains(QStringLiteral("Kate")));
    // The game is in neither list but is left out by its category, so the click has to add it to
    // the kept names rather than to the excluded ones.
    std::tie(excluded, kept) = NextSearchState::toggleApp(apps[2], excluded, kept);
    EXPECT_TRUE(kept.contains(QStringLiteral("Solitaire")));
    // Firefox, Kate and the game just taken back, with no tools: 3.
    EXPECT_EQ(NextSearchState::appsCount(apps, excluded, kept, {}), 3);
}

TEST(NextSearchPanel, ScopeChipsInTheirOrderWithCountsRadiusAndTrustLine)
{
    test::TestContext ctx;
    const QString folder = ctx.folder.filePath(QStringLiteral("atelier"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile manifest(folder + QStringLiteral("/package.json"));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    // Three dependencies and one development dependency: the "4 dépendances" expected on the chip
    // counts both groups.
    manifest.write(R"({"dependencies": {"a": "1", "b": "1", "c": "1"}, "devDependencies": {"d": "1"}})");
    // Closing flushes QFile's buffer, so the complete manifest is on disk before the panel below
    // is built and reads the folder.
    manifest.close();
    // A project folder without a manifest: its chip must still appear, with an empty detail.
    const QString bare = ctx.folder.filePath(QStringLiteral("brouillon"));
    ASSERT_TRUE(QDir().mkpath(bare));
    ctx.preferences.setProjects({{QStringLiteral("atelier"), QUrl::fromLocalFile(folder)},
                                 {QStringLiteral("brouillon"), QUrl::fromLocalFile(bare)}});
    ctx.preferences.setInterests({QStringLiteral("Rust")});
    ctx.preferences.setRadiusLevel(3);
    ctx.preferences.setAddedTools({QStringLiteral("ripgrep")});
    ctx.preferences.setAgent(AgentChoice::codex);

    // Declared before the panel because the loader holds a reference to it: locals are destroyed
    // in reverse order, so the counter outlives the panel.
    int reads = 0;
    NextSearchPanel panel(ctx, [&reads] {
        ++reads;
        return QList<Discovery::App>{desktopApp("Firefox"), desktopApp("Kate"),
                                     desktopApp("Solitaire", {QStringLiteral("Game")})};
    });
    // The applications may arrive after the constructor returns; the wait runs the event loop
    // until they have.
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return panel.appsLoaded(); }, pelko::test::waitMs()));
    // Joins label and detail with a bar, so one list comparison checks the order, the names and
    // the details. "Rust|" means a chip without detail.
    const auto details = [&panel] {
        QStringList shown;
        for (ScopeChip *chip : panel.scopeChips())
            shown << chip->label() + QLatin1Char('|') + chip->detail();
        return shown;
    };
    // Projects come first, then interests, applications and radius. The 3 is Firefox, Kate and the
    // added ripgrep; Solitaire is left out as a game. Level 3 reads "autour".
    const QStringList expected{QStringLiteral("atelier|4 dépendances"), QStringLiteral("brouillon|"),
                               QStringLiteral("Rust|"), QStringLiteral("Tes apps|3"), QStringLiteral("Rayon|autour")};
    (void)QTest::qWaitFor([&] { return details() == expected; }, 10000);
    // The wait above drops its result; if it ran out, this comparison fails and prints both lists.
    EXPECT_EQ(details(), expected);
    EXPECT_TRUE(panel.trustLine()->text().startsWith(QStringLiteral("J’envoie à ChatGPT seulement ça")))
        << panel.trustLine()->text().toStdString();
    // No event loop runs between these setters and the checks, so the trust line and the radius
    // chip must already be right when they are read.
    ctx.preferences.setAgent(AgentChoice::claude);
    ctx.preferences.setRadiusLevel(0);
    EXPECT_TRUE(panel.trustLine()->text().startsWith(QStringLiteral("J’envoie à Claude")));
    EXPECT_EQ(panel.scopeChips().last()->detail(), QStringLiteral("chez toi"));
    EXPECT_NE(panel.findChild<common::TrustedSitesRow *>(), nullptr) << "the trusted sites are edited in the panel";
    // For assistive tools a chip that only tells what is read is a text; the applications' chip,
    // which opens their editor, a button.
    for (ScopeChip *chip : panel.scopeChips()) {
        SCOPED_TRACE(chip->label().toStdString());
        const bool clickable = chip == panel.appsChip();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->role(),
                  clickable ? QAccessible::Button : QAccessible::StaticText);
        // Focus has to agree with the role: the chip announced as a button can take focus, the
        // text chips cannot.
        EXPECT_EQ(chip->focusPolicy() != Qt::NoFocus, clickable);
    }

    // The applications editor: read again at each opening; a click sets one aside at once.
    panel.show();
    QTest::mouseClick(panel.appsChip(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return panel.appsEditor() && panel.appsEditor()->isVisible(); },
                                pelko::test::waitMs()));
    // One read when the panel was built, one for this opening.
    EXPECT_EQ(panel.appReads(), 2);
    auto *grid = panel.appsEditor()->findChild<common::AppsGrid *>();
    ASSERT_NE(grid, nullptr);
    // The tile is looked up by name, so the test does not depend on the order of the grid.
    std::optional<int> kate;
    const auto tiles = grid->tiles();
    for (int index = 0; index < tiles.size(); ++index)
        if (tiles[index].name == QStringLiteral("Kate"))
            kate = index;
    ASSERT_TRUE(kate.has_value());
    // Computed once and used for both clicks, so the tile must keep its place when it is set
    // aside.
    const QPoint onKate = grid->tileRect(*kate).center();
    QTest::mouseClick(grid, Qt::LeftButton, {}, onKate);
    EXPECT_TRUE(ctx.preferences.excludedApps().contains(QStringLiteral("Kate")));
    // Firefox and ripgrep are left. The chip changes while the editor is still open, with nothing
    // to confirm.
    EXPECT_EQ(panel.appsChip()->detail(), QStringLiteral("2"));
    QTest::mouseClick(grid, Qt::LeftButton, {}, onKate);
    EXPECT_EQ(panel.appsChip()->detail(), QStringLiteral("3"));
    panel.appsEditor()->close();
    // Waiting until appsEditor() is null ensures that the check after openApps() is met by a new
    // editor and not by the one just closed.
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return !panel.appsEditor(); }, pelko::test::waitMs()));
    panel.openApps();
    ASSERT_TRUE(QTest::qWaitFor([&panel] { return panel.appsEditor() != nullptr; }, pelko::test::waitMs()));
    EXPECT_EQ(panel.appReads(), 3) << "opening the editor again reads the applications again";
    // appReads() is the panel's own tally, reads counts real calls of the loader. Both at 3
    // (construction, click, openApps) rule out a read the panel does not report.
    EXPECT_EQ(reads, 3);
}

TEST(ScheduleEditor, DaysAndTimeAreStoredAtOnce)
{
    test::TestContext ctx;
    // Weekdays count from Sunday as 1, so this is Monday at 8:00.
    ctx.preferences.setSchedule(Schedule{{2}, 8, 0});
    ScheduleEditor editor(ctx.context.design, ctx.preferences);
    const QList<common::DayChip *> chips = editor.days()->chips();
    ASSERT_EQ(chips.size(), 7);
    EXPECT_EQ(chips.front()->weekday(), 2) << "Monday first";
    EXPECT_EQ(chips.back()->weekday(), 1) << "Sunday last";
    QSignalSpy stored(&ctx.preferences, &Preferences::scheduleChanged);
    // Monday is the only stored day, so a click that would unselect it must leave the schedule as
    // it was: the set of days never becomes empty here.
    QTest::mouseClick(chips[0], Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{2})) << "the last day stays";
    // Chips start on Monday, which is 2, so index 4 is 2 + 4 = 6, Friday. Index 6 would give 8 and
    // wraps round to 1, Sunday.
    QTest::mouseClick(chips[4], Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{2, 6}));
    EXPECT_TRUE(chips[4]->isSelected());
    QTest::mouseClick(chips[4], Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{2}));
    QTest::mouseClick(chips[6], Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{1, 2})) << "Sunday is 1";

    // Setting the field from code must store hour and minute just as typing would, and leave the
    // chosen days alone.
    editor.timeField()->setTime(QTime(17, 45));
    EXPECT_EQ(ctx.preferences.schedule().hour, 17);
    EXPECT_EQ(ctx.preferences.schedule().minute, 45);
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{1, 2}));
    // Only the hour is edited, so the field must show 6 with the 45 minutes stored before.
    ctx.preferences.editSchedule([](Schedule &schedule) { schedule.hour = 6; });
    EXPECT_EQ(editor.timeField()->time(), QTime(6, 45)) << "a change made elsewhere shows";
}

TEST(PendingRow, ProjectMenuBadgeAndNote)
{
    test::TestContext ctx;
    ctx.preferences.setProjects({{QStringLiteral("atelier"), QUrl::fromLocalFile(ctx.folder.path())}});
    Topic item = link("https://www.instagram.com/p/1");
    // This name is not among the stored projects, where only "atelier" exists.
    item.project = QStringLiteral("ancien projet");
    ctx.addTopics({item});
    PendingRow row(ctx, item);
    EXPECT_EQ(row.projectButton()->text(), QStringLiteral("ancien projet")) << "a gone project still shows";
    EXPECT_EQ(row.badge()->kind(), Kind::photo);
    EXPECT_TRUE(row.noteText().contains(QStringLiteral("ne se lit pas sans compte")));
    EXPECT_TRUE(row.caption().startsWith(QStringLiteral("instagram.com · ajouté ")));

    QMenu *menu = row.projectMenu();
    // These action pointers are used again after row.update(), so an update must not destroy the
    // menu's actions.
    const QList<QAction *> actions = menu->actions();
    // Guards the two indexes below; further entries may follow them.
    ASSERT_GE(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Sans projet"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("atelier"));
    // Created after the topic was added, so it counts only the writes made through the row.
    QSignalSpy writes(&ctx.topics, &TopicList::topicsUpdated);
    actions[1]->trigger();
    EXPECT_EQ(ctx.topics.topic(item.id)->project, QStringLiteral("atelier"));
    EXPECT_EQ(writes.count(), 1);
    // The test passes the stored topic back to the row itself, then checks that the button follows
    // what update() was given.
    row.update(*ctx.topics.topic(item.id));
    EXPECT_EQ(row.projectButton()->text(), QStringLiteral("atelier"));
    actions[0]->trigger();
    // "Sans projet" must leave the optional empty; an empty string would still count as a project
    // here.
    EXPECT_FALSE(ctx.topics.topic(item.id)->project.has_value());

    // Only spaces in the why clear the note, in one write.
    ctx.topics.setNote(item.id, QStringLiteral("pour voir"));
    // The row needs the new note before editing starts, since the field is filled from what the
    // row knows.
    row.update(*ctx.topics.topic(item.id));
    // Drops the signals of the menu choices and of setNote(), so that the count below covers the
    // edit alone.
    writes.clear();
    row.startEditingWhy();
    EXPECT_EQ(row.whyField()->text(), QStringLiteral("pour voir"));
    row.whyField()->setText(QStringLiteral("   "));
    QTest::keyClick(row.whyField(), Qt::Key_Return);
    EXPECT_EQ(writes.count(), 1);
    EXPECT_FALSE(ctx.topics.topic(item.id)->note.has_value());
    // No row.update() comes between the key press and this check: the row has to return to its
    // empty text by itself.
    EXPECT_EQ(row.whyButton()->text(), QStringLiteral("+ Ajouter un pourquoi"));
}

TEST(NextSearchPanel, ScreenshotsOfTheScopeAndTheBadges)
{
    test::TestContext ctx;
    // Monday and Thursday at 8:05, a minute below ten, so the time field is pictured with a
    // two-digit minute.
    ctx.preferences.setSchedule(Schedule{{2, 5}, 8, 5});
    ctx.preferences.setProjectDescriptions({{QStringLiteral("pelko"), QStringLiteral("veille techno")}});
    ctx.preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Qt"), QStringLiteral("Sécurité")});
    // One site with a feed address and one without, so the panel is pictured with both.
    ctx.preferences.setPrioritySites(
        {PrioritySite{QStringLiteral("lwn.net"), QUrl(QStringLiteral("https://lwn.net/headlines/rss")), true},
         PrioritySite{QStringLiteral("blog.rust-lang.org"), std::nullopt, true}});
    QList<Topic> items;
    const char *urls[] = {"https://www.youtube.com/watch?v=1", "https://www.instagram.com/p/1",
                          "https://github.com/qt/qtbase", "https://example.org/plan.pdf"};
    int minute = 10;
    for (const char *url : urls) {
        Topic topic = link(url);
        topic.title = PendingSource::host(topic);
        // The minute goes down by one at each turn: the links are found at 08:10, 08:09, 08:08 and
        // 08:07 UTC, and no two share a time.
        topic.foundAt = test::utc("2026-10-27T08:00:00Z").addSecs(qint64(60) * minute--);
        items << topic;
    }
    items[0].project = QStringLiteral("pelko");
    items[0].note = QStringLiteral("La partie sur les coroutines");
    Topic thought = idea();
    // A week before the links, so the captions in the picture cover more than one age.
    thought.foundAt = test::utc("2026-10-20T08:00:00Z");
    items << thought;
    ctx.addTopics(items);
    // The holder belongs to the stage and the panel to the holder, so Qt's parent ownership
    // deletes them with the stage. The margins keep the panel off the edge of the picture.
    const auto build = [&ctx](QWidget *stage) {
        auto *holder = new QWidget(stage);
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(new NextSearchPanel(
            ctx,
            [] {
                return QList<Discovery::App>{desktopApp("Firefox"), desktopApp("Kate"), desktopApp("Inkscape")};
            },
            holder));
        return holder;
    };
    // The 40 added to each dimension is the holder's margin of 20 on both sides, which leaves the
    // panel its own width and height. Two saved screens are expected from the call.
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("next-search"), QStringLiteral("panel-badges"),
                                QSize(NextSearchPanel::panelWidth + 40, NextSearchPanel::panelHeight + 40), build)
                  .size(),
              2);
    // Margins of 16 on each side leave 268 by 128 for the editor, which shows the schedule stored
    // at the top of the test.
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("next-search"), QStringLiteral("schedule-editor"), QSize(300, 160),
                                [&ctx](QWidget *stage) {
                                    auto *holder = new QWidget(stage);
                                    auto *layout = new QVBoxLayout(holder);
                                    layout->setContentsMargins(16, 16, 16, 16);
                                    layout->addWidget(new ScheduleEditor(ctx.context.design, ctx.preferences, holder));
                                    return holder;
                                })
                  .size(),
              2);
}
