/*
 * Builds topics for tests by nesting calls: learningTopic gives the base, and the other functions
 * take a topic by value, change one part and return it, so the caller's own topic stays as it was.
 */
#pragma once

#include "model/Topic.h"
#include "support/TempHome.h"

#include <QUrl>

namespace pelko::test {

// A plain topic for the learning tables: found long ago, in the inbox, with no decision yet.
inline Topic learningTopic(const QString &title, qint64 score = 5)
{
    Topic topic;
    topic.title = title;
    topic.score = score;
    topic.gallery = Gallery::suggestion;
    topic.minutes = 15;
    topic.status = TopicStatus::inbox;
    topic.foundAt = utc("2026-01-01T08:00:00Z");
    return topic;
}

inline Topic withSource(Topic topic, const QString &url)
{
    topic.sources.append(TopicSource{topic.title, QUrl(url)});
    return topic;
}

// Leaves doneAt alone, even when the status is done.
inline Topic decided(Topic topic, TopicStatus status, const QDateTime &at)
{
    topic.status = status;
    topic.triagedAt = at;
    return topic;
}

// Replaces an earlier correction whole: omitted tags become empty and omitted text unset.
// topic.score keeps its value.
inline Topic corrected(Topic topic, qint64 score, const QDateTime &at, QStringList tags = {},
                       std::optional<QString> text = std::nullopt)
{
    Correction correction;
    correction.score = score;
    correction.tags = std::move(tags);
    correction.text = std::move(text);
    correction.at = at;
    topic.correction = correction;
    return topic;
}

} // namespace pelko::test
