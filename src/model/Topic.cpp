#include "model/Topic.h"

#include <QJsonDocument>

namespace pelko {

Decoded<TopicSource> TopicSource::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    TopicSource s;
    s.title = in.required<QString>("title");
    s.url = in.required<QUrl>("url");
    return in.finish(std::move(s));
}

QJsonObject TopicSource::toJson() const
{
    return JsonWriter().add("title", title).add("url", url).object();
}

Decoded<Correction> Correction::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Correction c;
    c.score = in.required<qint64>("score");
    c.tags = in.required<QStringList>("tags");
    c.text = in.optional<QString>("text");
    c.at = in.required<QDateTime>("at");
    return in.finish(std::move(c));
}

QJsonObject Correction::toJson() const
{
    return JsonWriter().add("score", score).add("tags", tags).add("text", text).add("at", at).object();
}

Decoded<Brief::Part> Brief::Part::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Part p;
    p.title = in.required<QString>("title");
    p.body = in.required<QString>("body");
    return in.finish(std::move(p));
}

QJsonObject Brief::Part::toJson() const
{
    return JsonWriter().add("title", title).add("body", body).object();
}

Decoded<Brief::Source> Brief::Source::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Source s;
    s.title = in.required<QString>("title");
    s.url = in.required<QUrl>("url");
    s.adds = in.required<QString>("adds");
    return in.finish(std::move(s));
}

QJsonObject Brief::Source::toJson() const
{
    return JsonWriter().add("title", title).add("url", url).add("adds", adds).object();
}

Decoded<Brief> Brief::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Brief b;
    b.essentials = in.required<QStringList>("essentials");
    b.details = in.required<QList<Part>>("details");
    b.code = in.optional<QString>("code");
    b.forProject = in.optional<QString>("forProject");
    b.unclear = in.optional<QString>("unclear");
    b.sources = in.required<QList<Source>>("sources");
    b.minutes = in.required<qint64>("minutes");
    b.writtenAt = in.required<QDateTime>("writtenAt");
    return in.finish(std::move(b));
}

QJsonObject Brief::toJson() const
{
    return JsonWriter()
        .add("essentials", essentials)
        .add("details", details)
        .add("code", code)
        .add("forProject", forProject)
        .add("unclear", unclear)
        .add("sources", sources)
        .add("minutes", minutes)
        .add("writtenAt", writtenAt)
        .object();
}

KeptBrief::KeptBrief(const Brief &brief) : m_json(QJsonDocument(brief.toJson()).toJson(QJsonDocument::Compact))
{
    m_json.squeeze();
}

KeptBrief::KeptBrief(const std::optional<Brief> &brief)
{
    if (brief)
        *this = KeptBrief(*brief);
}

Brief KeptBrief::value() const
{
    if (!has_value())
        return {};
    // Made by Brief::toJson: it decodes (a brief that did not would never have been kept).
    auto decoded = Brief::fromJson(QJsonDocument::fromJson(m_json).object());
    return decoded ? std::move(decoded).value() : Brief{};
}

KeptBrief::operator std::optional<Brief>() const
{
    if (!has_value())
        return std::nullopt;
    return value();
}

QJsonObject KeptBrief::toJson() const
{
    return has_value() ? QJsonDocument::fromJson(m_json).object() : QJsonObject();
}

Decoded<Topic> Topic::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Topic t;
    t.id = in.required<QUuid>("id");
    t.title = in.required<QString>("title");
    t.score = in.required<qint64>("score");
    t.gallery = in.required<Gallery>("gallery");
    t.project = in.optional<QString>("project");
    t.interest = in.optional<QString>("interest");
    t.minutes = in.required<qint64>("minutes");
    t.kind = in.optional<QString>("kind");
    t.summary = in.required<QString>("summary");
    t.why = in.required<QString>("why");
    t.firstStep = in.required<QString>("firstStep");
    t.changes = in.optional<QStringList>("changes");
    t.risks = in.optional<QString>("risks");
    t.tldr = in.optional<QString>("tldr");
    t.readLevel = in.optional<ReadLevel>("readLevel");
    t.urgency = in.optional<Judgment::Urgency>("urgency");
    t.criteria = in.optional<Judgment::Criteria>("criteria");
    t.correction = in.optional<Correction>("correction");
    t.dependency = in.optional<QString>("dependency");
    t.currentVersion = in.optional<QString>("currentVersion");
    t.newVersion = in.optional<QString>("newVersion");
    t.publishedOn = in.optional<QString>("publishedOn");
    t.sources = in.required<QList<TopicSource>>("sources");
    t.status = in.required<TopicStatus>("status");
    t.postponedCount = in.required<qint64>("postponedCount");
    t.foundAt = in.required<QDateTime>("foundAt");
    t.triagedAt = in.optional<QDateTime>("triagedAt");
    t.doneAt = in.optional<QDateTime>("doneAt");
    t.keptAt = in.optional<QDateTime>("keptAt");
    t.worth = in.optional<Worth>("worth");
    t.capturedURL = in.optional<QUrl>("capturedURL");
    t.note = in.optional<QString>("note");
    t.seenText = in.optional<QString>("seenText");
    t.brief = in.optional<Brief>("brief");
    return in.finish(std::move(t));
}

QJsonObject Topic::toJson() const
{
    QJsonObject object = JsonWriter()
                             .add("id", id)
                             .add("title", title)
                             .add("score", score)
                             .add("gallery", gallery)
                             .add("project", project)
                             .add("interest", interest)
                             .add("minutes", minutes)
                             .add("kind", kind)
                             .add("summary", summary)
                             .add("why", why)
                             .add("firstStep", firstStep)
                             .add("changes", changes)
                             .add("risks", risks)
                             .add("tldr", tldr)
                             .add("readLevel", readLevel)
                             .add("urgency", urgency)
                             .add("criteria", criteria)
                             .add("correction", correction)
                             .add("dependency", dependency)
                             .add("currentVersion", currentVersion)
                             .add("newVersion", newVersion)
                             .add("publishedOn", publishedOn)
                             .add("sources", sources)
                             .add("status", status)
                             .add("postponedCount", postponedCount)
                             .add("foundAt", foundAt)
                             .add("triagedAt", triagedAt)
                             .add("doneAt", doneAt)
                             .add("keptAt", keptAt)
                             .add("worth", worth)
                             .add("capturedURL", capturedURL)
                             .add("note", note)
                             .add("seenText", seenText)
                             .object();
    // Kept as its own JSON text: taken back as it is.
    if (brief)
        object.insert(QLatin1String("brief"), brief.toJson());
    return object;
}

} // namespace pelko
