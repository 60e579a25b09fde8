#include "model/TopicFile.h"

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

// Decodes `count` topics, the i-th made by `make(i)`, shared out among a few threads. All or
// nothing: the error reported is the one of the first bad topic. Nothing when `make` found an
// element that is not JSON at all.
std::optional<Decoded<QList<Topic>>> decodeAll(qsizetype count,
                                               const std::function<std::optional<Decoded<Topic>>(qsizetype)> &make)
{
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
    for (auto &topic : decoded)
        topics.append(std::move(*topic));
    return Decoded<QList<Topic>>(std::move(topics));
}

} // namespace

Decoded<QList<Topic>> decode(const QByteArray &bytes)
{
    // A large file is shared out among a few threads from its bytes on: each parses and decodes
    // its own stretch of topics, so no one document of the whole file is ever built.
    if (const auto ranges = elementRanges(bytes)) {
        auto topics = decodeAll(qsizetype(ranges->size()), [&](qsizetype i) -> std::optional<Decoded<Topic>> {
            const auto [begin, end] = (*ranges)[size_t(i)];
            const Decoded<QJsonValue> element =
                json::parse(QByteArray::fromRawData(bytes.constData() + begin, end - begin));
            if (!element)
                return std::nullopt;
            return Topic::fromJson(*element);
        });
        if (topics)
            return std::move(*topics);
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
    auto topics = decodeAll(qsizetype(elements.size()), [&](qsizetype i) -> std::optional<Decoded<Topic>> {
        return Topic::fromJson(elements[size_t(i)]);
    });
    return std::move(*topics);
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
