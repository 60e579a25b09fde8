#include "model/Json.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace pelko {

QString JsonError::text() const
{
    return path.isEmpty() ? message : path + QStringLiteral(": ") + message;
}

JsonError JsonError::under(const QString &key) const
{
    QString joined = key;
    if (!path.isEmpty()) {
        if (!path.startsWith(QLatin1Char('[')))
            joined += QLatin1Char('.');
        joined += path;
    }
    return JsonError{joined, message};
}

JsonError JsonError::underIndex(qsizetype index) const
{
    QString joined = QStringLiteral("[%1]").arg(index);
    if (!path.isEmpty()) {
        if (!path.startsWith(QLatin1Char('[')))
            joined += QLatin1Char('.');
        joined += path;
    }
    return JsonError{joined, message};
}

namespace json {

namespace {

// The digits at [at, at + count) of a text, when all are ASCII digits.
std::optional<int> asciiNumber(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

// The form the topic file is written in ("2026-10-26T08:00:00Z"), read without the pattern; nothing for any
// other form, which the pattern then reads.
std::optional<QDateTime> writtenDate(QStringView text)
{
    if (text.size() != 20 || text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' ||
        text[16] != u':' || text[19] != u'Z')
        return std::nullopt;
    const auto year = asciiNumber(text, 0, 4);
    const auto month = asciiNumber(text, 5, 2);
    const auto day = asciiNumber(text, 8, 2);
    const auto hour = asciiNumber(text, 11, 2);
    const auto minute = asciiNumber(text, 14, 2);
    const auto second = asciiNumber(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // As the pattern's reading below: a real day and time, in years 1 to 9999 (a written date
    // outside them is refused).
    if (!date.isValid() || !time.isValid() || *year < 1)
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

std::optional<QDateTime> parseDate(QStringView text)
{
    if (const auto written = writtenDate(text))
        return written->isValid() ? written : std::nullopt;
    // The other ISO 8601 forms of an instant that programs write: a fraction of a second (as
    // JavaScript writes dates; dropped, the files keep whole seconds), no seconds, a space or a
    // small "t" between date and time, a small "z", an offset with or without its colon.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[Tt ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,]\\d{1,9})?)?"
                       "(?:([Zz])|([+-])(\\d{2}):?(\\d{2}))$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), match.hasCaptured(6) ? number(6) : 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    if (!match.hasCaptured(7)) {
        const int hours = number(9);
        const int minutes = number(10);
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (match.capturedView(8) == u"-" ? -1 : 1);
    }
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    // Only what formatDate writes back in this same form may come in: an offset that carries
    // the instant out of years 1 to 9999 would be written as a year this reader refuses.
    const int year = utc.date().year();
    if (year < 1 || year > 9999)
        return std::nullopt;
    return utc;
}

QString formatDate(const QDateTime &date)
{
    const QDateTime utc = date.isValid() ? date.toUTC() : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

std::optional<QUuid> parseUuid(QStringView text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

QString formatUuid(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

Decoded<QJsonValue> parse(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return JsonError{{}, QStringLiteral("not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset)};
    if (document.isArray())
        return QJsonValue(document.array());
    return QJsonValue(document.object());
}

QString typeName(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

} // namespace json

JsonError jsonTypeError(const char *expected, const QJsonValue &value)
{
    return JsonError{{}, QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), json::typeName(value))};
}

namespace {

// A whole number within [low, high], or an error.
std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 low, qint64 high, JsonError &error)
{
    if (!value.isDouble()) {
        error = jsonTypeError("a whole number", value);
        return std::nullopt;
    }
    // toInteger gives its fallback when the number is not a whole qint64: two different
    // fallbacks tell a real value from a refusal.
    const qint64 first = value.toInteger(0);
    const qint64 second = value.toInteger(1);
    if (first != second) {
        error = JsonError{{}, QStringLiteral("expected a whole number, found %1").arg(value.toDouble())};
        return std::nullopt;
    }
    if (first < low || first > high) {
        error = JsonError{{}, QStringLiteral("number %1 out of range").arg(first)};
        return std::nullopt;
    }
    return first;
}

} // namespace

Decoded<QString> JsonCodec<QString>::decode(const QJsonValue &value)
{
    if (!value.isString())
        return jsonTypeError("a text", value);
    return value.toString();
}

Decoded<bool> JsonCodec<bool>::decode(const QJsonValue &value)
{
    if (!value.isBool())
        return jsonTypeError("a boolean", value);
    return value.toBool();
}

Decoded<qint64> JsonCodec<qint64>::decode(const QJsonValue &value)
{
    JsonError error;
    if (auto number = wholeNumber(value, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), error))
        return *number;
    return error;
}

Decoded<int> JsonCodec<int>::decode(const QJsonValue &value)
{
    JsonError error;
    if (auto number = wholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), error))
        return int(*number);
    return error;
}

Decoded<quint32> JsonCodec<quint32>::decode(const QJsonValue &value)
{
    JsonError error;
    if (auto number = wholeNumber(value, 0, std::numeric_limits<quint32>::max(), error))
        return quint32(*number);
    return error;
}

Decoded<double> JsonCodec<double>::decode(const QJsonValue &value)
{
    if (!value.isDouble())
        return jsonTypeError("a number", value);
    return value.toDouble();
}

Decoded<QDateTime> JsonCodec<QDateTime>::decode(const QJsonValue &value)
{
    if (!value.isString())
        return jsonTypeError("a date text", value);
    if (auto date = json::parseDate(value.toString()))
        return *date;
    return JsonError{{}, QStringLiteral("not a UTC date with whole seconds: \"%1\"").arg(value.toString())};
}

Decoded<QUuid> JsonCodec<QUuid>::decode(const QJsonValue &value)
{
    if (!value.isString())
        return jsonTypeError("an identifier text", value);
    if (auto uuid = json::parseUuid(value.toString()))
        return *uuid;
    return JsonError{{}, QStringLiteral("not a UUID: \"%1\"").arg(value.toString())};
}

Decoded<QUrl> JsonCodec<QUrl>::decode(const QJsonValue &value)
{
    if (!value.isString())
        return jsonTypeError("a link text", value);
    const QString text = value.toString();
    if (text.isEmpty())
        return QUrl();
    // Read back from the form encode() writes: a link keeps its raw text otherwise ("#" inside a
    // fragment), and the same link read from a file Pelko wrote would not compare equal to it.
    const QUrl parsed(text, QUrl::StrictMode);
    const QUrl url = parsed.isValid() ? QUrl(parsed.toString(QUrl::FullyEncoded), QUrl::StrictMode) : parsed;
    if (!url.isValid())
        return JsonError{{}, QStringLiteral("not a link: \"%1\"").arg(text)};
    return url;
}

QJsonValue JsonCodec<QUrl>::encode(const QUrl &value)
{
    return value.toString(QUrl::FullyEncoded);
}

JsonReader::JsonReader(const QJsonValue &value)
{
    if (value.isObject())
        m_object = value.toObject();
    else
        m_error = jsonTypeError("an object", value);
}

void JsonReader::fail(JsonError error)
{
    if (!m_error)
        m_error = std::move(error);
}

} // namespace pelko
