/*
 * Keeps the application's settings in fields and mirrors them in a key-value store, driven by one
 * table of rows. A row ties a key to a field, a default and a change signal, and its codec type
 * decides the stored form. Loading walks the table and fills the fields without emitting anything.
 * After that a setter changes the field through assign() or edit(), and written() finds the row by
 * its field, saves the value, runs the row's hook and emits its signal, in that order. The static
 * stored functions read a single row straight from a store, so they need no Preferences object.
 */
#include "model/Preferences.h"

#include "base/KeyValueStore.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>

namespace pelko {

namespace {

using base::KeyValueStore;

// The store hands back 64-bit integers, so the range is checked before narrowing: a stored
// 3000000000 gives nothing, and the setting falls back to its default instead of taking a wrapped
// number.
std::optional<int> storedInt(const KeyValueStore &store, const QString &key)
{
    const auto value = store.integer(key);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

// A stored dictionary whose every value has the kind `type`; nothing otherwise.
std::optional<QVariantMap> uniformDictionary(const KeyValueStore &store, const QString &key, int type)
{
    auto map = store.dictionary(key);
    if (!map)
        return std::nullopt;
    // One value of another kind rejects the whole dictionary, so a caller never gets half a map;
    // an empty dictionary passes. The const view keeps the loop from detaching the shared map.
    for (const QVariant &value : std::as_const(*map)) {
        if (value.metaType().id() != type)
            return std::nullopt;
    }
    return map;
}

// ---- How each kind of setting is stored ---------------------------------------------------------
//
// A codec reads its kind of value from a key (nothing when the key is absent or holds something
// that cannot be read back, and the setting keeps its default) and writes it under the key.

struct Integer {
    using Value = int;
    static std::optional<int> read(const KeyValueStore &s, const QString &key) { return storedInt(s, key); }
    static void write(KeyValueStore &s, const QString &key, int value) { s.setValue(key, value); }
};

// The radius had nine steps once (stored as "radiusLevel"); it has six now (its own key). An old
// level is scaled, rounding halves away from zero, and written under the new key only when the
// level is next assigned. Whatever a damaged file holds, the old level lands within the six steps.
struct RadiusLevel {
    using Value = int;
    static std::optional<int> read(const KeyValueStore &s, const QString &key)
    {
        // The new key wins whenever it holds a readable int; the old one is looked at only when
        // this read gives nothing.
        if (const auto level = storedInt(s, key))
            return level;
        // Old level 9 becomes 6, 4 becomes 2.67 and so 3, and 3 becomes 2. The work is done in
        // double and clamped before the cast, because converting a double outside int's range is
        // undefined behaviour; an old value of a billion therefore ends as 6 and a negative one as
        // 0.
        if (const auto old = s.integer(QStringLiteral("radiusLevel")))
            return int(std::clamp(std::round(double(*old) * 6.0 / 9.0), 0.0, 6.0));
        return std::nullopt;
    }
    static void write(KeyValueStore &s, const QString &key, int value) { s.setValue(key, value); }
};

// A value the store keeps as it is, read back with one of its typed reads.
template <typename T, std::optional<T> (KeyValueStore::*typedRead)(const QString &) const>
struct Plain {
    using Value = T;
    // The typed read is a template argument, so the alias fixes it at compile time, and it must be
    // a const member of the store with exactly this signature.
    static std::optional<T> read(const KeyValueStore &s, const QString &key) { return (s.*typedRead)(key); }
    static void write(KeyValueStore &s, const QString &key, const T &value) { s.setValue(key, value); }
};

using Boolean = Plain<bool, &KeyValueStore::boolean>;
using Text = Plain<QString, &KeyValueStore::string>;
using TextList = Plain<QStringList, &KeyValueStore::stringList>;

// Read leniently (a number, "true", "yes"…); absent or unreadable reads as false.
struct LenientBoolean : Boolean {
    // This hides the inherited read while the inherited write stays in use. The result always
    // holds a value, so the default in the setting's row is never reached for this codec.
    static std::optional<bool> read(const KeyValueStore &s, const QString &key) { return s.boolValue(key); }
};

// A set kept as a list of strings.
struct TextSet {
    using Value = QSet<QString>;
    static std::optional<Value> read(const KeyValueStore &s, const QString &key)
    {
        const auto list = s.stringList(key);
        if (!list)
            return std::nullopt;
        // Building the set drops duplicates in the stored list.
        return Value(list->cbegin(), list->cend());
    }
    static void write(KeyValueStore &s, const QString &key, const Value &value)
    {
        // A QSet has no defined order, so the same set may be written as a differently ordered
        // list from one run to the next; nothing may rely on the order of the stored strings.
        QVariantList array;
        array.reserve(value.size());
        for (const QString &member : value)
            array.append(member);
        s.setValue(key, array);
    }
};

// An instant that may be absent: the key is removed when it is.
struct Date {
    using Value = std::optional<QDateTime>;
    // Two optionals are nested here: the outer one says whether something was read, the inner one
    // is the setting's own value. A missing date leaves the outer one empty, and the row's default
    // then decides.
    static std::optional<Value> read(const KeyValueStore &s, const QString &key)
    {
        const auto date = s.date(key);
        if (!date)
            return std::nullopt;
        return Value(*date);
    }
    static void write(KeyValueStore &s, const QString &key, const Value &value)
    {
        if (value)
            s.setValue(key, *value);
        else
            s.remove(key);
    }
};

// A setting that may be absent, kept by `Inner` when present: the key is removed when it is
// absent, and a stored value `Inner` cannot read reads as absent.
template <typename Inner>
struct Optional {
    using Value = std::optional<typename Inner::Value>;
    // As with Date, the outer optional means "read" and the inner one is the value. The explicit
    // Value(...) wraps what Inner read in the setting's own optional, so a stored text comes back
    // as a present value and not as the row's default.
    static std::optional<Value> read(const KeyValueStore &s, const QString &key)
    {
        const auto value = Inner::read(s, key);
        if (!value)
            return std::nullopt;
        return Value(*value);
    }
    static void write(KeyValueStore &s, const QString &key, const Value &value)
    {
        if (value)
            Inner::write(s, key, *value);
        else
            s.remove(key);
    }
};

using Bytes = Plain<QByteArray, &KeyValueStore::data>;

// Project folders by name, stored as paths: the decoded path without a trailing slash, read back
// as a local file URL.
struct ProjectFolders {
    using Value = QMap<QString, QUrl>;
    // A single entry that is not a string makes the whole map unreadable, and the setting then
    // takes its default. What comes back are local file URLs even for a folder that was saved from
    // a URL of another scheme, since only the path is stored.
    static std::optional<Value> read(const KeyValueStore &s, const QString &key)
    {
        const auto map = uniformDictionary(s, key, QMetaType::QString);
        if (!map)
            return std::nullopt;
        Value folders;
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            folders.insert(it.key(), QUrl::fromLocalFile(it.value().toString()));
        return folders;
    }
    static void write(KeyValueStore &s, const QString &key, const Value &value)
    {
        QVariantMap map;
        for (auto it = value.cbegin(); it != value.cend(); ++it) {
            const QUrl &url = it.value();
            // A local URL gives its file path; another kind gives its path with percent escapes
            // decoded, so "my%20app" is stored as "my app".
            QString path = url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
            // Several trailing slashes go at once: "/home/a//" is stored as "/home/a". The size
            // check keeps the root "/" from becoming an empty path.
            while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
                path.chop(1);
            map.insert(it.key(), path);
        }
        s.setValue(key, map);
    }
};

// Shared by the maps of texts and of numbers: each value goes into a QVariant of its own type,
// under an unchanged key.
template <typename Map>
QVariantMap toVariantMap(const Map &map)
{
    QVariantMap variants;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        variants.insert(it.key(), it.value());
    return variants;
}

// Texts by name. One value that is not a string makes the whole map unreadable, so the setting
// takes its default rather than a map with entries quietly missing.
struct TextMap {
    using Value = QMap<QString, QString>;
    static std::optional<Value> read(const KeyValueStore &s, const QString &key)
    {
        const auto map = uniformDictionary(s, key, QMetaType::QString);
        if (!map)
            return std::nullopt;
        Value texts;
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            texts.insert(it.key(), it.value().toString());
        return texts;
    }
    static void write(KeyValueStore &s, const QString &key, const Value &value)
    {
        s.setValue(key, toVariantMap(value));
    }
};

// Whole numbers by name; one that does not fit an int makes the whole map unreadable.
struct NumberMap {
    using Value = QMap<QString, int>;
    static std::optional<Value> read(const KeyValueStore &s, const QString &key)
    {
        // The kind must match exactly: one entry held as a double or a string is enough to refuse
        // the map, even if its value is whole.
        const auto map = uniformDictionary(s, key, QMetaType::LongLong);
        if (!map)
            return std::nullopt;
        Value numbers;
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            const qint64 number = it.value().toLongLong();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return std::nullopt;
            numbers.insert(it.key(), int(number));
        }
        return numbers;
    }
    static void write(KeyValueStore &s, const QString &key, const Value &value)
    {
        s.setValue(key, toVariantMap(value));
    }
};

// A list of sites kept as one block of bytes under its key. Absent bytes and bytes that
// decodeList() cannot turn into a list both end as nothing, so the default applies.
struct Sites {
    using Value = QList<PrioritySite>;
    static std::optional<Value> read(const KeyValueStore &s, const QString &key)
    {
        const auto bytes = s.data(key);
        return bytes ? PrioritySite::decodeList(*bytes).toOptional() : std::nullopt;
    }
    static void write(KeyValueStore &s, const QString &key, const Value &value)
    {
        s.setValue(key, PrioritySite::encodeList(value));
    }
};

// A schedule kept as its JSON bytes. Two settings use this codec, the search schedule and the
// reminder, each with its own default in the table; since their value types are the same, only the
// field tells them apart in written().
struct ScheduleData {
    using Value = Schedule;
    static std::optional<Schedule> read(const KeyValueStore &s, const QString &key)
    {
        const auto bytes = s.data(key);
        return bytes ? Schedule::fromJson(*bytes) : std::nullopt;
    }
    static void write(KeyValueStore &s, const QString &key, const Schedule &value) { s.setValue(key, value.toJson()); }
};

// A shortcut kept as compact JSON bytes. Bytes that do not decode into a Shortcut read as nothing,
// and the default shortcut is used.
struct ShortcutData {
    using Value = Shortcut;
    static std::optional<Shortcut> read(const KeyValueStore &s, const QString &key)
    {
        const auto bytes = s.data(key);
        return bytes ? decodeJsonBytes<Shortcut>(*bytes).toOptional() : std::nullopt;
    }
    static void write(KeyValueStore &s, const QString &key, const Shortcut &value)
    {
        s.setValue(key, QJsonDocument(value.toJson()).toJson(QJsonDocument::Compact));
    }
};

// An enumeration stored as its text; only an exact text reads back.
template <TextEnum E>
struct EnumText {
    using Value = E;
    // The texts of the enumeration are thus part of the stored format: if one is renamed, a value
    // saved under the old text no longer reads and the setting returns to its default.
    static std::optional<E> read(const KeyValueStore &s, const QString &key)
    {
        const auto text = s.string(key);
        return text ? fromText<E>(*text) : std::nullopt;
    }
    static void write(KeyValueStore &s, const QString &key, E value) { s.setValue(key, toText(value)); }
};

} // namespace

// ---- The table of settings ------------------------------------------------------------------------

// One setting: where it is stored and how, the field that holds it, its default (what an absent
// or unreadable stored value gives) and the signal that tells its changes.
template <typename Codec>
struct Preferences::Setting {
    using Value = typename Codec::Value;
    // The rows fill these members by position, so their order here must match the order in the
    // table. The key is read as Latin-1.
    const char *key;
    // A pointer to member, not a reference: one static table serves whichever Preferences object
    // is passed in, and its address also identifies the row in written().
    Value Preferences::*field;
    Value fallback;
    void (Preferences::*changed)();
    // Runs after every write (the accent reaches the shared accent state).
    void (*written)(Preferences &) = nullptr;

    // Reads without touching a Preferences object, which lets the static functions use it on a
    // bare store. For a setting that is itself optional, value_or() unwraps only the outer
    // optional, so a value that is present but absent by nature stays distinct from one that could
    // not be read.
    Value stored(const KeyValueStore &store) const { return Codec::read(store, QLatin1String(key)).value_or(fallback); }
    // Fills the field only: no signal is emitted, nothing is written back and the hook does not
    // run, so loading the accent leaves the shared accent state as it is.
    void read(Preferences &p) const { p.*field = stored(p.m_store); }
    // The field must already hold the new value, since it is what gets saved. The hook comes after
    // the store write and before the signal that written() emits, so slots on accentChanged find
    // the accent state already set.
    void write(Preferences &p) const
    {
        Codec::write(p.m_store, QLatin1String(key), p.*field);
        if (written)
            written(p);
    }
};

// A nested type of Preferences, so that the rows can take pointers to its private fields.
struct Preferences::Settings {
    // Every setting, in stored order. Adding one: a row here, its field, getter, setter and
    // signal in Preferences.h, and its setter below.
    static const auto &all()
    {
        using P = Preferences;
        // Built once, at the first call. A tuple is needed because each row has its own type, set
        // by its codec. Row order is the order of storedKeys() and of loading: "calibrated" is
        // read before "onboarded", which is why read() settles their link only after the whole
        // walk.
        static const std::tuple table{
            Setting<Integer>{"weeklyMinutes", &P::m_weeklyMinutes, 180, &P::weeklyMinutesChanged},
            Setting<ProjectFolders>{"projects", &P::m_projects, {}, &P::projectsChanged},
            Setting<TextMap>{"projectDescriptions", &P::m_projectDescriptions, {}, &P::projectDescriptionsChanged},
            // Absent, it follows onboarded (see read()).
            Setting<Boolean>{"calibrated", &P::m_calibrated, false, &P::calibratedChanged},
            Setting<Date>{"calibrationStart", &P::m_calibrationStart, std::nullopt, &P::calibrationStartChanged},
            Setting<LenientBoolean>{"onboarded", &P::m_onboarded, false, &P::onboardedChanged},
            Setting<Text>{"job", &P::m_job, {}, &P::jobChanged},
            Setting<TextList>{"interests", &P::m_interests, {}, &P::interestsChanged},
            Setting<NumberMap>{"interestWeights", &P::m_interestWeights, {}, &P::interestWeightsChanged},
            Setting<RadiusLevel>{"radiusLevel2", &P::m_radiusLevel, 2, &P::radiusLevelChanged},
            Setting<TextList>{"exclusions", &P::m_exclusions, {}, &P::exclusionsChanged},
            Setting<EnumText<AccessMode>>{"accessMode", &P::m_accessMode, AccessMode::only, &P::accessModeChanged},
            Setting<TextSet>{"disabledReflexes", &P::m_disabledReflexes, {}, &P::disabledReflexesChanged},
            Setting<Date>{"reflexesSince", &P::m_reflexesSince, std::nullopt, &P::reflexesSinceChanged},
            Setting<TextSet>{"excludedApps", &P::m_excludedApps, {}, &P::excludedAppsChanged},
            Setting<TextSet>{"keptApps", &P::m_keptApps, {}, &P::keptAppsChanged},
            Setting<Sites>{"prioritySites", &P::m_prioritySites, {}, &P::prioritySitesChanged},
            Setting<TextList>{"addedTools", &P::m_addedTools, {}, &P::addedToolsChanged},
            Setting<ScheduleData>{"schedule", &P::m_schedule, Schedule::searchDefault(), &P::scheduleChanged},
            Setting<EnumText<Appearance>>{"appearance", &P::m_appearance, Appearance::automatic, &P::appearanceChanged},
            Setting<EnumText<AccentTheme>>{"accent", &P::m_accent, AccentTheme::braise, &P::accentChanged,
                                           // tells the themed views only when it changes
                                           [](Preferences &p) { p.m_accentState.setValue(p.m_accent); }},
            Setting<EnumText<TerminalApp>>{"terminal", &P::m_terminal, TerminalApp::terminal, &P::terminalChanged},
            Setting<EnumText<NotifyMode>>{"notifyMode", &P::m_notifyMode, NotifyMode::everySearch,
                                          &P::notifyModeChanged},
            Setting<Boolean>{"notifyReminder", &P::m_notifyReminder, false, &P::notifyReminderChanged},
            Setting<ScheduleData>{"reminder", &P::m_reminder, Schedule::reminderDefault(), &P::reminderChanged},
            Setting<ShortcutData>{"captureShortcut", &P::m_captureShortcut, Shortcut::defaultShortcut(),
                                  &P::captureShortcutChanged},
            Setting<Boolean>{"proposeTab", &P::m_proposeTab, true, &P::proposeTabChanged},
            Setting<Optional<EnumText<AgentChoice>>>{"agent", &P::m_agent, std::nullopt, &P::agentChanged},
            Setting<Optional<Text>>{"chosenLanguage", &P::m_chosenLanguage, std::nullopt, &P::chosenLanguageChanged},
            Setting<EnumText<FeedbackRoute>>{"feedbackRoute", &P::m_feedbackRoute, FeedbackRoute::gmail,
                                             &P::feedbackRouteChanged},
            // The application's own state.
            Setting<Optional<Text>>{"requestedSection", &P::m_requestedSection, std::nullopt,
                                    &P::requestedSectionChanged},
            Setting<Date>{"lastSearch", &P::m_lastSearch, std::nullopt, &P::lastSearchChanged},
            Setting<Optional<Bytes>>{"lastReport", &P::m_lastReport, std::nullopt, &P::lastReportChanged},
            Setting<Boolean>{"updateAutomatically", &P::m_updateAutomatically, false, &P::updateAutomaticallyChanged},
            Setting<Optional<Text>>{"updateSkippedVersion", &P::m_skippedUpdate, std::nullopt,
                                    &P::skippedUpdateChanged},
        };
        return table;
    }

    // Calls the visitor once per row, from first to last. The visitor is compiled for each row's
    // type, so code that fits only some value types must sit behind an "if constexpr" on
    // Setting::Value.
    template <typename F>
    static void forEach(F &&visit)
    {
        std::apply([&visit](const auto &...setting) { (visit(setting), ...); }, all());
    }
};

// ---- Labels ----------------------------------------------------------------------------------

Preferences::RadiusZone Preferences::RadiusZone::ofLevel(int level)
{
    // Level 0 is a zone of its own, levels up to 3 share the middle one and the rest fall in the
    // last: the default level 2 gives zone 1, and 4 gives zone 2.
    if (level == 0)
        return {0};
    if (level <= 3)
        return {1};
    return {2};
}

// The text is looked up at each call, so it follows the translation installed at that moment;
// without one, the French source text is returned. The context and the text stay literals because
// Qt's extraction tool finds them by reading the source. heading() and blurb() work alike.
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
    // The switch has no default, so a compiler can warn when a new mode lacks its label. This
    // return serves only a number outside the enumeration.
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
    // Names of programs stay the same in each language, so these bypass translation; only the
    // entry for the default terminal is translated.
    case TerminalApp::gnomeTerminal: return QStringLiteral("GNOME Terminal");
    case TerminalApp::konsole: return QStringLiteral("Konsole");
    case TerminalApp::xterm: return QStringLiteral("XTerm");
    case TerminalApp::ghostty: return QStringLiteral("Ghostty");
    }
    return {};
}

QString Preferences::terminalProgram(TerminalApp app)
{
    // The text stored for the setting doubles as the program's name, so changing it would alter
    // both what is saved and what this returns.
    return toText(app);
}

// ---- Reading and writing ---------------------------------------------------------------------------

Preferences::Preferences(base::KeyValueStore &store, AccentState &accent, QObject *parent)
    : QObject(parent), m_store(store), m_accentState(accent)
{
    // The check is made only when an application object exists, so a Preferences can also be built
    // without one. It vanishes in builds where Qt's assertions are off.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    // The fields are complete once construction ends, and no change signal is emitted for the
    // values loaded here.
    read();
}

// Holds the current keys in table order. An old key read only for conversion, such as
// "radiusLevel", has no row and so is not listed.
QStringList Preferences::storedKeys()
{
    QStringList keys;
    Settings::forEach([&keys](const auto &setting) { keys.append(QLatin1String(setting.key)); });
    return keys;
}

std::optional<QString> Preferences::storedLanguage(const base::KeyValueStore &store)
{
    std::optional<QString> code;
    Settings::forEach([&](const auto &setting) {
        // The type test comes first because the field comparison below compiles only for matching
        // types. decay_t strips the const reference from the visitor's parameter so that Value can
        // be named.
        if constexpr (std::is_same_v<typename std::decay_t<decltype(setting)>::Value, std::optional<QString>>) {
            // Several settings are optional texts, the requested section among them, so the type
            // alone would not pick out the language.
            if (setting.field == &Preferences::m_chosenLanguage)
                code = setting.stored(store);
        }
    });
    return code;
}

Preferences::Appearance Preferences::storedAppearance(const base::KeyValueStore &store)
{
    // A start value only: the row always replaces it, with the stored appearance or with the row's
    // default. The type is enough to find the row while a single setting is an Appearance; with a
    // second one, the later row would win.
    Appearance appearance = Appearance::automatic;
    Settings::forEach([&](const auto &setting) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(setting)>::Value, Appearance>)
            appearance = setting.stored(store);
    });
    return appearance;
}

AccentTheme Preferences::storedAccent(const base::KeyValueStore &store)
{
    // Replaced by the accent row in the walk below, so with nothing stored the result is that
    // row's default, braise, whatever the zero value of the enumeration is. As for the appearance,
    // this counts on one setting having the type.
    AccentTheme accent{};
    Settings::forEach([&](const auto &setting) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(setting)>::Value, AccentTheme>)
            accent = setting.stored(store);
    });
    return accent;
}

void Preferences::read()
{
    // This must finish before the calibration is settled, since m_onboarded is filled by a later
    // row than m_calibrated. With "onboarded" stored as true and no "calibrated", the field ends
    // as true, but only in memory: the key stays absent until setCalibrated() is called.
    Settings::forEach([this](const auto &setting) { setting.read(*this); });
    // With nothing stored, the calibration counts as done when the onboarding is.
    if (!m_store.boolean(QStringLiteral("calibrated")))
        m_calibrated = m_onboarded;
}

// Saves a field that has already been changed and tells of it if `changed` is true. Saving happens
// in both cases, so assigning an unchanged value still puts it in the store: a converted or
// default level gets its own key that way, without a signal.
template <typename T>
void Preferences::written(T Preferences::*field, bool changed)
{
    bool found = false;
    Settings::forEach([&](const auto &setting) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(setting)>::Value, T>) {
            // Settings of the same type all reach this point, and the member pointer singles out
            // the right one. The return leaves only this visit; the walk goes on with the next
            // row.
            if (setting.field != field)
                return;
            found = true;
            setting.write(*this);
            // The person's appearance is read from the file by the other programs (the widget,
            // the share helper) when told it changed: on disk before anyone hears of it.
            if constexpr (std::is_same_v<T, Appearance>)
                if (changed)
                    m_store.sync();
            // Emitted last, once the field, the store and the hook are up to date, so a slot that
            // reads any of them sees the new value.
            if (changed)
                emit(this->*setting.changed)();
        }
    });
    // Catches a field with no row in the table: its value would live in memory but never be saved
    // or announced.
    Q_ASSERT(found);
}

template <typename T>
void Preferences::assign(T Preferences::*field, const T &value)
{
    // Compared before the overwrite, or the two would always be equal. For optional settings two
    // absent values count as equal, and a present one differs from an absent one.
    const bool changed = !(this->*field == value);
    this->*field = value;
    written(field, changed);
}

template <typename T>
void Preferences::edit(T Preferences::*field, const std::function<void(T &)> &change)
{
    // The callback works on the field itself, so a large map or list is not copied. No old value
    // is left to compare with, hence the signal is emitted even if the callback changed nothing.
    // The std::function must not be empty: calling an empty one throws.
    change(this->*field);
    written(field, true);
}

// ---- Setters -----------------------------------------------------------------------------------

void Preferences::setWeeklyMinutes(int minutes)
{
    assign(&Preferences::m_weeklyMinutes, minutes);
}
// URLs are compared as given, while the store drops trailing slashes: after a reload, assigning
// "/home/a/" where "/home/a" was read back counts as a change.
void Preferences::setProjects(const QMap<QString, QUrl> &projects)
{
    assign(&Preferences::m_projects, projects);
}
void Preferences::editProjects(const std::function<void(QMap<QString, QUrl> &)> &change)
{
    edit(&Preferences::m_projects, change);
}
void Preferences::setProjectDescriptions(const QMap<QString, QString> &descriptions)
{
    assign(&Preferences::m_projectDescriptions, descriptions);
}
void Preferences::editProjectDescriptions(const std::function<void(QMap<QString, QString> &)> &change)
{
    edit(&Preferences::m_projectDescriptions, change);
}
// From the first call on, the key is in the store, and read() no longer derives the calibration
// from the onboarding.
void Preferences::setCalibrated(bool calibrated)
{
    assign(&Preferences::m_calibrated, calibrated);
}
// Leaves m_calibrated alone. The link between the two exists only in read(), at the next load, and
// only while no calibration is stored.
void Preferences::setOnboarded(bool onboarded)
{
    assign(&Preferences::m_onboarded, onboarded);
}
void Preferences::setJob(const QString &job)
{
    assign(&Preferences::m_job, job);
}
void Preferences::setInterests(const QStringList &interests)
{
    assign(&Preferences::m_interests, interests);
}
void Preferences::editInterests(const std::function<void(QStringList &)> &change)
{
    edit(&Preferences::m_interests, change);
}
void Preferences::setInterestWeights(const QMap<QString, int> &weights)
{
    assign(&Preferences::m_interestWeights, weights);
}
void Preferences::editInterestWeights(const std::function<void(QMap<QString, int> &)> &change)
{
    edit(&Preferences::m_interestWeights, change);
}
// Writes the new key, after which the old nine-step level is no longer consulted.
void Preferences::setRadiusLevel(int level)
{
    assign(&Preferences::m_radiusLevel, level);
}
void Preferences::setExclusions(const QStringList &exclusions)
{
    assign(&Preferences::m_exclusions, exclusions);
}
void Preferences::editExclusions(const std::function<void(QStringList &)> &change)
{
    edit(&Preferences::m_exclusions, change);
}
void Preferences::setAccessMode(AccessMode mode)
{
    assign(&Preferences::m_accessMode, mode);
}
void Preferences::setDisabledReflexes(const QSet<QString> &ids)
{
    assign(&Preferences::m_disabledReflexes, ids);
}
void Preferences::editDisabledReflexes(const std::function<void(QSet<QString> &)> &change)
{
    edit(&Preferences::m_disabledReflexes, change);
}
void Preferences::setExcludedApps(const QSet<QString> &apps)
{
    assign(&Preferences::m_excludedApps, apps);
}
void Preferences::editExcludedApps(const std::function<void(QSet<QString> &)> &change)
{
    edit(&Preferences::m_excludedApps, change);
}
void Preferences::setKeptApps(const QSet<QString> &apps)
{
    assign(&Preferences::m_keptApps, apps);
}
void Preferences::editKeptApps(const std::function<void(QSet<QString> &)> &change)
{
    edit(&Preferences::m_keptApps, change);
}
void Preferences::setPrioritySites(const QList<PrioritySite> &sites)
{
    assign(&Preferences::m_prioritySites, sites);
}
void Preferences::editPrioritySites(const std::function<void(QList<PrioritySite> &)> &change)
{
    edit(&Preferences::m_prioritySites, change);
}
void Preferences::setAddedTools(const QStringList &tools)
{
    assign(&Preferences::m_addedTools, tools);
}
void Preferences::editAddedTools(const std::function<void(QStringList &)> &change)
{
    edit(&Preferences::m_addedTools, change);
}
void Preferences::setSchedule(const Schedule &schedule)
{
    assign(&Preferences::m_schedule, schedule);
}
void Preferences::editSchedule(const std::function<void(Schedule &)> &change)
{
    edit(&Preferences::m_schedule, change);
}
// A real change is also flushed to disk before the signal; assigning the same appearance again
// writes to the store but does not flush it.
void Preferences::setAppearance(Appearance appearance)
{
    assign(&Preferences::m_appearance, appearance);
}
// The shared accent state receives the value even when it equals the current one, because the
// row's hook runs on each write.
void Preferences::setAccent(AccentTheme accent)
{
    assign(&Preferences::m_accent, accent);
}
void Preferences::setTerminal(TerminalApp terminal)
{
    assign(&Preferences::m_terminal, terminal);
}
void Preferences::setNotifyMode(NotifyMode mode)
{
    assign(&Preferences::m_notifyMode, mode);
}
void Preferences::setNotifyReminder(bool on)
{
    assign(&Preferences::m_notifyReminder, on);
}
void Preferences::setReminder(const Schedule &reminder)
{
    assign(&Preferences::m_reminder, reminder);
}
void Preferences::editReminder(const std::function<void(Schedule &)> &change)
{
    edit(&Preferences::m_reminder, change);
}
void Preferences::setCaptureShortcut(const Shortcut &shortcut)
{
    assign(&Preferences::m_captureShortcut, shortcut);
}
void Preferences::setProposeTab(bool propose)
{
    assign(&Preferences::m_proposeTab, propose);
}

// Passing no agent removes the key from the store, so the next load finds no choice. The other
// optional settings are cleared the same way.
void Preferences::setAgent(const std::optional<AgentChoice> &agent)
{
    assign(&Preferences::m_agent, agent);
}
// Uses the row that storedLanguage() reads, so the code saved here is what that function finds in
// the store.
void Preferences::setChosenLanguage(const std::optional<QString> &code)
{
    assign(&Preferences::m_chosenLanguage, code);
}
void Preferences::setFeedbackRoute(FeedbackRoute route)
{
    assign(&Preferences::m_feedbackRoute, route);
}
void Preferences::setRequestedSection(const std::optional<QString> &section)
{
    assign(&Preferences::m_requestedSection, section);
}
void Preferences::setLastSearch(const std::optional<QDateTime> &date)
{
    assign(&Preferences::m_lastSearch, date);
}
void Preferences::setLastReport(const std::optional<QByteArray> &report)
{
    assign(&Preferences::m_lastReport, report);
}
void Preferences::setUpdateAutomatically(bool on)
{
    assign(&Preferences::m_updateAutomatically, on);
}
void Preferences::setSkippedUpdate(const std::optional<QString> &version)
{
    assign(&Preferences::m_skippedUpdate, version);
}

// QDateTime compares points in time, so the same instant given in another time zone emits no
// signal, though the field and the store do take the new value.
void Preferences::setCalibrationStart(const std::optional<QDateTime> &start)
{
    assign(&Preferences::m_calibrationStart, start);
}

void Preferences::setReflexesSince(const std::optional<QDateTime> &since)
{
    assign(&Preferences::m_reflexesSince, since);
}

// ---- Derived -----------------------------------------------------------------------------------

QStringList Preferences::projectNames() const
{
    // The union of both maps: a project known only by its description is included, and one found
    // in both appears once. With folders for "b" and "A" and descriptions for "A" and "a", the
    // result is "A", "a", "b".
    QSet<QString> names;
    for (auto it = m_projects.cbegin(); it != m_projects.cend(); ++it)
        names.insert(it.key());
    for (auto it = m_projectDescriptions.cbegin(); it != m_projectDescriptions.cend(); ++it)
        names.insert(it.key());
    // The set yields its names in no defined order, so the sort below is what makes the list the
    // same from call to call. UCS-4 matters beyond the basic plane: QString compares UTF-16 units,
    // and would put an emoji, stored as surrogates from D800 up, before a full-width letter at
    // FF21.
    QStringList sorted(names.cbegin(), names.cend());
    // Plain code-point order, not the locale's: capitals before lower case.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); });
    return sorted;
}

} // namespace pelko
