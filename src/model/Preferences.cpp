#include "model/Preferences.h"

#include "platform/core/KeyValueStore.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace pelko {

namespace {

// Enumerations read from their stored text: an exact match, otherwise the first case.
template <TextEnum E>
E enumOrFirst(const platform::KeyValueStore &store, const QString &key)
{
    const auto text = store.string(key);
    if (text) {
        if (const auto value = fromText<E>(*text))
            return *value;
    }
    return EnumTable<E>::entries.front().value;
}

std::optional<int> storedInt(const platform::KeyValueStore &store, const QString &key)
{
    const auto value = store.integer(key);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

QSet<QString> toSet(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

QVariantList setToArray(const QSet<QString> &set)
{
    QVariantList array;
    array.reserve(set.size());
    for (const QString &member : set)
        array.append(member);
    return array;
}

// A stored dictionary whose every value has the kind `type`; nothing otherwise.
std::optional<QVariantMap> uniformDictionary(const platform::KeyValueStore &store, const QString &key, int type)
{
    auto map = store.dictionary(key);
    if (!map)
        return std::nullopt;
    for (const QVariant &value : std::as_const(*map)) {
        if (value.metaType().id() != type)
            return std::nullopt;
    }
    return map;
}

// A project path read back: a trailing "/" makes a folder URL, otherwise a file URL.
QUrl projectUrl(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// The stored form of a project folder: the decoded path without a trailing slash.
QString projectPath(const QUrl &url)
{
    QString path = url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

template <typename T>
std::optional<T> decodedData(const platform::KeyValueStore &store, const QString &key)
{
    const auto bytes = store.data(key);
    if (!bytes)
        return std::nullopt;
    return decodeJsonBytes<T>(*bytes).toOptional();
}

} // namespace

// ---- Labels ----------------------------------------------------------------------------------

Preferences::RadiusZone Preferences::RadiusZone::ofLevel(int level)
{
    if (level == 0)
        return {0};
    if (level <= 3)
        return {1};
    return {2};
}

QString Preferences::RadiusZone::label() const
{
    switch (value) {
    case 0: return QCoreApplication::translate("RadiusZone", "Chez toi");
    case 1: return QCoreApplication::translate("RadiusZone", "Autour");
    default: return QCoreApplication::translate("RadiusZone", "Terres inconnues");
    }
}

QString Preferences::RadiusZone::heading() const
{
    switch (value) {
    case 0: return QCoreApplication::translate("RadiusZone", "SEULEMENT CHEZ TOI");
    case 1: return QCoreApplication::translate("RadiusZone", "AUTOUR DE CHEZ TOI");
    default: return QCoreApplication::translate("RadiusZone", "JUSQU’AUX TERRES INCONNUES");
    }
}

QString Preferences::RadiusZone::blurb() const
{
    switch (value) {
    case 0: return QCoreApplication::translate("RadiusZone", "Je ne regarde que tes dépendances et tes outils.");
    case 1:
        return QCoreApplication::translate("RadiusZone",
                                           "Tes dépendances d’abord, puis les outils voisins et leurs alternatives.");
    default:
        return QCoreApplication::translate(
            "RadiusZone", "Tes dépendances, leurs voisins, et quelques découvertes hors de tes domaines.");
    }
}

QString Preferences::notifyModeLabel(NotifyMode mode)
{
    switch (mode) {
    case NotifyMode::everySearch: return QCoreApplication::translate("Preferences", "À chaque fouille");
    case NotifyMode::urgentOnly: return QCoreApplication::translate("Preferences", "Seulement si urgent");
    case NotifyMode::never: return QCoreApplication::translate("Preferences", "Jamais");
    }
    return {};
}

QString Preferences::appearanceLabel(Appearance appearance)
{
    switch (appearance) {
    case Appearance::automatic: return QCoreApplication::translate("Preferences", "Automatique");
    case Appearance::light: return QCoreApplication::translate("Preferences", "Clair");
    case Appearance::dark: return QCoreApplication::translate("Preferences", "Sombre");
    }
    return {};
}

QString Preferences::terminalLabel(TerminalApp app)
{
    switch (app) {
    case TerminalApp::terminal: return QCoreApplication::translate("Preferences", "Terminal par défaut");
    case TerminalApp::gnomeTerminal: return QStringLiteral("GNOME Terminal");
    case TerminalApp::konsole: return QStringLiteral("Konsole");
    case TerminalApp::xterm: return QStringLiteral("XTerm");
    case TerminalApp::ghostty: return QStringLiteral("Ghostty");
    }
    return {};
}

QString Preferences::terminalProgram(TerminalApp app)
{
    return toText(app);
}

// ---- Reading -----------------------------------------------------------------------------------

Preferences::Preferences(platform::KeyValueStore &store, AccentState &accent, QObject *parent)
    : QObject(parent), m_store(store), m_accentState(accent)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    read();
}

void Preferences::read()
{
    const platform::KeyValueStore &s = m_store;

    m_weeklyMinutes = storedInt(s, "weeklyMinutes").value_or(180);

    if (const auto map = uniformDictionary(s, "projects", QMetaType::QString)) {
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            m_projects.insert(it.key(), projectUrl(it.value().toString()));
    }
    if (const auto map = uniformDictionary(s, "projectDescriptions", QMetaType::QString)) {
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            m_projectDescriptions.insert(it.key(), it.value().toString());
    }

    m_onboarded = s.boolValue("onboarded");
    m_calibrated = s.boolean("calibrated").value_or(m_onboarded);
    m_calibrationStart = s.date("calibrationStart");
    m_job = s.string("job").value_or(QString());
    m_interests = s.stringList("interests").value_or(QStringList());

    if (const auto map = uniformDictionary(s, "interestWeights", QMetaType::LongLong)) {
        bool fits = true;
        QMap<QString, int> weights;
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            const qint64 weight = it.value().toLongLong();
            fits = fits && weight >= std::numeric_limits<int>::min() && weight <= std::numeric_limits<int>::max();
            weights.insert(it.key(), int(weight));
        }
        if (fits)
            m_interestWeights = weights;
    }

    // The radius had nine steps once ("radiusLevel"); it has six now ("radiusLevel2"). An old
    // level is scaled, rounding halves away from zero, and written under the new key only
    // when the level is next assigned. Whatever a damaged file holds, the old level lands
    // within the six steps.
    if (const auto level = storedInt(s, "radiusLevel2"))
        m_radiusLevel = *level;
    else if (const auto old = s.integer("radiusLevel"))
        m_radiusLevel = int(std::clamp(std::round(double(*old) * 6.0 / 9.0), 0.0, 6.0));
    else
        m_radiusLevel = 2;

    m_exclusions = s.stringList("exclusions").value_or(QStringList());
    m_accessMode = s.string("accessMode") == QStringLiteral("allExcept") ? AccessMode::allExcept : AccessMode::only;
    m_disabledReflexes = toSet(s.stringList("disabledReflexes").value_or(QStringList()));
    m_reflexesSince = s.date("reflexesSince");
    m_excludedApps = toSet(s.stringList("excludedApps").value_or(QStringList()));
    m_keptApps = toSet(s.stringList("keptApps").value_or(QStringList()));
    if (const auto bytes = s.data("prioritySites"))
        m_prioritySites = PrioritySite::decodeList(*bytes).toOptional().value_or(QList<PrioritySite>());
    m_addedTools = s.stringList("addedTools").value_or(QStringList());
    if (const auto bytes = s.data("schedule"))
        m_schedule = Schedule::fromJson(*bytes).value_or(Schedule::searchDefault());
    m_appearance = enumOrFirst<Appearance>(s, "appearance");
    m_accent = enumOrFirst<AccentTheme>(s, "accent");
    m_terminal = enumOrFirst<TerminalApp>(s, "terminal");
    m_notifyMode = enumOrFirst<NotifyMode>(s, "notifyMode");
    m_notifyReminder = s.boolean("notifyReminder").value_or(false);
    if (const auto bytes = s.data("reminder"))
        m_reminder = Schedule::fromJson(*bytes).value_or(Schedule::reminderDefault());
    m_captureShortcut = decodedData<Shortcut>(s, "captureShortcut").value_or(Shortcut::defaultShortcut());
    m_proposeTab = s.boolean("proposeTab").value_or(true);
}

// ---- Writing -----------------------------------------------------------------------------------

void Preferences::write(Key key)
{
    auto &s = m_store;
    const auto optionalDate = [&s](const char *name, const std::optional<QDateTime> &date) {
        if (date)
            s.setValue(name, *date);
        else
            s.remove(name);
    };
    switch (key) {
    case Key::weeklyMinutes: s.setValue("weeklyMinutes", m_weeklyMinutes); break;
    case Key::projects: {
        QVariantMap map;
        for (auto it = m_projects.cbegin(); it != m_projects.cend(); ++it)
            map.insert(it.key(), projectPath(it.value()));
        s.setValue("projects", map);
        break;
    }
    case Key::projectDescriptions: {
        QVariantMap map;
        for (auto it = m_projectDescriptions.cbegin(); it != m_projectDescriptions.cend(); ++it)
            map.insert(it.key(), it.value());
        s.setValue("projectDescriptions", map);
        break;
    }
    case Key::calibrated: s.setValue("calibrated", m_calibrated); break;
    case Key::calibrationStart: optionalDate("calibrationStart", m_calibrationStart); break;
    case Key::onboarded: s.setValue("onboarded", m_onboarded); break;
    case Key::job: s.setValue("job", m_job); break;
    case Key::interests: s.setValue("interests", m_interests); break;
    case Key::interestWeights: {
        QVariantMap map;
        for (auto it = m_interestWeights.cbegin(); it != m_interestWeights.cend(); ++it)
            map.insert(it.key(), it.value());
        s.setValue("interestWeights", map);
        break;
    }
    case Key::radiusLevel: s.setValue("radiusLevel2", m_radiusLevel); break;
    case Key::exclusions: s.setValue("exclusions", m_exclusions); break;
    case Key::accessMode: s.setValue("accessMode", toText(m_accessMode)); break;
    case Key::disabledReflexes: s.setValue("disabledReflexes", setToArray(m_disabledReflexes)); break;
    case Key::reflexesSince: optionalDate("reflexesSince", m_reflexesSince); break;
    case Key::excludedApps: s.setValue("excludedApps", setToArray(m_excludedApps)); break;
    case Key::keptApps: s.setValue("keptApps", setToArray(m_keptApps)); break;
    case Key::prioritySites: s.setValue("prioritySites", PrioritySite::encodeList(m_prioritySites)); break;
    case Key::addedTools: s.setValue("addedTools", m_addedTools); break;
    case Key::schedule: s.setValue("schedule", m_schedule.toJson()); break;
    case Key::appearance: s.setValue("appearance", toText(m_appearance)); break;
    case Key::accent:
        s.setValue("accent", toText(m_accent));
        m_accentState.setValue(m_accent); // tells the themed views only when it changes
        break;
    case Key::terminal: s.setValue("terminal", toText(m_terminal)); break;
    case Key::notifyMode: s.setValue("notifyMode", toText(m_notifyMode)); break;
    case Key::notifyReminder: s.setValue("notifyReminder", m_notifyReminder); break;
    case Key::reminder: s.setValue("reminder", m_reminder.toJson()); break;
    case Key::captureShortcut:
        s.setValue("captureShortcut", QJsonDocument(m_captureShortcut.toJson()).toJson(QJsonDocument::Compact));
        break;
    case Key::proposeTab: s.setValue("proposeTab", m_proposeTab); break;
    }
}

void Preferences::notify(Key key)
{
    switch (key) {
    case Key::weeklyMinutes: emit weeklyMinutesChanged(); break;
    case Key::projects: emit projectsChanged(); break;
    case Key::projectDescriptions: emit projectDescriptionsChanged(); break;
    case Key::calibrated: emit calibratedChanged(); break;
    case Key::calibrationStart: emit calibrationStartChanged(); break;
    case Key::onboarded: emit onboardedChanged(); break;
    case Key::job: emit jobChanged(); break;
    case Key::interests: emit interestsChanged(); break;
    case Key::interestWeights: emit interestWeightsChanged(); break;
    case Key::radiusLevel: emit radiusLevelChanged(); break;
    case Key::exclusions: emit exclusionsChanged(); break;
    case Key::accessMode: emit accessModeChanged(); break;
    case Key::disabledReflexes: emit disabledReflexesChanged(); break;
    case Key::reflexesSince: emit reflexesSinceChanged(); break;
    case Key::excludedApps: emit excludedAppsChanged(); break;
    case Key::keptApps: emit keptAppsChanged(); break;
    case Key::prioritySites: emit prioritySitesChanged(); break;
    case Key::addedTools: emit addedToolsChanged(); break;
    case Key::schedule: emit scheduleChanged(); break;
    case Key::appearance: emit appearanceChanged(); break;
    case Key::accent: emit accentChanged(); break;
    case Key::terminal: emit terminalChanged(); break;
    case Key::notifyMode: emit notifyModeChanged(); break;
    case Key::notifyReminder: emit notifyReminderChanged(); break;
    case Key::reminder: emit reminderChanged(); break;
    case Key::captureShortcut: emit captureShortcutChanged(); break;
    case Key::proposeTab: emit proposeTabChanged(); break;
    }
}

// ---- Setters -----------------------------------------------------------------------------------

void Preferences::setWeeklyMinutes(int minutes)
{
    assign(m_weeklyMinutes, minutes, Key::weeklyMinutes);
}
void Preferences::setProjects(const QMap<QString, QUrl> &projects)
{
    assign(m_projects, projects, Key::projects);
}
void Preferences::editProjects(const std::function<void(QMap<QString, QUrl> &)> &change)
{
    edit(m_projects, change, Key::projects);
}
void Preferences::setProjectDescriptions(const QMap<QString, QString> &descriptions)
{
    assign(m_projectDescriptions, descriptions, Key::projectDescriptions);
}
void Preferences::editProjectDescriptions(const std::function<void(QMap<QString, QString> &)> &change)
{
    edit(m_projectDescriptions, change, Key::projectDescriptions);
}
void Preferences::setCalibrated(bool calibrated)
{
    assign(m_calibrated, calibrated, Key::calibrated);
}
void Preferences::setOnboarded(bool onboarded)
{
    assign(m_onboarded, onboarded, Key::onboarded);
}
void Preferences::setJob(const QString &job)
{
    assign(m_job, job, Key::job);
}
void Preferences::setInterests(const QStringList &interests)
{
    assign(m_interests, interests, Key::interests);
}
void Preferences::editInterests(const std::function<void(QStringList &)> &change)
{
    edit(m_interests, change, Key::interests);
}
void Preferences::setInterestWeights(const QMap<QString, int> &weights)
{
    assign(m_interestWeights, weights, Key::interestWeights);
}
void Preferences::editInterestWeights(const std::function<void(QMap<QString, int> &)> &change)
{
    edit(m_interestWeights, change, Key::interestWeights);
}
void Preferences::setRadiusLevel(int level)
{
    assign(m_radiusLevel, level, Key::radiusLevel);
}
void Preferences::setExclusions(const QStringList &exclusions)
{
    assign(m_exclusions, exclusions, Key::exclusions);
}
void Preferences::editExclusions(const std::function<void(QStringList &)> &change)
{
    edit(m_exclusions, change, Key::exclusions);
}
void Preferences::setAccessMode(AccessMode mode)
{
    assign(m_accessMode, mode, Key::accessMode);
}
void Preferences::setDisabledReflexes(const QSet<QString> &ids)
{
    assign(m_disabledReflexes, ids, Key::disabledReflexes);
}
void Preferences::editDisabledReflexes(const std::function<void(QSet<QString> &)> &change)
{
    edit(m_disabledReflexes, change, Key::disabledReflexes);
}
void Preferences::setExcludedApps(const QSet<QString> &apps)
{
    assign(m_excludedApps, apps, Key::excludedApps);
}
void Preferences::editExcludedApps(const std::function<void(QSet<QString> &)> &change)
{
    edit(m_excludedApps, change, Key::excludedApps);
}
void Preferences::setKeptApps(const QSet<QString> &apps)
{
    assign(m_keptApps, apps, Key::keptApps);
}
void Preferences::editKeptApps(const std::function<void(QSet<QString> &)> &change)
{
    edit(m_keptApps, change, Key::keptApps);
}
void Preferences::setPrioritySites(const QList<PrioritySite> &sites)
{
    assign(m_prioritySites, sites, Key::prioritySites);
}
void Preferences::editPrioritySites(const std::function<void(QList<PrioritySite> &)> &change)
{
    edit(m_prioritySites, change, Key::prioritySites);
}
void Preferences::setAddedTools(const QStringList &tools)
{
    assign(m_addedTools, tools, Key::addedTools);
}
void Preferences::editAddedTools(const std::function<void(QStringList &)> &change)
{
    edit(m_addedTools, change, Key::addedTools);
}
void Preferences::setSchedule(const Schedule &schedule)
{
    assign(m_schedule, schedule, Key::schedule);
}
void Preferences::editSchedule(const std::function<void(Schedule &)> &change)
{
    edit(m_schedule, change, Key::schedule);
}
void Preferences::setAppearance(Appearance appearance)
{
    assign(m_appearance, appearance, Key::appearance);
}
void Preferences::setAccent(AccentTheme accent)
{
    assign(m_accent, accent, Key::accent);
}
void Preferences::setTerminal(TerminalApp terminal)
{
    assign(m_terminal, terminal, Key::terminal);
}
void Preferences::setNotifyMode(NotifyMode mode)
{
    assign(m_notifyMode, mode, Key::notifyMode);
}
void Preferences::setNotifyReminder(bool on)
{
    assign(m_notifyReminder, on, Key::notifyReminder);
}
void Preferences::setReminder(const Schedule &reminder)
{
    assign(m_reminder, reminder, Key::reminder);
}
void Preferences::editReminder(const std::function<void(Schedule &)> &change)
{
    edit(m_reminder, change, Key::reminder);
}
void Preferences::setCaptureShortcut(const Shortcut &shortcut)
{
    assign(m_captureShortcut, shortcut, Key::captureShortcut);
}
void Preferences::setProposeTab(bool propose)
{
    assign(m_proposeTab, propose, Key::proposeTab);
}

void Preferences::setCalibrationStart(const std::optional<QDateTime> &start)
{
    assign(m_calibrationStart, start, Key::calibrationStart);
}

void Preferences::setReflexesSince(const std::optional<QDateTime> &since)
{
    assign(m_reflexesSince, since, Key::reflexesSince);
}

// ---- Derived -----------------------------------------------------------------------------------

QStringList Preferences::projectNames() const
{
    QSet<QString> names;
    for (auto it = m_projects.cbegin(); it != m_projects.cend(); ++it)
        names.insert(it.key());
    for (auto it = m_projectDescriptions.cbegin(); it != m_projectDescriptions.cend(); ++it)
        names.insert(it.key());
    QStringList sorted(names.cbegin(), names.cend());
    // Plain code-point order, not the locale's: capitals before lower case.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    return sorted;
}

} // namespace pelko
