#include "ui/main/ContentArea.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/Banner.h"
#include "design/EmptyState.h"
#include "design/TextAction.h"
#include "design/Tween.h"
#include "design/Veil.h"
#include "design/WidgetPicture.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/Await.h"
#include "support/Frames.h"
#include "support/Pictures.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/SectionScreen.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentBanner.h"
#include "ui/main/ScreenRegistry.h"
#include "ui/main/SearchResults.h"
#include "ui/main/SectionHeader.h"
#include "ui/main/SectionSwitch.h"
#include "ui/program/InspectorScreen.h"
#include "ui/program/ShelfScreen.h"
#include "ui/report/AccuracyCard.h"
#include "ui/report/RegularityCard.h"
#include "ui/report/ReportScreen.h"
#include "ui/report/ReportView.h"
#include "ui/territory/ReflexFixtures.h"
#include "ui/territory/ReflexesCard.h"
#include "ui/territory/ReflexesModel.h"
#include "ui/territory/TerritoryScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QListView>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

using namespace pelko;
using namespace pelko::ui::main;
using app::AppSection;

namespace {

// ---- Banner priority -------------------------------------------------------------------------

struct BannerCase {
    const char *name;
    std::function<void(BannerChoice::Inputs &)> set;
    std::optional<QString> title; // none: no banner
    std::optional<QString> link;
    std::optional<QString> action;
};

BannerChoice::Inputs calm()
{
    BannerChoice::Inputs in;
    in.topicFile = QStringLiteral("/home/p/.local/share/pelko/topics.json");
    in.isReady = [](EngineAgent) { return false; };
    in.schedule = Schedule::searchDefault();    // Mondays 8:00
    in.now = test::utc("2026-10-28T09:15:00Z"); // a Wednesday
    in.lastSearch = test::utc("2026-10-26T07:00:00Z");
    return in;
}

class BannerPriority : public ::testing::TestWithParam<BannerCase> {};

TEST_P(BannerPriority, TheFirstCaseThatHoldsWins)
{
    const BannerCase &c = GetParam();
    BannerChoice::Inputs in = calm();
    c.set(in);
    const std::optional<BannerChoice> banner = BannerChoice::choose(in);
    ASSERT_EQ(banner.has_value(), c.title.has_value()) << c.name;
    if (!banner)
        return;
    EXPECT_EQ(banner->title, *c.title) << c.name;
    EXPECT_EQ(banner->link ? std::optional<QString>(banner->link->label) : std::nullopt, c.link) << c.name;
    EXPECT_EQ(banner->action ? std::optional<QString>(banner->action->label) : std::nullopt, c.action) << c.name;
}

const SearchPhase kRunning = SearchPhase::running(QStringLiteral("pelko"), 0, 3, QDateTime());

INSTANTIATE_TEST_SUITE_P(
    Table, BannerPriority,
    ::testing::Values(
        BannerCase{"nothing to say", [](auto &) {}, std::nullopt, std::nullopt, std::nullopt},
        BannerCase{"a failed save wins over everything",
                   [](auto &in) {
                       in.saveError = "Disque plein";
                       in.setAsidePath = "/x/topics.json.broken-1";
                       in.demo = true;
                       in.phase = SearchPhase::failed("réseau");
                   },
                   "Je n’arrive pas à enregistrer tes sujets.", "Ouvrir le dossier", "Réessayer"},
        BannerCase{"a file kept aside comes next",
                   [](auto &in) {
                       in.setAsidePath = "/x/topics.json.broken-1";
                       in.demo = true;
                   },
                   "Ton fichier de sujets était illisible.", "Fermer", "Ouvrir le dossier"},
        BannerCase{"a version another program wrote, kept aside",
                   [](auto &in) {
                       in.setAsidePath = "/x/topics.json.changed-1";
                       in.setAsideReason = TopicFileSync::SetAside::changedElsewhere;
                       in.phase = SearchPhase::failed("réseau");
                   },
                   "Ton fichier de sujets a été changé par un autre programme.", "Fermer", "Ouvrir le dossier"},
        BannerCase{"a topic file removed elsewhere, written again",
                   [](auto &in) {
                       in.setAsidePath = "/x/topics.json";
                       in.setAsideReason = TopicFileSync::SetAside::writtenBack;
                   },
                   "Ton fichier de sujets avait disparu.", "Fermer", "Ouvrir le dossier"},
        BannerCase{"another version merged in, a topic changed on both sides",
                   [](auto &in) {
                       in.setAsidePath = "/x/topics.json";
                       in.setAsideReason = TopicFileSync::SetAside::changedOnBothSides;
                       in.conflictTitles = {"Rust 1.90"};
                   },
                   "J’ai fusionné ta liste avec une autre version.", "Fermer", std::nullopt},
        BannerCase{"a whole version a cut save left, kept aside",
                   [](auto &in) {
                       in.setAsidePath = "/x/topics.json.changed-2";
                       in.setAsideReason = TopicFileSync::SetAside::leftByACutSave;
                   },
                   "Un enregistrement interrompu a laissé une autre version de tes sujets.", "Fermer",
                   "Ouvrir le dossier"},
        BannerCase{"the file put back from what a cut save left",
                   [](auto &in) {
                       in.setAsidePath = "/x/topics.json";
                       in.setAsideReason = TopicFileSync::SetAside::putBack;
                   },
                   "Ton fichier de sujets avait disparu.", "Fermer", "Ouvrir le dossier"},
        BannerCase{"a file holding fields this build cannot keep, kept whole",
                   [](auto &in) {
                       in.setAsidePath = "/x/topics.json.changed-3";
                       in.setAsideReason = TopicFileSync::SetAside::fieldsNotHeld;
                       in.fileBeingWritten = true;
                   },
                   "Ton fichier de sujets contient des champs que je ne sais pas garder.", "Fermer",
                   "Ouvrir le dossier"},
        BannerCase{"the file another program still writes, over sample data",
                   [](auto &in) {
                       in.fileBeingWritten = true;
                       in.demo = true;
                       in.phase = SearchPhase::failed("réseau");
                   },
                   "Un autre programme écrit encore ton fichier de sujets.", std::nullopt, std::nullopt},
        BannerCase{"sample data while a search runs",
                   [](auto &in) {
                       in.demo = true;
                       in.phase = kRunning;
                   },
                   "Données d’exemple", std::nullopt, "Revenir à mes sujets"},
        BannerCase{"the judging preview",
                   [](auto &in) {
                       in.demo = true;
                       in.preview = true;
                   },
                   "Aperçu du jugement v2", std::nullopt, "Revenir à mes sujets"},
        BannerCase{"a failed search", [](auto &in) { in.phase = SearchPhase::failed("Le réseau ne répond pas."); },
                   "Je n’ai pas pu fouiller.", "Fermer", "Réessayer"},
        BannerCase{"codex signed out, claude ready",
                   [](auto &in) {
                       in.phase = SearchPhase::agentNotReady(EngineAgent::Codex);
                       in.isReady = [](EngineAgent a) { return a == EngineAgent(EngineAgent::Claude); };
                   },
                   "Codex n’est plus connecté.", "Fouiller avec Claude Code cette fois", "Me reconnecter"},
        BannerCase{"both signed out", [](auto &in) { in.phase = SearchPhase::agentNotReady(EngineAgent::Claude); },
                   "Claude Code n’est plus connecté.", std::nullopt, "Me reconnecter"},
        BannerCase{"a missed Monday",
                   [](auto &in) {
                       in.lastSearch = test::utc("2026-10-19T08:00:00Z");
                       in.now = test::utc("2026-10-27T09:00:00Z");
                   },
                   "La fouille de lundi 8:00 n’a pas eu lieu.", std::nullopt, "Fouiller maintenant"},
        BannerCase{"no missed search while one runs",
                   [](auto &in) {
                       in.lastSearch = test::utc("2026-10-19T08:00:00Z");
                       in.phase = kRunning;
                   },
                   std::nullopt, std::nullopt, std::nullopt},
        BannerCase{"no missed search before the first one", [](auto &in) { in.lastSearch.reset(); }, std::nullopt,
                   std::nullopt, std::nullopt},
        BannerCase{"not yet missed the Sunday before",
                   [](auto &in) {
                       in.lastSearch = test::utc("2026-10-19T08:00:00Z");
                       in.now = test::utc("2026-10-25T12:00:00Z");
                   },
                   std::nullopt, std::nullopt, std::nullopt}),
    [](const auto &tested) { return std::to_string(tested.index); });

TEST(BannerText, SaysWhatHappenedAndWhereTheKeptFileIs)
{
    BannerChoice::Inputs in = calm();
    in.saveError = QStringLiteral("Permission refusée");
    auto banner = BannerChoice::choose(in);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->message.contains(QStringLiteral("Permission refusée")));
    EXPECT_TRUE(banner->message.contains(in.topicFile));
    EXPECT_EQ(banner->folder, QStringLiteral("/home/p/.local/share/pelko"));
    in.saveError.clear();
    in.setAsidePath = QStringLiteral("/home/p/.local/share/pelko/topics.json.broken-20261028T091500Z");
    banner = BannerChoice::choose(in);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->message.contains(in.setAsidePath));
    in.setAsideReason = TopicFileSync::SetAside::changedElsewhere;
    banner = BannerChoice::choose(in);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->message.contains(in.setAsidePath));
    // Found while nothing of Pelko's waited: never said as if changes had been waiting.
    in.setAsideReason = TopicFileSync::SetAside::changedWhileIdle;
    banner = BannerChoice::choose(in);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->message.contains(in.setAsidePath));
    EXPECT_FALSE(banner->message.contains(QStringLiteral("J’avais des changements")));
    EXPECT_EQ(banner->folder, QStringLiteral("/home/p/.local/share/pelko"));
    // A merge names the topics whose later change it kept.
    in.setAsidePath = in.topicFile;
    in.setAsideReason = TopicFileSync::SetAside::changedOnBothSides;
    in.conflictTitles = {QStringLiteral("Rust 1.90"), QStringLiteral("Qt 6.8")};
    banner = BannerChoice::choose(in);
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->message.contains(QStringLiteral("«\u00a0Rust 1.90\u00a0»")));
    EXPECT_TRUE(banner->message.contains(QStringLiteral("«\u00a0Qt 6.8\u00a0»")));
}

// ---- Section switch ---------------------------------------------------------------------------

struct SwitchCase {
    const char *name;
    SwitchInputs in;
    SwitchScreen screen;
    std::optional<QString> link;
};

class SectionSwitchChooser : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SectionSwitchChooser, PicksTheScreen)
{
    const SwitchCase &c = GetParam();
    const SwitchChoice choice = SwitchChoice::choose(c.in);
    EXPECT_EQ(choice.screen, c.screen) << c.name;
    const std::optional<QString> link = choice.empty ? choice.empty->link : std::nullopt;
    EXPECT_EQ(link, c.link) << c.name;
}

SwitchInputs in(AppSection section, qsizetype inbox, qsizetype program, bool running, qint64 done, qint64 budget,
                qsizetype reserve = 0, qsizetype library = 0)
{
    SwitchInputs s;
    s.section = section;
    s.inbox = inbox;
    s.program = program;
    s.running = running;
    s.doneMinutes = done;
    s.budgetMinutes = budget;
    s.reserve = reserve;
    s.library = library;
    s.nextSearchLabel = QStringLiteral("lundi 8:00");
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SectionSwitchChooser,
    ::testing::Values(
        SwitchCase{"inbox empty while searching", in(AppSection::inbox, 0, 3, true, 0, 300),
                   SwitchScreen::inboxSearching, std::nullopt},
        SwitchCase{"inbox sorted, program waiting", in(AppSection::inbox, 0, 1, false, 0, 300),
                   SwitchScreen::inboxSorted, "Voir le programme"},
        SwitchCase{"inbox sorted, nothing planned", in(AppSection::inbox, 0, 0, false, 0, 300),
                   SwitchScreen::inboxSorted, "Fouiller maintenant"},
        SwitchCase{"inbox list", in(AppSection::inbox, 2, 0, true, 0, 300), SwitchScreen::inboxList, std::nullopt},
        SwitchCase{"completing the week", in(AppSection::program, 0, 0, true, 60, 300), SwitchScreen::weekCompleting,
                   std::nullopt},
        SwitchCase{"week used up while searching", in(AppSection::program, 0, 0, true, 300, 300),
                   SwitchScreen::programEmpty, std::nullopt},
        SwitchCase{"program finished, reserve kept", in(AppSection::program, 0, 0, false, 60, 300, 2),
                   SwitchScreen::programFinished, "Voir la réserve"},
        SwitchCase{"program finished, empty reserve", in(AppSection::program, 0, 0, false, 60, 300),
                   SwitchScreen::programFinished, std::nullopt},
        SwitchCase{"nothing done yet", in(AppSection::program, 0, 0, false, 0, 300), SwitchScreen::programEmpty,
                   std::nullopt},
        SwitchCase{"a zero budget never completes", in(AppSection::program, 0, 0, true, 0, 0),
                   SwitchScreen::programEmpty, std::nullopt},
        SwitchCase{"program empty, inbox waiting", in(AppSection::program, 2, 0, true, 0, 300),
                   SwitchScreen::programEmpty, "Aller trier"},
        SwitchCase{"program list", in(AppSection::program, 0, 1, false, 0, 300), SwitchScreen::programList,
                   std::nullopt},
        SwitchCase{"reserve empty", in(AppSection::reserve, 0, 0, false, 0, 300), SwitchScreen::reserveEmpty,
                   std::nullopt},
        SwitchCase{"reserve list", in(AppSection::reserve, 0, 0, false, 0, 300, 1), SwitchScreen::reserveList,
                   std::nullopt},
        SwitchCase{"library empty", in(AppSection::library, 0, 0, false, 0, 300), SwitchScreen::libraryEmpty,
                   std::nullopt},
        SwitchCase{"library list", in(AppSection::library, 0, 0, false, 0, 300, 0, 1), SwitchScreen::libraryList,
                   std::nullopt},
        SwitchCase{"territory", in(AppSection::territory, 0, 0, false, 0, 300), SwitchScreen::territory, std::nullopt},
        SwitchCase{"report", in(AppSection::report, 0, 0, false, 0, 300), SwitchScreen::report, std::nullopt}),
    [](const auto &tested) { return std::to_string(tested.index); });

// Under the unreadable-file banner the empty inbox says the list started over, not that
// everything was sorted; once a topic comes in, the usual states are back.
TEST(SectionSwitchTexts, AnUnreadableTopicFileGivesAnInboxThatStartedOver)
{
    test::TestContext ctx;
    const QString path = ctx.folder.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ ceci n’est pas une liste");
    file.close();
    test::TopicListOnFile brokenPair(path, ctx.clock);
    auto &[broken, brokenFile] = brokenPair;
    brokenPair.whole(); // kept aside once it has settled
    ASSERT_FALSE(brokenFile.setAsidePath().isEmpty());
    TopicSearchIndex brokenIndex(broken);
    const app::AppContext context{broken,       brokenFile, brokenIndex, ctx.preferences, ctx.engine,
                                  ctx.briefs,   ctx.agent,  ctx.group,   ctx.appearance,  ctx.context.design,
                                  ctx.pictures, ctx.clock,  ctx.ticker,  ctx.ui,          ctx.commands};
    ContentArea area(context, AppSection::inbox);
    ASSERT_NE(area.banner(), nullptr);
    ASSERT_NE(area.emptyState(), nullptr);
    EXPECT_EQ(area.emptyState()->content().title, QStringLiteral("Ta liste repart de zéro."));
    EXPECT_EQ(area.emptyState()->content().link, QStringLiteral("Fouiller maintenant"));

    SwitchInputs later = in(AppSection::inbox, 0, 1, false, 0, 300);
    later.startedOver = false; // a topic came in since
    ASSERT_TRUE(SwitchChoice::choose(later).empty);
    EXPECT_EQ(SwitchChoice::choose(later).empty->title, QStringLiteral("Pile vide."));
}

TEST(SectionSwitchTexts, TheFinishedProgramSaysWhatIsLeftAndShowsTheWeek)
{
    const SwitchChoice choice = SwitchChoice::choose(in(AppSection::program, 0, 0, false, 60, 300));
    ASSERT_TRUE(choice.empty);
    EXPECT_EQ(choice.empty->title, QStringLiteral("Programme fini, il te reste 4 h."));
    ASSERT_TRUE(choice.empty->progress);
    EXPECT_DOUBLE_EQ(choice.empty->progress->fraction, 0.2);
    EXPECT_EQ(choice.empty->progress->caption, QStringLiteral("1 h faites sur 5 h cette semaine"));
    EXPECT_EQ(choice.empty->primary, QStringLiteral("Fouiller maintenant"));
    const SwitchChoice sorted = SwitchChoice::choose(in(AppSection::inbox, 0, 0, false, 0, 300));
    EXPECT_EQ(sorted.empty->message, QStringLiteral("Tout est trié. Prochaine fouille lundi 8:00."));
}

// ---- Headers ----------------------------------------------------------------------------------

class Headers : public ::testing::Test {
protected:
    test::TestContext ctx;
};

TEST_F(Headers, SayWhatEachSectionHolds)
{
    // No topics, no search yet.
    HeaderContent h = HeaderContent::forSection(AppSection::inbox, ctx);
    EXPECT_EQ(h.kicker, QStringLiteral("Première fouille à venir"));
    EXPECT_EQ(h.title, QStringLiteral("À trier"));
    EXPECT_EQ(h.subtitle, QStringLiteral("Tous les sujets de la fouille sont triés"));

    Topic a = test::topic("A", 6);
    a.minutes = 20;
    Topic b = test::topic("B", 6);
    b.minutes = 30;
    ctx.addTopics({a, b});
    ctx.engine.setLastSearch(test::utc("2026-11-03T08:00:00Z"));
    h = HeaderContent::forSection(AppSection::inbox, ctx);
    EXPECT_EQ(h.kicker, QStringLiteral("Fouille du mardi 3 novembre"));
    EXPECT_EQ(h.title, QStringLiteral("2 sujets à trier"));
    EXPECT_EQ(h.subtitle, QStringLiteral("Environ 2 min de tri · 50 min de lecture"));
    ctx.engine.setPhase(SearchPhase::running(QStringLiteral("pelko"), 0, 3, QDateTime()));
    EXPECT_EQ(HeaderContent::forSection(AppSection::inbox, ctx).kicker,
              QStringLiteral("Fouille en cours · ") + ctx.engine.progressLabel());

    h = HeaderContent::forSection(AppSection::program, ctx);
    EXPECT_EQ(h.kicker, QStringLiteral("Cette semaine"));
    EXPECT_EQ(h.title, QStringLiteral("Programme"));
    EXPECT_TRUE(h.subtitle.isEmpty());
    Topic big = test::topic("Gros chantier", 8, TopicStatus::program);
    big.minutes = 240;
    ctx.addTopics({big});
    ctx.preferences.setWeeklyMinutes(180);
    h = HeaderContent::forSection(AppSection::program, ctx);
    EXPECT_EQ(h.title, QStringLiteral("1 sujets au programme · 4 h"));
    EXPECT_EQ(h.subtitle, QStringLiteral("Rempli à 100 % de tes 3 h"));

    h = HeaderContent::forSection(AppSection::reserve, ctx);
    EXPECT_EQ(h.title, QStringLiteral("Réserve"));
    EXPECT_TRUE(h.subtitle.isEmpty());
    ctx.addTopics({test::topic("Plus tard", 5, TopicStatus::reserve)});
    EXPECT_EQ(HeaderContent::forSection(AppSection::reserve, ctx).subtitle, QStringLiteral("1 sujets"));
    EXPECT_EQ(HeaderContent::forSection(AppSection::library, ctx).kicker, QStringLiteral("Tout ce que tu as fait"));
    EXPECT_TRUE(HeaderContent::forSection(AppSection::territory, ctx)
                    .subtitle.startsWith(QStringLiteral("Tes changements comptent dès la prochaine fouille · ")));
    h = HeaderContent::forSection(AppSection::report, ctx);
    EXPECT_EQ(h.title, QStringLiteral("Bilan"));
    EXPECT_TRUE(h.subtitle.isEmpty());
    EXPECT_FALSE(h.back.has_value());
}

TEST_F(Headers, TheReportGetsItsLinksOnceFiveTopicsAreDone)
{
    QList<Topic> done;
    for (int i = 0; i < 5; ++i) {
        Topic t = test::topic(QStringLiteral("Fait %1").arg(i), 7, TopicStatus::done);
        t.doneAt = test::utc("2026-10-27T10:00:00Z");
        t.triagedAt = test::utc("2026-10-26T10:00:00Z");
        done << t;
    }
    ctx.addTopics(done);
    HeaderContent h = HeaderContent::forSection(AppSection::report, ctx);
    EXPECT_TRUE(h.title.startsWith(QStringLiteral("Bilan · ")));
    ASSERT_TRUE(h.back.has_value());
    EXPECT_TRUE(h.back->startsWith(QStringLiteral("‹ ")));
    EXPECT_FALSE(h.forward.has_value());
    EXPECT_TRUE(h.progress.has_value());
    ctx.ui.moveReport(+1);
    h = HeaderContent::forSection(AppSection::report, ctx);
    EXPECT_EQ(h.forward, QStringLiteral("suivant ›"));
}

TEST(SearchHeader, CountsWithTheSameReadingAsTheResults)
{
    EXPECT_EQ(HeaderContent::forSearch(QStringLiteral("rust"), 0).subtitle, QStringLiteral("Aucun sujet"));
    const HeaderContent h = HeaderContent::forSearch(QStringLiteral("rust"), 3);
    EXPECT_EQ(h.kicker, QStringLiteral("Recherche"));
    EXPECT_EQ(h.title, QStringLiteral("« rust »"));
    EXPECT_EQ(h.subtitle, QStringLiteral("3 sujets"));
    // No count while the search waits for its texts.
    EXPECT_TRUE(HeaderContent::forSearch(QStringLiteral("rust"), std::nullopt).subtitle.isEmpty());
}

// ---- The content area, driven -----------------------------------------------------------------

bool whole(const QWidget *screen);
QList<Topic> threeInEachList();

class ContentAreaTest : public ::testing::Test {
protected:
    ContentArea &open(AppSection section = AppSection::inbox)
    {
        area = std::make_unique<ContentArea>(ctx, section);
        area->resize(1044, 788);
        area->show();
        return *area;
    }

    // The inbox of three topics in each list, shown whole, with the fade's pictures made ahead on
    // the quiet turns before a person's first key.
    ContentArea &openWarm()
    {
        ctx.addTopics(threeInEachList());
        ContentArea &a = open(AppSection::inbox);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&a));
        EXPECT_TRUE(test::waitFor([&] { return whole(a.shownWidget()); }));
        // The person reaches for another section: the fade's pictures are made ahead of the key.
        a.warmFade();
        EXPECT_TRUE(test::waitFor([&] { return a.fadeWarm(); }));
        return a;
    }

    // Asks for the program and waits for it on its way in (the way out may still run at the swap).
    static design::Tween &onTheWayIntoTheProgram(ContentArea &a)
    {
        design::Tween &presence = *a.switchPresence();
        a.setSection(AppSection::program);
        EXPECT_TRUE(test::waitFor([&] {
            return a.shownSection() == AppSection::program && presence.running() && presence.target().toReal() >= 1.0;
        }));
        return presence;
    }

    test::TestContext ctx;
    std::unique_ptr<ContentArea> area;
};

TEST_F(ContentAreaTest, TypingAQueryShowsGroupedResultsAndReturnOpensTheFirst)
{
    Topic inbox = test::topic("Rust 1.90 : async", 7);
    Topic done = test::topic("Le noyau en rust", 6, TopicStatus::done);
    Topic dismissed = test::topic("Rust ailleurs", 3, TopicStatus::dismissed);
    ctx.addTopics({test::topic("Python", 5), done, inbox, dismissed});
    ContentArea &a = open();
    QSignalSpy swapped(&a, &ContentArea::swapped);

    ctx.ui.setQuery(QStringLiteral("R"));
    ctx.ui.setQuery(QStringLiteral("Ru"));
    ctx.ui.setQuery(QStringLiteral("RUST "));
    QTRY_VERIFY_WITH_TIMEOUT(a.searchResults() != nullptr, pelko::test::waitMs());
    EXPECT_EQ(swapped.count(), 1); // typing more characters does not swap again
    SearchResults &results = *a.searchResults();
    ASSERT_EQ(results.model().groups().size(), 2);
    EXPECT_EQ(results.model().groups()[0].status, TopicStatus::inbox);
    EXPECT_EQ(results.model().groups()[1].status, TopicStatus::done);
    EXPECT_EQ(SearchResultsModel::headerText(TopicStatus::inbox, 1), QStringLiteral("À TRIER 1"));
    EXPECT_EQ(a.header()->content().title, QStringLiteral("« RUST »"));
    EXPECT_EQ(a.header()->content().subtitle, QStringLiteral("2 sujets"));

    QSignalSpy requested(&ctx.ui, &app::UiState::requestedTopicChanged);
    ctx.commands.submitSearch();
    EXPECT_EQ(ctx.ui.requestedSection(), AppSection::inbox);
    ASSERT_GE(requested.count(), 1);
    EXPECT_EQ(ctx.ui.requestedTopic().value_or(inbox.id), inbox.id) << "asked for, or taken by the inbox already";
    EXPECT_TRUE(ctx.ui.query().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(a.searchResults() == nullptr, pelko::test::waitMs());
    // The inbox shows the topic opened.
    const auto *shown = qobject_cast<const ui::common::SectionScreen *>(a.shownWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->current()->id, inbox.id);
    EXPECT_FALSE(ctx.ui.requestedTopic().has_value());
}

TEST_F(ContentAreaTest, NothingFoundOffersToKeepTheWordsForTheNextSearch)
{
    ctx.addTopics({test::topic("Python", 5)});
    ContentArea &a = open();
    ctx.ui.setQuery(QStringLiteral("  zig   comptime "));
    QTRY_VERIFY_WITH_TIMEOUT(a.searchResults() != nullptr, pelko::test::waitMs());
    SearchResults &results = *a.searchResults();
    EXPECT_FALSE(results.showsResults());
    EXPECT_EQ(results.emptyTitle(), QStringLiteral("Aucun sujet pour « zig   comptime »."));
    EXPECT_EQ(results.addButton()->text(), QStringLiteral("Ajouter « zig   comptime » à fouiller"));
    EXPECT_EQ(a.header()->content().subtitle, QStringLiteral("Aucun sujet"));

    // Return with nothing found opens nothing.
    ctx.commands.submitSearch();
    EXPECT_FALSE(ctx.ui.requestedTopic().has_value());

    QTest::mouseClick(results.addButton(), Qt::LeftButton);
    const QList<Topic> pending = ctx.topics.topicsIn(TopicStatus::pending);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].title, QStringLiteral("zig   comptime"));
    EXPECT_EQ(pending[0].score, 0);
    EXPECT_EQ(pending[0].minutes, 30);
    EXPECT_EQ(pending[0].gallery, Gallery::list);
    EXPECT_EQ(pending[0].foundAt, ctx.clock.now());
    EXPECT_TRUE(ctx.ui.query().isEmpty());

    // A query of spaces only (no-break ones too) is no search and adds nothing.
    EXPECT_FALSE(ctx.commands.addSearchIdea(QStringLiteral("  \u00A0 ")));
    EXPECT_EQ(ctx.topics.topicsIn(TopicStatus::pending).size(), 1);
    ctx.ui.setQuery(QStringLiteral(" \t "));
    QTRY_VERIFY_WITH_TIMEOUT(!a.swapPending(), pelko::test::waitMs());
    EXPECT_EQ(a.searchResults(), nullptr);
}

// Queries typed while the texts are still folded ahead (a topic list of thousands of topics) show
// nothing until they are, neither hits nor "no topic"; then the hits of the last query typed,
// never those of an older one. Return pressed meanwhile opens the first of them once shown.
TEST_F(ContentAreaTest, AWaitingSearchShowsTheLastQueryTypedOnceFolded)
{
    QList<Topic> topics;
    for (int i = 0; i < 9000; ++i)
        topics << test::topic(QStringLiteral("Sujet %1 %2").arg(i).arg(i % 3 ? "Éclair" : "Tonnerre"), i % 11,
                              i % 2 ? TopicStatus::inbox : TopicStatus::done);
    ctx.addTopics(topics);
    TopicSearchIndex index(ctx.topics);
    QList<QUuid> opened;
    SearchResults results(ctx, index, [&opened](AppSection, const QUuid &id) { opened << id; });
    results.resize(900, 700);
    results.show();
    // Each time hits are shown: the query typed then, and whether every hit matches it.
    QList<std::pair<QString, bool>> shown;
    QObject::connect(&results.model(), &QAbstractItemModel::modelReset, [&] {
        if (!results.showsResults())
            return;
        const TopicQuery query = TopicQuery::parse(ctx.ui.query());
        bool all = true;
        for (const auto &group : results.model().groups())
            all = all && std::all_of(group.topics.cbegin(), group.topics.cend(), [&](const Topic *topic) {
                      return query.matches(*topic);
                  });
        shown.append({ctx.ui.query(), all});
    });

    for (const QString &typed : {QStringLiteral("tonnerre"), QStringLiteral("eclair")}) {
        ctx.ui.setQuery(typed);
        EXPECT_FALSE(index.isReady());
        EXPECT_FALSE(results.showsResults());
        EXPECT_TRUE(results.emptyTitle().isEmpty()); // no "no topic" either
    }
    ctx.commands.submitSearch();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.showsResults(); }, pelko::test::waitMs()));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].first, QStringLiteral("eclair"));
    EXPECT_TRUE(shown[0].second);
    const TopicQuery eclair = TopicQuery::parse(QStringLiteral("eclair"));
    const auto expected = std::count_if(ctx.topics.topics().cbegin(), ctx.topics.topics().cend(),
                                        [&](const Topic &topic) { return eclair.matches(topic); });
    qsizetype hits = 0;
    for (const auto &group : results.model().groups())
        hits += group.topics.size();
    EXPECT_EQ(hits, expected);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], results.model().groups().first().topics.first()->id);

    // The field taking the keyboard again prepares the index for nothing new: the hits on show
    // stay as they are.
    QSignalSpy resets(&results.model(), &QAbstractItemModel::modelReset);
    index.prepare();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !index.isPreparing(); }, pelko::test::waitMs()));
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(results.showsResults());
}

TEST_F(ContentAreaTest, ABurstOfSectionChangesSwapsOnceToTheLast)
{
    ctx.addTopics({test::topic("Rust", 7), test::topic("Prévu", 6, TopicStatus::program)});
    ContentArea &a = open(AppSection::inbox);
    QSignalSpy swapped(&a, &ContentArea::swapped);
    a.setSection(AppSection::program);
    a.setSection(AppSection::reserve);
    a.setSection(AppSection::library);
    EXPECT_EQ(a.shownSection(), AppSection::inbox); // nothing swapped yet
    ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
    QTRY_VERIFY_WITH_TIMEOUT(!a.swapPending(), pelko::test::waitMs()); // a second swap would have come by now
    EXPECT_EQ(swapped.count(), 1);
    EXPECT_EQ(a.shownSection(), AppSection::library);
    EXPECT_EQ(a.shownScreen(), SwitchScreen::libraryEmpty);
}

// Whether a list screen shows whole: its rows, and the card or the inspector of its topic on show.
bool whole(const QWidget *screen)
{
    if (const auto *inbox = qobject_cast<const ui::inbox::InboxScreen *>(screen))
        return inbox->isVisible() && inbox->card() && inbox->card()->isVisible();
    if (const auto *inspected = qobject_cast<const ui::program::InspectorScreen *>(screen))
        return inspected->isVisible() && inspected->inspector() && inspected->inspector()->isVisible();
    return false;
}

// A burst of section keys, as Ctrl+2, Ctrl+3, Ctrl+4 pressed quickly: until the swap the content
// layer (under the fade) still shows the screen on show before, whole, never a blank area; at the
// swap the last section's screen shows whole in that very turn; a section seen before comes back
// as the same screen, started afresh (its first topic on show), and again whole at its swap.
// Three topics in each list section.
QList<Topic> threeInEachList()
{
    QList<Topic> topics;
    for (const auto &[status, name] : {std::pair{TopicStatus::inbox, "À trier"},
                                       {TopicStatus::program, "Prévu"},
                                       {TopicStatus::reserve, "De côté"},
                                       {TopicStatus::done, "Lu"}}) {
        for (int i = 0; i < 3; ++i) {
            Topic t = test::topic(QStringLiteral("%1 %2").arg(QString::fromUtf8(name)).arg(i), 7 - i, status);
            t.triagedAt = test::utc("2026-10-20T10:00:00Z").addSecs(-qint64(i) * 60);
            if (status == TopicStatus::done)
                t.doneAt = t.triagedAt;
            topics << t;
        }
    }
    return topics;
}

TEST_F(ContentAreaTest, ABurstShowsAWholeScreenBetweenKeysAndTheLastWholeAtItsSwap)
{
    ctx.addTopics(threeInEachList());
    ContentArea &a = open(AppSection::inbox);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    QWidget *layer = a.findChild<QWidget *>(QStringLiteral("contentLayer"));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(test::waitFor([&] { return whole(a.shownWidget()); }));
    QPointer<QWidget> inbox = a.shownWidget();

    struct Burst {
        QList<AppSection> keys;
        const char *last; // the class of the screen shown at the swap
    };
    const Burst bursts[] = {
        {{AppSection::program, AppSection::reserve, AppSection::library, AppSection::program}, "ProgramScreen"},
        {{AppSection::reserve, AppSection::inbox}, "InboxScreen"},
        {{AppSection::library, AppSection::reserve}, "ReserveScreen"},
    };
    QPointer<QWidget> firstShownAt[6];
    bool everyKeyPressed = true;
    for (const Burst &burst : bursts) {
        QWidget *before = a.shownWidget();
        ASSERT_TRUE(whole(before));
        QSignalSpy swapped(&a, &ContentArea::swapped);
        bool wholeAtSwap = false;
        const auto check =
            QObject::connect(&a, &ContentArea::swapped, &a, [&] { wholeAtSwap = whole(a.shownWidget()); });
        qsizetype keysPressed = 0;
        for (const AppSection key : burst.keys) {
            a.setSection(key);
            ++keysPressed;
            // A few turns of the loop between two keys, well within the pause before the swap.
            for (int turn = 0; turn < 3; ++turn)
                QCoreApplication::processEvents();
            if (swapped.count() > 0)
                break; // the machine was too slow for a burst: its swap came before the last key's turns
            EXPECT_EQ(a.shownWidget(), before);
            EXPECT_TRUE(whole(before)) << "the screen on show stays whole until the swap";
            EXPECT_TRUE(test::showsDetail(layer->grab().toImage())) << "never a blank area";
        }
        // (A machine too slow for the burst swapped already.)
        ASSERT_TRUE(!swapped.isEmpty() || swapped.wait(pelko::test::waitMs()));
        QTRY_VERIFY_WITH_TIMEOUT(!a.swapPending(), pelko::test::waitMs());
        QObject::disconnect(check);
        EXPECT_EQ(swapped.count(), 1);
        // The section of the last key pressed (a burst a slow machine cut short ends earlier).
        EXPECT_EQ(a.shownSection(), burst.keys[keysPressed - 1]);
        everyKeyPressed = everyKeyPressed && keysPressed == burst.keys.size();
        if (keysPressed == burst.keys.size()) {
            EXPECT_STREQ(a.shownWidget()->metaObject()->className(),
                         (QByteArray("pelko::ui::") + (burst.last[0] == 'I' ? "inbox::" : "program::") + burst.last)
                             .constData());
        }
        if (swapped.count() == 1 && keysPressed == burst.keys.size()) {
            EXPECT_TRUE(wholeAtSwap) << burst.last << " shows whole in the turn of its swap";
        }
        // A section shown before comes back as the screen it was.
        QPointer<QWidget> &first = firstShownAt[int(a.shownSection())];
        if (a.shownSection() == AppSection::inbox)
            first = inbox;
        if (first)
            EXPECT_EQ(a.shownWidget(), first.data()) << burst.last;
        else
            first = a.shownWidget();
        const auto *screen = qobject_cast<const ui::common::SectionScreen *>(a.shownWidget());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->current().has_value());
        EXPECT_EQ(screen->current()->id, screen->topics().first().id) << "started afresh";
    }
    if (everyKeyPressed)
        EXPECT_EQ(a.screensMade(), 4) << "each list screen made once";
    else
        EXPECT_LE(a.screensMade(), 4) << "never a screen made twice";
}

// How much of the area's drawing a person sees through the fade, as the mean difference of the
// area on screen from the backdrop alone against that of its layers without the veil: 1 whole, 0
// the backdrop alone. `bare` receives the layers without the veil.
double seenShare(ContentArea &area, QImage &bare)
{
    const auto picture = [](const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage seen = picture(area.grab());
    const QImage behind = picture(design::pictureBehind(area));
    QPointer<design::Veil> veil = area.veil();
    if (veil)
        veil->hide();
    bare = picture(area.grab());
    if (veil)
        veil->show();
    const auto apart = [&behind](const QImage &image) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            const auto *ground = reinterpret_cast<const QRgb *>(behind.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                sum += std::abs(qRed(line[x]) - qRed(ground[x])) + std::abs(qGreen(line[x]) - qGreen(ground[x])) +
                    std::abs(qBlue(line[x]) - qBlue(ground[x]));
            }
        }
        return sum;
    };
    const double drawn = apart(bare);
    return drawn > 0 ? apart(seen) / drawn : 0.0;
}

// What a person sees of a burst of section keys: at every moment, before each key's fade has
// gone its way, half-way and at its end, at the swap and on the way back in, the area shows a
// whole screen through the fade (the one shown before, then the last chosen), never the
// backdrop alone.
TEST_F(ContentAreaTest, ABurstNeverShowsTheAreaBlankToTheEye)
{
    constexpr double leastSeen = 0.3;
    ctx.addTopics(threeInEachList());
    ContentArea &a = open(AppSection::inbox);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    ASSERT_TRUE(test::waitFor([&] { return whole(a.shownWidget()); }));
    design::Tween &presence = *a.switchPresence();
    QImage bare;
    QStringList faults;
    const auto look = [&](const QString &moment) {
        const double share = seenShare(a, bare);
        if (share < leastSeen || !test::showsDetail(bare))
            faults << QStringLiteral("%1: %2 of the screen seen%3")
                          .arg(moment)
                          .arg(share, 0, 'f', 2)
                          .arg(test::showsDetail(bare) ? QString() : QStringLiteral(", not whole"));
    };
    QSignalSpy swapped(&a, &ContentArea::swapped);
    const auto atSwap = QObject::connect(&a, &ContentArea::swapped, &a, [&] { look(QStringLiteral("at the swap")); });
    for (const AppSection key : {AppSection::program, AppSection::reserve, AppSection::library}) {
        a.setSection(key);
        for (const qreal at : {0.0, 0.5, 1.0}) {
            test::seek(presence, at);
            look(QStringLiteral("key %1, fade at %2").arg(app::Sections::rawValue(key)).arg(at));
        }
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(swapped.count() > 0 || swapped.wait(pelko::test::waitMs()));
    QObject::disconnect(atSwap);
    ASSERT_TRUE(test::waitFor([&] { return presence.running(); }));
    for (const qreal at : {0.0, 0.5}) {
        test::seek(presence, at);
        look(QStringLiteral("on the way in at %1").arg(at));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(a.shownSection(), AppSection::library);
}

namespace {

// Counts the paint events of a widget and of every widget inside it.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget &root)
    {
        root.installEventFilter(this);
        for (QWidget *w : root.findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    int paints = 0;
    std::function<void()> onPaint; // told at each paint
    // Told at each paint which widget drew what, in its own coordinates.
    std::function<void(const QWidget &, const QRegion &)> onRegion;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (onPaint)
                onPaint();
            if (onRegion)
                onRegion(*static_cast<QWidget *>(watched), static_cast<QPaintEvent *>(event)->region());
        }
        return false;
    }
};

// The mean difference, per channel, between two pictures of the same size.
double meanApart(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// How far a frame of the fade is from the live layers under a veil of the same depth.
double apartFromLiveUnderVeil(ContentArea &a)
{
    const QImage seen = a.grab().toImage();
    a.veil()->hide();
    const QImage bare = a.grab().toImage();
    a.veil()->show();
    const QImage behind = design::pictureBehind(a).toImage();
    QImage expected(bare.size(), QImage::Format_RGB32);
    QPainter mix(&expected);
    mix.drawImage(0, 0, bare);
    mix.setOpacity(a.veil()->opacity());
    mix.drawImage(0, 0, behind);
    mix.end();
    return meanApart(seen, expected);
}

} // namespace

// Until the swap, the fade draws a still picture of the screen on show, taken as the key comes, in
// the place of its widgets: the frames of the fade draw none of them again, and each looks as the
// live layers under the veil would (the picture at the fade's depth over the backdrop, slid as
// they are).
TEST_F(ContentAreaTest, TheFadeBeforeTheSwapDrawsAStillPictureOfTheScreenNotItsWidgets)
{
    // A key as a person's comes, after the quiet turns that draw the fade's pictures ahead.
    ContentArea &a = openWarm();
    QWidget *before = a.shownWidget();
    PaintCount screen(*before);
    PaintCount header(*a.header());
    design::Tween &presence = *a.switchPresence();
    a.setSection(AppSection::program);
    std::unique_ptr<PaintCount> veil;
    int frames = 0;
    int drawn = 0; // paints of the screen and its header in the frames of the fade
    for (const qreal at : {0.25, 0.5, 0.75, 1.0}) {
        test::seek(presence, at);
        ASSERT_NE(a.veil(), nullptr);
        if (!veil)
            veil = std::make_unique<PaintCount>(*a.veil());
        const int paintsBefore = screen.paints + header.paints;
        QCoreApplication::processEvents();
        drawn += screen.paints + header.paints - paintsBefore;
        if (!a.swapPending())
            break; // the machine was too slow for the pause before the swap
        ++frames;
        // What the frame shows against the live layers under a veil of the same depth.
        EXPECT_LT(apartFromLiveUnderVeil(a), 1.0) << "fade at " << at;
    }
    if (frames == 0)
        GTEST_SKIP() << "the machine was too slow for a frame before the swap";
    EXPECT_GT(veil->paints, 0) << "the frames were drawn";
    EXPECT_EQ(drawn, 0) << "the screen on show or the header was drawn again under the fade";
}

// After the swap too the fade draws a still picture, now of the new screen, drawn once before the
// way in: the frames of the way in draw none of its widgets nor the header's, and each looks as the
// live layers under the veil would. A key pressed on the way in shows live at once.
TEST_F(ContentAreaTest, TheWayInDrawsAStillPictureOfTheNewScreenNotItsWidgets)
{
    ContentArea &a = openWarm();
    design::Tween &presence = onTheWayIntoTheProgram(a);
    QWidget *program = a.shownWidget();
    ASSERT_TRUE(whole(program));
    PaintCount screen(*program);
    PaintCount header(*a.header());
    ASSERT_NE(a.veil(), nullptr);
    PaintCount veil(*a.veil());
    int drawn = 0; // paints of the screen and its header in the frames of the way in
    for (const qreal at : {0.2, 0.4, 0.6, 0.8}) {
        test::seek(presence, at);
        ASSERT_NE(a.veil(), nullptr);
        const int paintsBefore = screen.paints + header.paints;
        QCoreApplication::processEvents();
        drawn += screen.paints + header.paints - paintsBefore;
        EXPECT_LT(apartFromLiveUnderVeil(a), 1.0) << "fade at " << at;
    }
    EXPECT_GT(veil.paints, 0) << "the frames were drawn";
    EXPECT_EQ(drawn, 0) << "the new screen or the header was drawn again at a frame of the way in";

    // A key on the way in: the screen is live under the veil from then on.
    QWidget *keyboard = a.focusContent() ? a.focusWidget() : program;
    QTest::keyClick(keyboard, Qt::Key_Down);
    ASSERT_NE(a.veil(), nullptr);
    EXPECT_FALSE(a.veil()->holdsStill());
    const int paintsBefore = screen.paints;
    test::seek(presence, 0.9);
    QCoreApplication::processEvents();
    EXPECT_GT(screen.paints, paintsBefore) << "live again";
    test::seek(presence, 1.0);
    EXPECT_EQ(a.veil(), nullptr);
}

// A screen's pictures and checks look at it settled: past the fade of a change of section too,
// whose motion is not kept by a widget. Under the veil the layers are not painted at all, so a
// check looking then would read texts painted for the veil's still picture, mid-change.
TEST_F(ContentAreaTest, ASettledAreaIsPastItsFade)
{
    ContentArea &a = openWarm();
    onTheWayIntoTheProgram(a);
    ASSERT_NE(a.veil(), nullptr);
    test::settle(a);
    EXPECT_EQ(a.veil(), nullptr);
}

// What the layers show changing on the way in (here the topics; at 50,000 topics the report's
// figures, computed on another thread, land then) is drawn into a new still picture on a turn of its
// own: the frames left of the way in still draw none of the screen's widgets nor the header's.
TEST_F(ContentAreaTest, AChangeOnTheWayInIsDrawnIntoANewStillPictureNotLive)
{
    ContentArea &a = openWarm();
    design::Tween &presence = onTheWayIntoTheProgram(a);
    ASSERT_NE(a.veil(), nullptr);
    ASSERT_TRUE(a.veil()->holdsStill());
    test::seek(presence, 0.5);
    const QImage before = a.veil()->still().copy();

    ctx.addTopics({test::topic(QStringLiteral("Prévu en route"), 9, TopicStatus::program)});
    ASSERT_TRUE(test::waitFor([&] { return a.veil() && a.veil()->holdsStill() && a.veil()->still() != before; }));
    PaintCount screen(*a.shownWidget());
    PaintCount header(*a.header());
    PaintCount veil(*a.veil());
    for (const qreal at : {0.6, 0.8}) {
        test::seek(presence, at);
        ASSERT_NE(a.veil(), nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(a.veil()->holdsStill()) << "live at " << at;
    }
    EXPECT_GT(veil.paints, 0) << "the frames were drawn";
    EXPECT_EQ(screen.paints + header.paints, 0) << "the screen or the header was drawn at a frame after the change";
    test::seek(presence, 1.0);
    EXPECT_EQ(a.veil(), nullptr);
}

// The swap only shows the new screen: its first paint comes on a turn of the event loop after the
// swap's, so that a frame can be drawn between the two (a timer due at every turn counts them).
TEST_F(ContentAreaTest, TheNewScreensFirstPaintComesOnATurnAfterItsSwap)
{
    ContentArea &a = openWarm();
    for (const AppSection section : {AppSection::program, AppSection::reserve, AppSection::inbox}) {
        SCOPED_TRACE(int(section));
        int turns = 0;
        QTimer turn;
        turn.setTimerType(Qt::PreciseTimer);
        QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
        turn.start(0);
        std::optional<int> swappedAt;
        std::optional<int> firstPaintAt;
        std::unique_ptr<PaintCount> screen;
        const auto watch = QObject::connect(&a, &ContentArea::swapped, &a, [&] {
            swappedAt = turns;
            screen = std::make_unique<PaintCount>(*a.shownWidget());
            screen->onPaint = [&] {
                if (!firstPaintAt)
                    firstPaintAt = turns;
            };
        });
        a.setSection(section);
        ASSERT_TRUE(test::waitFor([&] { return firstPaintAt.has_value(); }));
        QObject::disconnect(watch);
        EXPECT_GT(*firstPaintAt, *swappedAt) << "the first paint came in the swap's turn";
        ASSERT_TRUE(test::waitFor([&] { return !a.swapPending() && a.veil() == nullptr; }));
    }
}

// Drawing a whole screen took longer than a frame at 50,000 topics: after the swap the new screen
// is drawn into the fade's picture in two turns, its upper half then its lower, and as the fade
// ends the layers are drawn live again the same way. No turn of the change draws much more than
// half of the new screen and its header; together they draw all of it.
TEST_F(ContentAreaTest, NoTurnOfAChangeDrawsTheWholeScreen)
{
    ContentArea &a = openWarm();
    int turns = 0;
    QTimer turn;
    turn.setTimerType(Qt::PreciseTimer);
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start(0);
    std::map<int, QRegion> drawnAt; // by turn, in the area's coordinates
    QRegion drawnLive;              // once the fade is in
    QRegion drawnStill;             // into the fade's picture
    std::vector<std::unique_ptr<PaintCount>> watched;
    const auto watch = QObject::connect(&a, &ContentArea::swapped, &a, [&] {
        for (QWidget *layer : {a.shownWidget(), static_cast<QWidget *>(a.header())}) {
            watched.push_back(std::make_unique<PaintCount>(*layer));
            watched.back()->onRegion = [&](const QWidget &w, const QRegion &region) {
                const QRegion inArea = region.translated(w.mapTo(&a, QPoint(0, 0)));
                drawnAt[turns] += inArea;
                (a.switchPresence()->real() >= 1.0 ? drawnLive : drawnStill) += inArea;
            };
        }
    });
    a.setSection(AppSection::program);
    ASSERT_TRUE(test::waitFor([&] { return !a.swapPending() && a.veil() == nullptr && !watched.empty(); }));
    QObject::disconnect(watch);
    const QRect screen = QRect(a.shownWidget()->mapTo(&a, QPoint(0, 0)), a.shownWidget()->size()) & a.rect();
    // The fade let go of, the layers are all drawn live again.
    ASSERT_TRUE(test::waitFor([&] { return (QRegion(screen) - drawnLive).isEmpty(); }));

    // A turn may draw a half and a small thing that moves on its own (a spinner's tick) together:
    // what counts is how much of the screen one turn draws.
    const auto areaOf = [](const QRegion &region) {
        qint64 sum = 0;
        for (const QRect &r : region)
            sum += qint64(r.width()) * r.height();
        return sum;
    };
    const qint64 whole = areaOf(screen);
    for (const auto &[at, region] : drawnAt) {
        EXPECT_LE(areaOf(region & screen) * 100, whole * 60)
            << "turn " << at << " drew " << areaOf(region & screen) * 100 / whole << " % of the screen, from y "
            << region.boundingRect().top() << " to " << region.boundingRect().bottom() << " of " << a.height();
    }
    EXPECT_TRUE((QRegion(screen) - drawnStill).isEmpty())
        << "the new screen was not drawn whole into the fade's picture";
}

// The territory, once hidden, learns nothing from the topics: a change leaves its reflexes behind,
// and they catch up once its section is chosen again, on a turn of the fade, by the swap that
// shows it.
TEST_F(ContentAreaTest, TheHiddenTerritoryDerivesNothingUntilItsSectionIsChosenAgain)
{
    ctx.addTopics({test::topic("Rust", 7)});
    ContentArea &a = open(AppSection::territory);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    auto *territory = qobject_cast<ui::territory::TerritoryScreen *>(a.shownWidget());
    ASSERT_NE(territory, nullptr);
    ui::territory::ReflexesModel &reflexes =
        static_cast<ui::territory::ReflexesCard *>(territory->reflexesCard())->model();
    ASSERT_TRUE(reflexes.reflexes().isEmpty());
    a.setSection(AppSection::inbox);
    ASSERT_TRUE(test::waitFor([&] { return !a.swapPending() && territory->isHidden(); }));

    QSignalSpy derived(&reflexes, &ui::territory::ReflexesModel::changed);
    ctx.addTopics(test::fiveReflexTopics());
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(derived.count(), 0) << "derived while hidden";
    EXPECT_TRUE(reflexes.isBehind());
    EXPECT_TRUE(reflexes.reflexes().isEmpty());

    qsizetype learnedAtSwap = -1;
    QObject::connect(&a, &ContentArea::swapped, &a, [&] { learnedAtSwap = reflexes.reflexes().size(); });
    a.setSection(AppSection::territory);
    ASSERT_TRUE(test::waitFor([&] { return learnedAtSwap >= 0; }));
    EXPECT_EQ(a.shownWidget(), territory) << "the territory kept";
    EXPECT_EQ(learnedAtSwap, 5) << "caught up by the swap";
    EXPECT_EQ(derived.count(), 1);
    EXPECT_FALSE(reflexes.isBehind());
}

// Each key's still picture is drawn into the memory of the one before (the first into memory
// filled once the area is quiet after it shows): first touching a window's worth of fresh memory
// costs about as much as the rest of the key.
TEST_F(ContentAreaTest, EachKeysStillPictureIsDrawnIntoTheMemoryOfTheOneBefore)
{
    ctx.addTopics(threeInEachList());
    ContentArea &a = open(AppSection::inbox);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    ASSERT_TRUE(test::waitFor([&] { return whole(a.shownWidget()); }));
    const uchar *memory = nullptr;
    for (const AppSection section : {AppSection::program, AppSection::reserve, AppSection::inbox}) {
        SCOPED_TRACE(int(section));
        a.setSection(section);
        ASSERT_NE(a.veil(), nullptr);
        ASSERT_TRUE(a.veil()->holdsStill());
        const uchar *drawnInto = a.veil()->still().constBits();
        if (memory) {
            EXPECT_EQ(drawnInto, memory);
        }
        memory = drawnInto;
        // The swap took the picture back; the fade in ends.
        ASSERT_TRUE(test::waitFor([&] { return !a.swapPending() && (!a.veil() || !a.veil()->holdsStill()); }));
        ASSERT_TRUE(test::waitFor([&] { return a.switchPresence()->real() >= 1.0; }));
    }
}

// The screen a key chose is made on the turn after the key (the key's own turn only starts the
// fade) and laid out during the fade, while still hidden: Qt holds a hidden widget's resizes until
// it shows, and at the swap every widget of the screen learnt its size then. Showing it now lays
// nothing out again. The same for a list and for the territory.
TEST_F(ContentAreaTest, TheScreenChosenIsLaidOutDuringTheFadeNotInTheTurnOfItsSwap)
{
    const std::pair<AppSection, SwitchScreen> cases[] = {{AppSection::program, SwitchScreen::programList},
                                                         {AppSection::territory, SwitchScreen::territory}};
    ContentArea &a = openWarm();
    for (const auto &[section, screen] : cases) {
        SCOPED_TRACE(int(section));
        ASSERT_TRUE(test::waitFor([&] { return !a.swapPending() && !a.veil(); }));
        QElapsedTimer key;
        key.start();
        a.setSection(section);
        if (key.elapsed() >= ContentArea::swapDelayMs - ContentArea::layOutAfterMs)
            GTEST_SKIP() << "the key's own turn took " << key.elapsed()
                         << " ms: the swap comes before the fade's turns";
        EXPECT_EQ(a.livingScreen(screen), nullptr) << "made in the key's own turn";
        QCoreApplication::processEvents();
        if (!a.swapPending())
            GTEST_SKIP() << "the swap came with the turn after the key: the machine held the fade's turns back";
        QWidget *made = a.livingScreen(screen);
        ASSERT_NE(made, nullptr);
        ASSERT_TRUE(made->isHidden());
        // Counts the resizes its widgets receive in the swap's turn (the screen shown is set first).
        struct Resizes : QObject {
            const ContentArea *area = nullptr;
            const QWidget *screen = nullptr;
            bool swapped = false;
            int inSwap = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Resize && !swapped && area->shownWidget() == screen)
                    ++inSwap;
                return false;
            }
        } resizes;
        resizes.area = &a;
        resizes.screen = made;
        made->installEventFilter(&resizes);
        for (QWidget *w : made->findChildren<QWidget *>())
            w->installEventFilter(&resizes);
        QObject::connect(&a, &ContentArea::swapped, &resizes, [&] { resizes.swapped = true; });
        ASSERT_TRUE(test::waitFor([&] { return resizes.swapped; }));
        EXPECT_EQ(a.shownWidget(), made);
        EXPECT_EQ(resizes.inSwap, 0) << "widgets of the screen learnt their size as it showed";
        made->removeEventFilter(&resizes);
        for (QWidget *w : made->findChildren<QWidget *>())
            w->removeEventFilter(&resizes);
    }
}

// A list screen made ahead, hidden, makes its inspector's reading and lays out what its detail made,
// on turns after the detail's: the inspector comes with the rows, which at tens of thousands of topics
// come from another thread after the fade's turn that laid the screen out. Nothing of it waits for
// the screen's show to be made or to learn its size.
TEST_F(ContentAreaTest, AHiddenScreenLaysOutWhatItsDetailMade)
{
    ctx.addTopics(threeInEachList());
    QWidget host;
    host.resize(1044, 788);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // What each widget was told of its place and size, the last time: a widget laid out learnt
    // where it stands and how big it is before it shows.
    struct Told : QObject {
        QHash<const QObject *, QPoint> places;
        QHash<const QObject *, QSize> sizes;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
                return false;
            if (!places.contains(watched) && !sizes.contains(watched)) {
                connect(watched, &QObject::destroyed, this, [this, watched] {
                    places.remove(watched);
                    sizes.remove(watched);
                });
            }
            if (event->type() == QEvent::Move)
                places[watched] = static_cast<QMoveEvent *>(event)->pos();
            else
                sizes[watched] = static_cast<QResizeEvent *>(event)->size();
            return false;
        }
    } told;
    qApp->installEventFilter(&told);
    QWidget *screen = ScreenRegistry::section(AppSection::reserve)(ctx, &host);
    screen->hide();
    screen->setGeometry(host.rect());
    const auto waiting = [screen, &told] {
        QStringList names;
        QList<QWidget *> widgets = screen->findChildren<QWidget *>();
        widgets.prepend(screen);
        for (const QWidget *w : widgets) {
            const auto place = told.places.constFind(w);
            const auto size = told.sizes.constFind(w);
            if (place == told.places.cend() || *place != w->pos() || size == told.sizes.cend() || *size != w->size())
                names << QString::fromLatin1(w->metaObject()->className());
        }
        return names;
    };
    ASSERT_TRUE(test::waitFor([&] { return screen->findChild<ui::common::TopicInspector *>() != nullptr; }));
    auto *inspector = screen->findChild<ui::common::TopicInspector *>();
    EXPECT_TRUE(test::waitFor([&] { return inspector->bodyWidget() && waiting().isEmpty(); }))
        << "waiting for the show to learn their place or size: " << waiting().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(screen->isHidden());
    qApp->removeEventFilter(&told);
}

// A screen left for another section starts afresh once the change's fade is past, not on the turns
// that draw it; chosen again, it catches up ahead of the swap, during the way out.
TEST_F(ContentAreaTest, ALeftScreenCatchesUpPastTheFadeAndAheadWhenChosenAgain)
{
    const Topic toSort = test::topic("À trier", 5);
    ctx.addTopics(
        {test::topic("De côté A", 7, TopicStatus::reserve), test::topic("De côté B", 6, TopicStatus::reserve), toSort});
    ContentArea &a = open(AppSection::reserve);
    ASSERT_TRUE(test::waitFor([&] { return whole(a.shownWidget()); }));
    auto *reserve = qobject_cast<ui::program::ShelfScreen *>(a.shownWidget());
    ASSERT_NE(reserve, nullptr);

    QSignalSpy swapped(&a, &ContentArea::swapped);
    a.setSection(AppSection::inbox);
    ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
    // The turns right after the swap draw the new screen into the fade.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(reserve->isHidden());
    EXPECT_TRUE(reserve->isBehind()) << "the screen left caught up beside the fade's frames";
    ASSERT_TRUE(test::waitFor([&] { return !reserve->isBehind(); }));

    // Put off again by a decision, then chosen again: caught up before the swap.
    ctx.commands.decide(toSort.id, TopicStatus::reserve);
    ASSERT_TRUE(test::waitFor([&] { return reserve->isBehind(); }));
    // Whether it was still behind as it showed, and when that was after the key.
    struct AtShow : QObject {
        QElapsedTimer key;
        bool shown = false;
        bool behind = false;
        qint64 ms = 0;
        ui::program::ShelfScreen *screen = nullptr;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show && !shown) {
                shown = true;
                behind = screen->isBehind();
                ms = key.elapsed();
            }
            return false;
        }
    } atShow;
    atShow.screen = reserve;
    reserve->installEventFilter(&atShow);
    swapped.clear();
    atShow.key.start();
    a.setSection(AppSection::reserve);
    ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
    ASSERT_TRUE(atShow.shown);
    if (atShow.behind && atShow.ms > qint64(2) * ContentArea::swapDelayMs)
        GTEST_SKIP() << "the swap came " << atShow.ms << " ms after the key: the machine held the fade's turns back";
    EXPECT_FALSE(atShow.behind) << "caught up only as it showed";
    EXPECT_EQ(a.shownWidget(), reserve);
    EXPECT_EQ(reserve->topics().size(), 3);
}

// A list screen left for another section is kept, hidden: it follows the topics meanwhile without
// taking the keyboard, and shows again started afresh (its first topic on show, not the one chosen
// before), listing what the topic list holds now. A list screen whose section emptied goes.
TEST_F(ContentAreaTest, AHiddenListScreenFollowsTheStoreAndComesBackAfresh)
{
    const QList<Topic> reserved{test::topic("De côté A", 7, TopicStatus::reserve),
                                test::topic("De côté B", 6, TopicStatus::reserve)};
    const Topic toSort = test::topic("À trier", 5);
    ctx.addTopics(reserved + QList<Topic>{toSort, test::topic("À trier aussi", 4)});
    ContentArea &a = open(AppSection::reserve);
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    ASSERT_TRUE(test::waitFor([&] { return whole(a.shownWidget()); }));
    auto *reserve = qobject_cast<ui::program::ShelfScreen *>(a.shownWidget());
    ASSERT_NE(reserve, nullptr);
    const QUuid first = reserve->current()->id;
    reserve->moveSelection(1);
    ASSERT_NE(reserve->current()->id, first);

    QSignalSpy swapped(&a, &ContentArea::swapped);
    a.setSection(AppSection::inbox);
    ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
    ASSERT_TRUE(test::waitFor([&] { return whole(a.shownWidget()); }));
    a.shownWidget()->setFocus();
    QWidget *keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(reserve->isHidden());

    // Set aside from the inbox: the hidden reserve follows, on a turn of its own.
    ctx.commands.decide(toSort.id, TopicStatus::reserve);
    ASSERT_TRUE(test::waitFor([&] { return !reserve->isBehind(); }));
    EXPECT_EQ(reserve->topics().size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), keyboard) << "a hidden screen never takes the keyboard";

    swapped.clear();
    a.setSection(AppSection::reserve);
    ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
    EXPECT_EQ(a.shownWidget(), reserve);
    EXPECT_TRUE(whole(reserve));
    EXPECT_EQ(reserve->current()->id, reserve->topics().first().id);
    EXPECT_EQ(reserve->inspector()->topicId(), reserve->topics().first().id);

    // The reserve emptied while hidden: its screen goes, the empty state shows in its place.
    swapped.clear();
    a.setSection(AppSection::inbox);
    ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
    QPointer<QWidget> kept = reserve;
    for (const Topic &topic : reserve->topics())
        ctx.commands.triage(topic.id, TopicStatus::dismissed);
    QTRY_VERIFY_WITH_TIMEOUT(kept.isNull(), pelko::test::waitMs());
    swapped.clear();
    a.setSection(AppSection::reserve);
    ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
    EXPECT_EQ(a.shownScreen(), SwitchScreen::reserveEmpty);
}

// What the topics do between the key and the swap: the screen made for the key is the one shown,
// made once, and lists the topics as they are at the swap; one whose section emptied meanwhile gives
// way to the empty state and goes.
TEST_F(ContentAreaTest, AScreenMadeForTheKeyFollowsTheStoreUntilTheSwap)
{
    struct Case {
        const char *name;
        int reserved;   // topics in the reserve at first
        bool madeShown; // the screen made for the key is the one shown
        SwitchScreen shown;
        int rows; // rows listed once shown (screens with a list)
    };
    const Case cases[] = {
        {"one of three decided", 3, true, SwitchScreen::reserveList, 2},
        {"the last one decided", 1, false, SwitchScreen::reserveEmpty, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext local;
        QList<Topic> topics{test::topic("Rust", 7)};
        for (int i = 0; i < c.reserved; ++i)
            topics << test::topic(QStringLiteral("Plus tard %1").arg(i), 5, TopicStatus::reserve);
        local.addTopics(topics);
        ContentArea a(local, AppSection::inbox);
        a.resize(1044, 788);
        a.show();
        QSignalSpy swapped(&a, &ContentArea::swapped);
        QPointer<QWidget> made;
        bool wasMade = false;
        bool madeHidden = false;
        bool madeBeforeTheSwap = false;
        QObject::connect(&a, &ContentArea::screenMade, &a, [&](QWidget *screen) {
            made = screen;
            wasMade = true;
            madeHidden = screen->isHidden();
            madeBeforeTheSwap = swapped.isEmpty();
            // Decided elsewhere (the widget, a shortcut) once it is made, before the swap.
            local.topics.move(topics[1].id, TopicStatus::dismissed);
        });
        a.setSection(AppSection::reserve);
        EXPECT_TRUE(made.isNull()) << "the key's own turn only starts the fade";
        ASSERT_TRUE(swapped.wait(pelko::test::waitMs()));
        ASSERT_TRUE(wasMade);
        EXPECT_TRUE(madeBeforeTheSwap);
        EXPECT_TRUE(madeHidden);
        QTRY_VERIFY_WITH_TIMEOUT(!a.swapPending(), pelko::test::waitMs());
        EXPECT_EQ(a.screensMade(), 2); // the inbox's and the reserve's
        EXPECT_EQ(a.shownScreen(), c.shown);
        EXPECT_EQ(a.shownWidget() == made.data(), c.madeShown);
        if (!c.madeShown) {
            EXPECT_NE(a.emptyState(), nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(made.isNull(), pelko::test::waitMs());
            continue;
        }
        auto *list = a.shownWidget()->findChild<QListView *>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->model()->rowCount(), c.rows);
        // Nothing more is made once the swap is done, whatever the topics do.
        local.topics.move(topics[2].id, TopicStatus::dismissed);
        QCoreApplication::processEvents();
        EXPECT_EQ(a.screensMade(), 2);
        EXPECT_EQ(a.shownWidget(), made.data());
    }
}

TEST_F(ContentAreaTest, InsetsFollowTheBannerAndTheSidebar)
{
    ContentArea &a = open();
    EXPECT_EQ(a.insets(), (design::ContentInsets{112, false}));
    EXPECT_EQ(design::ContentInsets::read(a.shownWidget()).top, 112);
    ctx.engine.setPhase(SearchPhase::failed(QStringLiteral("Le réseau ne répond pas.")));
    EXPECT_EQ(a.insets(), (design::ContentInsets{176, true}));
    EXPECT_FALSE(a.narrowHeader());
    a.setSidebarHidden(true);
    // The content comes down with the banner's arrival.
    QTRY_VERIFY_WITH_TIMEOUT(design::ContentInsets::read(a.shownWidget()).top == 222, pelko::test::waitMs());
    EXPECT_TRUE(design::ContentInsets::read(a.shownWidget()).hasBanner);

    // "Fermer" ends the banner and starts no search.
    a.run(BannerChoice::Does::dismissFailure);
    EXPECT_EQ(ctx.engine.phase().kind, SearchPhase::Kind::idle);
    EXPECT_FALSE(a.bannerChoice().has_value());
    EXPECT_EQ(a.insets().top, 158);
    // "Me reconnecter" opens the settings on "Lancement".
    ctx.engine.setPhase(SearchPhase::agentNotReady(EngineAgent::Claude));
    a.run(BannerChoice::Does::reconnect);
    EXPECT_TRUE(ctx.ui.isPanelOpen(app::Panel::settings));
    EXPECT_EQ(ctx.ui.settingsPane(), app::SettingsPane::launch);
    EXPECT_EQ(ctx.engine.phase().kind, SearchPhase::Kind::idle);
    // A screen shown elsewhere reads the defaults.
    QWidget alone;
    EXPECT_EQ(design::ContentInsets::read(&alone), design::ContentInsets{});
}

TEST_F(ContentAreaTest, TheStoreOwnFaultsShowBanners)
{
    ContentArea &a = open();
    ctx.topicFile.setDemo(true);
    ASSERT_TRUE(a.bannerChoice().has_value());
    EXPECT_EQ(a.bannerChoice()->title, QStringLiteral("Données d’exemple"));
    a.run(BannerChoice::Does::leaveDemo);
    EXPECT_FALSE(ctx.topicFile.isDemo());
    EXPECT_FALSE(a.bannerChoice().has_value());
}

TEST_F(ContentAreaTest, TheLastTopicDecidedByItsOwnButtonLeavesForTheEmptyState)
{
    // The screen whose button emptied its section is still answering that click when the
    // content changes: it must outlive the click.
    const Topic planned = test::topic("Prévu", 6, TopicStatus::program);
    const Topic reserved = test::topic("De côté", 5, TopicStatus::reserve);
    ctx.addTopics({planned, reserved});
    for (const auto &[section, button, status, id] :
         {std::tuple{AppSection::program, "decision-done", TopicStatus::done, planned.id},
          std::tuple{AppSection::reserve, "shelfMove-2", TopicStatus::dismissed, reserved.id}}) {
        ContentArea &a = open(section);
        QPointer<QWidget> screen = a.shownWidget();
        ASSERT_TRUE(screen);
        // A shelf's inspector, with its buttons, comes a turn after the screen.
        QAbstractButton *decide = nullptr;
        ASSERT_TRUE(test::waitFor([&, name = button] {
            decide = screen->findChild<QAbstractButton *>(QString::fromLatin1(name));
            return decide != nullptr;
        })) << button;
        QTest::mouseClick(decide, Qt::LeftButton);
        EXPECT_EQ(ctx.topics.topic(id)->status, status) << button;
        ASSERT_NE(a.emptyState(), nullptr) << button;
        EXPECT_TRUE(screen.isNull() || screen->isHidden()) << button;
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), pelko::test::waitMs());
    }
}

// The report's cards and its header show the same period when the clock crosses midnight into a
// new week or month: both follow the application's one ticker.
TEST_F(ContentAreaTest, TheReportHeaderAndCardsTurnToANewPeriodTogether)
{
    QList<Topic> done;
    for (int i = 0; i < 6; ++i) {
        Topic topic = test::topic(QStringLiteral("Fait %1").arg(i), 6, TopicStatus::done);
        topic.doneAt = test::utc("2026-10-28T08:00:00Z").addSecs(-qint64(i) * 3600); // Wednesday 28 October
        topic.triagedAt = test::utc("2026-10-27T08:00:00Z");
        done << topic;
    }
    ctx.addTopics(done);
    struct Turn {
        const char *name;
        ReportPeriod period;
        QDateTime before;
        QDateTime after;
    };
    const Turn turns[] = {
        {"Sunday night into Monday 2 November", ReportPeriod::week, test::utc("2026-11-01T22:59:30Z"),
         test::utc("2026-11-01T23:00:10Z")},
        {"31 October into 1 November", ReportPeriod::month, test::utc("2026-10-31T22:59:30Z"),
         test::utc("2026-10-31T23:00:10Z")},
    };
    for (const Turn &turn : turns) {
        SCOPED_TRACE(turn.name);
        ctx.ui.setReportPeriod(turn.period);
        ctx.clock.set(turn.before);
        ctx.ticker.check();
        ContentArea &a = open(AppSection::report);
        auto *screen = qobject_cast<ui::report::ReportScreen *>(a.shownWidget());
        ASSERT_NE(screen, nullptr);
        const auto agree = [&] {
            const ui::report::ReportHeader cards = ui::report::ReportHeader::of(screen->insights(), 0);
            EXPECT_EQ(a.header()->content().title, cards.title);
            EXPECT_EQ(a.header()->content().subtitle, cards.subtitle);
            EXPECT_TRUE(screen->insights().interval.contains(ctx.clock.now()));
        };
        agree();
        EXPECT_EQ(screen->insights().doneMinutes, 60);
        ctx.clock.set(turn.after);
        ctx.ticker.check();
        agree();
        EXPECT_EQ(screen->insights().doneMinutes, 0);
    }
}

// The report's cards start below the header, and below the banner while one shows.
TEST_F(ContentAreaTest, TheReportCardsStartBelowTheHeaderAndTheBanner)
{
    QList<Topic> done;
    for (int i = 0; i < 6; ++i) {
        Topic topic = test::topic(QStringLiteral("Fait %1").arg(i), 6, TopicStatus::done);
        topic.doneAt = ctx.clock.now().addDays(-i);
        topic.triagedAt = ctx.clock.now().addDays(-i - 1);
        done << topic;
    }
    ctx.addTopics(done);
    ContentArea &a = open(AppSection::report);
    auto *screen = qobject_cast<ui::report::ReportScreen *>(a.shownWidget());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->showsReport());
    QCoreApplication::processEvents();
    const auto top = [&](QWidget *card) { return card->mapTo(&a, QPoint(0, 0)).y(); };
    const auto bottom = [&](QWidget *above) { return above->mapTo(&a, QPoint(0, above->height())).y(); };
    EXPECT_GE(top(screen->reportView()->accuracyCard()), bottom(a.header()));
    EXPECT_GE(top(screen->reportView()->regularityCard()), bottom(a.header()));

    ctx.engine.setPhase(SearchPhase::failed(QStringLiteral("Le réseau ne répond pas.")));
    ASSERT_NE(a.banner(), nullptr);
    // Once the banner has arrived (the content makes room as it comes).
    QTRY_VERIFY_WITH_TIMEOUT(!a.bannerPresence()->running(), pelko::test::waitMs());
    QCoreApplication::processEvents();
    EXPECT_GE(top(screen->reportView()->accuracyCard()), bottom(a.banner()));
    EXPECT_GE(top(screen->reportView()->regularityCard()), bottom(a.banner()));
    ctx.engine.setPhase(SearchPhase::idle());

    // In the narrowest main window.
    EXPECT_EQ(test::saveScreens(ctx, "content", QStringLiteral("report-narrow"), QSize(944, 740),
                                [&](QWidget *stage) { return new ContentArea(ctx, AppSection::report, stage); })
                  .size(),
              2);
}

// ---- Screenshots -------------------------------------------------------------------------------

QList<Topic> searchFixture()
{
    Topic a = test::topic("Rust 1.90 : les closures async arrivent", 8);
    a.project = QStringLiteral("pelko");
    Topic b = test::topic("Tokio 2.0 : ce qui change pour Rust", 7, TopicStatus::program);
    Topic c = test::topic("Le noyau Linux accepte plus de Rust", 6, TopicStatus::done);
    c.doneAt = test::utc("2026-10-27T10:00:00Z");
    Topic d = test::topic("rust-analyzer en pause", 0, TopicStatus::pending);
    return {a, b, c, d, test::topic("Python 3.14", 6)};
}

TEST_F(ContentAreaTest, Screenshots)
{
    const QSize size(1044, 800);
    auto shoot = [&](const QString &name, AppSection section) {
        test::saveScreens(ctx, "content", name, size,
                          [&, section](QWidget *stage) { return new ContentArea(ctx, section, stage); });
    };
    ctx.addTopics(searchFixture());
    ctx.ui.setQuery(QStringLiteral("rust"));
    shoot(QStringLiteral("search-results"), AppSection::inbox);
    ctx.ui.setQuery(QStringLiteral("zig comptime"));
    shoot(QStringLiteral("search-nothing"), AppSection::inbox);
    ctx.ui.setQuery(QString());

    // The empty states, one by one.
    for (const Topic &t : ctx.topics.topics())
        ctx.topics.remove(t.id);
    ctx.engine.setLastSearch(test::utc("2026-10-26T07:00:00Z"));
    shoot(QStringLiteral("inbox-sorted"), AppSection::inbox);
    shoot(QStringLiteral("program-empty"), AppSection::program);
    shoot(QStringLiteral("reserve-empty"), AppSection::reserve);
    shoot(QStringLiteral("library-empty"), AppSection::library);
    Topic done = test::topic("Lire la RFC 9110", 8, TopicStatus::done);
    done.doneAt = test::utc("2026-10-27T10:00:00Z");
    done.minutes = 60;
    ctx.addTopics({done, test::topic("Plus tard", 5, TopicStatus::reserve)});
    ctx.preferences.setWeeklyMinutes(300);
    shoot(QStringLiteral("program-finished"), AppSection::program);
    ctx.engine.setPhase(SearchPhase::running(QStringLiteral("pelko"), 1, 4, ctx.clock.now()));
    shoot(QStringLiteral("week-completing"), AppSection::program);
    shoot(QStringLiteral("inbox-searching"), AppSection::inbox);
    ctx.engine.setPhase(SearchPhase::failed(QStringLiteral("Le réseau ne répond pas.")));
    shoot(QStringLiteral("banner-failed"), AppSection::inbox);
    ctx.engine.setPhase(SearchPhase::idle());
}

} // namespace
