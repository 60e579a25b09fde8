/*
 * Runs each stored setting of Preferences through the same cycle, driven by one table of key,
 * assignment and signal. An assignment to fresh settings must write that key alone and emit that
 * signal once; repeating it must write again in silence. A second Preferences built on the same
 * store then shows whether the value was read back. A last test compares the table's keys with the
 * list Preferences itself gives, so that a setting left out of the table is noticed.
 */
#include "base/KeyValueStore.h"
#include "model/Preferences.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace pelko;
using base::MemoryKeyValueStore;
using P = Preferences;

namespace {

// Listens to every change signal of a Preferences object at once.
class AllSignals {
public:
    explicit AllSignals(P &prefs)
    {
        const QMetaObject &meta = P::staticMetaObject;
        // Starting at methodOffset() skips what QObject declares, such as destroyed() and
        // objectNameChanged(), and keeps the signals Preferences adds. A new signal is picked up
        // without a change here.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace_back(method.name(), std::make_unique<QSignalSpy>(&prefs, method));
        }
    }

    // The signals heard, by name, once per emission, comma-separated.
    std::string heard() const
    {
        // Names come out in the order the signals are declared, not the order they were emitted.
        // Two emissions of jobChanged would read "jobChanged,jobChanged" and so fail a comparison
        // with the single name.
        QByteArrayList names;
        for (const auto &[name, spy] : m_spies) {
            for (int n = 0; n < spy->count(); ++n)
                names.append(name);
        }
        return names.join(',').toStdString();
    }

private:
    // The spies sit behind pointers because a QSignalSpy is a QObject and cannot be copied or
    // moved when the vector grows.
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> m_spies;
};

// One setting: its stored key, an assignment of a value other than its default, the signal
// that tells it.
struct Case {
    const char *key;
    // Has to assign an equal value at each call: the test runs it twice on one object and once
    // more after the reload, and expects a signal only the first time.
    std::function<void(P &)> change;
    const char *signal;
};

// A fixed instant, since a reading of the clock would differ between two calls and make the
// repeated assignment look like a change.
QDateTime at()
{
    return QDateTime::fromString(QStringLiteral("2026-10-26T08:00:00Z"), Qt::ISODate);
}

const QList<Case> &cases()
{
    // The rows must stand in the order of P::storedKeys(), because CoversEveryStoredKey compares
    // the two lists as joined text. Key and signal are given separately as they don't always
    // match: "radiusLevel2" is told by radiusLevelChanged and "updateSkippedVersion" by
    // skippedUpdateChanged.
    static const QList<Case> table{
        {"weeklyMinutes", [](P &p) { p.setWeeklyMinutes(90); }, "weeklyMinutesChanged"},
        {"projects",
         [](P &p) {
             p.setProjects({{"Kovalo", QUrl::fromLocalFile("/home/me/kovalo")}});
         },
         "projectsChanged"},
        {"projectDescriptions",
         [](P &p) {
             p.setProjectDescriptions({{"Blog", "Un blog"}});
         },
         "projectDescriptionsChanged"},
        {"calibrated", [](P &p) { p.setCalibrated(true); }, "calibratedChanged"},
        {"calibrationStart", [](P &p) { p.setCalibrationStart(at()); }, "calibrationStartChanged"},
        {"onboarded", [](P &p) { p.setOnboarded(true); }, "onboardedChanged"},
        {"job", [](P &p) { p.setJob("Développeuse"); }, "jobChanged"},
        {"interests", [](P &p) { p.setInterests({"Rust"}); }, "interestsChanged"},
        {"interestWeights",
         [](P &p) {
             p.setInterestWeights({{"Rust", 5}});
         },
         "interestWeightsChanged"},
        {"radiusLevel2", [](P &p) { p.setRadiusLevel(5); }, "radiusLevelChanged"},
        {"exclusions", [](P &p) { p.setExclusions({"/home/me/secret"}); }, "exclusionsChanged"},
        {"accessMode", [](P &p) { p.setAccessMode(P::AccessMode::allExcept); }, "accessModeChanged"},
        {"disabledReflexes",
         [](P &p) {
             p.setDisabledReflexes({"r1", "r2"});
         },
         "disabledReflexesChanged"},
        {"reflexesSince", [](P &p) { p.setReflexesSince(at()); }, "reflexesSinceChanged"},
        {"excludedApps", [](P &p) { p.setExcludedApps({"Steam"}); }, "excludedAppsChanged"},
        {"keptApps", [](P &p) { p.setKeptApps({"Blender"}); }, "keptAppsChanged"},
        {"prioritySites",
         [](P &p) {
             p.setPrioritySites({{"lwn.net", std::nullopt, true}});
         },
         "prioritySitesChanged"},
        {"addedTools", [](P &p) { p.setAddedTools({"ripgrep"}); }, "addedToolsChanged"},
        {"schedule",
         [](P &p) {
             p.setSchedule({{1, 4}, 7, 30});
         },
         "scheduleChanged"},
        {"appearance", [](P &p) { p.setAppearance(P::Appearance::dark); }, "appearanceChanged"},
        {"accent", [](P &p) { p.setAccent(AccentTheme::lagune); }, "accentChanged"},
        {"terminal", [](P &p) { p.setTerminal(P::TerminalApp::xterm); }, "terminalChanged"},
        {"notifyMode", [](P &p) { p.setNotifyMode(P::NotifyMode::urgentOnly); }, "notifyModeChanged"},
        {"notifyReminder", [](P &p) { p.setNotifyReminder(true); }, "notifyReminderChanged"},
        {"reminder",
         [](P &p) {
             p.setReminder({{3}, 18, 15});
         },
         "reminderChanged"},
        {"captureShortcut",
         [](P &p) {
             p.setCaptureShortcut({0x6b, Shortcut::Control | Shortcut::Shift, "K"});
         },
         "captureShortcutChanged"},
        {"proposeTab", [](P &p) { p.setProposeTab(false); }, "proposeTabChanged"},
        {"agent", [](P &p) { p.setAgent(AgentChoice::codex); }, "agentChanged"},
        {"chosenLanguage", [](P &p) { p.setChosenLanguage(QStringLiteral("en")); }, "chosenLanguageChanged"},
        {"feedbackRoute", [](P &p) { p.setFeedbackRoute(P::FeedbackRoute::mail); }, "feedbackRouteChanged"},
        {"requestedSection", [](P &p) { p.setRequestedSection(QStringLiteral("Programme")); },
         "requestedSectionChanged"},
        {"lastSearch", [](P &p) { p.setLastSearch(at()); }, "lastSearchChanged"},
        {"lastReport", [](P &p) { p.setLastReport(QByteArray(R"({"added":2})")); }, "lastReportChanged"},
        {"updateAutomatically", [](P &p) { p.setUpdateAutomatically(true); }, "updateAutomaticallyChanged"},
        {"updateSkippedVersion", [](P &p) { p.setSkippedUpdate(QStringLiteral("1.5.0")); }, "skippedUpdateChanged"},
    };
    return table;
}

} // namespace

// Each setting is written under its own key and nowhere else, tells its own signal once, and reads
// back as it was written: assigning the same value again after a restart tells nothing.
TEST(PreferencesTable, EverySettingWritesItsKeyTellsItsSignalOnceAndReadsBack)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.key);
        // A new store for each row, so that the keys found in it can only come from this row's
        // setting. It is declared outside the inner block to outlive the first Preferences, as a
        // settings file outlives a run.
        MemoryKeyValueStore store;
        AccentState accent;
        {
            P prefs(store, accent);
            AllSignals told(prefs);
            c.change(prefs);
            // Equality with the single key also shows that building the object wrote nothing.
            EXPECT_EQ(store.keys().join(',').toStdString(), c.key);
            EXPECT_EQ(told.heard(), c.signal);
            c.change(prefs);
            EXPECT_EQ(store.writeCount(c.key), 2) << "every assignment writes";
            EXPECT_EQ(told.heard(), c.signal) << "an equal value tells nothing";
        }
        P reread(store, accent);
        AllSignals told(reread);
        // Silence here proves the reading: had the stored value been refused, the setting would
        // hold its default and this assignment would be a change, with its signal.
        c.change(reread);
        EXPECT_EQ(told.heard(), "") << "the value read back differs from the one written";
    }
}

// The table above covers every stored setting: a new one is added to it.
TEST(PreferencesTable, CoversEveryStoredKey)
{
    QStringList keys;
    for (const Case &c : cases())
        keys.append(QString::fromLatin1(c.key));
    // Joined texts are compared rather than sets, so a missing, doubled or misplaced key fails and
    // both lists are printed in full.
    EXPECT_EQ(keys.join(' ').toStdString(), P::storedKeys().join(' ').toStdString());
}
