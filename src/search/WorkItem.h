#pragma once

#include "model/Bench.h"
#include "model/Gallery.h"
#include "model/Judgment.h"
#include "model/Topic.h"
#include "search/PipelineRecords.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace pelko {

// One link on its way from where a search found it to a topic; it remembers the gallery and the
// project its topic will get, and for a captured link the pending topic it will replace.
struct WorkItem {
    QString title;
    std::optional<QUrl> url; // absent for a capture made without a link
    std::optional<QString> note;
    QString origin; // "interests", "capture", or what the other sources name
    Gallery gallery = Gallery::surface;
    std::optional<QString> project;
    std::optional<Topic> replaces;
};

// What reading a link needs of it (the seen text comes from the capture it replaces).
using PageRequest = Pipeline::RawItem;

// An item identifier and the project of its source, when it has one.
using ItemProject = std::pair<QString, std::optional<QString>>;

// The work items of the interests search: one per candidate whose address is a web link, in the
// candidates' order; a candidate with any other address is dropped.
QList<WorkItem> interestWorkItems(const QList<Pipeline::Candidate> &candidates);

// The page request of a work item; `seen` is the seen text of the capture it replaces.
PageRequest pageRequest(const WorkItem &item);

// Sources and read items side by side, up to the shorter list: each item's identifier with the
// project of its source.
QList<ItemProject> itemProjectPairs(const QList<Topic> &pending, const QList<BenchItem> &items);
QList<ItemProject> itemProjectPairs(const QList<WorkItem> &sources, const QList<BenchItem> &items);

// Item identifier to project, for the items whose source has one; the first pair of an
// identifier wins.
QHash<QString, QString> projectsByItem(const QList<ItemProject> &pairs);

// Each judgment with its identifier, in the judge's order.
QList<std::pair<QString, Judgment>> judgmentPairs(const QList<Judgment> &judgments);
// Item identifier to judgment; the first judgment of an identifier wins.
QHash<QString, Judgment> judgmentMap(const QList<Judgment> &judgments);

// A topic made at the end of a search, with the pending capture it replaces, if any.
struct AssembledTopic {
    Topic topic;
    std::optional<Topic> replaces;
};

// The topics of a search run: sources and read items side by side, up to the shorter list; a
// readable item without a judgment gives no topic, every judged or unreadable item gives one,
// with its source's gallery and project.
QList<AssembledTopic> runTopics(const QList<WorkItem> &sources, const QList<BenchItem> &items,
                                const QHash<QString, Judgment> &judgments, const QDateTime &now);

// The topics of a study of pending captures: every capture gives one, in the gallery list, with
// the capture's project, judged when the judge answered for its item.
QList<AssembledTopic> studyTopics(const QList<Topic> &pending, const QList<BenchItem> &items,
                                  const QHash<QString, Judgment> &judgments, const QDateTime &now);

} // namespace pelko
