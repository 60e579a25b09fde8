/*
 * Pins down how Preferences reads, writes and announces settings over a key-value store. Values
 * are put in the store before a Preferences is built on it, to see how absent, old or malformed
 * ones are read; setters are then called while signal spies and the store's write counts tell
 * writing from notifying. Most tests use a store in memory, while those about the disk use an INI
 * file in a temporary home. The accent is also pushed to an AccentState that lives beside the
 * settings and can be changed without them.
 */
#include "model/Preferences.h"
#include "base/KeyValueStore.h"
#include "base/Paths.h"
#include "support/TempHome.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>

using namespace pelko;
using base::MemoryKeyValueStore;
using P = Preferences;

namespace {

// What a Preferences is built on. It has to be declared before the Preferences and outlive it,
// since setters go on writing to both members; building a second Preferences on the same fixture
// acts as a restart.
struct Fixture {
    MemoryKeyValueStore store;
    AccentState accent;
};

} // namespace

TEST(Preferences, DefaultsFromAnEmptyStoreWriteNothing)
{
    Fixture f;
    P prefs(f.store, f.accent);
    EXPECT_EQ(prefs.weeklyMinutes(), 180);
    EXPECT_EQ(prefs.radiusLevel(), 2);
    EXPECT_EQ(prefs.accessMode(), P::AccessMode::only);
    EXPECT_EQ(prefs.appearance(), P::Appearance::automatic);
    EXPECT_EQ(prefs.accent(), AccentTheme::braise);
    EXPECT_EQ(prefs.terminal(), P::TerminalApp::terminal);
    EXPECT_EQ(prefs.notifyMode(), P::NotifyMode::everySearch);
    EXPECT_FALSE(prefs.notifyReminder());
    EXPECT_TRUE(prefs.proposeTab());
    EXPECT_FALSE(prefs.onboarded());
    EXPECT_FALSE(prefs.calibrated());
    EXPECT_EQ(prefs.schedule(), (Schedule{{2}, 8, 0}));
    EXPECT_EQ(prefs.reminder(), (Schedule{{6}, 17, 0}));
    EXPECT_EQ(prefs.captureShortcut(), Shortcut::defaultShortcut());
    EXPECT_TRUE(prefs.projects().isEmpty());
    EXPECT_TRUE(prefs.projectDescriptions().isEmpty());
    EXPECT_TRUE(prefs.interests().isEmpty());
    EXPECT_TRUE(prefs.interestWeights().isEmpty());
    EXPECT_TRUE(prefs.exclusions().isEmpty());
    EXPECT_TRUE(prefs.disabledReflexes().isEmpty());
    EXPECT_TRUE(prefs.excludedApps().isEmpty());
    EXPECT_TRUE(prefs.keptApps().isEmpty());
    EXPECT_TRUE(prefs.prioritySites().isEmpty());
    EXPECT_TRUE(prefs.addedTools().isEmpty());
    EXPECT_TRUE(prefs.job().isEmpty());
    EXPECT_FALSE(prefs.calibrationStart());
    EXPECT_FALSE(prefs.reflexesSince());
    EXPECT_FALSE(prefs.agent());
    EXPECT_FALSE(prefs.chosenLanguage());
    EXPECT_EQ(prefs.feedbackRoute(), P::FeedbackRoute::gmail);
    EXPECT_FALSE(prefs.requestedSection());
    EXPECT_FALSE(prefs.lastSearch());
    EXPECT_FALSE(prefs.lastReport());
    // Defaults stay in memory: a setting nobody assigned must remain absent from the store,
    // because some readings depend on absence, such as "calibrated" falling back to "onboarded".
    EXPECT_EQ(f.store.totalWrites(), 0);
    EXPECT_TRUE(f.store.keys().isEmpty());
}

// The level is read from "radiusLevel2" if that holds a number, else computed from the older
// "radiusLevel" as old × 6 / 9, rounded. Old 4 gives 2.67 and so 3; old 5 gives 3.33 and so 3 as
// well; old 9 gives 6.
TEST(Preferences, RadiusMigration)
{
    // Old nine-step level → six-step level, halves away from zero.
    const int expected[] = {0, 1, 1, 2, 3, 3, 4, 5, 5, 6};
    for (int old = 0; old <= 9; ++old) {
        Fixture f;
        f.store.setValue("radiusLevel", old);
        P prefs(f.store, f.accent);
        EXPECT_EQ(prefs.radiusLevel(), expected[old]) << "radiusLevel " << old;
        // Reading doesn't store the converted level, so the conversion is made again at each start
        // until the level is assigned.
        EXPECT_FALSE(f.store.contains("radiusLevel2"));
    }
    {
        Fixture f;
        f.store.setValue("radiusLevel", 7);
        P prefs(f.store, f.accent);
        EXPECT_EQ(prefs.radiusLevel(), 5);
        prefs.setRadiusLevel(5); // equal: still written under the new key
        EXPECT_EQ(f.store.integer("radiusLevel2"), 5);
        EXPECT_EQ(f.store.integer("radiusLevel"), 7); // the old key is only ever read
    }
    {
        Fixture f;
        f.store.setValue("radiusLevel2", 1);
        // The old 9 would convert to 6, so reading 1 shows that the new key wins when both are
        // there.
        f.store.setValue("radiusLevel", 9);
        EXPECT_EQ(P(f.store, f.accent).radiusLevel(), 1);
    }
    {
        Fixture f;
        f.store.setValue("radiusLevel2", QStringLiteral("4")); // wrong kind: the old key decides
        // The text "4" is not taken as a number; the old level 3 is converted instead, 3 × 6 / 9 =
        // 2.
        f.store.setValue("radiusLevel", 3);
        EXPECT_EQ(P(f.store, f.accent).radiusLevel(), 2);
    }
}

TEST(Preferences, CalibratedFollowsOnboardedUnlessStored)
{
    // A stored boolean decides in both directions, as the second and third rows show. Otherwise
    // "calibrated" takes the value of "onboarded", so that a person who is onboarded but has no
    // stored calibration counts as calibrated.
    const struct {
        QVariant onboarded;
        QVariant calibrated;
        bool expected;
    } cases[] = {
        {true, QVariant(), true},
        {true, false, false},
        {false, true, true},
        {QVariant(1), QVariant(), true},                 // lenient read of "onboarded"
        {true, QVariant(QStringLiteral("false")), true}, // a text is no boolean: falls back
        {QVariant(), QVariant(), false},
    };
    for (const auto &c : cases) {
        Fixture f;
        f.store.setValue("onboarded", c.onboarded);
        f.store.setValue("calibrated", c.calibrated);
        EXPECT_EQ(P(f.store, f.accent).calibrated(), c.expected)
            << c.onboarded.toString().toStdString() << "/" << c.calibrated.toString().toStdString();
    }
}

// Each setting is read strictly by type: a value that would only fit after a conversion is treated
// as if the key were absent, and the default applies. No error is raised, and the store is left as
// it was.
TEST(Preferences, AValueOfTheWrongKindReadsAsAbsent)
{
    Fixture f;
    auto &s = f.store;
    s.setValue("weeklyMinutes", QStringLiteral("240"));
    // The number 1 would become true if converted, and the text "false" on the next line would
    // become false. Both settings must keep their defaults, false and true, unlike "onboarded",
    // which accepts the number 1.
    s.setValue("notifyReminder", 1);
    s.setValue("proposeTab", QStringLiteral("false"));
    s.setValue("calibrationStart", QStringLiteral("2026-10-26T08:00:00Z"));
    s.setValue("job", 42);
    // Lists and maps are taken whole or not at all: the 3 makes the entire list unreadable, so the
    // valid "Rust" is lost too. The three maps below each mix one good entry with a bad one for
    // the same reason.
    s.setValue("interests", QVariantList{QStringLiteral("Rust"), 3});
    s.setValue("interestWeights", QVariantMap{{"Rust", 5}, {"Go", QStringLiteral("4")}});
    s.setValue("projectDescriptions", QVariantMap{{"A", QStringLiteral("x")}, {"B", 2}});
    s.setValue("projects", QVariantMap{{"A", QStringLiteral("/a/")}, {"B", true}});
    s.setValue("schedule", QByteArray(R"({"weekdays":[3],"hour":9})"));        // no minute
    s.setValue("reminder", QString::fromLatin1(Schedule{{3}, 9, 0}.toJson())); // text, not data
    // The modifiers are a text where a number is needed, so the whole shortcut falls back to the
    // default, not just this field.
    s.setValue("captureShortcut", QByteArray(R"({"keyCode":32,"modifiers":"x","key":"K"})"));
    s.setValue("prioritySites", QByteArray(R"([{"address":"a.fr"}])")); // no "checked"
    s.setValue("accessMode", QStringLiteral("AllExcept"));
    s.setValue("appearance", QStringLiteral("Dark"));
    s.setValue("accent", QStringLiteral("indigo"));
    s.setValue("terminal", QStringLiteral("iTerm"));
    // A lone text is not read as a list of one path.
    s.setValue("exclusions", QStringLiteral("~/secret"));

    P prefs(s, f.accent);
    EXPECT_EQ(prefs.weeklyMinutes(), 180);
    EXPECT_FALSE(prefs.notifyReminder());
    EXPECT_TRUE(prefs.proposeTab());
    EXPECT_FALSE(prefs.calibrationStart());
    EXPECT_EQ(prefs.job(), QString());
    EXPECT_TRUE(prefs.interests().isEmpty());
    EXPECT_TRUE(prefs.interestWeights().isEmpty());
    EXPECT_TRUE(prefs.projectDescriptions().isEmpty());
    EXPECT_TRUE(prefs.projects().isEmpty());
    EXPECT_EQ(prefs.schedule(), Schedule::searchDefault());
    EXPECT_EQ(prefs.reminder(), Schedule::reminderDefault());
    EXPECT_EQ(prefs.captureShortcut(), Shortcut::defaultShortcut());
    EXPECT_TRUE(prefs.prioritySites().isEmpty());
    EXPECT_EQ(prefs.accessMode(), P::AccessMode::only);
    EXPECT_EQ(prefs.appearance(), P::Appearance::automatic);
    EXPECT_EQ(prefs.accent(), AccentTheme::braise);
    EXPECT_EQ(prefs.terminal(), P::TerminalApp::terminal);
    EXPECT_TRUE(prefs.exclusions().isEmpty());
    // Nothing was rewritten: the bad values stay until their setting is assigned.
    EXPECT_EQ(s.string("weeklyMinutes"), QStringLiteral("240"));
}

// An enumeration is matched against its stored text exactly, case included, and any other text
// gives the default. The stored texts are not uniform: some are French labels such as "Sombre",
// others identifiers such as "allExcept" or program names such as "konsole".
TEST(Preferences, EnumerationsReadOnlyTheirExactTexts)
{
    const struct {
        const char *key;
        const char *text;
        // Turns the setting into an int so that enumerations of different types fit in one table;
        // for the agent, which may be absent, -1 stands for no choice.
        std::function<int(const P &)> read;
        int expected;
    } cases[] = {
        {"notifyMode", "Seulement si urgent", [](const P &p) { return int(p.notifyMode()); },
         int(P::NotifyMode::urgentOnly)},
        {"notifyMode", "jamais", [](const P &p) { return int(p.notifyMode()); }, int(P::NotifyMode::everySearch)},
        {"appearance", "Sombre", [](const P &p) { return int(p.appearance()); }, int(P::Appearance::dark)},
        {"appearance", "Dark", [](const P &p) { return int(p.appearance()); }, int(P::Appearance::automatic)},
        {"accessMode", "allExcept", [](const P &p) { return int(p.accessMode()); }, int(P::AccessMode::allExcept)},
        {"accessMode", "ALLEXCEPT", [](const P &p) { return int(p.accessMode()); }, int(P::AccessMode::only)},
        {"accessMode", "", [](const P &p) { return int(p.accessMode()); }, int(P::AccessMode::only)},
        {"accent", "Lagune", [](const P &p) { return int(p.accent()); }, int(AccentTheme::lagune)},
        {"accent", "indigo", [](const P &p) { return int(p.accent()); }, int(AccentTheme::braise)},
        // Terminals are stored as Linux program names; the older product names read as the default.
        {"terminal", "konsole", [](const P &p) { return int(p.terminal()); }, int(P::TerminalApp::konsole)},
        {"terminal", "ghostty", [](const P &p) { return int(p.terminal()); }, int(P::TerminalApp::ghostty)},
        {"terminal", "gnome-terminal", [](const P &p) { return int(p.terminal()); },
         int(P::TerminalApp::gnomeTerminal)},
        {"terminal", "xterm", [](const P &p) { return int(p.terminal()); }, int(P::TerminalApp::xterm)},
        {"terminal", "Ghostty", [](const P &p) { return int(p.terminal()); }, int(P::TerminalApp::terminal)},
        {"terminal", "Terminal", [](const P &p) { return int(p.terminal()); }, int(P::TerminalApp::terminal)},
        {"terminal", "iTerm", [](const P &p) { return int(p.terminal()); }, int(P::TerminalApp::terminal)},
        // The agent: exactly one of the tools' names, else no choice (-1).
        {"agent", "codex", [](const P &p) { return p.agent() ? int(*p.agent()) : -1; }, int(AgentChoice::codex)},
        {"agent", "claude", [](const P &p) { return p.agent() ? int(*p.agent()) : -1; }, int(AgentChoice::claude)},
        {"agent", "Codex", [](const P &p) { return p.agent() ? int(*p.agent()) : -1; }, -1},
        {"agent", "gemini", [](const P &p) { return p.agent() ? int(*p.agent()) : -1; }, -1},
        {"agent", "", [](const P &p) { return p.agent() ? int(*p.agent()) : -1; }, -1},
        {"feedbackRoute", "mail", [](const P &p) { return int(p.feedbackRoute()); }, int(P::FeedbackRoute::mail)},
        {"feedbackRoute", "Mail", [](const P &p) { return int(p.feedbackRoute()); }, int(P::FeedbackRoute::gmail)},
    };
    for (const auto &c : cases) {
        Fixture f;
        f.store.setValue(c.key, QString::fromUtf8(c.text));
        // The temporary Preferences lives until the end of the full expression, long enough for
        // the reader to use its reference.
        EXPECT_EQ(c.read(P(f.store, f.accent)), c.expected) << c.key << " = " << c.text;
    }
}

TEST(Preferences, EveryAssignmentWritesButOnlyAChangeNotifies)
{
    Fixture f;
    P prefs(f.store, f.accent);
    QSignalSpy minutes(&prefs, &P::weeklyMinutesChanged);
    QSignalSpy schedule(&prefs, &P::scheduleChanged);
    QSignalSpy sites(&prefs, &P::prioritySitesChanged);

    prefs.setWeeklyMinutes(180); // equal to the default
    EXPECT_EQ(minutes.count(), 0);
    // The assignment changed nothing the person can see, yet the key now exists: the value is
    // fixed in the store instead of being left to the default.
    EXPECT_EQ(f.store.writeCount("weeklyMinutes"), 1);
    EXPECT_EQ(f.store.integer("weeklyMinutes"), 180);
    prefs.setWeeklyMinutes(240);
    EXPECT_EQ(minutes.count(), 1);
    EXPECT_EQ(f.store.integer("weeklyMinutes"), 240);

    prefs.setSchedule(Schedule{{2}, 8, 0}); // equal, built anew
    EXPECT_EQ(schedule.count(), 0);
    EXPECT_EQ(f.store.writeCount("schedule"), 1);
    // An in-place edit always notifies, even when it changes nothing.
    prefs.editSchedule([](Schedule &s) { s.weekdays.insert(5); });
    // Day 5 is already in the set, so this second edit leaves {2, 5} as it was, and still brings
    // the signal count to 2.
    prefs.editSchedule([](Schedule &s) { s.weekdays.insert(5); });
    EXPECT_EQ(schedule.count(), 2);
    // The stored bytes are parsed before comparing, so the test doesn't depend on how the JSON is
    // laid out.
    EXPECT_EQ(Schedule::fromJson(*f.store.data("schedule")), (Schedule{{2, 5}, 8, 0}));

    const QList<PrioritySite> list{{"lwn.net", std::nullopt, false}};
    prefs.setPrioritySites(list);
    prefs.setPrioritySites(list);
    prefs.setPrioritySites({{"lwn.net", std::nullopt, true}});
    // Three assignments, two changes: from the empty list to the site, nothing for the same list
    // again, then the checked flag alone, which counts as a difference.
    EXPECT_EQ(sites.count(), 2);
    EXPECT_EQ(f.store.writeCount("prioritySites"), 3);
}

TEST(Preferences, OptionalDatesAreRemovedWhenAbsent)
{
    Fixture f;
    P prefs(f.store, f.accent);
    QSignalSpy spy(&prefs, &P::calibrationStartChanged);
    const QDateTime at = test::utc("2026-10-26T08:00:00Z");
    prefs.setCalibrationStart(at);
    EXPECT_EQ(f.store.date("calibrationStart"), at);
    // Equality is by instant, so the same moment in another time zone is written without a signal
    // and the count stays at 1.
    prefs.setCalibrationStart(at.toLocalTime()); // the same instant
    EXPECT_EQ(spy.count(), 1);
    // Absence is stored by removing the key, not by writing an empty value that a later start
    // would have to interpret.
    prefs.setCalibrationStart(std::nullopt);
    EXPECT_FALSE(f.store.contains("calibrationStart"));
    EXPECT_EQ(spy.count(), 2);
}

// The widget and the share helper read the person's appearance from the settings file when the
// application tells them it changed (the widget at the reload it is asked for): by the time the
// change is told, the file on disk says it.
TEST(Preferences, TheAppearanceIsOnDiskWhenItsChangeIsTold)
{
    // The temporary home must exist before the store is built, or the store would open the
    // settings file of the person running the tests.
    test::TempHome home;
    AccentState accent;
    base::IniKeyValueStore store;
    P p(store, accent);
    const QString file = store.filePath();
    std::optional<P::Appearance> readApart;
    // The slot runs inside setAppearance(), at the very moment of the signal, so a store that
    // reached the disk only after the signal would be caught.
    QObject::connect(&p, &P::appearanceChanged, [&] {
        // What another program reads at that moment: the file's bytes, opened apart.
        const QString copy = file + QStringLiteral(".apart");
        // QFile::copy() refuses to overwrite, so the copy of the previous round has to go first.
        QFile::remove(copy);
        // A failed ASSERT leaves only this lambda; readApart then stays empty and the check in the
        // loop below fails as well.
        ASSERT_TRUE(QFile::copy(file, copy));
        // Reading a copy at another path keeps this store from sharing anything held in memory
        // with the one under test.
        const base::IniKeyValueStore other(copy);
        readApart = P::storedAppearance(other);
    });
    // The order matters: automatic is the default, so starting with it would change nothing and
    // emit no signal. In this order each value differs from the one before.
    for (const P::Appearance appearance : {P::Appearance::dark, P::Appearance::light, P::Appearance::automatic}) {
        SCOPED_TRACE(int(appearance));
        // Without this, a round whose signal never came would still hold the answer of the round
        // before.
        readApart.reset();
        p.setAppearance(appearance);
        EXPECT_EQ(readApart, appearance);
    }
}

// Assigns settings through one Preferences, destroys it together with its store, then reads the
// INI file through new ones. The assigned values differ from the defaults, so a setting lost on
// the way shows up as its default. A new persistent setting needs a line in both halves.
TEST(Preferences, EverySettingSurvivesARestart)
{
    test::TempHome home;
    AccentState accent;
    const QDateTime at = test::utc("2026-10-26T08:00:00Z");
    const Shortcut shortcut{0x6b, Shortcut::Control | Shortcut::Shift, "K"};
    {
        // Store and settings live only in this block: nothing held in memory can answer for the
        // file afterwards.
        base::IniKeyValueStore store;
        P p(store, accent);
        p.setWeeklyMinutes(90);
        // The folder is given with a trailing slash and expected back without one, because writing
        // strips it; the second project, which never had one, comes back unchanged.
        p.setProjects({{"Kovalo", QUrl::fromLocalFile("/home/me/kovalo/")},
                       {"Notes", QUrl::fromLocalFile("/home/me/notes.txt")}});
        p.setProjectDescriptions({{"Blog", "Un blog statique"}});
        p.setCalibrated(true);
        p.setCalibrationStart(at);
        p.setOnboarded(true);
        p.setJob("Développeuse Android");
        p.setInterests({"Kotlin", "Rust"});
        p.setInterestWeights({{"Kotlin", 5}});
        p.setRadiusLevel(4);
        p.setExclusions({"/home/me/secret"});
        p.setAccessMode(P::AccessMode::allExcept);
        p.setDisabledReflexes({"r1", "r2"});
        p.setReflexesSince(at);
        p.setExcludedApps({"Steam"});
        p.setKeptApps({"Blender"});
        p.setPrioritySites(
            {{"lwn.net", QUrl("https://lwn.net/headlines/rss"), true}, {"example.org/blog", std::nullopt, false}});
        p.setAddedTools({"ripgrep"});
        p.setSchedule({{2, 5}, 7, 30});
        p.setAppearance(P::Appearance::dark);
        p.setAccent(AccentTheme::indigo);
        p.setTerminal(P::TerminalApp::konsole);
        p.setNotifyMode(P::NotifyMode::never);
        p.setNotifyReminder(true);
        p.setReminder({{6}, 18, 15});
        p.setCaptureShortcut(shortcut);
        p.setProposeTab(false);
        p.setAgent(AgentChoice::codex);
        p.setChosenLanguage(QStringLiteral("ja"));
        p.setFeedbackRoute(P::FeedbackRoute::mail);
        p.setRequestedSection(QStringLiteral("Programme"));
        p.setLastSearch(at);
        p.setLastReport(QByteArray(R"({"added":2})"));
        // Flushes the file explicitly, so the second half doesn't depend on when the store would
        // write by itself.
        store.sync();
    }
    base::IniKeyValueStore store;
    P p(store, accent);
    EXPECT_EQ(p.weeklyMinutes(), 90);
    EXPECT_EQ(p.projects().value("Kovalo"), QUrl::fromLocalFile("/home/me/kovalo"));
    EXPECT_EQ(store.dictionary("projects")->value("Kovalo").toString(), QStringLiteral("/home/me/kovalo"));
    EXPECT_EQ(p.projects().value("Notes"), QUrl::fromLocalFile("/home/me/notes.txt"));
    EXPECT_EQ(p.projectDescriptions().value("Blog"), QStringLiteral("Un blog statique"));
    EXPECT_TRUE(p.calibrated());
    EXPECT_EQ(p.calibrationStart(), at);
    EXPECT_TRUE(p.onboarded());
    EXPECT_EQ(p.job(), QStringLiteral("Développeuse Android"));
    EXPECT_EQ(p.interests(), (QStringList{"Kotlin", "Rust"}));
    EXPECT_EQ(p.interestWeights(), (QMap<QString, int>{{"Kotlin", 5}}));
    EXPECT_EQ(p.radiusLevel(), 4);
    EXPECT_EQ(p.exclusions(), QStringList{"/home/me/secret"});
    EXPECT_EQ(p.accessMode(), P::AccessMode::allExcept);
    EXPECT_EQ(p.disabledReflexes(), (QSet<QString>{"r1", "r2"}));
    EXPECT_EQ(p.reflexesSince(), at);
    EXPECT_EQ(p.excludedApps(), QSet<QString>{"Steam"});
    EXPECT_EQ(p.keptApps(), QSet<QString>{"Blender"});
    ASSERT_EQ(p.prioritySites().size(), 2);
    EXPECT_EQ(p.prioritySites()[0].feed, QUrl("https://lwn.net/headlines/rss"));
    // A site given without a feed must come back without one, not with an empty URL.
    EXPECT_FALSE(p.prioritySites()[1].feed);
    EXPECT_EQ(p.addedTools(), QStringList{"ripgrep"});
    EXPECT_EQ(p.schedule(), (Schedule{{2, 5}, 7, 30}));
    EXPECT_EQ(p.appearance(), P::Appearance::dark);
    EXPECT_EQ(p.accent(), AccentTheme::indigo);
    EXPECT_EQ(p.terminal(), P::TerminalApp::konsole);
    EXPECT_EQ(p.notifyMode(), P::NotifyMode::never);
    EXPECT_TRUE(p.notifyReminder());
    EXPECT_EQ(p.reminder(), (Schedule{{6}, 18, 15}));
    EXPECT_EQ(p.captureShortcut(), shortcut);
    EXPECT_FALSE(p.proposeTab());
    EXPECT_EQ(p.agent(), AgentChoice::codex);
    EXPECT_EQ(p.chosenLanguage(), QStringLiteral("ja"));
    EXPECT_EQ(p.feedbackRoute(), P::FeedbackRoute::mail);
    EXPECT_EQ(p.requestedSection(), QStringLiteral("Programme"));
    EXPECT_EQ(p.lastSearch(), at);
    EXPECT_EQ(p.lastReport(), QByteArray(R"({"added":2})"));
    // The stored texts of the enumerations.
    EXPECT_EQ(store.string("notifyMode"), QStringLiteral("Jamais"));
    // These texts are a file format: existing settings files hold them, and a text that isn't
    // recognised reads as the default. Renaming one would silently reset the setting for people
    // who had chosen it.
    EXPECT_EQ(store.string("appearance"), QStringLiteral("Sombre"));
    EXPECT_EQ(store.string("terminal"), QStringLiteral("konsole"));
    EXPECT_EQ(store.string("accent"), QStringLiteral("Indigo"));
    EXPECT_EQ(store.integer("radiusLevel2"), 4);
    EXPECT_EQ(store.string("agent"), QStringLiteral("codex"));
    EXPECT_EQ(store.string("feedbackRoute"), QStringLiteral("mail"));
}

// The agent choice keeps the key and the texts the settings file has always held: "claude" or
// "codex" under "agent", written by the onboarding and the settings pane, read by the agent
// engine. Nothing stored is no choice (the engine then takes the first ready agent), and writing
// no choice removes the key.
TEST(Preferences, TheAgentChoiceRoundTripsThroughItsKey)
{
    // The same store is used by both Preferences objects below, the second standing for the next
    // start of the application.
    Fixture f;
    {
        P prefs(f.store, f.accent);
        EXPECT_FALSE(prefs.agent()) << "no choice until the person makes one";
        QSignalSpy changed(&prefs, &P::agentChanged);
        prefs.setAgent(AgentChoice::claude);
        // Comparing the QVariant checks the type as well as the text, since a value of another
        // kind would be read as no choice.
        EXPECT_EQ(f.store.value("agent"), QVariant(QStringLiteral("claude")));
        prefs.setAgent(AgentChoice::codex);
        EXPECT_EQ(f.store.value("agent"), QVariant(QStringLiteral("codex")));
        EXPECT_EQ(changed.count(), 2);
    }
    // A file written before the settings had a typed agent reads the same.
    P reread(f.store, f.accent);
    EXPECT_EQ(reread.agent(), AgentChoice::codex);
    reread.setAgent(std::nullopt);
    EXPECT_FALSE(f.store.contains("agent"));

    // The list is the telling case: Qt converts a list of one text to that text, so a reader
    // relying on toString() would accept "codex" here. The type has to be checked before the
    // value.
    for (const QVariant &other : {QVariant(qint64(1)), QVariant(true), QVariant(QStringList{"codex"})}) {
        Fixture g;
        g.store.setValue("agent", other);
        EXPECT_FALSE(P(g.store, g.accent).agent()) << "a value of another kind is no choice: " << other.typeName();
    }
}

// The interface language is kept under "chosenLanguage", removed when the interface follows the
// system again; it reads the same before the settings object exists (at start-up) and in it.
TEST(Preferences, TheLanguageChoiceIsStoredUnderChosenLanguageAndClearedWithNothing)
{
    Fixture f;
    P prefs(f.store, f.accent);
    // storedLanguage() needs only the store, so it can be called before any Preferences is built;
    // it must agree with chosenLanguage() at each step below.
    EXPECT_EQ(P::storedLanguage(f.store), std::nullopt);
    prefs.setChosenLanguage(QStringLiteral("en"));
    EXPECT_EQ(f.store.string("chosenLanguage"), QStringLiteral("en"));
    EXPECT_EQ(P::storedLanguage(f.store), QStringLiteral("en"));
    EXPECT_EQ(P(f.store, f.accent).chosenLanguage(), QStringLiteral("en"));
    prefs.setChosenLanguage(std::nullopt);
    EXPECT_FALSE(f.store.contains("chosenLanguage"));
    EXPECT_EQ(P::storedLanguage(f.store), std::nullopt);

    // Each of the first three values would turn into a text under Qt's conversions: "3", "true"
    // and "en". None may be taken for a language, neither by the static reader nor by the object.
    for (const QVariant &value :
         {QVariant(qint64(3)), QVariant(true), QVariant(QStringList{"en"}), QVariant(QVariantMap{{"en", 1}})}) {
        Fixture g;
        g.store.setValue("chosenLanguage", value);
        EXPECT_EQ(P::storedLanguage(g.store), std::nullopt) << value.typeName();
        EXPECT_EQ(P(g.store, g.accent).chosenLanguage(), std::nullopt) << value.typeName();
    }
}

TEST(Preferences, TheAccentReachesTheSharedState)
{
    Fixture f;
    P prefs(f.store, f.accent);
    // Two audiences are counted apart: followers listen to the shared AccentState, readers to the
    // settings. They usually hear the same change, but not in the last step of this test.
    QSignalSpy followers(&f.accent, &AccentState::valueChanged);
    QSignalSpy readers(&prefs, &P::accentChanged);
    prefs.setAccent(AccentTheme::lagune);
    EXPECT_EQ(f.store.string("accent"), QStringLiteral("Lagune"));
    EXPECT_EQ(f.accent.value(), AccentTheme::lagune);
    EXPECT_EQ(followers.count(), 1);
    EXPECT_EQ(readers.count(), 1);
    prefs.setAccent(AccentTheme::lagune);
    // An equal accent is silent on both sides, though the store is written a second time.
    EXPECT_EQ(followers.count(), 1);
    EXPECT_EQ(f.store.writeCount("accent"), 2);

    // The state may disagree with the settings (set elsewhere): an equal assignment still
    // brings it back, telling its followers but not the settings' readers.
    f.accent.setValue(AccentTheme::indigo);
    // Changing the state directly left the settings at lagune, so this assignment is no change for
    // them and readers stay at 1. The value is passed on to the state all the same, which is what
    // takes it from indigo back to lagune; returning early on an equal value would break this.
    prefs.setAccent(AccentTheme::lagune);
    EXPECT_EQ(f.accent.value(), AccentTheme::lagune);
    EXPECT_EQ(readers.count(), 1);
}

TEST(AccentState, StartsFromTheStoredTextAndTellsOnlyChanges)
{
    // storedAccent() accepts only a text that matches exactly. The lower-case "indigo" falls back
    // to braise, and so does "Lagune" stored as bytes, whose letters are right but whose type is
    // not.
    const struct {
        QVariant stored;
        AccentTheme expected;
    } cases[] = {
        {QVariant(), AccentTheme::braise},
        {QStringLiteral("Framboise"), AccentTheme::framboise},
        {QStringLiteral("Indigo"), AccentTheme::indigo},
        {QStringLiteral("indigo"), AccentTheme::braise},
        {QByteArray("Lagune"), AccentTheme::braise},
    };
    for (const auto &c : cases) {
        MemoryKeyValueStore store;
        store.setValue("accent", c.stored);
        EXPECT_EQ(Preferences::storedAccent(store), c.expected) << c.stored.toString().toStdString();
    }
    AccentState state(AccentTheme::braise);
    QSignalSpy spy(&state, &AccentState::valueChanged);
    state.setValue(AccentTheme::braise);
    // The state began at braise, so setting braise again is no change and must stay silent.
    EXPECT_EQ(spy.count(), 0);
    state.setValue(AccentTheme::framboise);
    EXPECT_EQ(spy.count(), 1);
    // toText() gives the stored form and accentLabel() the displayed one. They are separate
    // functions, and only the stored form has to stay fixed for existing files.
    EXPECT_EQ(toText(AccentTheme::framboise), QStringLiteral("Framboise"));
    EXPECT_EQ(accentLabel(AccentTheme::indigo), QStringLiteral("Indigo"));
}

TEST(Preferences, ProjectNamesAndRadiusZones)
{
    Fixture f;
    P prefs(f.store, f.accent);
    prefs.setProjects({{"Beta", QUrl::fromLocalFile("/b/")}, {"alpha", QUrl::fromLocalFile("/a/")}});
    prefs.setProjectDescriptions({{"Gamma", "g"}, {"Beta", "b"}});
    // The names are the union of the projects and of the described ones: Beta, in both, appears
    // once, and Gamma has a description but no folder. Sorting is by character code, so capitals
    // come first and "alpha" is last.
    EXPECT_EQ(prefs.projectNames(), (QStringList{"Beta", "Gamma", "alpha"}));

    // Level 0 alone is zone 0, levels 4 and up are zone 2, and the rest is zone 1. The -2 row
    // shows that zero is matched exactly: a negative level is neither raised to 0 nor counted as
    // the innermost zone.
    const struct {
        int level;
        int zone;
        const char *label;
    } zones[] = {{0, 0, "Chez toi"}, {1, 1, "Autour"},           {3, 1, "Autour"},
                 {-2, 1, "Autour"},  {4, 2, "Terres inconnues"}, {6, 2, "Terres inconnues"}};
    for (const auto &z : zones) {
        prefs.setRadiusLevel(z.level);
        EXPECT_EQ(prefs.radiusZone().value, z.zone) << z.level;
        EXPECT_EQ(prefs.radiusZone().label(), QString::fromUtf8(z.label));
    }
    EXPECT_EQ(P::RadiusZone{2}.heading(), QStringLiteral("JUSQU’AUX TERRES INCONNUES"));
    // A zone number beyond the known ones gets the text of the widest zone.
    EXPECT_EQ(P::RadiusZone{7}.blurb(), P::RadiusZone{2}.blurb());
    EXPECT_EQ(P::RadiusZone{1}.blurb(),
              QStringLiteral("Tes dépendances d’abord, puis les outils voisins et leurs alternatives."));
}

TEST(Preferences, ProjectFoldersKeepTheirKindAndLoseTheTrailingSlashWhenWritten)
{
    Fixture f;
    f.store.setValue(
        "projects",
        QVariantMap{{"Dir", QStringLiteral("/home/me/mon projet/")}, {"File", QStringLiteral("/home/me/file")}});
    P prefs(f.store, f.accent);
    // The trailing slash is what marks a folder here. It survives the loading, so "Dir" and "File"
    // can still be told apart without asking the disk, where neither needs to exist.
    EXPECT_TRUE(prefs.projects().value("Dir").path().endsWith('/'));
    EXPECT_FALSE(prefs.projects().value("File").path().endsWith('/'));
    QSignalSpy spy(&prefs, &P::projectsChanged);
    // An edit receives the whole map and writes all of it back. "Dir" therefore loses its stored
    // slash too, although only "New" was added, and the single edit emits a single signal.
    prefs.editProjects([](QMap<QString, QUrl> &p) { p.insert("New", QUrl::fromLocalFile("/tmp/new/")); });
    EXPECT_EQ(spy.count(), 1);
    const QVariantMap stored = *f.store.dictionary("projects");
    EXPECT_EQ(stored.value("Dir").toString(), QStringLiteral("/home/me/mon projet"));
    EXPECT_EQ(stored.value("New").toString(), QStringLiteral("/tmp/new"));
}
