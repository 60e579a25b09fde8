#pragma once

#include "model/Topic.h"
#include "search/PipelineRecords.h"
#include "search/SearchSteps.h"
#include "search/WorkItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace pelko {

// The address key of a link: its host (percent-encoded, lower-cased, one leading "www."
// removed) followed by its path without trailing slashes. Scheme, port, query and fragment play
// no part, so two forms of one page share a key.
QString urlKey(const QUrl &url);

// The keys of every address the person already holds: each topic's captured link and each of
// its sources, in stored order.
QSet<QString> knownAddressKeys(const QList<Topic> &topics);

// Whether a work item stays in a run, given the keys seen so far (updated) and the stored
// topics: a capture always stays (its key is not recorded); a link seen before is dropped; a
// link titled like a stored topic (letter case aside) is dropped.
bool isNewLink(const WorkItem &item, QSet<QString> &seen, const QList<Topic> &stored);

// The feed items to offer the agent: each kept only when its address key is not in `seen` yet
// (`seen` is updated), so the first item of a page wins.
QList<Pipeline::SiteItem> freshFeedItems(const QList<Pipeline::SiteItem> &items, QSet<QString> &seen);

namespace Pipeline {

// The followed topic a candidate is about, matched without regard to case and accents: the
// longest topic that its `about` contains, else the shortest topic that contains its `about`.
std::optional<QString> topicFor(const Candidate &candidate, const QStringList &topics);

// The topics, in their order, that no candidate is about.
QStringList emptyTopics(const QStringList &topics, const QList<Candidate> &candidates);

// A text folded for matching: case and accents dropped, spaces and tabs trimmed at both ends.
QString foldForMatch(const QString &text);

} // namespace Pipeline

} // namespace pelko
