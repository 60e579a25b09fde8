/*
 * Supplies topics from two JSON resources: one in the topic file's own format, decoded and then
 * moved in time, the other an engine answer converted by EngineImport. Both paths give nothing
 * when the resource cannot be opened or decoded, and a decoding failure is also logged as a
 * warning.
 */
#include "model/DemoData.h"

#include "base/Log.h"
#include "model/Clock.h"
#include "model/EngineImport.h"
#include "model/file/TopicFile.h"

#include <QFile>

#include <algorithm>

namespace pelko::DemoData {

namespace {

std::optional<QByteArray> resource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

QList<Topic> shiftedToNow(QList<Topic> topics, const QDateTime &now)
{
    // For an empty list max_element returns the end iterator, which must not be dereferenced.
    if (topics.isEmpty())
        return topics;
    const auto latest = std::max_element(topics.cbegin(), topics.cend(), [](const Topic &a, const Topic &b) {
                            return a.foundAt < b.foundAt;
                        })->foundAt;
    // Signed seconds: with the latest topic found on 1 March at 08:00 and now 3 March at 09:00,
    // the shift is 176400, and a topic found an hour before the latest lands an hour before now.
    const qint64 shift = latest.secsTo(now);
    for (Topic &topic : topics) {
        topic.foundAt = topic.foundAt.addSecs(shift);
        // Optional dates move only when set, so a topic never triaged stays that way.
        if (topic.triagedAt)
            topic.triagedAt = topic.triagedAt->addSecs(shift);
        if (topic.doneAt)
            topic.doneAt = topic.doneAt->addSecs(shift);
        if (topic.keptAt)
            topic.keptAt = topic.keptAt->addSecs(shift);
        if (topic.changedAt)
            topic.changedAt = topic.changedAt->addSecs(shift);
        if (topic.correction)
            topic.correction->at = topic.correction->at.addSecs(shift);
    }
    return topics;
}

std::optional<QList<Topic>> demoHistory(const QDateTime &now)
{
    const auto bytes = resource(QStringLiteral(":/demo/demo-history.json"));
    if (!bytes)
        return std::nullopt;
    auto decoded = TopicFile::decode(*bytes);
    if (!decoded) {
        qCWarning(lcTopics).noquote() << "demo: the demo history does not decode:" << decoded.errorText();
        return std::nullopt;
    }
    return shiftedToNow(std::move(decoded).value(), now);
}

std::optional<QList<Topic>> sampleTopics(const Clock &clock)
{
    if (!qEnvironmentVariableIsSet("PELKO_SAMPLE_DATA"))
        return std::nullopt;
    const auto bytes = resource(QStringLiteral(":/demo/search-kovalo-2026-10-26.json"));
    if (!bytes)
        return std::nullopt;
    auto topics = EngineImport::topics(*bytes, QStringLiteral("Kovalo"), Gallery::stack, clock);
    if (!topics) {
        qCWarning(lcTopics).noquote() << "demo: the sample search does not decode:" << topics.errorText();
        return std::nullopt;
    }
    return std::move(topics).value();
}

std::function<std::optional<QList<Topic>>()> sampleFallback(const Clock &clock)
{
    // The clock is captured by reference and must outlive the returned function. The environment
    // variable is read at each call, not here.
    return [&clock] { return sampleTopics(clock); };
}

} // namespace pelko::DemoData
