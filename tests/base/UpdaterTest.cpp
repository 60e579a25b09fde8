/*
 * Drives the updater from both sides, as the framework reporting progress and as the person
 * pressing buttons, and checks the state it ends in. Framework events go in through the driver
 * interface, and the answers come back through a record that the fake framework fills. Most of the
 * state machine is covered by one table of scenarios, each run on a new updater. The tests after
 * it cover signals, message text, release notes and the feed variable, partly through static
 * helpers that need no updater.
 */
#include "base/Updater.h"

#include "support/FakeUpdateFramework.h"
#include "support/TempHome.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::base;
using pelko::test::FakeUpdateFramework;

namespace {

using Choice = UpdateChoice;

// An updater wired to a fake framework. The record is declared first so that it is destroyed last,
// after the updater and the framework that writes to it. The raw framework pointer stays valid
// only as long as the updater, which owns the object.
struct Driven {
    FakeUpdateFramework::Record record;
    FakeUpdateFramework *framework = nullptr;
    std::unique_ptr<Updater> updater;

    Driven()
    {
        auto owned = std::make_unique<FakeUpdateFramework>(record);
        // Taken before the move below, which leaves the local pointer empty.
        framework = owned.get();
        updater = std::make_unique<Updater>(std::move(owned), QStringLiteral("1.4.2"));
    }
    // The updater seen through the interface its framework calls, which keeps framework events
    // apart from the person's actions in the scenarios.
    UpdateUserDriver &driver() const { return *updater; }
    void found(bool downloaded = false, const QString &html = QStringLiteral("<ul><li>Plus vite</li></ul>")) const
    {
        driver().updateFound(UpdateItem{QStringLiteral("1.5.0"), html}, downloaded, framework->reply());
    }
};

// One scenario: the steps to play, then the whole state expected afterwards. Choices are the
// answers given to the framework, in order, and acknowledgements counts the callbacks run. A
// message still on display has not been acknowledged, so it goes with a count of 0.
struct Cycle {
    const char *name;
    std::function<void(Driven &)> steps;
    UpdatePhase phase;
    bool showingNotes;
    QString messageTitle; // empty: no message
    QList<Choice> choices;
    int acknowledgements;
};

// GoogleTest finds this by argument lookup and prints the scenario's name in place of the raw
// bytes of the struct.
void PrintTo(const Cycle &cycle, std::ostream *os)
{
    *os << cycle.name;
}

// These titles must stay above the table, which copies them while it is being initialised. Objects
// in one source file are initialised in the order they are defined.
const QString upToDate = QStringLiteral("Tu es à jour");
const QString checkFailed = QStringLiteral("Je n’ai pas pu vérifier les mises à jour");
const QString installFailed = QStringLiteral("La mise à jour n’a pas pu s’installer");

const Cycle cycles[] = {
    {"foundInBackground", [](Driven &d) { d.found(); }, UpdatePhase::available(), false, {}, {}, 0},
    {"foundOnPersonsCheck",
     [](Driven &d) {
         // A check started by the person makes the found update open its notes at once. The same
         // find in the background leaves them closed.
         d.driver().userCheckStarted();
         d.found();
     },
     UpdatePhase::available(),
     true,
     {},
     {},
     0},
    {"foundAlreadyDownloaded", [](Driven &d) { d.found(true); }, UpdatePhase::ready(), false, {}, {}, 0},
    {"skip",
     [](Driven &d) {
         d.driver().userCheckStarted();
         d.found();
         d.updater->skip();
     },
     UpdatePhase::none(),
     false,
     {},
     {Choice::skip},
     0},
    {"laterWhenReady",
     [](Driven &d) {
         // An update that is already downloaded goes straight to ready, and putting it off then
         // answers the framework with dismiss.
         d.found(true);
         d.updater->later();
     },
     UpdatePhase::none(),
     false,
     {},
     {Choice::dismiss},
     0},
    {"laterWithoutReadyReplyAnswersNothing",
     [](Driven &d) {
         // Putting off an update that is only available clears the phase but sends no answer, so
         // the list of choices stays empty.
         d.found();
         d.updater->later();
     },
     UpdatePhase::none(),
     false,
     {},
     {},
     0},
    {"installAvailableLeavesPhase",
     [](Driven &d) {
         // Accepting sends the answer but does not move the phase. That waits for the framework to
         // report a download or readiness.
         d.found();
         d.updater->install();
     },
     UpdatePhase::available(),
     false,
     {},
     {Choice::install},
     0},
    {"installAskedAnswersReadyAtOnce",
     [](Driven &d) {
         // The wish to install is remembered, so the later ready reply is answered without asking
         // again. That gives two install choices, one for each reply.
         d.found();
         d.updater->install();
         d.driver().readyToInstall(d.framework->reply());
     },
     UpdatePhase::installing(),
     false,
     {},
     {Choice::install, Choice::install},
     0},
    {"downloadingWithoutSize",
     [](Driven &d) {
         d.found();
         d.updater->install();
         // With no expected length there is nothing to divide by, so progress stays unknown even
         // after 400 bytes.
         d.driver().downloadStarted();
         d.driver().dataReceived(400);
     },
     UpdatePhase::downloading(std::nullopt),
     false,
     {},
     {Choice::install},
     0},
    {"downloadingQuarter",
     [](Driven &d) {
         d.driver().downloadStarted();
         d.driver().expectedLength(1000);
         d.driver().dataReceived(250);
     },
     UpdatePhase::downloading(0.25),
     false,
     {},
     {},
     0},
    {"downloadingPastTheSizeIsFull",
     [](Driven &d) {
         d.driver().downloadStarted();
         d.driver().expectedLength(1000);
         // Blocks add up: 700 + 500 is 1200 of 1000, and the fraction is capped at 1.0.
         d.driver().dataReceived(700);
         d.driver().dataReceived(500);
     },
     UpdatePhase::downloading(1.0),
     false,
     {},
     {},
     0},
    {"secondDownloadStartsFromZero",
     [](Driven &d) {
         d.driver().downloadStarted();
         d.driver().expectedLength(1000);
         d.driver().dataReceived(900);
         // A new download forgets both the bytes and the length of the one before. If the old
         // length of 1000 were kept, the 100 bytes would show as 0.1 instead of unknown.
         d.driver().downloadStarted();
         d.driver().dataReceived(100);
     },
     UpdatePhase::downloading(std::nullopt),
     false,
     {},
     {},
     0},
    {"extraction", [](Driven &d) { d.driver().extractionStarted(); }, UpdatePhase::downloading(1.0), false, {}, {}, 0},
    {"readyNotAsked",
     [](Driven &d) { d.driver().readyToInstall(d.framework->reply()); },
     UpdatePhase::ready(),
     false,
     {},
     {},
     0},
    {"relaunchFromReady",
     [](Driven &d) {
         // Nobody has asked to install yet, so the ready reply is held until the person does.
         d.driver().readyToInstall(d.framework->reply());
         d.updater->install();
     },
     UpdatePhase::installing(),
     false,
     {},
     {Choice::install},
     0},
    {"nothingFoundOnPersonsCheck",
     [](Driven &d) {
         // The person asked, so the result is shown and its acknowledgement waits for the message
         // to be closed.
         d.driver().userCheckStarted();
         d.driver().noUpdateFound(d.framework->acknowledgement());
     },
     UpdatePhase::none(),
     false,
     upToDate,
     {},
     0},
    {"nothingFoundInBackgroundAcknowledgesAtOnce",
     [](Driven &d) { d.driver().noUpdateFound(d.framework->acknowledgement()); },
     UpdatePhase::none(),
     false,
     {},
     {},
     1},
    {"messageAcknowledgedOnce",
     [](Driven &d) {
         d.driver().userCheckStarted();
         d.driver().noUpdateFound(d.framework->acknowledgement());
         d.updater->acknowledgeMessage();
         // The second call finds no message left, so the callback does not run twice.
         d.updater->acknowledgeMessage();
     },
     UpdatePhase::none(),
     false,
     {},
     {},
     1},
    {"errorOnPersonsCheck",
     [](Driven &d) {
         d.driver().userCheckStarted();
         d.driver().failed(QStringLiteral("hors ligne"), d.framework->acknowledgement());
     },
     UpdatePhase::none(),
     false,
     checkFailed,
     {},
     0},
    {"errorAfterInstallWinsOverPersonsCheck",
     [](Driven &d) {
         d.driver().userCheckStarted();
         d.found(true);
         // The second check is still pending when the install fails. The failure is reported as an
         // install failure, because the install request takes precedence over the check.
         d.driver().userCheckStarted();
         d.updater->install();
         d.driver().failed(QStringLiteral("archive abîmée"), d.framework->acknowledgement());
     },
     UpdatePhase::none(),
     false,
     installFailed,
     {Choice::install},
     0},
    {"errorInBackgroundDropsRepliesAndAcknowledges",
     [](Driven &d) {
         d.found();
         d.driver().failed(QStringLiteral("hors ligne"), d.framework->acknowledgement());
         // The failure has already dropped the reply from the find, so this install has nothing to
         // answer and records no choice.
         d.updater->install();
     },
     UpdatePhase::none(),
     false,
     {},
     {},
     1},
    {"newMessageDropsOlderAcknowledgement",
     [](Driven &d) {
         d.driver().userCheckStarted();
         d.driver().noUpdateFound(d.framework->acknowledgement());
         d.driver().userCheckStarted();
         // Two acknowledgements have been handed over by now, but closing the message leaves the
         // count at 1.
         d.driver().failed(QStringLiteral("hors ligne"), d.framework->acknowledgement());
         d.updater->acknowledgeMessage();
     },
     UpdatePhase::none(),
     false,
     {},
     {},
     1},
    {"cycleEndWhileInstallingKeepsInstalling",
     [](Driven &d) {
         d.driver().installing();
         // The end of a cycle resets other phases to none, but an installation under way must stay
         // visible.
         d.driver().cycleEnded();
     },
     UpdatePhase::installing(),
     false,
     {},
     {},
     0},
    {"cycleEndForgetsRepliesAndClosesNotes",
     [](Driven &d) {
         d.driver().userCheckStarted();
         d.found();
         d.driver().cycleEnded();
         // The reply went with the cycle, so neither this call nor the skip after it reaches the
         // framework.
         d.updater->install();
         d.updater->skip();
     },
     UpdatePhase::none(),
     false,
     {},
     {},
     0},
    {"cycleEndClearsInstallAsked",
     [](Driven &d) {
         d.found();
         d.updater->install();
         d.driver().cycleEnded();
         // The earlier wish to install ended with its cycle. This reply therefore waits in the
         // ready phase, and the one recorded choice comes from before.
         d.driver().readyToInstall(d.framework->reply());
     },
     UpdatePhase::ready(),
     false,
     {},
     {Choice::install},
     0},
    {"focusOpensNotesOfAvailableUpdate",
     [](Driven &d) {
         d.found();
         // Focus opens the notes while the update is available. Once it is ready, as in the next
         // scenario, focus changes nothing.
         d.driver().focusUpdate();
     },
     UpdatePhase::available(),
     true,
     {},
     {},
     0},
    {"focusWhenReadyOpensNothing",
     [](Driven &d) {
         d.found(true);
         d.driver().focusUpdate();
     },
     UpdatePhase::ready(),
     false,
     {},
     {},
     0},
    {"installedAcknowledgedAtOnce",
     [](Driven &d) { d.driver().installed(d.framework->acknowledgement()); },
     UpdatePhase::none(),
     false,
     {},
     {},
     1},
};

class UpdaterCycle : public testing::TestWithParam<Cycle> {};

TEST_P(UpdaterCycle, EndsInItsState)
{
    const Cycle &cycle = GetParam();
    Driven d;
    cycle.steps(d);
    // Kind and progress are compared separately, so a failure shows which of them differs.
    EXPECT_EQ(d.updater->phase().kind, cycle.phase.kind);
    EXPECT_EQ(d.updater->phase().progress, cycle.phase.progress);
    EXPECT_EQ(d.updater->showingNotes(), cycle.showingNotes);
    // An empty expected title stands for no message, so presence is checked first and the title is
    // read only when there is one.
    EXPECT_EQ(d.updater->message().has_value(), !cycle.messageTitle.isEmpty());
    if (d.updater->message()) {
        EXPECT_EQ(d.updater->message()->title, cycle.messageTitle);
    }
    EXPECT_EQ(d.record.choices, cycle.choices);
    EXPECT_EQ(d.record.acknowledgements, cycle.acknowledgements);
}

// The scenario names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, UpdaterCycle, testing::ValuesIn(cycles),
                         [](const testing::TestParamInfo<Cycle> &tested) { return std::string(tested.param.name); });

TEST(Updater, StartsItsFrameworkAndSurvivesAFailedStart)
{
    FakeUpdateFramework::Record record;
    // The extra text makes the fake's start fail. The updater must stay usable: its phase is none
    // and a later check still reaches the framework.
    Updater updater(std::make_unique<FakeUpdateFramework>(record, QStringLiteral("pas de flux")),
                    QStringLiteral("1.0"));
    EXPECT_TRUE(record.started);
    EXPECT_EQ(updater.phase(), UpdatePhase::none());
    updater.checkForUpdates();
    EXPECT_EQ(record.checks, 1);
}

TEST(Updater, UpToDateMessageNamesTheRunningVersion)
{
    Driven d;
    d.driver().userCheckStarted();
    d.driver().noUpdateFound(d.framework->acknowledgement());
    ASSERT_TRUE(d.updater->message());
    EXPECT_EQ(d.updater->message()->body, QStringLiteral("pelko 1.4.2 est la dernière version."));
}

TEST(Updater, FoundUpdateKeepsVersionAndNotesAfterTheCycle)
{
    Driven d;
    d.found(false, QStringLiteral("<h2>1.5</h2><ul><li>Plus <b>vite</b></li><li>Moins de bruit</li></ul>"));
    // The end of a cycle clears replies and the phase, but version and notes must remain readable.
    d.driver().cycleEnded();
    EXPECT_EQ(d.updater->version(), QStringLiteral("1.5.0"));
    EXPECT_EQ(d.updater->notes(), (QStringList{QStringLiteral("Plus vite"), QStringLiteral("Moins de bruit")}));
}

TEST(Updater, DownloadedNotesReplaceTheItemsAndBrokenBytesDoNot)
{
    Driven d;
    d.found();
    d.driver().releaseNotesDownloaded(QByteArray("<li>Nouveau</li><li>Autre</li>"));
    EXPECT_EQ(d.updater->notes(), (QStringList{QStringLiteral("Nouveau"), QStringLiteral("Autre")}));
    // These bytes are not valid UTF-8, so the download is ignored and the earlier notes stand.
    d.driver().releaseNotesDownloaded(QByteArray("<li>\xff\xfe</li>"));
    EXPECT_EQ(d.updater->notes(), (QStringList{QStringLiteral("Nouveau"), QStringLiteral("Autre")}));
}

TEST(Updater, TellsOnlyRealChanges)
{
    Driven d;
    QSignalSpy phase(d.updater.get(), &Updater::phaseChanged);
    QSignalSpy notes(d.updater.get(), &Updater::showingNotesChanged);
    d.driver().downloadStarted();
    d.driver().expectedLength(1000);
    // The length and this empty block both give 0 of 1000, so together they account for one
    // signal. The empty block after 500 repeats 0.5 and adds none.
    d.driver().dataReceived(0);
    d.driver().dataReceived(500);
    d.driver().dataReceived(0);
    EXPECT_EQ(phase.count(), 3); // no progress, 0.0, 0.5
    // The notes are already closed, so setting the same value must stay silent.
    d.updater->setShowingNotes(false);
    EXPECT_EQ(notes.count(), 0);
}

TEST(Updater, PermissionIsAutomaticChecksWithoutProfile)
{
    Driven d;
    const UpdateUserDriver::Permission permission = d.driver().permissionRequested();
    EXPECT_TRUE(permission.automaticChecks);
    EXPECT_FALSE(permission.sendSystemProfile);
}

struct PlainCase {
    const char *html;
    const char *text;
};

TEST(Updater, PlainText)
{
    // The ampersand is decoded before the other entities, so a doubly escaped "<" comes out fully
    // decoded. Unlisted entities such as &nbsp; stay as written, and a "<" that opens no tag is
    // kept.
    const PlainCase cases[] = {
        {"  <p>A &amp; B</p>\n", "A & B"},
        {"&amp;lt;", "<"},
        {"a&nbsp;b", "a&nbsp;b"},
        {"&quot;x&quot; &#x27;y&#39; &gt;", "\"x\" 'y' >"},
        {"<a href=\"https://x\">lien</a> <br/>fin", "lien fin"},
        {"a < b", "a < b"},
        {"", ""},
    };
    for (const PlainCase &c : cases)
        EXPECT_EQ(Updater::plainText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

struct LinesCase {
    const char *html;
    QStringList lines;
};

TEST(Updater, NoteLines)
{
    // List items win over the surrounding text, so the heading is dropped, and blank items are
    // skipped. When no item has text, the whole plain text becomes a single line, and blank input
    // gives no lines.
    const LinesCase cases[] = {
        {"<h2>Quoi de neuf</h2><ul><li>Un tri <b>plus</b> rapide</li><li> </li><li>Moins de bruit</li></ul>",
         {QStringLiteral("Un tri plus rapide"), QStringLiteral("Moins de bruit")}},
        {"<p>Une seule <i>chose</i>.</p>", {QStringLiteral("Une seule chose.")}},
        {"", {}},
        {"<ul><li> </li><li></li></ul><p>Texte</p>", {QStringLiteral("Texte")}},
        {"<li>sans fin", {QStringLiteral("sans fin")}},
        {"   ", {}},
    };
    for (const LinesCase &c : cases)
        EXPECT_EQ(Updater::noteLines(QString::fromUtf8(c.html)), c.lines) << c.html;
}

struct FeedVariable {
    const char *value; // nullptr: unset
    std::optional<QString> feed;
};

TEST(Updater, FeedVariableIsHonouredForWebLinksOnly)
{
    // A feed needs an http or https scheme and a host. An empty value counts as unset, and a
    // relative name is refused for want of a scheme.
    const FeedVariable cases[] = {
        {nullptr, std::nullopt},
        {"https://example.org/pelko/feed.json", QStringLiteral("https://example.org/pelko/feed.json")},
        {"http://127.0.0.1:8080/feed", QStringLiteral("http://127.0.0.1:8080/feed")},
        {"", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"ftp://example.org/feed", std::nullopt},
        {"https:///nohost", std::nullopt},
        {"feed.json", std::nullopt},
    };
    for (const FeedVariable &c : cases) {
        // Held in a named variable so that the setting lasts until the check below has read it.
        auto env =
            c.value ? test::ScopedEnv("PELKO_UPDATE_FEED", c.value) : test::ScopedEnv::unset("PELKO_UPDATE_FEED");
        EXPECT_EQ(Updater::feedFromEnvironment(), c.feed) << (c.value ? c.value : "(unset)");
    }
}

} // namespace
