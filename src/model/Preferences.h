#pragma once

#include "model/AccentTheme.h"
#include "model/AgentChoice.h"
#include "model/Json.h"
#include "model/PrioritySite.h"
#include "model/Schedule.h"
#include "model/Shortcut.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace pelko {

namespace base {
class KeyValueStore;
}

// The one settings object of the application: the person's territory, the schedules, the
// onboarding and calibration flags, the reflex switches, the agent and the interface choices;
// and, apart at the end of its table, what the application keeps of its own between launches
// (the last search and its report, a section left to show). No other code reads or writes a key
// of the settings file.
//
// Every setting lives under its own key of a KeyValueStore; all are read once at creation and
// each is written again at every assignment, changed or not. A setting's signal is emitted
// only when an assignment changes its value, and always after an in-place edit (edit*()).
// A stored value of the wrong kind counts as absent and gives the default.
// Main thread only.
class Preferences final : public QObject {
    Q_OBJECT

public:
    // Which search results are notified; the texts are stored and shown.
    enum class NotifyMode { everySearch, urgentOnly, never };
    // The terminal that opens the agent on a project; stored as the program's name.
    // `terminal` is the desktop's default terminal (x-terminal-emulator).
    enum class TerminalApp { terminal, gnomeTerminal, konsole, xterm, ghostty };
    // Light, dark, or following the desktop ("Automatique").
    enum class Appearance { automatic, light, dark };
    // The territory's access rule: everything opened except the closed folders and sites, or
    // only the projects.
    enum class AccessMode { allExcept, only };
    // How the feedback e-mail is prepared when a mail client can be asked directly: the Gmail
    // compose page in the browser, or the mail client itself.
    enum class FeedbackRoute { gmail, mail };

    // The zone of the search radius: 0 "Chez toi", 1 "Autour", 2 "Terres inconnues".
    struct RadiusZone {
        int value = 2;
        static RadiusZone ofLevel(int level);
        QString label() const;
        QString heading() const;
        QString blurb() const;
        bool operator==(const RadiusZone &) const = default;
    };

    static QString notifyModeLabel(NotifyMode mode);
    static QString appearanceLabel(Appearance appearance);
    static QString terminalLabel(TerminalApp app);
    // The program started for a terminal choice ("x-terminal-emulator", "gnome-terminal"…).
    static QString terminalProgram(TerminalApp app);

    // Reads every setting from `store` (which must outlive the object). `accent` receives the
    // accent after each assignment of it: the application passes the one AccentState its windows draw with.
    Preferences(base::KeyValueStore &store, AccentState &accent, QObject *parent = nullptr);

    // The key of every setting in the store, in stored order.
    static QStringList storedKeys();

    // ---- Settings, in their stored order ------------------------------------------------------

    int weeklyMinutes() const { return m_weeklyMinutes; }
    void setWeeklyMinutes(int minutes);

    // Project folders by project name.
    const QMap<QString, QUrl> &projects() const { return m_projects; }
    void setProjects(const QMap<QString, QUrl> &projects);
    void editProjects(const std::function<void(QMap<QString, QUrl> &)> &change);

    const QMap<QString, QString> &projectDescriptions() const { return m_projectDescriptions; }
    void setProjectDescriptions(const QMap<QString, QString> &descriptions);
    void editProjectDescriptions(const std::function<void(QMap<QString, QString> &)> &change);

    bool calibrated() const { return m_calibrated; }
    void setCalibrated(bool calibrated);

    const std::optional<QDateTime> &calibrationStart() const { return m_calibrationStart; }
    void setCalibrationStart(const std::optional<QDateTime> &start);

    bool onboarded() const { return m_onboarded; }
    void setOnboarded(bool onboarded);

    const QString &job() const { return m_job; }
    void setJob(const QString &job);

    const QStringList &interests() const { return m_interests; }
    void setInterests(const QStringList &interests);
    void editInterests(const std::function<void(QStringList &)> &change);

    // Weight of an interest, 1 to 5; readers assume 3 when an interest has none.
    const QMap<QString, int> &interestWeights() const { return m_interestWeights; }
    void setInterestWeights(const QMap<QString, int> &weights);
    void editInterestWeights(const std::function<void(QMap<QString, int> &)> &change);

    int radiusLevel() const { return m_radiusLevel; }
    void setRadiusLevel(int level);

    const QStringList &exclusions() const { return m_exclusions; }
    void setExclusions(const QStringList &exclusions);
    void editExclusions(const std::function<void(QStringList &)> &change);

    AccessMode accessMode() const { return m_accessMode; }
    void setAccessMode(AccessMode mode);

    const QSet<QString> &disabledReflexes() const { return m_disabledReflexes; }
    void setDisabledReflexes(const QSet<QString> &ids);
    void editDisabledReflexes(const std::function<void(QSet<QString> &)> &change);

    const std::optional<QDateTime> &reflexesSince() const { return m_reflexesSince; }
    void setReflexesSince(const std::optional<QDateTime> &since);

    const QSet<QString> &excludedApps() const { return m_excludedApps; }
    void setExcludedApps(const QSet<QString> &apps);
    void editExcludedApps(const std::function<void(QSet<QString> &)> &change);

    const QSet<QString> &keptApps() const { return m_keptApps; }
    void setKeptApps(const QSet<QString> &apps);
    void editKeptApps(const std::function<void(QSet<QString> &)> &change);

    const QList<PrioritySite> &prioritySites() const { return m_prioritySites; }
    void setPrioritySites(const QList<PrioritySite> &sites);
    void editPrioritySites(const std::function<void(QList<PrioritySite> &)> &change);

    const QStringList &addedTools() const { return m_addedTools; }
    void setAddedTools(const QStringList &tools);
    void editAddedTools(const std::function<void(QStringList &)> &change);

    const Schedule &schedule() const { return m_schedule; }
    void setSchedule(const Schedule &schedule);
    void editSchedule(const std::function<void(Schedule &)> &change);

    Appearance appearance() const { return m_appearance; }
    void setAppearance(Appearance appearance);

    AccentTheme accent() const { return m_accent; }
    void setAccent(AccentTheme accent);

    TerminalApp terminal() const { return m_terminal; }
    void setTerminal(TerminalApp terminal);

    NotifyMode notifyMode() const { return m_notifyMode; }
    void setNotifyMode(NotifyMode mode);

    bool notifyReminder() const { return m_notifyReminder; }
    void setNotifyReminder(bool on);

    const Schedule &reminder() const { return m_reminder; }
    void setReminder(const Schedule &reminder);
    void editReminder(const std::function<void(Schedule &)> &change);

    const Shortcut &captureShortcut() const { return m_captureShortcut; }
    void setCaptureShortcut(const Shortcut &shortcut);

    bool proposeTab() const { return m_proposeTab; }
    void setProposeTab(bool propose);

    // The agent the person chose; none until a choice is made (the agent engine then takes the
    // first ready one).
    const std::optional<AgentChoice> &agent() const { return m_agent; }
    void setAgent(const std::optional<AgentChoice> &agent);

    // The interface language chosen in the settings, by its code ("en"); none follows the system.
    // Read at start-up only: a change shows after a restart.
    const std::optional<QString> &chosenLanguage() const { return m_chosenLanguage; }
    void setChosenLanguage(const std::optional<QString> &code);

    FeedbackRoute feedbackRoute() const { return m_feedbackRoute; }
    void setFeedbackRoute(FeedbackRoute route);

    // ---- The application's own state, kept between launches --------------------------------

    // A section left to show at the next activation of the main window, by its raw value
    // ("Programme"); taken once (set back to none) when it names a section.
    const std::optional<QString> &requestedSection() const { return m_requestedSection; }
    void setRequestedSection(const std::optional<QString> &section);

    // The end of the last completed search.
    const std::optional<QDateTime> &lastSearch() const { return m_lastSearch; }
    void setLastSearch(const std::optional<QDateTime> &date);

    // The last search's report as the search engine encodes it (JSON).
    const std::optional<QByteArray> &lastReport() const { return m_lastReport; }
    void setLastReport(const std::optional<QByteArray> &report);

    // Whether a newer release found in the update feed is fetched without asking.
    bool updateAutomatically() const { return m_updateAutomatically; }
    void setUpdateAutomatically(bool on);

    // The release the person chose to skip ("1.5.0"): not offered again unless asked for.
    const std::optional<QString> &skippedUpdate() const { return m_skippedUpdate; }
    void setSkippedUpdate(const std::optional<QString> &version);

    // The text read back at start-up, before the settings object exists (the interface language
    // is installed first): what chosenLanguage() will give.
    static std::optional<QString> storedLanguage(const base::KeyValueStore &store);
    // The accent stored in `store` as accent() would read it, for the programs that draw with the
    // accent without keeping the settings object (the share sheet).
    static AccentTheme storedAccent(const base::KeyValueStore &store);
    // The appearance stored in `store` as appearance() would read it, for the programs that
    // draw in the person's appearance without keeping the settings object (the widget).
    static Appearance storedAppearance(const base::KeyValueStore &store);

    // ---- Derived ---------------------------------------------------------------------------

    // Every project name, with or without a folder, once, in code-point order (capitals
    // first). Changes with projectsChanged and projectDescriptionsChanged.
    QStringList projectNames() const;
    // The zone of radiusLevel; changes with radiusLevelChanged.
    RadiusZone radiusZone() const { return RadiusZone::ofLevel(m_radiusLevel); }

signals:
    void weeklyMinutesChanged();
    void projectsChanged();
    void projectDescriptionsChanged();
    void calibratedChanged();
    void calibrationStartChanged();
    void onboardedChanged();
    void jobChanged();
    void interestsChanged();
    void interestWeightsChanged();
    void radiusLevelChanged();
    void exclusionsChanged();
    void accessModeChanged();
    void disabledReflexesChanged();
    void reflexesSinceChanged();
    void excludedAppsChanged();
    void keptAppsChanged();
    void prioritySitesChanged();
    void addedToolsChanged();
    void scheduleChanged();
    void appearanceChanged();
    void accentChanged();
    void terminalChanged();
    void notifyModeChanged();
    void notifyReminderChanged();
    void reminderChanged();
    void captureShortcutChanged();
    void proposeTabChanged();
    void agentChanged();
    void chosenLanguageChanged();
    void feedbackRouteChanged();
    void requestedSectionChanged();
    void lastSearchChanged();
    void lastReportChanged();
    void updateAutomaticallyChanged();
    void skippedUpdateChanged();

private:
    // The table of every setting (Preferences.cpp): stored key, field, default, change signal.
    template <typename Codec>
    struct Setting;
    struct Settings;

    void read();
    // Stores the setting held in `field` under its key, then tells its listeners when `changed`.
    template <typename T>
    void written(T Preferences::*field, bool changed);
    // Assigns, writes, and tells the listeners only when the value changed.
    template <typename T>
    void assign(T Preferences::*field, const T &value);
    // Changes in place, writes, and always tells the listeners.
    template <typename T>
    void edit(T Preferences::*field, const std::function<void(T &)> &change);

    base::KeyValueStore &m_store;
    AccentState &m_accentState;

    // Filled by read() from the table of settings, defaults included.
    int m_weeklyMinutes{};
    QMap<QString, QUrl> m_projects;
    QMap<QString, QString> m_projectDescriptions;
    bool m_calibrated{};
    std::optional<QDateTime> m_calibrationStart;
    bool m_onboarded{};
    QString m_job;
    QStringList m_interests;
    QMap<QString, int> m_interestWeights;
    int m_radiusLevel{};
    QStringList m_exclusions;
    AccessMode m_accessMode{};
    QSet<QString> m_disabledReflexes;
    std::optional<QDateTime> m_reflexesSince;
    QSet<QString> m_excludedApps;
    QSet<QString> m_keptApps;
    QList<PrioritySite> m_prioritySites;
    QStringList m_addedTools;
    Schedule m_schedule{};
    Appearance m_appearance{};
    AccentTheme m_accent{};
    TerminalApp m_terminal{};
    NotifyMode m_notifyMode{};
    bool m_notifyReminder{};
    Schedule m_reminder{};
    Shortcut m_captureShortcut{};
    bool m_proposeTab{};
    std::optional<AgentChoice> m_agent;
    std::optional<QString> m_chosenLanguage;
    FeedbackRoute m_feedbackRoute{};
    std::optional<QString> m_requestedSection;
    std::optional<QDateTime> m_lastSearch;
    std::optional<QByteArray> m_lastReport;
    bool m_updateAutomatically{};
    std::optional<QString> m_skippedUpdate;
};

template <>
struct EnumTable<Preferences::NotifyMode> {
    static constexpr std::array entries{
        EnumEntry<Preferences::NotifyMode>{Preferences::NotifyMode::everySearch, "À chaque fouille"},
        EnumEntry<Preferences::NotifyMode>{Preferences::NotifyMode::urgentOnly, "Seulement si urgent"},
        EnumEntry<Preferences::NotifyMode>{Preferences::NotifyMode::never, "Jamais"},
    };
};

template <>
struct EnumTable<Preferences::TerminalApp> {
    static constexpr std::array entries{
        EnumEntry<Preferences::TerminalApp>{Preferences::TerminalApp::terminal, "x-terminal-emulator"},
        EnumEntry<Preferences::TerminalApp>{Preferences::TerminalApp::gnomeTerminal, "gnome-terminal"},
        EnumEntry<Preferences::TerminalApp>{Preferences::TerminalApp::konsole, "konsole"},
        EnumEntry<Preferences::TerminalApp>{Preferences::TerminalApp::xterm, "xterm"},
        EnumEntry<Preferences::TerminalApp>{Preferences::TerminalApp::ghostty, "ghostty"},
    };
};

template <>
struct EnumTable<Preferences::Appearance> {
    static constexpr std::array entries{
        EnumEntry<Preferences::Appearance>{Preferences::Appearance::automatic, "Automatique"},
        EnumEntry<Preferences::Appearance>{Preferences::Appearance::light, "Clair"},
        EnumEntry<Preferences::Appearance>{Preferences::Appearance::dark, "Sombre"},
    };
};

template <>
struct EnumTable<Preferences::FeedbackRoute> {
    static constexpr std::array entries{
        EnumEntry<Preferences::FeedbackRoute>{Preferences::FeedbackRoute::gmail, "gmail"},
        EnumEntry<Preferences::FeedbackRoute>{Preferences::FeedbackRoute::mail, "mail"},
    };
};

template <>
struct EnumTable<Preferences::AccessMode> {
    static constexpr std::array entries{
        EnumEntry<Preferences::AccessMode>{Preferences::AccessMode::allExcept, "allExcept"},
        EnumEntry<Preferences::AccessMode>{Preferences::AccessMode::only, "only"},
    };
};

} // namespace pelko
