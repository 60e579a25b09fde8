#pragma once

#include "judging/Learning.h"
#include "judging/ReportPeriod.h"
#include "model/Topic.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace pelko {

// The report ("Bilan") of one week, month or year: every figure its cards show, computed anew
// from all the topics of the list and never saved. A plain value.
//
// Minutes are whole minutes, rates run from 0 to 1, scores from 0 to 10. A topic's decision
// counts on the day it was made: a topic kept one week and done the next counts as kept (and
// triaged) in the first week, and as done in the second.
struct Insights {
    using Period = ReportPeriod;

    // Mean distance between the person's scores and the system's, over `count` cases (3 or more).
    struct Gap {
        double points = 0;
        int count = 0;
        bool operator==(const Gap &) const = default;
    };

    // The accuracy of one calendar month, labelled with the month's short name ("nov.").
    struct HistoryPoint {
        QString label;
        double value = 0;
        bool operator==(const HistoryPoint &) const = default;
    };

    // One movement of the period: a figure ("+12 pts"), what it is about and a short comment.
    struct Trend {
        QUuid id = QUuid::createUuid();
        QString value;
        QString title;
        QString detail;
    };

    // Planned against done minutes of the topics of one domain kept in the period.
    struct DomainLine {
        QString name;
        qint64 plannedMinutes = 0;
        qint64 doneMinutes = 0;
        bool operator==(const DomainLine &) const = default;
    };

    Period period = Period::week;
    DateSpan interval;                     // the selected period, both ends included
    QString previousLabel;                 // the period before it, never "cette semaine"
    QString label;                         // "cette semaine", "semaine du 3 nov.", "novembre", "2026"
    QList<Topic> done;                     // done in the period, in list order
    QList<Topic> triaged;                  // decided in the period, in list order
    int adopted = 0;                       // of `triaged`, those in the program or done
    qint64 doneMinutes = 0;                // estimated minutes of `done`
    qint64 budgetMinutes = 0;              // the weekly budget scaled to the period
    std::optional<double> accuracy;        // share of decisions that follow the score
    QList<HistoryPoint> accuracyHistory;   // the last four calendar months, oldest first
    std::optional<QString> overestimates;  // up to two names scored too high, ", "-joined
    std::optional<QString> underestimates; // the same for names scored too low
    std::optional<Gap> scoreGap;           // over the corrections and ratings of the period
    std::optional<Gap> previousScoreGap;   // the same over the period before
    QList<Trend> rising;                   // good news, at most 4
    QList<Trend> watch;                    // points to watch, at most 4
    QList<Topic> gems;                     // done in the period and rated gems, latest first
    QMap<int, qint64> weekdayAverage;      // weekday number (1 = Sunday) → mean minutes per week
    qint64 weeklyAverage = 0;              // mean minutes per week over the 28 days
    int streakWeeks = 0;                   // weeks in a row, up to now, with a done topic
    QList<DomainLine> domains;             // per domain, most done first
    int doneEver = 0;                      // topics done, whatever their dates

    // The report of `period`, `offset` periods before the one that holds `now` (0 = current).
    // `weeklyMinutes` is the weekly time budget. Reads nothing else; never fails.
    static Insights compute(const QList<Topic> &topics, Period period, qint64 weeklyMinutes, int offset,
                            const QDateTime &now, const ReportCalendar &calendar = ReportCalendar::current());

    // ---- The rules the figures rest on ------------------------------------------------------

    // "semaine du 3 nov.", "novembre", "2026": the name of a period from its start.
    static QString periodLabel(const DateSpan &span, Period period, const QLocale &locale, const QTimeZone &zone);

    // When the decision now standing was made: for a topic in the program or done, the day it
    // was kept (its triage date for files written before that day was recorded); otherwise
    // its triage date.
    static std::optional<QDateTime> decidedAt(const Topic &topic);
    static bool isKept(const Topic &topic);    // program or done
    static bool isDecided(const Topic &topic); // program, done, reserve or dismissed
    static bool isDone(const Topic &topic, const DateSpan &span);
    static bool isTriaged(const Topic &topic, const DateSpan &span);
    static bool isKept(const Topic &topic, const DateSpan &span);

    // Its project (even empty), else the title of its gallery.
    static QString domainOf(const Topic &topic);
    // The French label of its kind, else the title of its gallery.
    static QString kindGroupOf(const Topic &topic);
    // The French label of the case's kind, else the kind's own text.
    static QString kindGroupOf(const Learning::Case &learned);

    // Share of the decisions of the list that follow the score (kept at 6 and above, set aside
    // at 5 and below); none without a decision.
    static std::optional<double> accuracyOf(const QList<Topic> &topics);
    // Mean |person − system| over the cases; none under 3 cases.
    static std::optional<Gap> scoreGapOf(const QList<Learning::Case> &cases);
    // Names the cases show scored too high (first) and too low (second), in name order.
    static std::pair<QStringList, QStringList> caseEstimates(const QList<Learning::Case> &cases);
    // The same read from the decisions of the topics.
    static std::pair<QStringList, QStringList> topicEstimates(const QList<Topic> &topics);
};

} // namespace pelko
