/*
 * Converts the judge's items, profiles and labels to and from JSON. Each fromJson fills a local
 * value through one JsonReader, whose finish() turns it into the Decoded result; each toJson
 * chains the same keys through a JsonWriter. The key strings are the contract between the two
 * directions: a key renamed on one side only would break the round trip.
 */
#include "model/Bench.h"

namespace pelko {

Decoded<BenchItem> BenchItem::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    BenchItem item;
    item.id = in.required<QString>("id");
    item.title = in.required<QString>("title");
    item.url = in.optional<QUrl>("url");
    item.kind = in.required<ItemKind>("kind");
    item.readLevel = in.required<ReadLevel>("readLevel");
    item.content = in.required<QString>("content");
    item.note = in.optional<QString>("note");
    item.origin = in.required<QString>("origin");
    item.collectedAt = in.required<QDateTime>("collectedAt");
    return in.finish(std::move(item));
}

// The optional url and note are handed to the writer as optionals, not replaced by empty text
// first.
QJsonObject BenchItem::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("title", title)
        .add("url", url)
        .add("kind", kind)
        .add("readLevel", readLevel)
        .add("content", content)
        .add("note", note)
        .add("origin", origin)
        .add("collectedAt", collectedAt)
        .object();
}

Decoded<BenchProfile::Project> BenchProfile::Project::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Project p;
    p.name = in.required<QString>("name");
    p.description = in.required<QString>("description");
    return in.finish(std::move(p));
}

QJsonObject BenchProfile::Project::toJson() const
{
    return JsonWriter().add("name", name).add("description", description).object();
}

Decoded<BenchProfile::Interest> BenchProfile::Interest::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Interest i;
    i.topic = in.required<QString>("topic");
    // Taken as read: no range is applied to the weight here.
    i.weight = in.required<qint64>("weight");
    return in.finish(std::move(i));
}

QJsonObject BenchProfile::Interest::toJson() const
{
    return JsonWriter().add("topic", topic).add("weight", weight).object();
}

// Projects and interests are lists of the nested types above, so a change to their keys also
// changes the shape of a stored profile.
Decoded<BenchProfile> BenchProfile::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    BenchProfile p;
    p.id = in.required<QString>("id");
    p.name = in.required<QString>("name");
    p.job = in.required<QString>("job");
    p.language = in.required<QString>("language");
    p.projects = in.required<QList<Project>>("projects");
    p.interests = in.required<QList<Interest>>("interests");
    p.reflexes = in.required<QStringList>("reflexes");
    // The only optional field of a profile: a missing list of tools and an empty one mean
    // different things, so do not merge them into a plain list.
    p.tools = in.optional<QStringList>("tools");
    return in.finish(std::move(p));
}

QJsonObject BenchProfile::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("name", name)
        .add("job", job)
        .add("language", language)
        .add("projects", projects)
        .add("interests", interests)
        .add("reflexes", reflexes)
        .add("tools", tools)
        .object();
}

Decoded<BenchLabel> BenchLabel::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    BenchLabel l;
    // The score is not clamped here: a 12 that is read stays 12 in the label, and boundedScore()
    // would make it 10 where a figure needs the 0 to 10 range.
    l.score = in.required<qint64>("score");
    l.tags = in.required<QStringList>("tags");
    l.text = in.optional<QString>("text");
    return in.finish(std::move(l));
}

QJsonObject BenchLabel::toJson() const
{
    return JsonWriter().add("score", score).add("tags", tags).add("text", text).object();
}

} // namespace pelko
