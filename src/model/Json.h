#pragma once

// Strict JSON coding shared by every record.
//
// Decoding rules: required keys must be present, not null and of the exact type; an optional
// key that is missing or null is absent; enumeration texts match exactly (letter case included);
// integers must be whole numbers in range; unknown keys are ignored; a list decodes all or
// nothing; dates are ISO-8601 date-times with a zone ("2026-10-26T08:00:00Z", see parseDate).
// Encoding rules: absent optional fields are left out (never null), dates are written with
// whole seconds in UTC, identifiers as upper-case UUID text.
//
// A record takes part by declaring
//     static Decoded<T> fromJson(const QJsonValue &value);
//     QJsonObject toJson() const;
// and an enumeration by specialising EnumTable<E> with its texts in order.
// Decoding never throws: errors come back in Decoded<T> with the path of the failing key.

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <array>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace pelko {

// Why a value did not decode, and where ("sources[2].url", "" for the value itself).
struct JsonError {
    QString path;
    QString message;

    // "path: message", or the message alone at the top.
    QString text() const;
    // The same error seen from the enclosing object ("key") or list ("[index]").
    JsonError under(const QString &key) const;
    JsonError underIndex(qsizetype index) const;
};

// A decoded value or the error that stopped it.
template <typename T>
class Decoded {
public:
    Decoded(T value) : m_value(std::move(value)) {}
    Decoded(JsonError error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const { return *m_value; }
    T &operator*() { return *m_value; }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    std::optional<T> toOptional() const & { return m_value; }
    std::optional<T> toOptional() && { return std::move(m_value); }

    const JsonError &error() const { return m_error; }
    QString errorText() const { return m_error.text(); }

private:
    std::optional<T> m_value;
    JsonError m_error;
};

// ---- Enumerations coded as text ---------------------------------------------------------

template <typename E>
struct EnumEntry {
    E value;
    const char *text; // UTF-8
};

// Specialise for each enumeration: static constexpr std::array<EnumEntry<E>, N> entries{...};
// in declaration order (which is also the order of allValues<E>()).
template <typename E>
struct EnumTable;

template <typename E>
concept TextEnum = std::is_enum_v<E> && requires
{
    EnumTable<E>::entries;
};

template <TextEnum E>
QString toText(E value)
{
    for (const auto &entry : EnumTable<E>::entries) {
        if (entry.value == value)
            return QString::fromUtf8(entry.text);
    }
    return {};
}

// Exact, case-sensitive match of one of the texts; anything else gives no value.
template <TextEnum E>
std::optional<E> fromText(QStringView text)
{
    for (const auto &entry : EnumTable<E>::entries) {
        if (text == QString::fromUtf8(entry.text))
            return entry.value;
    }
    return std::nullopt;
}

template <TextEnum E>
QList<E> allValues()
{
    QList<E> values;
    for (const auto &entry : EnumTable<E>::entries)
        values.append(entry.value);
    return values;
}

// ---- Dates and identifiers ---------------------------------------------------------------

namespace json {

// "2026-10-26T08:00:00Z", and the other ISO 8601 forms of an instant: an offset ("+02:00",
// "+0200"), a fraction of a second (dropped: whole seconds are kept), no seconds, a space or "t"
// for the "T", "z" for the "Z". A missing zone, an impossible date or time (a leap second
// included), or an instant whose UTC year falls outside 1 to 9999 gives no value.
std::optional<QDateTime> parseDate(QStringView text);
// Whole seconds in UTC: "2026-10-26T08:00:00Z". An invalid date is written as the epoch so
// that the file stays readable.
QString formatDate(const QDateTime &date);

// The canonical 36-character form; either letter case is read, upper case is written.
std::optional<QUuid> parseUuid(QStringView text);
QString formatUuid(const QUuid &uuid);

// Parses JSON text (an object or an array at the top).
Decoded<QJsonValue> parse(const QByteArray &bytes);

QString typeName(const QJsonValue &value);

} // namespace json

// ---- Coding of single values ----------------------------------------------------------------

// JsonCodec<T>::decode(value) -> Decoded<T>; JsonCodec<T>::encode(value) -> QJsonValue.
template <typename T>
struct JsonCodec;

template <typename T>
concept JsonRecord = requires(const T &record, const QJsonValue &value)
{
    {
        T::fromJson(value)
        } -> std::same_as<Decoded<T>>;
    {
        record.toJson()
        } -> std::convertible_to<QJsonValue>;
};

JsonError jsonTypeError(const char *expected, const QJsonValue &value);

template <>
struct JsonCodec<QString> {
    static Decoded<QString> decode(const QJsonValue &value);
    static QJsonValue encode(const QString &value) { return value; }
};

template <>
struct JsonCodec<bool> {
    static Decoded<bool> decode(const QJsonValue &value);
    static QJsonValue encode(bool value) { return value; }
};

template <>
struct JsonCodec<qint64> {
    static Decoded<qint64> decode(const QJsonValue &value);
    static QJsonValue encode(qint64 value) { return value; }
};

template <>
struct JsonCodec<int> {
    static Decoded<int> decode(const QJsonValue &value);
    static QJsonValue encode(int value) { return value; }
};

template <>
struct JsonCodec<quint32> {
    static Decoded<quint32> decode(const QJsonValue &value);
    static QJsonValue encode(quint32 value) { return qint64(value); }
};

template <>
struct JsonCodec<double> {
    static Decoded<double> decode(const QJsonValue &value);
    static QJsonValue encode(double value) { return value; }
};

template <>
struct JsonCodec<QDateTime> {
    static Decoded<QDateTime> decode(const QJsonValue &value);
    static QJsonValue encode(const QDateTime &value) { return json::formatDate(value); }
};

template <>
struct JsonCodec<QUuid> {
    static Decoded<QUuid> decode(const QJsonValue &value);
    static QJsonValue encode(const QUuid &value) { return json::formatUuid(value); }
};

// A URL must parse; it is written as its absolute, fully encoded text. The empty text stands
// for an empty URL so that anything a record can hold reads back.
template <>
struct JsonCodec<QUrl> {
    static Decoded<QUrl> decode(const QJsonValue &value);
    static QJsonValue encode(const QUrl &value);
};

template <TextEnum E>
struct JsonCodec<E> {
    static Decoded<E> decode(const QJsonValue &value)
    {
        if (!value.isString())
            return jsonTypeError("a text", value);
        if (auto parsed = fromText<E>(value.toString()))
            return *parsed;
        return JsonError{{}, QStringLiteral("unknown value \"%1\"").arg(value.toString())};
    }
    static QJsonValue encode(E value) { return toText(value); }
};

template <JsonRecord T>
struct JsonCodec<T> {
    static Decoded<T> decode(const QJsonValue &value) { return T::fromJson(value); }
    static QJsonValue encode(const T &value) { return value.toJson(); }
};

// A list decodes all or nothing.
template <typename T>
struct JsonCodec<QList<T>> {
    static Decoded<QList<T>> decode(const QJsonValue &value)
    {
        if (!value.isArray())
            return jsonTypeError("a list", value);
        const QJsonArray array = value.toArray();
        QList<T> list;
        list.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            Decoded<T> element = JsonCodec<T>::decode(array.at(i));
            if (!element)
                return element.error().underIndex(i);
            list.append(std::move(element).value());
        }
        return list;
    }
    static QJsonValue encode(const QList<T> &list)
    {
        QJsonArray array;
        for (const T &element : list)
            array.append(JsonCodec<T>::encode(element));
        return array;
    }
};

template <typename T>
Decoded<T> decodeJson(const QJsonValue &value)
{
    return JsonCodec<T>::decode(value);
}

template <typename T>
QJsonValue encodeJson(const T &value)
{
    return JsonCodec<T>::encode(value);
}

// Decodes JSON text as a T (for example QList<Topic> for a topic file).
template <typename T>
Decoded<T> decodeJsonBytes(const QByteArray &bytes)
{
    Decoded<QJsonValue> value = json::parse(bytes);
    if (!value)
        return value.error();
    return JsonCodec<T>::decode(*value);
}

// ---- Reading and writing one record -----------------------------------------------------------

// Reads the fields of one JSON object, keeping the first error:
//     JsonReader in(value);
//     Source s;
//     s.title = in.required<QString>("title");
//     s.note = in.optional<QString>("note");
//     return in.finish(std::move(s));
// After an error every further read gives an empty value and finish() gives the error.
class JsonReader {
public:
    explicit JsonReader(const QJsonValue &value);

    template <typename T>
    T required(const char *key)
    {
        if (m_error)
            return T{};
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isUndefined())
            ++m_keysFound;
        if (value.isUndefined() || value.isNull()) {
            fail(JsonError{QString::fromLatin1(key), QStringLiteral("required key missing")});
            return T{};
        }
        return take<T>(key, value).value_or(T{});
    }

    template <typename T>
    std::optional<T> optional(const char *key)
    {
        if (m_error)
            return std::nullopt;
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (!value.isUndefined())
            ++m_keysFound;
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        return take<T>(key, value);
    }

    bool ok() const { return !m_error.has_value(); }
    const std::optional<JsonError> &error() const { return m_error; }
    // The object read, and how many of its keys were asked for (each key asked once): when that
    // is fewer than it has, it holds keys the reader does not know.
    const QJsonObject &object() const { return m_object; }
    qsizetype keysFound() const { return m_keysFound; }

    template <typename T>
    Decoded<T> finish(T record) const
    {
        if (m_error)
            return *m_error;
        return Decoded<T>(std::move(record));
    }

private:
    template <typename T>
    std::optional<T> take(const char *key, const QJsonValue &value)
    {
        Decoded<T> decoded = JsonCodec<T>::decode(value);
        if (!decoded) {
            fail(decoded.error().under(QString::fromLatin1(key)));
            return std::nullopt;
        }
        return std::move(decoded).toOptional();
    }

    void fail(JsonError error);

    QJsonObject m_object;
    std::optional<JsonError> m_error;
    qsizetype m_keysFound = 0;
};

// Writes the fields of one JSON object; absent optional fields are left out.
class JsonWriter {
public:
    template <typename T>
    JsonWriter &add(const char *key, const T &value)
    {
        m_object.insert(QLatin1String(key), JsonCodec<T>::encode(value));
        return *this;
    }

    template <typename T>
    JsonWriter &add(const char *key, const std::optional<T> &value)
    {
        if (value)
            add(key, *value);
        return *this;
    }

    QJsonObject object() const { return m_object; }

private:
    QJsonObject m_object;
};

// Records with equality hash over their encoded form: equal records encode alike, so the
// hash agrees with equality (dates differing below a second only collide).
template <JsonRecord T>
requires std::equality_comparable<T> size_t qHash(const T &record, size_t seed)
{
    return qHash(QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact), seed);
}

} // namespace pelko
