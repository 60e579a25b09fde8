#pragma once

#include "judging/Judge.h"
#include "model/Bench.h"
#include "model/Topic.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace pelko::Learning {

// What a case was learned from. The order matters to the ranking of examples.
enum class Origin { correction, worth, triage };

// One thing learned from the person: a score correction, a rating, or a triage decision.
// Derived anew from the topics every time; never saved.
struct Case {
    QString title;
    std::optional<QUrl> url; // the topic's first source
    ItemKind kind = ItemKind::article;
    std::optional<QString> project;
    std::optional<int> pelkoScore; // the system's own score
    int score = 0;                 // the person's score
    QStringList tags;
    std::optional<QString> text;
    QDateTime at;
    Origin origin = Origin::correction;

    friend bool operator==(const Case &, const Case &) = default;
};

// What the ranking compares a case with, for one item of a judge batch.
struct ItemTraits {
    std::optional<QString> host;
    ItemKind kind = ItemKind::article;
    std::optional<QString> project;
};

// The case of one topic, or nothing: a correction first, then a rating, then (only with
// `includeTriage`) a triage decision to keep or to set aside.
std::optional<Case> caseOf(const Topic &topic, bool includeTriage);

// The cases of the topics that yield one, in the topics' order.
QList<Case> cases(const QList<Topic> &topics, bool includeTriage);

// The site host used for comparisons: the host in its percent-encoded form with every "www."
// removed; nothing when the URL or its host is absent.
std::optional<QString> siteHost(const std::optional<QUrl> &url);

// How much a case resembles one item, 0 to 7: 3 for the same project, 3 for the same site,
// 1 for the same kind.
int relevance(const Case &learned, const ItemTraits &item);

// At most `limit` cases that best resemble the batch, best first. `projects` runs parallel to
// `items` (it may be shorter; missing entries count as none). Ties go to the later decision,
// then to the given order.
QList<Case> examples(const QList<BenchItem> &items, const QList<std::optional<QString>> &projects,
                     const QList<Case> &cases, int limit);

// The judge example of a case: its title carries the project, the site and the system's
// earlier score when they say something.
Judge::Example exampleOf(const Case &learned);
QList<Judge::Example> judgeExamples(const QList<Case> &cases);

} // namespace pelko::Learning
