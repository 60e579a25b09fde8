/*
 * Turns topics into cases, ranks the cases against a batch of items and rewrites the chosen ones
 * as examples for the judge prompt. caseOf() reads one topic and cases() a whole list; examples()
 * then orders cases by relevance() plus small bonuses, and judgeExamples() converts them. The
 * steps share no state: each works on the values it is handed.
 */
#include "judging/Learning.h"

#include "model/Bounds.h"

#include <algorithm>
#include <numeric>

namespace pelko::Learning {

namespace {

// A missing or unknown kind reads as an article, so such a topic also gains the kind point in
// relevance() against article items.
ItemKind kindOf(const Topic &topic)
{
    if (!topic.kind)
        return ItemKind::article;
    return fromText<ItemKind>(*topic.kind).value_or(ItemKind::article);
}

// Learning::correctionReflexes() recognises the meh and gem ratings by the exact scores 3 and 10,
// so a change here has to be made there too.
int worthScore(Worth worth)
{
    switch (worth) {
    case Worth::meh: return 3;
    case Worth::useful: return 7;
    case Worth::gem: return 10;
    }
    return 7;
}

// The bonus stays below the 3 points of a shared project or site, so origin alone cannot outweigh
// either.
int originBonus(Origin origin)
{
    switch (origin) {
    case Origin::correction: return 2;
    case Origin::worth: return 1;
    case Origin::triage: return 0;
    }
    return 0;
}

} // namespace

std::optional<Case> caseOf(const Topic &topic, bool includeTriage)
{
    Case learned;
    if (topic.correction) {
        learned.origin = Origin::correction;
        learned.score = boundedScore(topic.correction->score);
        learned.tags = topic.correction->tags;
        learned.text = topic.correction->text;
        learned.at = topic.correction->at;
    } else if (topic.worth) {
        learned.origin = Origin::worth;
        learned.score = worthScore(*topic.worth);
        if (*topic.worth == Worth::gem)
            learned.text = QStringLiteral("a gem, worth it");
        // The rating is dated by the topic: the day it was done, else triaged, else found.
        learned.at = topic.doneAt ? *topic.doneAt : topic.triagedAt ? *topic.triagedAt : topic.foundAt;
    } else if (includeTriage && topic.triagedAt &&
               (topic.status == TopicStatus::program || topic.status == TopicStatus::done)) {
        learned.origin = Origin::triage;
        // A triage decision holds no figure, so keeping stands for 8 and setting aside for 2. A
        // topic in reserve yields no case by this route.
        learned.score = 8;
        learned.text = QStringLiteral("kept it");
        learned.at = *topic.triagedAt;
    } else if (includeTriage && topic.triagedAt && topic.status == TopicStatus::dismissed) {
        learned.origin = Origin::triage;
        learned.score = 2;
        learned.text = QStringLiteral("set it aside: not for them");
        learned.at = *topic.triagedAt;
    } else {
        return std::nullopt;
    }
    learned.title = topic.title;
    if (!topic.sources.isEmpty())
        learned.url = topic.sources.first().url;
    learned.kind = kindOf(topic);
    learned.project = topic.project;
    learned.pelkoScore = boundedScore(topic.score);
    return learned;
}

QList<Case> cases(const QList<Topic> &topics, bool includeTriage)
{
    QList<Case> out;
    for (const auto &topic : topics) {
        if (auto learned = caseOf(topic, includeTriage))
            out << std::move(*learned);
    }
    return out;
}

std::optional<QString> siteHost(const std::optional<QUrl> &url)
{
    if (!url)
        return std::nullopt;
    QString host = url->host(QUrl::FullyEncoded);
    if (host.isEmpty())
        return std::nullopt;
    host.remove(QStringLiteral("www."));
    return host;
}

int relevance(const Case &learned, const ItemTraits &item)
{
    int score = 0;
    if (learned.project && item.project && *learned.project == *item.project)
        score += 3;
    const auto host = siteHost(learned.url);
    if (host && item.host && *host == *item.host)
        score += 3;
    if (learned.kind == item.kind)
        score += 1;
    return score;
}

// A case ranks by its best match with a single item, not by a sum over the batch. A correction
// with tags that shares only the site of one item gets 3 + 2 + 1 = 6. Cases that resemble nothing
// still fill the places left under the limit.
QList<Case> examples(const QList<BenchItem> &items, const QList<std::optional<QString>> &projects,
                     const QList<Case> &cases, int limit)
{
    if (cases.isEmpty() || limit < 1)
        return {};
    QList<ItemTraits> traits;
    traits.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        traits << ItemTraits{siteHost(items[i].url), items[i].kind, i < projects.size() ? projects[i] : std::nullopt};
    }
    QList<int> ranking;
    ranking.reserve(cases.size());
    for (const auto &learned : cases) {
        int best = 0;
        for (const auto &item : traits)
            best = std::max(best, relevance(learned, item));
        const bool detailed = !learned.tags.isEmpty() || learned.text.has_value();
        ranking << best + originBonus(learned.origin) + (detailed ? 1 : 0);
    }
    // Indices are sorted rather than cases, so that `ranking` and `cases` stay aligned. The stable
    // sort keeps the given order for equal rank and date.
    QList<qsizetype> order(cases.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (ranking[a] != ranking[b])
            return ranking[a] > ranking[b];
        return cases[a].at > cases[b].at;
    });
    QList<Case> out;
    for (qsizetype i = 0; i < order.size() && out.size() < limit; ++i)
        out << cases[order[i]];
    return out;
}

// Judge::exampleLine() prints the title but neither URL nor project, so both are written into the
// title. The system's score is added only where it differs from the person's.
Judge::Example exampleOf(const Case &learned)
{
    QString title = learned.title;
    QStringList where;
    if (learned.project)
        where << *learned.project;
    if (const auto host = siteHost(learned.url))
        where << *host;
    if (!where.isEmpty())
        title += QStringLiteral(" \u2014 ") + where.join(QStringLiteral(", "));
    if (learned.pelkoScore && *learned.pelkoScore != learned.score)
        title += QStringLiteral(" (pelko had said ") + QString::number(*learned.pelkoScore) + QLatin1Char(')');

    BenchItem item;
    item.id = QString();
    item.title = title;
    item.url = learned.url;
    item.kind = learned.kind;
    item.readLevel = ReadLevel::full;
    item.content = QString();
    item.note = std::nullopt;
    item.origin = QString();
    item.collectedAt = learned.at;

    BenchLabel label;
    label.score = learned.score;
    label.tags = learned.tags;
    label.text = learned.text;
    return Judge::Example{std::move(item), std::move(label)};
}

QList<Judge::Example> judgeExamples(const QList<Case> &cases)
{
    QList<Judge::Example> out;
    out.reserve(cases.size());
    for (const auto &learned : cases)
        out << exampleOf(learned);
    return out;
}

} // namespace pelko::Learning
