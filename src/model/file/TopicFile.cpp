#include "model/file/TopicFile.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace pelko::TopicFile {

QByteArray encodeFragment(const Topic &topic)
{
    // QJsonDocument writes keys sorted, four spaces per level. Inside the file's array every
    // line sits one level deeper; string values never hold a raw line break, so indenting
    // each line is exact.
    const QByteArray alone = QJsonDocument(topic.toJson()).toJson(QJsonDocument::Indented);
    QByteArray fragment;
    fragment.reserve(alone.size() + alone.count('\n') * 4);
    qsizetype start = 0;
    while (start < alone.size()) {
        qsizetype end = alone.indexOf('\n', start);
        if (end < 0)
            end = alone.size();
        if (!fragment.isEmpty())
            fragment.append('\n');
        fragment.append("    ", 4);
        fragment.append(alone.constData() + start, end - start);
        start = end + 1;
    }
    return fragment;
}

std::optional<QUuid> OddTopic::idOf(const QJsonValue &element)
{
    if (!element.isObject())
        return std::nullopt;
    const QJsonValue id = element.toObject().value(QLatin1String("id"));
    return id.isString() ? json::parseUuid(id.toString()) : std::nullopt;
}

QByteArray oddFragment(const OddTopic &odd)
{
    return QByteArrayLiteral("    ") + odd.bytes;
}

QByteArray assemble(const QList<QByteArray> &fragments, const QList<OddTopic> &odd)
{
    if (odd.isEmpty())
        return assemble(fragments);
    QList<QByteArray> all = fragments;
    for (const OddTopic &topic : odd)
        all.append(oddFragment(topic));
    return assemble(all);
}

QByteArray assemble(const QList<QByteArray> &fragments)
{
    if (fragments.isEmpty())
        return QByteArrayLiteral("[\n]\n");
    qsizetype size = 4;
    for (const QByteArray &fragment : fragments)
        size += fragment.size() + 2;
    QByteArray file;
    file.reserve(size);
    file.append("[\n", 2);
    for (qsizetype i = 0; i < fragments.size(); ++i) {
        if (i > 0)
            file.append(",\n", 2);
        file.append(fragments[i]);
    }
    file.append("\n]\n", 3);
    return file;
}

QByteArray encode(const QList<Topic> &topics)
{
    QList<QByteArray> fragments;
    fragments.reserve(topics.size());
    for (const Topic &topic : topics)
        fragments.append(encodeFragment(topic));
    return assemble(fragments);
}

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The byte ranges of the elements of the one array the file holds, found without parsing them:
// strings (with their escapes) are stepped over, brackets and braces counted. Nothing when the
// bytes are not laid out as one array; the full parser then says what is wrong.
std::optional<std::vector<std::pair<qsizetype, qsizetype>>> elementRanges(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    const auto skipSpace = [&] {
        while (i < size && isSpace(data[i]))
            ++i;
    };
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    skipSpace();
    if (i >= size || data[i] != '[')
        return std::nullopt;
    ++i;
    skipSpace();
    if (i < size && data[i] == ']') {
        ++i;
        skipSpace();
        return i == size ? std::optional(ranges) : std::nullopt;
    }
    while (true) {
        skipSpace();
        const qsizetype begin = i;
        int depth = 0;
        while (i < size) {
            const char c = data[i];
            if (c == '"') {
                // To the closing quote: the next quote not escaped by an odd run of backslashes.
                while (true) {
                    const void *quote = std::memchr(data + i + 1, '"', size_t(size - i - 1));
                    if (!quote)
                        return std::nullopt;
                    i = static_cast<const char *>(quote) - data;
                    qsizetype backslashes = 0;
                    while (data[i - 1 - backslashes] == '\\')
                        ++backslashes;
                    if (backslashes % 2 == 0)
                        break;
                }
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
            ++i;
        }
        if (i >= size || (data[i] != ',' && data[i] != ']'))
            return std::nullopt;
        qsizetype end = i;
        while (end > begin && isSpace(data[end - 1]))
            --end;
        if (end == begin)
            return std::nullopt;
        ranges.emplace_back(begin, end);
        if (data[i] == ']') {
            ++i;
            skipSpace();
            return i == size ? std::optional(ranges) : std::nullopt;
        }
        ++i;
    }
}

} // namespace

namespace {

// Cleans the old label off the summary of a topic just decoded from `element`, read from the
// element itself (the topic keeps its texts encoded). Returns whether it changed.
bool cleanOldSummary(Topic &topic, const QJsonValue &element)
{
    QString summary = element.toObject().value(QLatin1String("summary")).toString();
    if (!cleanSummary(summary))
        return false;
    topic.setSummary(summary);
    return true;
}

// Where the fragment of the element at [begin, end) of a file assembled from fragments stands:
// its own bytes with the four spaces that indent it, when it stands on lines of its own; none
// otherwise.
Range fragmentAt(const QByteArray &bytes, qsizetype begin, qsizetype end)
{
    if (begin < 5 || std::memcmp(bytes.constData() + begin - 5, "\n    ", 5) != 0)
        return {};
    return Range{begin - 4, end - begin + 4};
}

// An element of the file that does not decode, as it stands there (`view` may point into the
// file's bytes: the odd topic keeps a copy of its own).
OddTopic oddElement(const QByteArray &view)
{
    const QByteArray element(view.constData(), view.size());
    const Decoded<QJsonValue> parsed = json::parse(element);
    const Decoded<Topic> topic = parsed ? Topic::fromJson(*parsed) : Decoded<Topic>(parsed.error());
    return OddTopic{element, topic.errorText(), parsed ? OddTopic::idOf(*parsed) : std::optional<QUuid>()};
}

// An element of a file read whole by the parser that does not decode, written back compact.
OddTopic oddValue(const QJsonValue &element)
{
    QByteArray text;
    if (element.isObject())
        text = QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact);
    else if (element.isArray())
        text = QJsonDocument(element.toArray()).toJson(QJsonDocument::Compact);
    else // a lone value, as it stands inside an array
        text = QJsonDocument(QJsonArray{element}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return OddTopic{text, Topic::fromJson(element).errorText(), OddTopic::idOf(element)};
}

// Keeps in `odd` (made by `make`) the elements `skipped` marks, and makes the ranges, parallel to
// the elements, follow the topics read.
void setOddAside(const std::vector<char> &skipped, const std::function<OddTopic(qsizetype)> &make, QList<OddTopic> &odd,
                 std::vector<Range> *ranges)
{
    odd.clear();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < qsizetype(skipped.size()); ++i) {
        if (skipped[size_t(i)]) {
            odd.append(make(i));
            continue;
        }
        if (ranges)
            (*ranges)[size_t(kept)] = (*ranges)[size_t(i)];
        ++kept;
    }
    if (ranges)
        ranges->resize(size_t(kept));
}

Decoded<QList<Topic>> decodeFile(const QByteArray &bytes, std::vector<Range> *ranges, bool asWritten,
                                 const QList<Topic> &held, QList<OddTopic> *odd)
{
    // With `odd`, an element that does not decode is kept there and the others are read.
    std::vector<char> skipped;
    std::vector<char> *const skipping = odd ? &skipped : nullptr;
    const auto keepOdd = [&](const std::function<OddTopic(qsizetype)> &make, Decoded<QList<Topic>> topics) {
        if (odd && topics)
            setOddAside(skipped, make, *odd, ranges);
        return topics;
    };
    // A topic decoded equal to one held already becomes that one on its decoding thread, at once:
    // the copy just made is let go before the next topic is decoded, which takes its room.
    QHash<QUuid, qsizetype> heldAt;
    heldAt.reserve(held.size());
    for (qsizetype i = 0; i < held.size(); ++i)
        heldAt.insert(held[i].id, i);
    const auto takeHeld = [&](Decoded<Topic> &topic) {
        if (!topic || heldAt.isEmpty())
            return;
        if (const auto it = heldAt.constFind(topic->id); it != heldAt.cend() && held[*it] == *topic)
            *topic = held[*it];
    };
    // A large file is shared out among a few threads from its bytes on: each parses and decodes
    // its own stretch of topics, so no one document of the whole file is ever built.
    if (const auto elements = elementRanges(bytes)) {
        if (ranges)
            ranges->assign(elements->size(), Range{});
        const auto elementAt = [&](qsizetype i) {
            const auto [begin, end] = (*elements)[size_t(i)];
            return QByteArray::fromRawData(bytes.constData() + begin, end - begin);
        };
        auto topics = decodeEach(
            qsizetype(elements->size()),
            [&](qsizetype i) -> std::optional<Decoded<Topic>> {
                const auto [begin, end] = (*elements)[size_t(i)];
                const Decoded<QJsonValue> element =
                    json::parse(QByteArray::fromRawData(bytes.constData() + begin, end - begin));
                if (!element)
                    return std::nullopt;
                Decoded<Topic> topic = Topic::fromJson(*element);
                if (ranges && topic && cleanOldSummary(*topic, *element)) {
                    takeHeld(topic);
                    return topic; // no longer what its bytes say: encoded again at the next write
                }
                if (ranges && topic) {
                    const Range range = fragmentAt(bytes, begin, end);
                    // Bytes this build did not vouch for are compared with the topic's encoding: a
                    // fragment is taken only when it is exactly what a write would make of it.
                    if (range.isValid() &&
                        (asWritten ||
                         QByteArrayView(bytes.constData() + range.offset, range.size) == encodeFragment(*topic)))
                        (*ranges)[size_t(i)] = range;
                }
                takeHeld(topic);
                return topic;
            },
            skipping);
        if (topics) {
            return keepOdd([&](qsizetype i) { return oddElement(elementAt(i)); }, std::move(*topics));
        }
    }
    // Not laid out as one array of JSON objects: the whole file goes through the parser, which
    // reports what is wrong and where.
    Decoded<QJsonValue> parsed = json::parse(bytes);
    if (!parsed)
        return parsed.error();
    if (!parsed->isArray())
        return jsonTypeError("a list", *parsed);
    // Each topic's object is taken out here, so that the threads below never share a
    // container.
    const QJsonArray array = parsed->toArray();
    std::vector<QJsonValue> elements;
    elements.reserve(array.size());
    for (const QJsonValue element : array)
        elements.push_back(element);
    // Not one topic stands as a fragment of this build's layout: none has a range.
    if (ranges)
        ranges->assign(elements.size(), Range{});
    auto topics = decodeEach(
        qsizetype(elements.size()),
        [&](qsizetype i) -> std::optional<Decoded<Topic>> {
            Decoded<Topic> topic = Topic::fromJson(elements[size_t(i)]);
            if (ranges && topic)
                cleanOldSummary(*topic, elements[size_t(i)]);
            takeHeld(topic);
            return topic;
        },
        skipping);
    return keepOdd([&](qsizetype i) { return oddValue(elements[size_t(i)]); }, std::move(*topics));
}

} // namespace

std::optional<Decoded<QList<Topic>>> decodeEach(qsizetype count,
                                                const std::function<std::optional<Decoded<Topic>>(qsizetype)> &make,
                                                std::vector<char> *skipped)
{
    if (skipped)
        skipped->assign(size_t(count), 0);
    constexpr qsizetype perThread = 256;
    const qsizetype threads = std::clamp<qsizetype>(
        std::min<qsizetype>(count / perThread, qsizetype(std::thread::hardware_concurrency())), 1, 8);
    std::vector<std::optional<Topic>> decoded(count);
    std::vector<std::optional<JsonError>> errors(threads);
    std::atomic<bool> notJson = false;
    const auto decodeStretch = [&](qsizetype part) {
        const qsizetype begin = count * part / threads;
        const qsizetype end = count * (part + 1) / threads;
        for (qsizetype i = begin; i < end && !notJson; ++i) {
            std::optional<Decoded<Topic>> topic = make(i);
            if (skipped && (!topic || !*topic)) {
                (*skipped)[size_t(i)] = 1; // each index is its own thread's
                continue;
            }
            if (!topic) {
                notJson = true;
                return;
            }
            if (!*topic) {
                errors[part] = topic->error().underIndex(i);
                return;
            }
            decoded[i] = std::move(*topic).value();
        }
    };
    if (threads == 1) {
        decodeStretch(0);
    } else {
        std::vector<std::thread> workers;
        workers.reserve(threads - 1);
        for (qsizetype part = 1; part < threads; ++part)
            workers.emplace_back(decodeStretch, part);
        decodeStretch(0);
        for (std::thread &worker : workers)
            worker.join();
    }
    if (notJson)
        return std::nullopt;
    for (const auto &error : errors) {
        if (error)
            return Decoded<QList<Topic>>(*error);
    }
    QList<Topic> topics;
    topics.reserve(count);
    for (auto &topic : decoded) {
        if (topic)
            topics.append(std::move(*topic));
    }
    return Decoded<QList<Topic>>(std::move(topics));
}

Decoded<QList<Topic>> decode(const QByteArray &bytes, QList<OddTopic> *odd)
{
    return decodeFile(bytes, nullptr, false, {}, odd);
}

Decoded<QList<Topic>> decode(const QByteArray &bytes, QList<Range> &ranges, bool asWritten, const QList<Topic> &held,
                             QList<OddTopic> *odd)
{
    std::vector<Range> found;
    Decoded<QList<Topic>> topics = decodeFile(bytes, &found, asWritten, held, odd);
    ranges.clear();
    if (topics)
        ranges = QList<Range>(found.cbegin(), found.cend());
    return topics;
}

namespace {

// Whether `ours` holds every key with a value that `theirs` holds, at every depth.
bool holdsKeys(const QJsonValue &theirs, const QJsonValue &ours)
{
    if (theirs.isObject()) {
        if (!ours.isObject())
            return false;
        const QJsonObject a = theirs.toObject();
        const QJsonObject b = ours.toObject();
        for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
            if (it.value().isNull())
                continue; // an absent value, as the decoder reads it
            const auto there = b.constFind(it.key());
            if (there == b.constEnd() || !holdsKeys(it.value(), there.value()))
                return false;
        }
        return true;
    }
    if (theirs.isArray()) {
        if (!ours.isArray())
            return false;
        const QJsonArray a = theirs.toArray();
        const QJsonArray b = ours.toArray();
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!holdsKeys(a.at(i), b.at(i)))
                return false;
        }
        return true;
    }
    return true;
}

} // namespace

bool holdsEverything(const QByteArray &bytes, const QList<Topic> &topics)
{
    // The topics stand in the file in their order; an element whose id is not the next topic's is
    // an odd topic, kept whole.
    qsizetype next = 0;
    const auto holds = [&](const std::optional<QJsonValue> &element) {
        if (next >= topics.size() || !element || !element->isObject())
            return true;
        const auto id = json::parseUuid(element->toObject().value(QLatin1String("id")).toString());
        if (!id || *id != topics.at(next).id)
            return true;
        return holdsKeys(*element, topics.at(next++).toJson());
    };
    // One topic's object at a time, as decoding reads a large file: no document of the whole.
    if (const auto elements = elementRanges(bytes)) {
        for (const auto &[begin, end] : *elements) {
            const Decoded<QJsonValue> element =
                json::parse(QByteArray::fromRawData(bytes.constData() + begin, end - begin));
            if (!holds(element.toOptional()))
                return false;
        }
        return next == topics.size();
    }
    const Decoded<QJsonValue> parsed = json::parse(bytes);
    if (!parsed || !parsed->isArray())
        return false;
    for (const QJsonValue element : parsed->toArray()) {
        if (!holds(element))
            return false;
    }
    return next == topics.size();
}

std::optional<QList<QByteArray>> elementsOf(const QByteArray &bytes)
{
    const auto elements = elementRanges(bytes);
    if (!elements)
        return std::nullopt;
    QList<QByteArray> out;
    out.reserve(qsizetype(elements->size()));
    for (const auto &[begin, end] : *elements)
        out.append(bytes.mid(begin, end - begin));
    return out;
}

QByteArray canonical(const QByteArray &element)
{
    const Decoded<QJsonValue> parsed = json::parse(element);
    if (!parsed || !(parsed->isObject() || parsed->isArray()))
        return element; // not JSON this build reads: its bytes are what it holds
    return parsed->isObject() ? QJsonDocument(parsed->toObject()).toJson(QJsonDocument::Compact)
                              : QJsonDocument(parsed->toArray()).toJson(QJsonDocument::Compact);
}

bool looksLikeFragment(QByteArrayView bytes)
{
    return bytes.size() >= 6 && bytes.startsWith("    {") && bytes.endsWith('}');
}

Topic sampleWithEveryField()
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    Topic t;
    t.id = QUuid(QStringLiteral("{00000000-0000-4000-8000-000000000001}"));
    t.title = QStringLiteral("Titre « échappé » \"\\\t");
    t.score = 7;
    t.gallery = Gallery::suggestion;
    t.project = QStringLiteral("projet");
    t.interest = QStringLiteral("intérêt");
    t.minutes = 12;
    t.kind = QStringLiteral("faille");
    t.setSummary(QStringLiteral("résumé"));
    t.setWhy(QStringLiteral("pourquoi"));
    t.setFirstStep(QStringLiteral("premier pas"));
    t.setChanges(QStringList{QStringLiteral("un"), QStringLiteral("deux")});
    t.setRisks(QStringLiteral("risques"));
    t.setTldr(QStringLiteral("en bref"));
    t.readLevel = ReadLevel::full;
    t.urgency =
        Judgment::Urgency{Judgment::Urgency::Level::before, QStringLiteral("2026-02-01"), QStringLiteral("raison")};
    t.criteria = Judgment::Criteria{4, 3, 2, 5, 20};
    t.correction = Correction{6, {QStringLiteral("déjà vu")}, QStringLiteral("texte"), at};
    t.dependency = QStringLiteral("io.example:lib");
    t.currentVersion = QStringLiteral("1.0");
    t.newVersion = QStringLiteral("2.0");
    t.publishedOn = QStringLiteral("2026-01-01");
    t.sources = {TopicSource{QStringLiteral("Annonce"), QUrl(QStringLiteral("https://example.org/a?b=c&d"))}};
    t.status = TopicStatus::done;
    t.postponedCount = 2;
    t.foundAt = at;
    t.triagedAt = at.addSecs(60);
    t.doneAt = at.addSecs(120);
    t.keptAt = at.addSecs(90);
    t.changedAt = at.addSecs(120);
    t.worth = Worth::gem;
    t.capturedURL = QUrl(QStringLiteral("https://example.org/capture"));
    t.note = QStringLiteral("note");
    t.setSeenText(QStringLiteral("texte vu"));
    Brief brief;
    brief.essentials = {QStringLiteral("essentiel")};
    brief.details = {Brief::Part{QStringLiteral("partie"), QStringLiteral("corps")}};
    brief.code = QStringLiteral("code()");
    brief.forProject = QStringLiteral("pour le projet");
    brief.unclear = QStringLiteral("flou");
    brief.sources = {Brief::Source{QStringLiteral("source"), QUrl(QStringLiteral("https://example.org/s")),
                                   QStringLiteral("apport")}};
    brief.minutes = 9;
    brief.writtenAt = at.addSecs(30);
    t.brief = brief;
    // Fields of a newer build, of every JSON kind.
    t.setOtherFields(QJsonObject{
        {QStringLiteral("labels"), QJsonArray{QStringLiteral("à lire"), 3}},
        {QStringLiteral("progress"), 0.5},
        {QStringLiteral("synced"),
         QJsonObject{{QStringLiteral("from"), QStringLiteral("atelier")}, {QStringLiteral("pinned"), true}}},
        {QStringLiteral("zero"), QJsonValue::Null}});
    return t;
}

QByteArray formatMark()
{
    static const QByteArray mark =
        QCryptographicHash::hash(encodeFragment(sampleWithEveryField()), QCryptographicHash::Sha1).toHex().left(16);
    return mark;
}

bool cleanSummary(Topic &topic)
{
    QString summary = topic.decodeTexts().summary;
    if (!cleanSummary(summary))
        return false;
    topic.setSummary(summary);
    return true;
}

bool cleanSummary(QString &summary)
{
    static const QRegularExpression label(QStringLiteral(" · [A-ZÉ][a-zéèA-Z ]+$"));
    const QRegularExpressionMatch match = label.match(summary);
    if (!match.hasMatch())
        return false;
    summary.remove(match.capturedStart(), match.capturedLength());
    return true;
}

} // namespace pelko::TopicFile
