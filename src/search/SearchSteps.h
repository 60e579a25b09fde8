#pragma once

#include "model/Bench.h"
#include "reading/Manifest.h"
#include "search/Feeds.h"
#include "search/PipelineRecords.h"
#include "search/PipelineServices.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <utility>
#include <variant>

namespace pelko::Pipeline {

// What one candidate search covers.
struct Scope {
    // A project folder in which a dependency file was found.
    struct Project {
        QString name;
        Manifest manifest;
        std::optional<QString> description;
    };
    // A project known only by the person's description of it.
    struct Described {
        QString name;
        QString description;
    };
    // The person's followed topics, their tools and the applications seen on their computer.
    struct Interests {
        QStringList topics;
        QStringList tools;
        QStringList apps;
    };
    // Followed topics that a first search brought nothing back for.
    struct EmptyTopics {
        QStringList topics;
    };

    std::variant<Project, Described, Interests, EmptyTopics> value;
};

// A feed item of a trusted site, with the site's address as the settings hold it.
using SiteItem = std::pair<QString, Feeds::Item>;

// The English text of a scope, put in place of @SCOPE.
QString scopeText(const Scope &scope);

// A date as the candidates and sites prompts write it: "October 26, 2026", in local time.
QString promptDate(const QDateTime &date);

// The known entries as the prompts write them: joined by " ; ", or "none".
QString knownText(const QStringList &known);

// The candidates step for one scope: fills "candidates-prompt" and asks the agent, with web
// search, for at most `count` links. Returns the candidates as the agent gave them, with the
// cost. Throws the template's or the step's error.
QCoro::Task<std::pair<QList<Candidate>, double>> candidates(Services services, Scope scope, QDateTime since,
                                                            QStringList known, QString radius, int count);

// The sites step: fills "sites-prompt" with the person's profile and the feed items, and lets the
// agent pick, without web search, at most `count` of them. Only candidates whose address is one
// of the given items' addresses, character for character, are kept. Throws like `candidates`.
QCoro::Task<std::pair<QList<Candidate>, double>> sites(Services services, QList<SiteItem> items, BenchProfile profile,
                                                       QStringList known, int count);

} // namespace pelko::Pipeline
