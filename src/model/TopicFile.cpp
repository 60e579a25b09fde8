#include "model/TopicFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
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

Decoded<QList<Topic>> decode(const QByteArray &bytes)
{
    Decoded<QJsonValue> parsed = json::parse(bytes);
    if (!parsed)
        return parsed.error();
    if (!parsed->isArray())
        return jsonTypeError("a list", *parsed);
    // Each topic's object is taken out here, so that the threads below never share a
    // container.
    const QJsonArray array = parsed->toArray();
    const qsizetype count = array.size();
    std::vector<QJsonValue> elements;
    elements.reserve(count);
    for (const QJsonValue &element : array)
        elements.push_back(element);

    // Topics decode independently: a large file is shared out among a few threads. The file
    // still decodes all or nothing, and the error reported is the one of the first bad topic.
    constexpr qsizetype perThread = 256;
    const qsizetype threads = std::clamp<qsizetype>(
        std::min<qsizetype>(count / perThread, qsizetype(std::thread::hardware_concurrency())), 1, 8);
    std::vector<std::optional<Topic>> decoded(count);
    std::vector<std::optional<JsonError>> errors(threads);
    const auto decodeStretch = [&](qsizetype part) {
        const qsizetype begin = count * part / threads;
        const qsizetype end = count * (part + 1) / threads;
        for (qsizetype i = begin; i < end; ++i) {
            Decoded<Topic> topic = Topic::fromJson(elements[i]);
            if (!topic) {
                errors[part] = topic.error().underIndex(i);
                return;
            }
            decoded[i] = std::move(topic).value();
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
    for (const auto &error : errors) {
        if (error)
            return *error;
    }
    QList<Topic> topics;
    topics.reserve(count);
    for (auto &topic : decoded)
        topics.append(std::move(*topic));
    return topics;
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
