/*
 * Keeps typed values as JSON objects whose single one-letter member names the kind, so that the
 * kind survives storage. setValue() goes through encode() to the virtual write(), value() through
 * read() and decode(), and the typed readers build on value() and then check the kind they got.
 * The INI store turns each object into one compact text in QSettings, while the memory store holds
 * the JSON value itself and counts the changes. A value that cannot be encoded leaves the store
 * untouched; one that cannot be decoded reads as an invalid QVariant.
 */
#include "base/KeyValueStore.h"

#include "base/Log.h"
#include "base/Paths.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>

#include <cmath>

namespace pelko::base {

namespace {

// One-letter tags of the stored form: {"<tag>": <payload>}.
constexpr auto tagInteger = "i";
constexpr auto tagBool = "b";
constexpr auto tagDouble = "f";
constexpr auto tagString = "s";
constexpr auto tagData = "x";
constexpr auto tagDate = "t";
constexpr auto tagList = "a";
constexpr auto tagMap = "m";

// The tag carries what JSON cannot: 2 and 2.0 are the same number there, and only {"i":2} against
// {"f":2} tells the integer from the double.
QJsonValue tagged(const char *tag, const QJsonValue &payload)
{
    return QJsonObject{{QLatin1String(tag), payload}};
}

} // namespace

// Chooses the tag from the variant's exact type and calls itself for the elements of lists and
// maps. Nothing is returned for a kind without a tag, which includes an invalid QVariant inside a
// container.
std::optional<QJsonValue> KeyValueStore::encode(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool: return tagged(tagBool, value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    // Every type in this group fits a qint64, so no range check is needed, unlike the unsigned
    // types below.
    case QMetaType::UChar: return tagged(tagInteger, QJsonValue(value.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        // 9223372036854775807 is still accepted; one more would turn negative in the cast below,
        // so it is refused.
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return tagged(tagInteger, QJsonValue(qint64(u)));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // JSON has no form for NaN or infinity, so they are refused here instead of being stored
        // as something decode() would reject.
        if (!std::isfinite(d))
            return std::nullopt;
        return tagged(tagDouble, d);
    }
    case QMetaType::QString: return tagged(tagString, value.toString());
    case QMetaType::QByteArray: return tagged(tagData, QString::fromLatin1(value.toByteArray().toBase64()));
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        if (!at.isValid())
            return std::nullopt;
        // Only the instant is kept, not the zone: 14:30 at +02:00 is stored as 12:30:00.000Z and
        // comes back in UTC.
        return tagged(tagDate, at.toUTC().toString(Qt::ISODateWithMs));
    }
    case QMetaType::QStringList: {
        // A string list gets the same form as a general list of strings, so it decodes to a
        // QVariantList; stringList() turns it back.
        QJsonArray array;
        for (const QString &s : value.toStringList())
            array.append(tagged(tagString, s));
        return tagged(tagList, array);
    }
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &element : value.toList()) {
            const auto encoded = encode(element);
            // One element that cannot be encoded refuses the whole list, at any depth, so that a
            // list is never stored with a gap.
            if (!encoded)
                return std::nullopt;
            array.append(*encoded);
        }
        return tagged(tagList, array);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QJsonObject object;
        // A hash is converted to a map first, so both kinds share one form and both come back as a
        // QVariantMap.
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const auto encoded = encode(it.value());
            if (!encoded)
                return std::nullopt;
            object.insert(it.key(), *encoded);
        }
        return tagged(tagMap, object);
    }
    default: return std::nullopt;
    }
}

// The reverse of encode(), strict about shape: the payload must have the JSON type its tag calls
// for, and an unknown tag gives an invalid QVariant. Text edited by hand can reach this point, so
// nothing about the object is assumed.
QVariant KeyValueStore::decode(const QJsonValue &value)
{
    if (!value.isObject())
        return {};
    const QJsonObject object = value.toObject();
    // Exactly one member is required: an empty object has no tag to read, and with two the kind
    // would be ambiguous.
    if (object.size() != 1)
        return {};
    const QString tag = object.begin().key();
    const QJsonValue payload = object.begin().value();
    if (tag == QLatin1String(tagInteger)) {
        if (!payload.isDouble())
            return {};
        const double d = payload.toDouble();
        // JSON numbers report themselves as doubles, so a fraction is ruled out by hand: {"i":2.5}
        // gives nothing.
        if (d != std::floor(d))
            return {};
        // Read from the payload rather than from d, because a double cannot hold every large
        // integer: 9007199254740993 would become 9007199254740992.
        return QVariant::fromValue<qint64>(payload.toInteger());
    }
    if (tag == QLatin1String(tagBool))
        return payload.isBool() ? QVariant(payload.toBool()) : QVariant();
    if (tag == QLatin1String(tagDouble))
        return payload.isDouble() ? QVariant(payload.toDouble()) : QVariant();
    if (tag == QLatin1String(tagString))
        return payload.isString() ? QVariant(payload.toString()) : QVariant();
    if (tag == QLatin1String(tagData)) {
        if (!payload.isString())
            return {};
        return QVariant(QByteArray::fromBase64(payload.toString().toLatin1()));
    }
    if (tag == QLatin1String(tagDate)) {
        if (!payload.isString())
            return {};
        QDateTime at = QDateTime::fromString(payload.toString(), Qt::ISODateWithMs);
        if (!at.isValid())
            return {};
        return QVariant(at.toUTC());
    }
    if (tag == QLatin1String(tagList)) {
        if (!payload.isArray())
            return {};
        QVariantList list;
        for (const QJsonValue element : payload.toArray()) {
            QVariant decoded = decode(element);
            // An invalid variant can only mean a failure here, since encode() never stores one;
            // the whole list is then dropped. An empty list is still a valid result.
            if (!decoded.isValid())
                return {};
            list.append(decoded);
        }
        return list;
    }
    if (tag == QLatin1String(tagMap)) {
        if (!payload.isObject())
            return {};
        QVariantMap map;
        const QJsonObject members = payload.toObject();
        for (auto it = members.begin(); it != members.end(); ++it) {
            QVariant decoded = decode(it.value());
            if (!decoded.isValid())
                return {};
            map.insert(it.key(), decoded);
        }
        return map;
    }
    return {};
}

// An absent key and a stored form that does not decode both give an invalid QVariant; contains()
// tells them apart.
QVariant KeyValueStore::value(const QString &key) const
{
    const auto stored = read(key);
    return stored ? decode(*stored) : QVariant();
}

void KeyValueStore::setValue(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        erase(key);
        return;
    }
    const auto encoded = encode(value);
    if (!encoded) {
        qCWarning(lcPlatform).noquote() << "settings: value of kind" << value.metaType().name()
                                        << "cannot be stored under" << key;
        return;
    }
    write(key, *encoded);
}

void KeyValueStore::remove(const QString &key)
{
    erase(key);
}

// Asks only whether something is stored, without decoding it, so it can be true for a key whose
// value() is invalid.
bool KeyValueStore::contains(const QString &key) const
{
    return read(key).has_value();
}

QStringList KeyValueStore::keys() const
{
    QStringList all = storedKeys();
    // Sorted because the order of storedKeys() depends on the store; the memory store takes it
    // from a QHash, which has none.
    all.sort();
    return all;
}

std::optional<qint64> KeyValueStore::integer(const QString &key) const
{
    const QVariant v = value(key);
    // decode() returns integers as qint64, which is LongLong to Qt, so this one check covers
    // whatever width was written.
    if (v.metaType().id() != QMetaType::LongLong)
        return std::nullopt;
    return v.toLongLong();
}

std::optional<bool> KeyValueStore::boolean(const QString &key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<double> KeyValueStore::number(const QString &key) const
{
    const QVariant v = value(key);
    const int id = v.metaType().id();
    // An integer is accepted as a number, 3 reading as 3.0, but integer() does not do the reverse
    // for a stored 3.0.
    if (id != QMetaType::LongLong && id != QMetaType::Double)
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> KeyValueStore::string(const QString &key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QVariantList> KeyValueStore::list(const QString &key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    return v.toList();
}

std::optional<QStringList> KeyValueStore::stringList(const QString &key) const
{
    const auto elements = list(key);
    if (!elements)
        return std::nullopt;
    QStringList strings;
    strings.reserve(elements->size());
    for (const QVariant &element : *elements) {
        // A single element of another kind makes the whole read give nothing; an empty list gives
        // an empty QStringList.
        if (element.metaType().id() != QMetaType::QString)
            return std::nullopt;
        strings.append(element.toString());
    }
    return strings;
}

std::optional<QVariantMap> KeyValueStore::dictionary(const QString &key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return v.toMap();
}

std::optional<QByteArray> KeyValueStore::data(const QString &key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QDateTime> KeyValueStore::date(const QString &key) const
{
    const QVariant v = value(key);
    if (v.metaType().id() != QMetaType::QDateTime)
        return std::nullopt;
    return v.toDateTime();
}

// Unlike boolean(), converts between kinds and cannot report an absent key, which reads as false.
// For text, " Yes " and "2" are true, while "0", "on" and "1.5" are false, the last because it
// does not parse as an integer.
bool KeyValueStore::boolValue(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::LongLong: return v.toLongLong() != 0;
    case QMetaType::Double: return v.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = v.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        return ok && n != 0;
    }
    default: return false;
    }
}

// ---- IniKeyValueStore ------------------------------------------------------------------------

IniKeyValueStore::IniKeyValueStore() : IniKeyValueStore(Paths::settingsFile()) {}

IniKeyValueStore::IniKeyValueStore(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{}

QString IniKeyValueStore::filePath() const
{
    return m_settings->fileName();
}

void IniKeyValueStore::sync()
{
    // QSettings writes its pending changes here and also picks up those made to the file by
    // others. A failure is only logged; the caller is not told.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qCWarning(lcPlatform).noquote() << "settings: cannot write" << m_settings->fileName();
}

// Has three outcomes: nothing for an absent key, Undefined for text that is not a JSON object,
// else the object. Undefined still counts as present for contains(), and decode() turns it into an
// invalid value. The tag itself is checked only in decode().
std::optional<QJsonValue> IniKeyValueStore::read(const QString &key) const
{
    const QVariant raw = m_settings->value(key);
    if (!raw.isValid())
        return std::nullopt;
    // A line that is not our tagged form (edited by hand, written by something else) holds no
    // value of any kind; it stays as it is until the key is written again.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(raw.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonValue(QJsonValue::Undefined);
    return QJsonValue(document.object());
}

void IniKeyValueStore::write(const QString &key, const QJsonValue &tagged)
{
    // Relies on `tagged` being an object, as encode() makes it; any other JSON value would be
    // written as {}.
    m_settings->setValue(key, QString::fromUtf8(QJsonDocument(tagged.toObject()).toJson(QJsonDocument::Compact)));
}

void IniKeyValueStore::erase(const QString &key)
{
    m_settings->remove(key);
}

QStringList IniKeyValueStore::storedKeys() const
{
    return m_settings->allKeys();
}

// ---- MemoryKeyValueStore ---------------------------------------------------------------------

int MemoryKeyValueStore::totalWrites() const
{
    // Includes keys since removed, because erase() leaves their counts in place.
    int total = 0;
    for (int n : m_writes)
        total += n;
    return total;
}

std::optional<QJsonValue> MemoryKeyValueStore::read(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

void MemoryKeyValueStore::write(const QString &key, const QJsonValue &tagged)
{
    m_values.insert(key, tagged);
    ++m_writes[key];
}

void MemoryKeyValueStore::erase(const QString &key)
{
    m_values.remove(key);
    // Counted even when the key was absent, and the count outlives the value: two writes and a
    // removal give 3.
    ++m_writes[key];
}

QStringList MemoryKeyValueStore::storedKeys() const
{
    return m_values.keys();
}

} // namespace pelko::base
