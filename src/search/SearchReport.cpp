/*
 * Converts a search report to and from JSON; the key names in fromJson and toJson must stay the
 * same, or stored reports no longer load.
 */
#include "search/SearchReport.h"

#include <QJsonDocument>

namespace pelko {

Decoded<SearchReport> SearchReport::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    SearchReport report;
    report.date = in.required<QDateTime>("date");
    report.added = in.required<qint64>("added");
    report.costUSD = in.required<double>("costUSD");
    report.seconds = in.required<qint64>("seconds");
    report.uncovered = in.optional<QStringList>("uncovered");
    return in.finish(std::move(report));
}

QJsonObject SearchReport::toJson() const
{
    // The order of the inserts has no effect on the text: QJsonObject keeps its keys sorted.
    QJsonObject object;
    object.insert(QStringLiteral("date"), encodeJson(date));
    object.insert(QStringLiteral("added"), added);
    object.insert(QStringLiteral("costUSD"), costUSD);
    object.insert(QStringLiteral("seconds"), seconds);
    // An empty list is written like an absent one, so the JSON can't tell them apart.
    if (uncovered && !uncovered->isEmpty())
        object.insert(QStringLiteral("uncovered"), QJsonArray::fromStringList(*uncovered));
    return object;
}

QByteArray SearchReport::encoded() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
}

} // namespace pelko
