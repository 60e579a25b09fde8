/*
 * Derives reflexes from the person's corrections, ratings and triage decisions: each pairs wording
 * for the person with an English instruction for the judge. Reflex::derive() first sends recent
 * cases through Learning::correctionReflexes(), then, given enough decided topics, applies four
 * habit rules to them. A rule speaks up only when its group is large enough and its share or mean
 * reaches a threshold. Everything is computed anew from the topics; enabled() and instructions()
 * then filter the result and extract the judge's part.
 */
#include "judging/Reflex.h"

#include "judging/TextOrder.h"

#include <QCoreApplication>

#include <cmath>
#include <map>

namespace pelko {

namespace {

// The product is 5,184,000,000, beyond a 32-bit int, so the LL suffix is needed to compute it in
// 64 bits.
constexpr qint64 windowMsecs = 60LL * 24 * 3600 * 1000; // 60 days
// With fewer decided topics than this in the window, derive() returns the correction reflexes
// alone.
constexpr int minimumDecided = 10;
// The typographic minus, U+2212, not the ASCII hyphen; text compared with an effect has to use the
// same character.
const QString minus = QStringLiteral("\u2212");

bool isDecided(const Topic &topic)
{
    return topic.status == TopicStatus::program || topic.status == TopicStatus::done ||
        topic.status == TopicStatus::reserve || topic.status == TopicStatus::dismissed;
}

bool isKept(const Topic &topic)
{
    return topic.status == TopicStatus::program || topic.status == TopicStatus::done;
}

bool isSetAside(const Topic &topic)
{
    return topic.status == TopicStatus::dismissed;
}

// One postponement is enough, whatever the status now: a topic put off once and since done still
// counts, so this overlaps with isKept().
bool isPutOff(const Topic &topic)
{
    return topic.status == TopicStatus::reserve || topic.postponedCount > 0;
}

bool isLong(const Topic &topic)
{
    return topic.minutes >= 60;
}

template <typename Pred>
int countIf(const QList<const Topic *> &topics, Pred pred)
{
    int n = 0;
    for (const Topic *topic : topics)
        n += pred(*topic) ? 1 : 0;
    return n;
}

// A ratio of 0.625 gives 62.5 and so 63.
int percent(double ratio)
{
    return int(std::round(ratio * 100.0)); // halves away from zero
}

QString num(qint64 n)
{
    return QString::number(n);
}

// Compares how often stack topics are kept with how often the rest are. It takes at least 4 stack
// topics and a lead of 25 points: 4 kept of 5 (80 %) against 5 of 10 (50 %) passes. The test for
// an empty `others` also keeps the second division from having a zero divisor.
std::optional<Reflex> stackFirst(const QList<const Topic *> &decided)
{
    QList<const Topic *> stack, others;
    for (const Topic *topic : decided)
        (topic->gallery == Gallery::stack ? stack : others) << topic;
    if (stack.size() < 4 || others.isEmpty())
        return std::nullopt;
    const double stackShare = double(countIf(stack, isKept)) / double(stack.size());
    const double otherShare = double(countIf(others, isKept)) / double(others.size());
    if (stackShare - otherShare < 0.25)
        return std::nullopt;
    return Reflex{
        QStringLiteral("stack-first"),
        QStringLiteral("+2"),
        QCoreApplication::translate("Reflex", "Les mises à jour de ta stack passent avant les nouveautés."),
        QCoreApplication::translate("Reflex", "tu en gardes %1 %, contre %2 % pour le reste")
            .arg(num(percent(stackShare)), num(percent(otherShare))),
        QStringLiteral("Topics that touch what they already use matter more to them than general news: "
                       "score those a little higher."),
    };
}

// Looks for kinds the person mostly dismisses: at least 5 decided topics, of which 60 % or more
// are set aside, so 3 of 5 is just enough. Topics without a kind are left out. The ordered map
// makes the reflexes come out by kind, whatever the order of the topics.
QList<Reflex> kindReflexes(const QList<const Topic *> &decided)
{
    std::map<QString, QList<const Topic *>, judging::CodePointLess> byKind;
    for (const Topic *topic : decided) {
        if (topic->kind)
            byKind[*topic->kind] << topic;
    }
    QList<Reflex> out;
    for (const auto &[kind, group] : byKind) {
        if (group.size() < 5)
            continue;
        const int aside = countIf(group, isSetAside);
        if (double(aside) / double(group.size()) < 0.6)
            continue;
        out << Reflex{
            QStringLiteral("kind-") + kind,
            minus + QStringLiteral("2"),
            QCoreApplication::translate("Reflex", "Les sujets « %1 » sont souvent écartés.").arg(kind),
            QCoreApplication::translate("Reflex", "%1 « Pas pour moi » sur %2").arg(num(aside), num(group.size())),
            QStringLiteral("They often set aside items of kind « ") + kind +
                QStringLiteral(" »: score those high only when they are really solid."),
        };
    }
    return out;
}

// Needs at least 3 long topics, half or more of them put off: 2 of 4 passes, 1 of 3 does not.
std::optional<Reflex> longLater(const QList<const Topic *> &decided)
{
    QList<const Topic *> longOnes;
    for (const Topic *topic : decided) {
        if (isLong(*topic))
            longOnes << topic;
    }
    if (longOnes.size() < 3)
        return std::nullopt;
    const int putOff = countIf(longOnes, isPutOff);
    if (double(putOff) / double(longOnes.size()) < 0.5)
        return std::nullopt;
    // Reflex::group() recognises this reflex by the arrow that opens its effect, so a translation
    // of that text has to keep the arrow first.
    return Reflex{
        QStringLiteral("long-later"),
        QCoreApplication::translate("Reflex", "→ réserve"),
        QCoreApplication::translate("Reflex", "Les sujets longs attendent un créneau libre."),
        QCoreApplication::translate("Reflex", "%n sujets d’une heure ou plus remis à plus tard sur %1", nullptr, putOff)
            .arg(num(longOnes.size())),
        QStringLiteral("They put off long items: give a short first step and a realistic time."),
    };
}

// The same test as for kinds, on the topic's project and from 6 topics up: 4 set aside of 6
// passes, 3 of 6 does not.
QList<Reflex> projectReflexes(const QList<const Topic *> &decided)
{
    std::map<QString, QList<const Topic *>, judging::CodePointLess> byProject;
    for (const Topic *topic : decided) {
        if (topic->project)
            byProject[*topic->project] << topic;
    }
    QList<Reflex> out;
    for (const auto &[project, group] : byProject) {
        if (group.size() < 6)
            continue;
        const int aside = countIf(group, isSetAside);
        if (double(aside) / double(group.size()) < 0.6)
            continue;
        out << Reflex{
            QStringLiteral("project-") + project,
            minus + QStringLiteral("2"),
            QCoreApplication::translate("Reflex", "%1 t’intéresse peu en ce moment.").arg(project),
            QCoreApplication::translate("Reflex", "%n sujets écartés sur %1", nullptr, aside).arg(num(group.size())),
            QStringLiteral("They set aside most items about ") + project +
                QStringLiteral(" lately: be more demanding for this project."),
        };
    }
    return out;
}

// One group of correction signals, by project, site or kind.
enum class Dimension { project, site, kind };

// These words become part of the reflex id. Changing one means that ids already held in a set of
// disabled ids no longer match in Reflex::enabled().
QString dimensionName(Dimension dimension)
{
    switch (dimension) {
    case Dimension::project: return QStringLiteral("project");
    case Dimension::site: return QStringLiteral("site");
    case Dimension::kind: return QStringLiteral("kind");
    }
    return {};
}

QString lead(Dimension dimension, const QString &key)
{
    switch (dimension) {
    case Dimension::project: return QCoreApplication::translate("Reflex", "Les sujets sur %1").arg(key);
    case Dimension::site: return QCoreApplication::translate("Reflex", "Les sujets de %1").arg(key);
    case Dimension::kind: return QCoreApplication::translate("Reflex", "Les sujets de type « %1 »").arg(key);
    }
    return {};
}

// Makes a reflex from one group when at least 4 signals all point the same way and differ by 2
// points or more on average. Differences of 3, 2, 2 and 4 sum to 11, a mean of 2.75, and give
// "+3". Each signal must have a pelkoScore, which is dereferenced unchecked; correctionReflexes()
// lets no other through.
std::optional<Reflex> correctionReflex(Dimension dimension, const QString &key,
                                       const QList<const Learning::Case *> &signals_)
{
    const qsizetype n = signals_.size();
    if (n < 4)
        return std::nullopt;
    int positive = 0, negative = 0;
    qint64 sum = 0;
    for (const auto *signal : signals_) {
        const qint64 difference = qint64(signal->score) - qint64(*signal->pelkoScore);
        positive += difference > 0 ? 1 : 0;
        negative += difference < 0 ? 1 : 0;
        sum += difference;
    }
    // One signal in the other direction is enough to drop the group, however large the mean.
    if (positive != n && negative != n)
        return std::nullopt;
    const double mean = double(sum) / double(n);
    if (std::fabs(mean) < 2.0)
        return std::nullopt;
    // The mean is at least 2 in size here, so the step is 2 or 3: 2.4 gives 2, 2.5 gives 3, and 5
    // is capped at 3.
    const int step = int(std::min(3.0, std::round(std::fabs(mean))));
    const bool higher = mean > 0;
    const QString leadText = lead(dimension, key);
    const QString stepText = num(step);
    return Reflex{
        QStringLiteral("corr-") + dimensionName(dimension) + QLatin1Char('-') + key,
        (higher ? QStringLiteral("+") : minus) + stepText,
        higher ? QCoreApplication::translate("Reflex", "%1 valent plus pour toi que je ne le pensais.").arg(leadText)
               : QCoreApplication::translate("Reflex", "%1 valent moins pour toi que je ne le pensais.").arg(leadText),
        higher ? QCoreApplication::translate("Reflex", "%n corrections, +%1 en moyenne", nullptr, int(n)).arg(stepText)
               : QCoreApplication::translate("Reflex", "%n corrections, −%1 en moyenne", nullptr, int(n)).arg(stepText),
        QStringLiteral("The person corrected the score of ") + num(n) + QStringLiteral(" items ") + leadText.toLower() +
            QStringLiteral(" by ") + (higher ? QStringLiteral("+") : QStringLiteral("-")) + stepText +
            QStringLiteral(" on average: score such items ") + stepText + QStringLiteral(" points ") +
            (higher ? QStringLiteral("higher") : QStringLiteral("lower")) + QLatin1Char('.'),
    };
}

} // namespace

// The group is read from the first character of the effect, so the two have to change together.
// Whatever starts with neither a plus nor the arrow, an empty effect included, counts as down.
Reflex::Group Reflex::group() const
{
    if (effect.startsWith(QLatin1Char('+')))
        return Group::up;
    if (effect.startsWith(QStringLiteral("\u2192")))
        return Group::waits;
    return Group::down;
}

QString Reflex::groupTitle(Group group)
{
    switch (group) {
    case Group::up: return QCoreApplication::translate("Reflex", "Ce qui remonte");
    case Group::down: return QCoreApplication::translate("Reflex", "Ce qui descend");
    case Group::waits: return QCoreApplication::translate("Reflex", "Ce qui attend");
    }
    return {};
}

// Fixed text that does not pass through translation, unlike groupTitle().
QString Reflex::groupValue(Group group)
{
    switch (group) {
    case Group::up: return QStringLiteral("up");
    case Group::down: return QStringLiteral("down");
    case Group::waits: return QStringLiteral("waits");
    }
    return {};
}

// Keeps the given order; a disabled id that matches no reflex has no effect.
QList<Reflex> Reflex::enabled(const QList<Reflex> &reflexes, const QSet<QString> &disabledIds)
{
    QList<Reflex> out;
    for (const auto &reflex : reflexes) {
        if (!disabledIds.contains(reflex.id))
            out << reflex;
    }
    return out;
}

QStringList Reflex::instructions(const QList<Reflex> &reflexes)
{
    QStringList out;
    out.reserve(reflexes.size());
    for (const auto &reflex : reflexes)
        out << reflex.instruction;
    return out;
}

// Groups the signals by project, site and kind and tries a reflex for each group. A signal can
// count in up to three groups, so the same corrections may yield several reflexes. The result
// lists projects first, then sites, then kinds, by key within each.
QList<Reflex> Learning::correctionReflexes(const QList<Case> &cases, const QDateTime &now)
{
    // Pointers into `cases`, which must stay unchanged while the groups are in use; the reflexes
    // returned hold their own strings.
    QList<const Case *> signals_;
    for (const auto &learned : cases) {
        // Triage cases are left out, and so are ratings of 7, the middle one: of the ratings only
        // the two extremes count as a signal.
        const bool counts = learned.origin == Origin::correction ||
            (learned.origin == Origin::worth && (learned.score == 10 || learned.score == 3));
        // Equal scores have to go, since a difference of zero is neither positive nor negative and
        // would make correctionReflex() reject the whole group.
        if (!counts || !learned.pelkoScore || *learned.pelkoScore == learned.score)
            continue;
        // A case exactly 60 days old is already out. One dated after `now` gives a negative span
        // and stays in.
        if (learned.at.msecsTo(now) >= windowMsecs)
            continue;
        signals_ << &learned;
    }

    using Groups = std::map<QString, QList<const Case *>, judging::CodePointLess>;
    Groups byProject, bySite, byKind;
    for (const Case *signal : signals_) {
        if (signal->project)
            byProject[*signal->project] << signal;
        if (const auto host = siteHost(signal->url))
            bySite[*host] << signal;
        byKind[toText(signal->kind)] << signal;
    }

    QList<Reflex> out;
    const std::pair<Dimension, const Groups *> dimensions[] = {
        {Dimension::project, &byProject}, {Dimension::site, &bySite}, {Dimension::kind, &byKind}};
    for (const auto &[dimension, groups] : dimensions) {
        for (const auto &[key, group] : *groups) {
            if (auto reflex = correctionReflex(dimension, key, group))
                out << std::move(*reflex);
        }
    }
    return out;
}

QList<Reflex> Reflex::derive(const QList<Topic> &topics, const std::optional<QDateTime> &since, const QDateTime &now)
{
    QList<Learning::Case> recent;
    // Triage decisions are not asked for as cases, because the habit rules below read them from
    // the topics themselves. The cut at `since` is strict: a case dated exactly then is dropped.
    for (auto &learned : Learning::cases(topics, false)) {
        if (!since || learned.at > *since)
            recent << std::move(learned);
    }
    QList<Reflex> out = Learning::correctionReflexes(recent, now);

    // The window opens at the later of the two dates: with `since` 10 days back it covers 10 days,
    // with `since` 90 days back it still covers 60.
    QDateTime windowStart = now.addMSecs(-windowMsecs);
    if (since && *since > windowStart)
        windowStart = *since;

    // Pointers into `topics`, valid for this call. A topic without a triage date is left out even
    // if its status says decided.
    QList<const Topic *> decided;
    for (const auto &topic : topics) {
        if (isDecided(topic) && topic.triagedAt && *topic.triagedAt > windowStart)
            decided << &topic;
    }
    if (decided.size() < minimumDecided)
        return out;

    // The order of these calls is the order of the list returned, after the correction reflexes.
    // The rules do not exclude one another, so a topic can support several.
    if (auto reflex = stackFirst(decided))
        out << std::move(*reflex);
    out << kindReflexes(decided);
    if (auto reflex = longLater(decided))
        out << std::move(*reflex);
    out << projectReflexes(decided);
    return out;
}

} // namespace pelko
