/*
 * Converts an engine's JSON answer into inbox topics in two stages: the Envelope, Item and Source
 * records decode the French keys strictly, then topicOf() maps each item to a Topic. One bad
 * subject fails the whole import, since lists decode all or nothing. The clock is read once, after
 * decoding, so the topics of one answer share the same foundAt.
 */
#include "model/EngineImport.h"

#include "model/Bounds.h"
#include "model/Clock.h"
#include "model/WebLink.h"

namespace pelko::EngineImport {

namespace {

const QString noVersion = QStringLiteral("\u2014"); // "—": the version does not apply

struct Source {
    QString title;
    QString url;

    static Decoded<Source> fromJson(const QJsonValue &value)
    {
        JsonReader in(value);
        Source s;
        s.title = in.required<QString>("titre");
        s.url = in.required<QString>("url");
        return in.finish(std::move(s));
    }
    // The JsonRecord concept asks for a toJson(); without it JsonCodec would not accept this type
    // as a list element.
    QJsonObject toJson() const { return {}; } // decoded only
};

struct Item {
    QString title;
    qint64 score = 0;
    QString dependency;
    QString currentVersion;
    QString newVersion;
    QString nature;
    std::optional<QString> summary;
    QString why;
    std::optional<QStringList> changes;
    QString firstStep;
    std::optional<QString> risks;
    std::optional<qint64> minutes;
    QString publishedOn;
    QList<Source> sources;

    static Decoded<Item> fromJson(const QJsonValue &value)
    {
        JsonReader in(value);
        Item i;
        i.title = in.required<QString>("titre");
        i.score = in.required<qint64>("note");
        i.dependency = in.required<QString>("dependance");
        i.currentVersion = in.required<QString>("version_actuelle");
        i.newVersion = in.required<QString>("version_nouvelle");
        i.nature = in.required<QString>("nature");
        // A missing or null optional key leaves the field unset, but a value of the wrong type
        // still fails the item.
        i.summary = in.optional<QString>("resume");
        i.why = in.required<QString>("pourquoi");
        i.changes = in.optional<QStringList>("ce_que_ca_change");
        i.firstStep = in.required<QString>("premier_pas");
        i.risks = in.optional<QString>("effort_risques");
        i.minutes = in.optional<qint64>("minutes");
        i.publishedOn = in.required<QString>("date_publication");
        i.sources = in.required<QList<Source>>("sources");
        return in.finish(std::move(i));
    }
    QJsonObject toJson() const { return {}; } // decoded only
};

struct Envelope {
    std::optional<QList<Item>> subjects; // absent without structured output

    static Decoded<Envelope> fromJson(const QJsonValue &value)
    {
        JsonReader in(value);
        Envelope e;
        // Decoded for their types only.
        in.optional<bool>("is_error");
        in.optional<QString>("result");
        in.optional<double>("total_cost_usd");
        in.optional<qint64>("duration_ms");
        // A wrong type in one of the four reads above is reported before the structured output is
        // looked at.
        if (!in.ok())
            return *in.error();
        const QJsonValue output = value.toObject().value(QLatin1String("structured_output"));
        if (!output.isUndefined() && !output.isNull()) {
            if (!output.isObject())
                return JsonError{QStringLiteral("structured_output"), QStringLiteral("expected an object")};
            JsonReader inner(output);
            auto subjects = inner.required<QList<Item>>("sujets");
            // The inner reader's paths start at its own object, so the outer key is put back: a
            // bad title in the first subject is reported at "structured_output.sujets[0].titre".
            if (!inner.ok())
                return inner.error()->under(QStringLiteral("structured_output"));
            e.subjects = std::move(subjects);
        }
        return in.finish(std::move(e));
    }
    QJsonObject toJson() const { return {}; } // decoded only
};

// "1.2" and "1.3" give "1.2 → 1.3". A dash on one side leaves the other version alone, and dashes
// on both sides give a dash.
QString versionText(const Item &item)
{
    if (item.newVersion == noVersion)
        return item.currentVersion;
    if (item.currentVersion == noVersion)
        return item.newVersion;
    return item.currentVersion + QStringLiteral(" \u2192 ") + item.newVersion;
}

Topic topicOf(const Item &item, const QString &project, Gallery gallery, const QDateTime &now)
{
    Topic topic;
    // A fresh identifier each time, so importing the same answer twice gives distinct topics.
    topic.id = QUuid::createUuid();
    topic.title = item.title;
    topic.score = item.score;
    topic.gallery = gallery;
    topic.project = project;
    // Matters only when the answer gives no minutes: "faille" and "casse" then count 15, any other
    // nature 30.
    const bool pressing = item.nature == QLatin1String("faille") || item.nature == QLatin1String("casse");
    topic.minutes = boundedMinutes(item.minutes.value_or(pressing ? 15 : 30));
    topic.kind = item.nature;
    const QString dependency = item.dependency + u' ' + versionText(item);
    TopicTexts texts;
    // The summary "Plus rapide" for zlib 1.2 to 1.3 becomes "Plus rapide (zlib 1.2 → 1.3)";
    // without a summary the dependency text stands alone.
    texts.summary = item.summary ? *item.summary + QStringLiteral(" (") + dependency + u')' : dependency;
    texts.why = item.why;
    texts.firstStep = item.firstStep;
    texts.changes = item.changes;
    texts.risks = item.risks;
    topic.setTexts(texts);
    topic.dependency = item.dependency;
    topic.currentVersion = item.currentVersion;
    topic.newVersion = item.newVersion;
    topic.publishedOn = item.publishedOn;
    // A source whose address webLink() refuses is dropped without failing the topic.
    for (const Source &source : item.sources) {
        // Only web links are kept as links.
        if (const auto url = webLink(source.url))
            topic.sources.append({source.title, *url});
    }
    topic.status = TopicStatus::inbox;
    topic.postponedCount = 0;
    topic.foundAt = now;
    return topic;
}

} // namespace

Decoded<QList<Topic>> topics(const QByteArray &data, const QString &project, Gallery gallery, const Clock &clock)
{
    Decoded<Envelope> envelope = decodeJsonBytes<Envelope>(data);
    if (!envelope)
        return envelope.error();
    QList<Topic> result;
    if (!envelope->subjects)
        return result;
    const QDateTime now = clock.now();
    for (const Item &item : *envelope->subjects)
        result.append(topicOf(item, project, gallery, now));
    return result;
}

} // namespace pelko::EngineImport
