/*
 * Maps a judgment and its two nested parts, criteria and urgency, to and from JSON. Each type
 * pairs a fromJson with a toJson that uses the same keys, so a key changed on one side must change
 * on the other. Decoding fills a default-built value through one JsonReader and ends with finish,
 * which gives the Decoded result.
 */
#include "model/Judgment.h"

namespace pelko {

Decoded<Judgment::Criteria> Judgment::Criteria::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Criteria c;
    c.impact = in.required<qint64>("impact");
    c.actionability = in.required<qint64>("actionability");
    c.novelty = in.required<qint64>("novelty");
    c.reliability = in.required<qint64>("reliability");
    c.effortMinutes = in.required<qint64>("effort_minutes");
    return in.finish(c);
}

QJsonObject Judgment::Criteria::toJson() const
{
    return JsonWriter()
        .add("impact", impact)
        .add("actionability", actionability)
        .add("novelty", novelty)
        .add("reliability", reliability)
        .add("effort_minutes", effortMinutes)
        .object();
}

Decoded<Judgment::Urgency> Judgment::Urgency::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Urgency u;
    // Level, date and reason are read independently: nothing here ties a date to Level::before, so
    // test the date before using it.
    u.level = in.required<Level>("level");
    u.date = in.optional<QString>("date");
    u.reason = in.optional<QString>("reason");
    // Moved because it holds strings; Criteria, five integers, would gain nothing from a move.
    return in.finish(std::move(u));
}

QJsonObject Judgment::Urgency::toJson() const
{
    return JsonWriter().add("level", level).add("date", date).add("reason", reason).object();
}

Decoded<Judgment> Judgment::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Judgment j;
    j.id = in.required<QString>("id");
    j.kind = in.required<ItemKind>("kind");
    j.criteria = in.required<Criteria>("criteria");
    j.relevance = in.required<qint64>("relevance");
    j.urgency = in.required<Urgency>("urgency");
    j.tldr = in.required<QString>("tldr");
    j.summary = in.required<QString>("summary");
    j.why = in.required<QString>("why");
    j.changes = in.required<QStringList>("changes");
    j.firstStep = in.required<QString>("first_step");
    // Must follow the last read, since it hands over the value as filled so far.
    return in.finish(std::move(j));
}

QJsonObject Judgment::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("kind", kind)
        .add("criteria", criteria)
        .add("relevance", relevance)
        .add("urgency", urgency)
        .add("tldr", tldr)
        .add("summary", summary)
        .add("why", why)
        .add("changes", changes)
        .add("first_step", firstStep)
        .object();
}

} // namespace pelko
