/*
 * Carries links from search to topic: candidates become work items, work items become page
 * requests, and the items read are joined with their judgments into topics. Sources and read items
 * are matched by position, so both lists must keep the same order with nothing dropped in between.
 * Judgments are matched by item identifier instead, through a hash like the one judgmentMap
 * builds.
 */
#include "search/WorkItem.h"

#include "model/WebLink.h"
#include "search/TopicAssembly.h"

#include <algorithm>

namespace pelko {

QList<WorkItem> interestWorkItems(const QList<Pipeline::Candidate> &candidates)
{
    QList<WorkItem> items;
    for (const Pipeline::Candidate &candidate : candidates) {
        // webLink both filters and parses: the work item keeps the QUrl it returns, not the
        // candidate's text.
        const std::optional<QUrl> url = webLink(candidate.url);
        if (!url)
            continue;
        WorkItem item;
        item.title = candidate.title;
        item.url = url;
        item.origin = QStringLiteral("interests");
        item.gallery = Gallery::suggestion;
        items.append(std::move(item));
    }
    return items;
}

PageRequest pageRequest(const WorkItem &item)
{
    PageRequest request;
    request.title = item.title;
    request.url = item.url;
    request.note = item.note;
    request.origin = item.origin;
    // The seen text lies within the capture's encoded texts and has to be decoded first; with
    // nothing to replace, `seen` keeps its default.
    if (item.replaces)
        request.seen = item.replaces->decodeTexts().seenText;
    return request;
}

namespace {

template <typename Source>
QList<ItemProject> pairsOf(const QList<Source> &sources, const QList<BenchItem> &items)
{
    QList<ItemProject> pairs;
    // With 5 sources and 3 items, the last 2 sources give no pair.
    const qsizetype count = std::min(sources.size(), items.size());
    for (qsizetype i = 0; i < count; ++i)
        pairs.append({items.at(i).id, sources.at(i).project});
    return pairs;
}

std::optional<Judgment> judgmentFor(const QHash<QString, Judgment> &judgments, const QString &id)
{
    // QHash::value() would return a default Judgment for an unknown identifier, which the callers
    // could not tell from a real one.
    const auto found = judgments.constFind(id);
    if (found == judgments.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace

QList<ItemProject> itemProjectPairs(const QList<Topic> &pending, const QList<BenchItem> &items)
{
    return pairsOf(pending, items);
}

QList<ItemProject> itemProjectPairs(const QList<WorkItem> &sources, const QList<BenchItem> &items)
{
    return pairsOf(sources, items);
}

QHash<QString, QString> projectsByItem(const QList<ItemProject> &pairs)
{
    QHash<QString, QString> map;
    for (const auto &[id, project] : pairs) {
        // A pair without a project does not claim its identifier: the pairs (a, none), (a, X), (a,
        // Y) leave X in the map.
        if (project && !map.contains(id))
            map.insert(id, *project);
    }
    return map;
}

QList<std::pair<QString, Judgment>> judgmentPairs(const QList<Judgment> &judgments)
{
    QList<std::pair<QString, Judgment>> pairs;
    pairs.reserve(judgments.size());
    for (const Judgment &judgment : judgments)
        pairs.append({judgment.id, judgment});
    return pairs;
}

QHash<QString, Judgment> judgmentMap(const QList<Judgment> &judgments)
{
    QHash<QString, Judgment> map;
    for (const auto &[id, judgment] : judgmentPairs(judgments)) {
        // QHash::insert replaces an existing value, so this test is what lets the first judgment
        // win.
        if (!map.contains(id))
            map.insert(id, judgment);
    }
    return map;
}

QList<AssembledTopic> runTopics(const QList<WorkItem> &sources, const QList<BenchItem> &items,
                                const QHash<QString, Judgment> &judgments, const QDateTime &now)
{
    QList<AssembledTopic> topics;
    const qsizetype count = std::min(sources.size(), items.size());
    for (qsizetype i = 0; i < count; ++i) {
        const WorkItem &source = sources.at(i);
        const BenchItem &item = items.at(i);
        const std::optional<Judgment> judgment = judgmentFor(judgments, item.id);
        // An item of level none goes on without a judgment, and makeTopic then gives it score 0
        // and the invitation to open the link.
        if (!judgment && item.readLevel != ReadLevel::none)
            continue;
        topics.append({Pipeline::makeTopic(item, judgment, source.gallery, source.project, now), source.replaces});
    }
    return topics;
}

QList<AssembledTopic> studyTopics(const QList<Topic> &pending, const QList<BenchItem> &items,
                                  const QHash<QString, Judgment> &judgments, const QDateTime &now)
{
    QList<AssembledTopic> topics;
    const qsizetype count = std::min(pending.size(), items.size());
    for (qsizetype i = 0; i < count; ++i) {
        const Topic &capture = pending.at(i);
        const BenchItem &item = items.at(i);
        // No item is skipped for want of a judgment, unlike in runTopics, and the capture's own
        // gallery is not consulted.
        topics.append(
            {Pipeline::makeTopic(item, judgmentFor(judgments, item.id), Gallery::list, capture.project, now), capture});
    }
    return topics;
}

} // namespace pelko
