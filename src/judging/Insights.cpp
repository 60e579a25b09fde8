/*
 * Builds the activity report for one week, month or year from the full list of topics. A single
 * walk over the topics sorts them into the chosen period, the period before it and a few side
 * counts; the later steps derive trends, estimates, gems, regularity and domain lines from those
 * selections. The selections hold pointers into the caller's list, while the finished report holds
 * copies. The rules on what is kept, decided or in which domain are shared by the walk and the
 * helpers, so their figures agree. Instants are compared as milliseconds, with one reserved value
 * for a missing date.
 */
#include "judging/Insights.h"

#include "judging/TextOrder.h"
#include "model/DateText.h"
#include "model/DurationText.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace pelko {

namespace {

// Gives the free functions below a tr() in the "Insights" translation context.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(Insights)
};

constexpr int kMinimumCases = 3;
constexpr int kMinimumGroup = 3;
constexpr int kHistoryMonths = 4;
constexpr int kMaximumTrends = 4;
// Tied to the next constant: the window of 28 days is divided by 4 weeks to give averages, so the
// two must change together.
constexpr int kRegularityDays = 28;
constexpr int kRegularityWeeks = 4;
// The first factor is widened so that the product is computed in 64 bits. 21 days is 1,814,400,000
// ms, which 32 bits could still hold, but 25 days would overflow.
constexpr qint64 kSleepingMsecs = qint64(21) * 24 * 3600 * 1000;
// Stands for "no date" in the millisecond passes. It is not a usable instant, and
// MsecSpan::contains rejects it explicitly.
constexpr qint64 kNone = std::numeric_limits<qint64>::min();

// Names in plain code-point order of their composed forms, with no locale collation.
struct NameLess {
    // Two spellings of one name, such as an accented letter stored whole or as letter plus accent,
    // are equal once composed. The last comparison on the raw strings then separates them, so a
    // map keyed on this order keeps both instead of dropping one.
    bool operator()(const QString &a, const QString &b) const
    {
        const judging::CodePointLess less;
        const QString na = a.normalized(QString::NormalizationForm_C);
        const QString nb = b.normalized(QString::NormalizationForm_C);
        if (less(na, nb))
            return true;
        if (less(nb, na))
            return false;
        return less(a, b);
    }
};

QStringList sortedNames(QStringList names)
{
    std::sort(names.begin(), names.end(), NameLess());
    return names;
}

// A span as two instants in milliseconds, for the passes over every topic.
struct MsecSpan {
    qint64 start = 0;
    // An end before the start makes a default span empty: it contains no instant.
    qint64 end = -1;

    explicit MsecSpan(const DateSpan &span) : start(span.start.toMSecsSinceEpoch()), end(span.end.toMSecsSinceEpoch())
    {}
    MsecSpan() = default;
    // Both ends are inclusive.
    bool contains(qint64 at) const { return at != kNone && start <= at && at <= end; }
};

qint64 msecs(const std::optional<QDateTime> &at)
{
    return at ? at->toMSecsSinceEpoch() : kNone;
}

bool isOpen(TopicStatus status)
{
    return status == TopicStatus::inbox || status == TopicStatus::pending;
}

// Kept topics should score 6 or more, the others 5 or less: keeping a 6 follows the score, putting
// a 6 in reserve does not. Meaningful for decided topics only, since an inbox topic with a low
// score would pass as agreement; Tally::add filters those out first.
bool followsScore(const Topic &topic)
{
    return Insights::isKept(topic) ? topic.score >= 6 : topic.score <= 5;
}

QString monthShortName(const QDateTime &at, const ReportCalendar &calendar)
{
    // The instant is moved to the report's zone before the month is read, because near midnight on
    // the last day another zone may already be in the next month.
    return calendar.locale.monthName(at.toTimeZone(calendar.zone).date().month(), QLocale::ShortFormat);
}

// Counts of the decisions of a list that follow the score.
struct Tally {
    int decisions = 0;
    int follow = 0;
    void add(const Topic &topic)
    {
        if (isOpen(topic.status))
            return;
        ++decisions;
        if (followsScore(topic))
            ++follow;
    }
    std::optional<double> share() const
    {
        // No decisions gives no share rather than 0, which would read as total disagreement and
        // would also need a division by zero.
        return decisions == 0 ? std::nullopt : std::optional<double>(double(follow) / double(decisions));
    }
};

// Merges two groupings: a name of `second` that `first` already has is dropped.
template <typename Group>
std::map<QString, Group, NameLess> merged(const QHash<QString, Group> &first, const QHash<QString, Group> &second)
{
    // The ordered map makes the names come out in the same order on each run, which the iteration
    // order of a QHash does not promise.
    std::map<QString, Group, NameLess> out;
    for (auto it = first.begin(); it != first.end(); ++it)
        out.emplace(it.key(), it.value());
    for (auto it = second.begin(); it != second.end(); ++it) {
        if (!first.contains(it.key()))
            out.emplace(it.key(), it.value());
    }
    return out;
}

std::optional<QString> firstTwo(const QStringList &names)
{
    if (names.isEmpty())
        return std::nullopt;
    return names.mid(0, 2).join(QStringLiteral(", "));
}

qint64 sumMinutes(const QList<const Topic *> &topics)
{
    qint64 sum = 0;
    for (const Topic *topic : topics)
        sum += topic->minutes;
    return sum;
}

QHash<QString, qint64> minutesByDomain(const QList<const Topic *> &topics)
{
    QHash<QString, qint64> out;
    for (const Topic *topic : topics)
        out[Insights::domainOf(*topic)] += topic->minutes;
    return out;
}

int keptCount(const QList<const Topic *> &topics)
{
    return int(std::count_if(topics.begin(), topics.end(), [](const Topic *t) { return Insights::isKept(*t); }));
}

int worthCount(const QList<const Topic *> &topics, Worth worth)
{
    return int(std::count_if(topics.begin(), topics.end(), [worth](const Topic *t) { return t->worth == worth; }));
}

Insights::Trend trend(QString value, QString title, QString detail)
{
    Insights::Trend out;
    out.value = std::move(value);
    out.title = std::move(title);
    out.detail = std::move(detail);
    return out;
}

// What the selection passes hand to the trends.
struct Selection {
    // The pointers in this and the next three lists refer to the topics given to Insights::compute
    // and must not outlive them.
    QList<const Topic *> done;
    QList<const Topic *> triaged;
    QList<const Topic *> previousDone;
    QList<const Topic *> previousTriaged;
    // Filled from topics on the program now, whatever the period of the report.
    QSet<QString> programDomains;
    int sleeping = 0;
};

// Runs four independent checks, each adding at most one trend, in a fixed order: domain, adoption
// rate, gems, time per topic. `adopted` must be the number of kept topics in `s.triaged`, as it is
// divided by the size of that list.
QList<Insights::Trend> risingTrends(const Selection &s, int adopted)
{
    QList<Insights::Trend> out;

    const QHash<QString, qint64> current = minutesByDomain(s.done);
    const QHash<QString, qint64> previous = minutesByDomain(s.previousDone);
    std::optional<QString> bestDomain;
    qint64 bestIncrease = 0;
    // The best increase starts at 0 and must be beaten strictly, so a domain that did not grow is
    // not reported and a tie goes to the first name in order. A domain missing from the previous
    // period counts from 0: 90 minutes now is a rise of 90.
    for (const QString &name : sortedNames(current.keys())) {
        const qint64 increase = current.value(name) - previous.value(name, 0);
        if (increase > bestIncrease) {
            bestIncrease = increase;
            bestDomain = name;
        }
    }
    if (bestDomain)
        out << trend(QStringLiteral("+") + durationText(bestIncrease), *bestDomain,
                     Strings::tr("par rapport à la période d’avant"));

    // Both lists serve as divisors below, and a rate without a period to compare it with would
    // show no trend.
    if (!s.triaged.isEmpty() && !s.previousTriaged.isEmpty()) {
        const double now = double(adopted) / double(s.triaged.size());
        const double before = double(keptCount(s.previousTriaged)) / double(s.previousTriaged.size());
        if (before < now) {
            // Expressed in percentage points, not as a relative change: 3 kept of 5 after 1 of 2
            // goes from 0.6 to 0.5 subtracted, so +10 points.
            const auto points = qint64(std::round((now - before) * 100.0));
            out << trend(Strings::tr("+%n pts", nullptr, int(points)), Strings::tr("Taux d’adoption"),
                         Strings::tr("tu gardes mieux ce que je remonte"));
        }
    }

    const int gems = worthCount(s.done, Worth::gem);
    // Gems are reported even without progress; the comparison with the previous period changes
    // only the detail text.
    if (gems > 0) {
        const bool more = worthCount(s.previousDone, Worth::gem) < gems;
        out << trend(QStringLiteral("+%1").arg(gems), Strings::tr("Pépites"),
                     more ? Strings::tr("plus que la période d’avant") : Strings::tr("sujets qui valaient le coup"));
    }

    if (!s.done.isEmpty() && !s.previousDone.isEmpty()) {
        // Integer division drops the fraction on both sides: 100 minutes over 3 topics gives 33,
        // against 70 over 2, which is 35, so the trend shows 2 minutes less.
        const qint64 now = sumMinutes(s.done) / s.done.size();
        const qint64 before = sumMinutes(s.previousDone) / s.previousDone.size();
        if (now < before)
            out << trend(Strings::tr("\u2212%1 min").arg(before - now), Strings::tr("Temps par sujet"),
                         Strings::tr("tu vas plus droit au but"));
    }
    return out.mid(0, kMaximumTrends);
}

// Mirrors risingTrends with four checks that add at most one trend each. The keys of
// `currentMinutes` are the domains with something done in the period.
QList<Insights::Trend> watchTrends(const Selection &s, const QHash<QString, qint64> &currentMinutes)
{
    QList<Insights::Trend> out;

    QHash<QString, QList<const Topic *>> byDomain;
    for (const Topic *topic : s.triaged)
        byDomain[Insights::domainOf(*topic)] << topic;
    // Stops at the first domain, in name order, with at least three triaged topics and none kept,
    // so later domains in the same situation are not listed.
    for (const QString &name : sortedNames(byDomain.keys())) {
        const QList<const Topic *> &group = byDomain[name];
        if (group.size() >= kMinimumGroup && keptCount(group) == 0) {
            out << trend(Strings::tr("0 sur %1").arg(group.size()), name,
                         Strings::tr("peut-être trop loin de tes domaines"));
            break;
        }
    }

    if (s.sleeping > 0)
        out << trend(QString::number(s.sleeping), Strings::tr("Ta réserve"),
                     Strings::tr("sujets qui dorment depuis 3 semaines"));

    for (const QString &name : sortedNames(QStringList(s.programDomains.begin(), s.programDomains.end()))) {
        // Tests for the key, not the minutes: a domain whose done topics add up to 0 minutes still
        // counts as worked on.
        if (!currentMinutes.contains(name)) {
            out << trend(QStringLiteral("0 h"), name, Strings::tr("gardé au programme, rien de fait"));
            break;
        }
    }

    const int meh = worthCount(s.done, Worth::meh);
    if (meh >= 2)
        out << trend(QString::number(meh), Strings::tr("Bof"), Strings::tr("sujets faits qui ne valaient pas le coup"));
    return out.mid(0, kMaximumTrends);
}

// Weeks in a row with a done topic, walking back from the week of `now`; the current week
// counts only once something is done in it. `doneTimes` is sorted.
int streakOf(const std::vector<qint64> &doneTimes, const QDateTime &now, const ReportCalendar &calendar)
{
    // Finds the first done time at or after the start of the week, then checks that it is not past
    // the end. The binary search needs `doneTimes` in ascending order.
    const auto hasDone = [&doneTimes](const DateSpan &week) {
        const MsecSpan span(week);
        const auto it = std::lower_bound(doneTimes.begin(), doneTimes.end(), span.start);
        return it != doneTimes.end() && *it <= span.end;
    };
    DateSpan week = DateSpan::of(ReportPeriod::week, now, calendar);
    // An empty current week does not break the streak: with nothing done yet this week but
    // something in each of the two weeks before, the result is 2.
    if (!hasDone(week))
        week = week.previous(ReportPeriod::week, calendar);
    int streak = 0;
    // Ends at the latest when the walk passes the earliest done time, as no older week can match.
    while (hasDone(week)) {
        ++streak;
        week = week.previous(ReportPeriod::week, calendar);
    }
    return streak;
}

} // namespace

// ---- Rules ----------------------------------------------------------------------------------

QString Insights::periodLabel(const DateSpan &span, Period period, const QLocale &locale, const QTimeZone &zone)
{
    const QDate first = span.start.toTimeZone(zone).date();
    switch (period) {
    case Period::week: {
        const QString day = locale.toString(first, dateText::dayMonthPattern(locale, false, true));
        return Strings::tr("semaine du %1").arg(day);
    }
    case Period::month: return locale.standaloneMonthName(first.month(), QLocale::LongFormat);
    case Period::year: return QString::number(first.year());
    }
    return {};
}

// A kept topic is dated by the moment it was kept, with the triage date as fallback. For a topic
// that is not kept, any `keptAt` is ignored. The result may be empty, even for a decided topic.
std::optional<QDateTime> Insights::decidedAt(const Topic &topic)
{
    if (isKept(topic) && topic.keptAt)
        return topic.keptAt;
    return topic.triagedAt;
}

bool Insights::isKept(const Topic &topic)
{
    return topic.status == TopicStatus::program || topic.status == TopicStatus::done;
}

bool Insights::isDecided(const Topic &topic)
{
    return !isOpen(topic.status);
}

bool Insights::isDone(const Topic &topic, const DateSpan &span)
{
    return topic.status == TopicStatus::done && span.contains(topic.doneAt);
}

bool Insights::isTriaged(const Topic &topic, const DateSpan &span)
{
    return isDecided(topic) && span.contains(decidedAt(topic));
}

bool Insights::isKept(const Topic &topic, const DateSpan &span)
{
    return isKept(topic) && span.contains(decidedAt(topic));
}

// The grouping name used throughout the report: the project, or the gallery title for a topic
// without one.
QString Insights::domainOf(const Topic &topic)
{
    return topic.project ? *topic.project : galleryTitle(topic.gallery);
}

QString Insights::kindGroupOf(const Topic &topic)
{
    return Topic::kindLabel(topic.kind).value_or(galleryTitle(topic.gallery));
}

// A learned case falls back on its raw kind where a topic falls back on its gallery title, so
// unrecognised kinds can be grouped under different names in the two estimates.
QString Insights::kindGroupOf(const Learning::Case &learned)
{
    const QString raw = toText(learned.kind);
    return Topic::kindLabel(raw).value_or(raw);
}

std::optional<double> Insights::accuracyOf(const QList<Topic> &topics)
{
    Tally tally;
    for (const Topic &topic : topics)
        tally.add(topic);
    return tally.share();
}

// Averages the absolute distance between the person's score and the system's, so errors in
// opposite directions do not cancel out. Scores of 7 against 5, 4 against 5 and 8 against 8 give
// (2 + 1 + 0) / 3 = 1. Cases without a system score are skipped and do not count towards the
// minimum of three.
std::optional<Insights::Gap> Insights::scoreGapOf(const QList<Learning::Case> &cases)
{
    int count = 0;
    qint64 sum = 0;
    for (const Learning::Case &learned : cases) {
        if (!learned.pelkoScore)
            continue;
        sum += std::abs(learned.score - *learned.pelkoScore);
        ++count;
    }
    if (count < kMinimumCases)
        return std::nullopt;
    return Gap{double(sum) / double(count), count};
}

// Unlike the score gap, this keeps the sign, so a name scored too high as often as too low
// averages out and is not listed. Returns names scored too high first, too low second.
std::pair<QStringList, QStringList> Insights::caseEstimates(const QList<Learning::Case> &cases)
{
    struct Group {
        int count = 0;
        qint64 difference = 0; // system − person
    };
    QHash<QString, Group> byProject;
    QHash<QString, Group> byKind;
    for (const Learning::Case &learned : cases) {
        if (!learned.pelkoScore)
            continue;
        const int difference = *learned.pelkoScore - learned.score;
        // A case with a project counts twice, once under the project and once under its kind, so
        // either grouping can reach the minimum size on its own.
        if (learned.project) {
            Group &g = byProject[*learned.project];
            ++g.count;
            g.difference += difference;
        }
        Group &g = byKind[kindGroupOf(learned)];
        ++g.count;
        g.difference += difference;
    }
    std::pair<QStringList, QStringList> out;
    for (const auto &[name, group] : merged(byProject, byKind)) {
        if (group.count < kMinimumGroup)
            continue;
        // Differences of 2, 1 and 2 average 1.67 and put the name among the overestimates; the
        // bound of 1.5 is itself included, on both sides.
        const double mean = double(group.difference) / double(group.count);
        if (mean >= 1.5)
            out.first << name;
        else if (mean <= -1.5)
            out.second << name;
    }
    return out;
}

// Infers from behaviour what caseEstimates reads from explicit scores: a group scored high but
// rarely kept is overestimated, one scored low but often kept is underestimated.
std::pair<QStringList, QStringList> Insights::topicEstimates(const QList<Topic> &topics)
{
    struct Group {
        int count = 0;
        qint64 scores = 0;
        int kept = 0;
    };
    QHash<QString, Group> byDomain;
    QHash<QString, Group> byKind;
    for (const Topic &topic : topics) {
        if (!isDecided(topic))
            continue;
        const bool kept = isKept(topic);
        // The two pointers come from different hashes. Within a single hash, the second lookup
        // could insert, move the entries and leave the first pointer dangling.
        for (Group *g : {&byDomain[domainOf(topic)], &byKind[kindGroupOf(topic)]}) {
            ++g->count;
            g->scores += topic.score;
            g->kept += kept ? 1 : 0;
        }
    }
    std::pair<QStringList, QStringList> out;
    for (const auto &[name, group] : merged(byDomain, byKind)) {
        if (group.count < kMinimumGroup)
            continue;
        const double mean = double(group.scores) / double(group.count);
        const double keepRate = double(group.kept) / double(group.count);
        // Scores of 7, 7 and 6 with one topic kept give a mean of 6.67 and a keep rate of 0.33, so
        // the name is overestimated. Means from 6.0 up to 6.5 fall in neither list.
        if (mean >= 6.5 && keepRate < 0.4)
            out.first << name;
        else if (mean < 6.0 && keepRate > 0.6)
            out.second << name;
    }
    return out;
}

// ---- The whole report -----------------------------------------------------------------------

namespace {

// A calendar month of the accuracy history and the decisions made in it.
struct Month {
    MsecSpan span;
    QString label;
    Tally tally;
};

// The months of the accuracy history: the month of the reference date and the three before.
std::vector<Month> historyMonths(const QDateTime &reference, const ReportCalendar &calendar)
{
    std::vector<Month> months;
    // Counts down so that the months come out oldest first: a reference in May gives February,
    // March, April, May. A month the calendar cannot reach is skipped, which leaves a shorter
    // history.
    for (int back = kHistoryMonths - 1; back >= 0; --back) {
        const QDateTime day = calendar.add(reference, ReportPeriod::month, -back);
        if (!day.isValid())
            continue;
        months.push_back(
            {MsecSpan(DateSpan::of(ReportPeriod::month, day, calendar)), monthShortName(day, calendar), {}});
    }
    return months;
}

// The score gap over the corrections and ratings made in `span`.
std::optional<Insights::Gap> scoreGapIn(const QList<Learning::Case> &cases, const DateSpan &span)
{
    QList<Learning::Case> inSpan;
    for (const Learning::Case &learned : cases) {
        if (span.contains(learned.at))
            inSpan << learned;
    }
    // The minimum number of cases applies to this span alone, so a quiet period has no gap even
    // when the whole history has plenty.
    return Insights::scoreGapOf(inSpan);
}

// What the system scores too high (first) and too low (second): the person's own scores first,
// then what the decisions say about names the scores leave alone.
std::pair<QStringList, QStringList> estimates(const QList<Learning::Case> &cases, const QList<Topic> &topics)
{
    const auto [caseOver, caseUnder] = Insights::caseEstimates(cases);
    const auto [topicOver, topicUnder] = Insights::topicEstimates(topics);
    QStringList over = caseOver;
    QStringList under = caseUnder;
    for (const QString &name : topicOver) {
        // A name already judged by the person's scores is skipped on both sides. This keeps one
        // name from appearing as both too high and too low, and puts the explicit scores first
        // when the caller takes two names.
        if (!caseOver.contains(name) && !caseUnder.contains(name))
            over << name;
    }
    for (const QString &name : topicUnder) {
        if (!caseUnder.contains(name) && !caseOver.contains(name))
            under << name;
    }
    return {over, under};
}

// The topics of `done` rated gems, latest first.
QList<Topic> gemsOf(const QList<const Topic *> &done)
{
    QList<const Topic *> gems;
    for (const Topic *topic : done) {
        if (topic->worth == Worth::gem)
            gems << topic;
    }
    // Dereferences `doneAt` without a check, so `done` must hold dated topics only.
    // Insights::compute ensures this, because a topic without a date matches no span.
    std::stable_sort(gems.begin(), gems.end(), [](const Topic *a, const Topic *b) { return *a->doneAt > *b->doneAt; });
    QList<Topic> out;
    for (const Topic *topic : gems)
        out << *topic;
    return out;
}

// Planned against done per domain, for the topics kept in the period; most done first.
QList<Insights::DomainLine> domainLines(const QList<const Topic *> &kept)
{
    QHash<QString, Insights::DomainLine> lines;
    // Remembers the order of first appearance, since the hash has none to rely on; the stable sort
    // below uses it for lines that are equal in both figures.
    QStringList order;
    for (const Topic *topic : kept) {
        const QString name = Insights::domainOf(*topic);
        auto it = lines.find(name);
        if (it == lines.end()) {
            it = lines.insert(name, Insights::DomainLine{name, 0, 0});
            order << name;
        }
        // Planned time includes what is already done: a finished topic of 60 minutes and an open
        // one of 30 give 90 planned and 60 done. The done part counts whenever the topic was
        // finished, even after the period.
        it->plannedMinutes += topic->minutes;
        if (topic->status == TopicStatus::done)
            it->doneMinutes += topic->minutes;
    }
    QList<Insights::DomainLine> out;
    for (const QString &name : order)
        out << lines.value(name);
    std::stable_sort(out.begin(), out.end(), [](const Insights::DomainLine &a, const Insights::DomainLine &b) {
        if (a.doneMinutes != b.doneMinutes)
            return a.doneMinutes > b.doneMinutes;
        return a.plannedMinutes > b.plannedMinutes;
    });
    return out;
}

} // namespace

// `offset` counts periods back from `now`, 0 being the current one. Selections and history follow
// the shifted reference date, whereas the streak and the sleeping reserve are measured from `now`.
Insights Insights::compute(const QList<Topic> &topics, Period period, qint64 weeklyMinutes, int offset,
                           const QDateTime &now, const ReportCalendar &calendar)
{
    Insights out;
    out.period = period;

    QDateTime reference = calendar.add(now, period, -offset);
    // A shift the calendar cannot represent falls back on the current period.
    if (!reference.isValid())
        reference = now;
    out.interval = DateSpan::of(period, reference, calendar);
    const DateSpan previous = out.interval.previous(period, calendar);

    out.label = offset == 0 && period == Period::week
        ? Strings::tr("cette semaine")
        : periodLabel(out.interval, period, calendar.locale, calendar.zone);
    out.previousLabel = periodLabel(previous, period, calendar.locale, calendar.zone);

    // Budget: the week's, scaled to the true length of a month or a year (clock changes included).
    double factor = 1.0;
    // 604800 is the number of seconds in a week. A month of 30 days gives a factor of about 4.29,
    // so 100 minutes a week become 428 after truncation. The lower bound of 1 keeps the budget
    // from dropping below one week's.
    if (period != Period::week)
        factor = std::max(double(out.interval.seconds()) / 604800.0, 1.0);
    out.budgetMinutes = qint64(factor * double(weeklyMinutes));

    std::vector<Month> months = historyMonths(reference, calendar);

    QDateTime windowStart = calendar.addDays(reference, -kRegularityDays);
    if (!windowStart.isValid())
        windowStart = reference;
    const MsecSpan window(DateSpan{windowStart, reference});
    const MsecSpan selected(out.interval);
    const MsecSpan before(previous);
    const qint64 nowMsecs = now.toMSecsSinceEpoch();

    Selection s;
    QList<const Topic *> keptHere;
    QMap<int, qint64> weekdayTotals;
    std::vector<qint64> doneTimes;
    Tally tally;

    for (const Topic &topic : topics) {
        const bool isDoneStatus = topic.status == TopicStatus::done;
        // Dates are read only when the status agrees, so a completion date left on a topic that is
        // no longer done has no effect.
        const qint64 doneAt = isDoneStatus ? msecs(topic.doneAt) : kNone;
        const qint64 decided = isDecided(topic) ? msecs(decidedAt(topic)) : kNone;

        if (isDoneStatus) {
            ++out.doneEver;
            if (doneAt != kNone)
                doneTimes.push_back(doneAt);
            if (selected.contains(doneAt))
                s.done << &topic;
            if (before.contains(doneAt))
                s.previousDone << &topic;
            // This window ends at the reference date and is independent of the chosen period, so a
            // topic can count here without being in `s.done`. The match also guarantees that
            // `doneAt` is set for the dereference.
            if (window.contains(doneAt))
                weekdayTotals[calendar.weekdayNumber(*topic.doneAt)] += topic.minutes;
        }
        // Open and undated topics carry kNone and so match neither period nor any month of the
        // history.
        if (selected.contains(decided)) {
            s.triaged << &topic;
            tally.add(topic);
            if (isKept(topic))
                keptHere << &topic;
        }
        if (before.contains(decided))
            s.previousTriaged << &topic;
        for (Month &month : months) {
            if (month.span.contains(decided))
                month.tally.add(topic);
        }
        // Strictly more than 21 days since triage; a reserve topic without a triage date is not
        // counted.
        if (topic.status == TopicStatus::reserve && topic.triagedAt &&
            nowMsecs - topic.triagedAt->toMSecsSinceEpoch() > kSleepingMsecs)
            ++s.sleeping;
        if (topic.status == TopicStatus::program)
            s.programDomains.insert(domainOf(topic));
    }

    for (const Topic *topic : s.done) {
        out.done << *topic;
        out.doneMinutes += topic->minutes;
    }
    for (const Topic *topic : s.triaged)
        out.triaged << *topic;
    out.adopted = keptCount(s.triaged);

    // Accuracy and its history.
    out.accuracy = tally.share();
    for (const Month &month : months) {
        // A month without decisions is left out rather than plotted as 0.
        if (const auto share = month.tally.share())
            out.accuracyHistory << HistoryPoint{month.label, *share};
    }

    // Score gap over the corrections and ratings.
    const QList<Learning::Case> cases = Learning::cases(topics, false);
    out.scoreGap = scoreGapIn(cases, out.interval);
    out.previousScoreGap = scoreGapIn(cases, previous);

    // What the system scores too high or too low.
    const auto [over, under] = estimates(cases, topics);
    out.overestimates = firstTwo(over);
    out.underestimates = firstTwo(under);

    // Trends.
    out.rising = risingTrends(s, out.adopted);
    out.watch = watchTrends(s, minutesByDomain(s.done));

    out.gems = gemsOf(s.done);

    // Regularity.
    qint64 total = 0;
    for (auto it = weekdayTotals.begin(); it != weekdayTotals.end(); ++it) {
        // Averages over the four weeks of the window, not over the days with activity: 120 minutes
        // on a single Monday give 30. Weekdays with nothing done get no entry.
        out.weekdayAverage.insert(it.key(), it.value() / kRegularityWeeks);
        total += it.value();
    }
    // Divides the full total instead of adding the rounded weekday averages: totals of 6 and 6
    // give 3, where the averages of 1 and 1 would give 2.
    out.weeklyAverage = total / kRegularityWeeks;
    // Must come before streakOf, which searches this list by bisection.
    std::sort(doneTimes.begin(), doneTimes.end());
    out.streakWeeks = streakOf(doneTimes, now, calendar);

    out.domains = domainLines(keptHere);
    return out;
}

} // namespace pelko
