/*
 * Rewrites a JSON schema into the strict form by walking the whole tree. Objects and arrays are
 * rebuilt from the inside out by two mutually recursive functions, and other values are copied. An
 * object that holds a "properties" map also gets its required list, its nullable types and its ban
 * on extra members.
 */
#include "agent/StrictSchema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

namespace pelko {

namespace {

QJsonValue strict(const QJsonValue &value);

// Example: properties a (string) and b (integer) with required ["a"] become required ["a","b"],
// and the type of b becomes ["integer","null"], so an answer can still leave b without a value. An
// object without a "properties" map only has its members converted.
QJsonObject strictObject(const QJsonObject &object)
{
    const QJsonValue properties = object.value(QLatin1String("properties"));
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Skipped here because the map is converted member by member below. A "properties" that is
        // not an object is copied like the other members.
        if (it.key() == QLatin1String("properties") && properties.isObject())
            continue;
        out.insert(it.key(), strict(it.value()));
    }
    if (!properties.isObject())
        return out;

    // The members of "properties" are schemas, the map itself is not one (a property may well
    // be named "properties").
    QJsonObject strictProperties;
    const QJsonObject propertyMap = properties.toObject();
    for (auto it = propertyMap.begin(); it != propertyMap.end(); ++it)
        strictProperties.insert(it.key(), strict(it.value()));

    QSet<QString> required;
    const QJsonValue callerRequired = object.value(QLatin1String("required"));
    // The list counts only if it is an array made up entirely of texts. Otherwise it is treated as
    // absent, and every property is considered optional.
    if (callerRequired.isArray()) {
        const QJsonArray list = callerRequired.toArray();
        bool allTexts = true;
        for (const QJsonValue name : list)
            allTexts = allTexts && name.isString();
        if (allTexts) {
            for (const QJsonValue name : list)
                required.insert(name.toString());
        }
    }

    QStringList names = strictProperties.keys();
    names.sort();
    for (const QString &name : names) {
        QJsonValue property = strictProperties.value(name);
        if (required.contains(name) || !property.isObject())
            continue;
        QJsonObject schema = property.toObject();
        const QJsonValue type = schema.value(QLatin1String("type"));
        // A property without a single type name, such as one that already has an array of types,
        // keeps its schema but is still listed as required.
        if (!type.isString())
            continue;
        schema.insert(QLatin1String("type"), QJsonArray{type, QStringLiteral("null")});
        strictProperties.insert(name, schema);
    }
    // These inserts come after the copying loop so that they replace the caller's own "required"
    // and "additionalProperties".
    out.insert(QLatin1String("properties"), strictProperties);
    out.insert(QLatin1String("required"), QJsonArray::fromStringList(names));
    out.insert(QLatin1String("additionalProperties"), false);
    return out;
}

// Arrays are walked too, so schemas nested in a list such as "anyOf" are converted; texts,
// numbers, booleans and null end the recursion.
QJsonValue strict(const QJsonValue &value)
{
    if (value.isObject())
        return strictObject(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue element : value.toArray())
            out.append(strict(element));
        return out;
    }
    return value;
}

} // namespace

QString strictSchema(const QString &schema)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(schema.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return schema;
    const QJsonDocument out = document.isObject() ? QJsonDocument(strictObject(document.object()))
                                                  : QJsonDocument(strict(document.array()).toArray());
    // QJsonObject keeps its members sorted by name, so the compact text has them in order.
    return QString::fromUtf8(out.toJson(QJsonDocument::Compact));
}

} // namespace pelko
