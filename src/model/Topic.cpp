/*
 * Turns topics, their briefs and corrections into JSON and back, and keeps the bulky parts small
 * in memory. Topic::fromJson gathers the long texts in a TopicTexts, which setTexts writes as one
 * block; KeptBrief does the same for a brief. Such a block is either plain JSON, known by its
 * opening brace, or packText's form, and reading one text decodes the whole block. Short values
 * that recur are shared through tables kept by each thread. Keys that no field reads are put
 * aside, and toJson writes them back.
 */
#include "model/Topic.h"

#include "model/Packing.h"
#include "model/TextPacking.h"
#include "model/TopicSharing.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <array>
#include <atomic>
#include <map>

namespace pelko {

namespace {
// Every decoding of a topic's texts or brief, on any thread.
std::atomic<quint64> decodes{0};
void countDecode()
{
    // Relaxed order is enough: no increment is lost, and no other data is published through this
    // counter.
    decodes.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

// The one held copy of a short text many topics hold alike (a project's, an interest's or a
// kind's name, a date, a version), shared by the topics a thread decodes rather than held once
// per topic: the topics share the value itself, not only its characters. Longer texts, and any
// text once the table is full, are kept as they come.
Seldom<QString> sharedName(std::optional<QString> text)
{
    constexpr qsizetype longest = 64;
    constexpr qsizetype tableSize = 4096;
    // One table per thread, so that lookups need no lock; two threads may each hold their own copy
    // of the same name.
    thread_local QHash<QString, Seldom<QString>> seen;
    if (!text)
        return std::nullopt;
    // Counted in UTF-16 units: a text of exactly 64 is still shared, one of 65 is not.
    if (text->size() > longest)
        return text;
    if (const auto it = seen.constFind(*text); it != seen.cend())
        return *it;
    // A full table is emptied and starts again with this text, which bounds its size. A name seen
    // before that gets a new held copy the next time it comes.
    if (seen.size() >= tableSize)
        seen.clear();
    Seldom<QString> held(std::move(*text));
    // The key is read from the held copy because the characters of `text` were moved away just
    // above.
    seen.insert(*held, held);
    return held;
}

// The judge's criteria, shared as sharedName() shares texts: they take a few values.
Seldom<Judgment::Criteria> sharedCriteria(std::optional<Judgment::Criteria> criteria)
{
    constexpr qsizetype tableSize = 4096;
    thread_local std::map<std::array<qint64, 5>, Seldom<Judgment::Criteria>> seen;
    if (!criteria)
        return std::nullopt;
    // Criteria share a copy only when these five numbers are all equal. A field added to Criteria
    // must join the key, or topics that differ only by it would get the first one's value.
    const std::array<qint64, 5> key{criteria->impact, criteria->actionability, criteria->novelty, criteria->reliability,
                                    criteria->effortMinutes};
    if (const auto it = seen.find(key); it != seen.end())
        return it->second;
    if (qsizetype(seen.size()) >= tableSize)
        seen.clear();
    Seldom<Judgment::Criteria> held(*criteria);
    seen.emplace(key, held);
    return held;
}

namespace {

// How hard the long texts are compressed: zlib's fastest level, as every topic read from the file
// is compressed once while the file is decoded.
constexpr int kTextsCompression = 1;

// A compressed JSON text is kept only when it saves at least this share of the bytes: below that,
// reading it back costs more than it saves.
constexpr double kWorthCompressing = 0.9;

// Whether a JSON text is worth packing (never when packing failed).
bool worthPacking(const QByteArray &packed, const QByteArray &json)
{
    // For 1000 bytes of JSON, 899 packed bytes are kept and 900 are not. An empty result is how
    // packText says it failed or refused a text over its length limit; without the first test it
    // would pass for a perfect saving.
    return !packed.isEmpty() && double(packed.size()) < double(json.size()) * kWorthCompressing;
}

} // namespace

Decoded<Correction> Correction::fromJson(const QJsonValue &value)
{
    // The pattern of the readers here: the fields are read one after the other with no check
    // between them, and finish() decides at the end whether the value or a failure is returned.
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
    // KeptBrief holds this object as text and reads it back with fromJson, so a field must appear
    // in both, under the same key, or it is lost as soon as a brief is kept.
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

KeptBrief::KeptBrief(const Brief &brief)
{
    // Compact JSON of an object opens with a brace while packed text opens with byte 1: the first
    // byte alone tells json() which form was kept. The packing uses packText's default level, not
    // the fastest one that topic texts use.
    const QByteArray json = QJsonDocument(brief.toJson()).toJson(QJsonDocument::Compact);
    const QByteArray packed = packText(json);
    m_bytes = PackedBytes(worthPacking(packed, json) ? packed : json);
}

QByteArray KeptBrief::json() const
{
    if (m_bytes.view().startsWith('{'))
        return m_bytes.raw();
    // Bytes that do not unpack give an empty text, which parses as an empty object; value() then
    // returns a default Brief rather than failing.
    return unpackText(m_bytes.view()).value_or(QByteArray());
}

KeptBrief::KeptBrief(const std::optional<Brief> &brief)
{
    // The dereferenced brief goes to the constructor above; with none, the object stays as its
    // default members make it.
    if (brief)
        *this = KeptBrief(*brief);
}

Brief KeptBrief::value() const
{
    if (!has_value())
        return {};
    // Counted after the check, so that asking for an absent brief does not count as a decoding.
    countDecode();
    // Made by Brief::toJson: it decodes (a brief that did not would never have been kept).
    auto decoded = Brief::fromJson(QJsonDocument::fromJson(json()).object());
    return decoded ? std::move(decoded).value() : Brief{};
}

KeptBrief::operator std::optional<Brief>() const
{
    if (!has_value())
        return std::nullopt;
    // Each conversion unpacks and parses the brief again: a caller that needs several of its
    // fields should hold on to the result.
    return value();
}

QJsonObject KeptBrief::toJson() const
{
    // Goes from text to object without building a Brief, so decodeCount() does not move.
    return has_value() ? QJsonDocument::fromJson(json()).object() : QJsonObject();
}

namespace {

// The keys of a topic's object that its fields are read from and written to.
const QSet<QString> &knownKeys()
{
    // Must match the keys fromJson reads. One missing here would also be put aside by
    // setOtherFields, and its old value would come back in toJson once the field was cleared; one
    // listed here but not read would be dropped at the next write.
    static const QSet<QString> keys = [] {
        QSet<QString> known;
        for (const char *key :
             {"id",          "title",   "score",       "gallery",        "project",    "interest",       "minutes",
              "kind",        "summary", "why",         "firstStep",      "changes",    "risks",          "tldr",
              "readLevel",   "urgency", "criteria",    "correction",     "dependency", "currentVersion", "newVersion",
              "publishedOn", "sources", "status",      "postponedCount", "foundAt",    "triagedAt",      "doneAt",
              "keptAt",      "worth",   "capturedURL", "note",           "seenText",   "brief",          "changedAt"})
            known.insert(QString::fromLatin1(key));
        return known;
    }();
    return keys;
}

} // namespace

Decoded<Topic> Topic::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Topic t;
    t.id = in.required<QUuid>("id");
    t.title = in.required<QString>("title");
    t.score = in.required<qint64>("score");
    t.gallery = in.required<Gallery>("gallery");
    t.project = sharedName(in.optional<QString>("project"));
    t.interest = sharedName(in.optional<QString>("interest"));
    t.minutes = in.required<qint64>("minutes");
    t.kind = sharedName(in.optional<QString>("kind"));
    // Collected here and packed once at the end: the setters for single texts would unpack and
    // repack the block for each of them.
    TopicTexts texts;
    texts.summary = in.required<QString>("summary");
    texts.why = in.required<QString>("why");
    texts.firstStep = in.required<QString>("firstStep");
    texts.changes = in.optional<QStringList>("changes");
    texts.risks = in.optional<QString>("risks");
    texts.tldr = in.optional<QString>("tldr");
    t.readLevel = in.optional<ReadLevel>("readLevel");
    t.urgency = in.optional<Judgment::Urgency>("urgency");
    t.criteria = sharedCriteria(in.optional<Judgment::Criteria>("criteria"));
    t.correction = in.optional<Correction>("correction");
    t.dependency = sharedName(in.optional<QString>("dependency"));
    t.currentVersion = sharedName(in.optional<QString>("currentVersion"));
    t.newVersion = sharedName(in.optional<QString>("newVersion"));
    // Read as plain text, not as a date: its form is not checked, and it is written back as it
    // came.
    t.publishedOn = sharedName(in.optional<QString>("publishedOn"));
    // A link's title is most often the topic's own (a found page's title): held once.
    t.sources = KeptSources(in.required<QList<TopicSource>>("sources"), t.title);
    t.status = in.required<TopicStatus>("status");
    t.postponedCount = in.required<qint64>("postponedCount");
    t.foundAt = in.required<QDateTime>("foundAt");
    t.triagedAt = in.optional<QDateTime>("triagedAt");
    t.doneAt = in.optional<QDateTime>("doneAt");
    t.keptAt = in.optional<QDateTime>("keptAt");
    t.changedAt = in.optional<QDateTime>("changedAt");
    t.worth = in.optional<Worth>("worth");
    t.capturedURL = in.optional<QUrl>("capturedURL");
    t.note = in.optional<QString>("note");
    texts.seenText = in.optional<QString>("seenText");
    t.brief = in.optional<Brief>("brief");
    // A topic that failed to decode is not worth compressing texts for. The key counts then spare
    // the search for unknown keys: with 20 keys in the object and 20 found there are none, with 21
    // and 20 there is one to keep.
    if (in.ok()) {
        t.setTexts(texts);
        // Keys no field read: kept as they are (looked for only when there are some).
        if (in.object().size() > in.keysFound())
            t.setOtherFields(in.object());
    }
    return in.finish(std::move(t));
}

QJsonObject Topic::toJson() const
{
    // One decoding serves all the texts written below.
    const TopicTexts texts = decodeTexts();
    QJsonObject object = JsonWriter()
                             .add("id", id)
                             .add("title", title.toString())
                             .add("score", score)
                             .add("gallery", gallery)
                             .add("project", std::optional<QString>(project))
                             .add("interest", std::optional<QString>(interest))
                             .add("minutes", minutes)
                             .add("kind", std::optional<QString>(kind))
                             .add("summary", texts.summary)
                             .add("why", texts.why)
                             .add("firstStep", texts.firstStep)
                             .add("changes", texts.changes)
                             .add("risks", texts.risks)
                             .add("tldr", texts.tldr)
                             .add("readLevel", readLevel)
                             .add("urgency", std::optional<Judgment::Urgency>(urgency))
                             .add("criteria", std::optional<Judgment::Criteria>(criteria))
                             .add("correction", std::optional<Correction>(correction))
                             .add("dependency", std::optional<QString>(dependency))
                             .add("currentVersion", std::optional<QString>(currentVersion))
                             .add("newVersion", std::optional<QString>(newVersion))
                             .add("publishedOn", std::optional<QString>(publishedOn))
                             .add("sources", sources.toList())
                             .add("status", status)
                             .add("postponedCount", postponedCount)
                             .add("foundAt", foundAt)
                             .add("triagedAt", std::optional<QDateTime>(triagedAt))
                             .add("doneAt", std::optional<QDateTime>(doneAt))
                             .add("keptAt", std::optional<QDateTime>(keptAt))
                             .add("changedAt", std::optional<QDateTime>(changedAt))
                             .add("worth", worth)
                             .add("capturedURL", std::optional<QUrl>(capturedURL))
                             .add("note", std::optional<QString>(note))
                             .add("seenText", texts.seenText)
                             .object();
    // Kept as its own JSON text: taken back as it is.
    if (brief)
        object.insert(QLatin1String("brief"), brief.toJson());
    if (hasOtherFields()) {
        const QJsonObject other = otherFields();
        for (auto it = other.constBegin(); it != other.constEnd(); ++it) {
            // The fields win: a key put aside is added only where nothing was written under that
            // name.
            if (!object.contains(it.key()))
                object.insert(it.key(), it.value());
        }
    }
    return object;
}

quint64 Topic::decodeCount()
{
    // A total for the whole process. To measure some work, compare the values before and after it,
    // bearing in mind that other threads add to it too.
    return decodes.load(std::memory_order_relaxed);
}

QJsonObject Topic::otherFields() const
{
    if (m_otherFields.isEmpty())
        return {};
    // Parsed anew at each call, and not counted as a decoding.
    return QJsonDocument::fromJson(m_otherFields.raw()).object();
}

void Topic::setOtherFields(const QJsonObject &fields)
{
    // Takes a topic's whole object and filters it, replacing whatever was put aside before.
    QJsonObject other;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (!knownKeys().contains(it.key()))
            other.insert(it.key(), it.value());
    }
    // With nothing left the bytes stay empty, not "{}", which lets otherFields() return without
    // parsing. This JSON is not compressed, so it is read back raw.
    m_otherFields = other.isEmpty() ? PackedBytes() : PackedBytes(QJsonDocument(other).toJson(QJsonDocument::Compact));
}

TopicTexts Topic::decodeTexts() const
{
    // Empty bytes stand for texts that are all empty or absent: there is nothing to parse or
    // count.
    if (m_texts.isEmpty())
        return {};
    countDecode();
    // As in KeptBrief::json(), the first byte tells the form, and a block that does not unpack
    // ends as empty texts.
    const QJsonObject object =
        QJsonDocument::fromJson(m_texts.view().startsWith('{') ? m_texts.raw()
                                                               : unpackText(m_texts.view()).value_or(QByteArray()))
            .object();
    // Written by setTexts: it reads back (the JSON reader's errors cannot occur).
    JsonReader in(object);
    TopicTexts texts;
    texts.tldr = in.optional<QString>("tldr");
    // Read as optional although a topic's JSON requires it, since setTexts leaves out an empty
    // one. It returns as a null QString, which compares equal to an empty one.
    texts.summary = in.optional<QString>("summary").value_or(QString());
    texts.why = in.optional<QString>("why").value_or(QString());
    texts.firstStep = in.optional<QString>("firstStep").value_or(QString());
    texts.changes = in.optional<QStringList>("changes");
    texts.risks = in.optional<QString>("risks");
    texts.seenText = in.optional<QString>("seenText");
    return texts;
}

void Topic::setTexts(const TopicTexts &texts)
{
    // A topic without texts holds no block at all, and decodeTexts() turns the empty bytes back
    // into this same default value.
    if (texts == TopicTexts()) {
        m_texts = PackedBytes();
        return;
    }
    // Empty required texts are left out: they read back as empty.
    JsonWriter out;
    out.add("tldr", texts.tldr);
    if (!texts.summary.isEmpty())
        out.add("summary", texts.summary);
    if (!texts.why.isEmpty())
        out.add("why", texts.why);
    if (!texts.firstStep.isEmpty())
        out.add("firstStep", texts.firstStep);
    out.add("changes", texts.changes).add("risks", texts.risks).add("seenText", texts.seenText);
    const QByteArray json = QJsonDocument(out.object()).toJson(QJsonDocument::Compact);
    // Short texts often gain too little: 300 bytes packed to 280 stay plain JSON, since the limit
    // is 270.
    const QByteArray packed = packText(json, kTextsCompression);
    m_texts = PackedBytes(worthPacking(packed, json) ? packed : json);
}

// One of the texts changed: the block is packed again with the others as they are.
template <typename Value>
void Topic::setText(Value TopicTexts::*field, const Value &value)
{
    // Costs a full decoding and a full compression for each call. To change several texts, fill
    // one TopicTexts and call setTexts once.
    TopicTexts t = decodeTexts();
    t.*field = value;
    setTexts(t);
}

void Topic::setTldr(const std::optional<QString> &tldr)
{
    // Passing nothing removes the tldr; if it was the last text held, setTexts drops the block.
    setText(&TopicTexts::tldr, tldr);
}

void Topic::setSummary(const QString &summary)
{
    // An empty summary is not stored, so it cannot be told from one that was never set.
    setText(&TopicTexts::summary, summary);
}

void Topic::setWhy(const QString &why)
{
    setText(&TopicTexts::why, why);
}

void Topic::setFirstStep(const QString &firstStep)
{
    setText(&TopicTexts::firstStep, firstStep);
}

void Topic::setChanges(const std::optional<QStringList> &changes)
{
    // An empty list is not the same as none: it differs from the default texts, so the block is
    // kept for it.
    setText(&TopicTexts::changes, changes);
}

void Topic::setRisks(const std::optional<QString> &risks)
{
    setText(&TopicTexts::risks, risks);
}

void Topic::setSeenText(const std::optional<QString> &seenText)
{
    setText(&TopicTexts::seenText, seenText);
}

} // namespace pelko
