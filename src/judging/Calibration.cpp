/*
 * Turns triage results into short French sentences: fixed wording for each verdict, a hint for a
 * single decision, and a few lessons drawn from a whole list of topics. The lessons come from
 * three passes over that list, which append to one result in order of priority before it is cut to
 * length. Grouping works on pointers into the caller's list, so the groups are valid only during
 * the call. Nothing is remembered between calls, and the same topics in the same order give the
 * same lessons.
 */
#include "judging/Calibration.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelko::Calibration {

namespace {

// Reserve and dismissed count as not kept, and so would inbox or pending, which is why the lessons
// expect topics that are already triaged.
bool isKept(const Topic &topic)
{
    return topic.status == TopicStatus::program || topic.status == TopicStatus::done;
}

// The bound is inclusive: 60 minutes is long, 59 is not.
bool isLong(const Topic &topic)
{
    return topic.minutes >= 60;
}

// Groups in the order their first member appears.
struct Group {
    QString key;
    // Borrowed from the list being grouped, which must outlive the group and not be changed
    // meanwhile.
    QList<const Topic *> topics;
};

void addTo(QList<Group> &groups, const QString &key, const Topic *topic)
{
    // A linear search keeps the groups in order of first appearance, which a hash would lose; the
    // later sort relies on that order for ties.
    for (auto &group : groups) {
        if (group.key == key) {
            group.topics << topic;
            return;
        }
    }
    groups << Group{key, {topic}};
}

} // namespace

QList<Fit> allFits()
{
    return {Fit::tooClose, Fit::right, Fit::tooFar};
}

QString label(Fit fit)
{
    switch (fit) {
    case Fit::tooClose: return QCoreApplication::translate("Calibration", "Trop près");
    case Fit::right: return QCoreApplication::translate("Calibration", "Justes");
    case Fit::tooFar: return QCoreApplication::translate("Calibration", "Trop loin");
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new enumerator is left unhandled.
    return {};
}

QString answer(Fit fit)
{
    switch (fit) {
    case Fit::tooClose: return QCoreApplication::translate("Calibration", "Je fouille plus loin que ta stack.");
    case Fit::right: return QCoreApplication::translate("Calibration", "Je garde ce rayon.");
    case Fit::tooFar: return QCoreApplication::translate("Calibration", "Je me rapproche de tes projets.");
    }
    return {};
}

std::optional<QString> hint(const Topic &topic, TopicStatus decision)
{
    // The most specific name wins: project, then kind, then gallery. A project keeps its own
    // capitals, while the other two are lowered to sit inside a sentence.
    QString subject;
    if (topic.project)
        subject = *topic.project;
    else if (const auto kind = Topic::kindLabel(topic.kind))
        subject = kind->toLower();
    else
        subject = galleryTitle(topic.gallery).toLower();

    switch (decision) {
    // Length outranks the subject here and for reserve: dismissing a 90-minute topic of a project
    // gives the sentence about duration and does not name the project.
    case TopicStatus::dismissed:
        if (isLong(topic))
            return QCoreApplication::translate("Calibration", "tu écartes les sujets de plus d’une heure");
        return QCoreApplication::translate("Calibration", "moins de « %1 »").arg(subject);
    case TopicStatus::reserve:
        if (isLong(topic))
            return QCoreApplication::translate("Calibration", "les sujets longs attendent un créneau");
        return QCoreApplication::translate("Calibration", "« %1 » peut attendre").arg(subject);
    case TopicStatus::program:
    case TopicStatus::done: return QCoreApplication::translate("Calibration", "« %1 » t’intéresse").arg(subject);
    case TopicStatus::inbox:
    case TopicStatus::pending: return std::nullopt;
    }
    return std::nullopt;
}

QList<Lesson> lessons(const QList<Topic> &topics)
{
    QList<Lesson> out;

    // Provenance: by project, or by the gallery's title for topics of no project; largest first.
    QList<Group> provenance;
    for (const auto &topic : topics)
        addTo(provenance, topic.project ? *topic.project : galleryTitle(topic.gallery), &topic);
    // The sort is stable, so groups of equal size stay in order of first appearance: sizes 2, 3, 2
    // become 3, then the two pairs as they came.
    std::stable_sort(provenance.begin(), provenance.end(),
                     [](const Group &a, const Group &b) { return a.topics.size() > b.topics.size(); });
    for (const auto &group : provenance) {
        const qsizetype n = group.topics.size();
        if (n < 2)
            continue;
        const auto kept =
            std::count_if(group.topics.begin(), group.topics.end(), [](const Topic *topic) { return isKept(*topic); });
        // Only unanimous groups teach something. With 3 topics kept out of 4, neither branch
        // applies and the group gives no lesson.
        if (kept == n) {
            out << Lesson{QStringLiteral("+2"), true,
                          QCoreApplication::translate("Calibration", "%1 passe devant").arg(group.key),
                          QCoreApplication::translate("Calibration", "tu as gardé ses %n sujets", nullptr, int(n))};
        } else if (kept == 0) {
            out << Lesson{
                QStringLiteral("\u22122"), false,
                QCoreApplication::translate("Calibration", "%1 passe derrière").arg(group.key),
                QCoreApplication::translate("Calibration", "tu as écarté ou reporté ses %n sujets", nullptr, int(n))};
        }
    }

    // Kinds: topics with a recognised kind, grouped by its French label, all set aside.
    QList<Group> kinds;
    for (const auto &topic : topics) {
        if (const auto kind = Topic::kindLabel(topic.kind))
            addTo(kinds, *kind, &topic);
    }
    for (const auto &group : kinds) {
        if (group.topics.size() < 2)
            continue;
        // Stricter than the provenance pass: a single topic put in reserve is enough to block the
        // lesson, since its text says that all were dismissed.
        const bool allAside = std::all_of(group.topics.begin(), group.topics.end(),
                                          [](const Topic *topic) { return topic->status == TopicStatus::dismissed; });
        if (allAside) {
            out << Lesson{QStringLiteral("\u22121"), false,
                          QCoreApplication::translate("Calibration", "Moins de « %1 »").arg(group.key.toLower()),
                          QCoreApplication::translate("Calibration", "tu les as tous écartés")};
        }
    }

    // Long topics, none of them kept.
    qsizetype longCount = 0;
    bool longKept = false;
    for (const auto &topic : topics) {
        if (isLong(topic)) {
            ++longCount;
            longKept = longKept || isKept(topic);
        }
    }
    // One kept long topic cancels the lesson, however many others were set aside.
    if (longCount >= 2 && !longKept) {
        out << Lesson{QCoreApplication::translate("Calibration", "→ réserve"), std::nullopt,
                      QCoreApplication::translate("Calibration", "Les sujets longs attendent"),
                      QCoreApplication::translate("Calibration", "%n sujets d’une heure ou plus mis de côté", nullptr,
                                                  int(longCount))};
    }

    // The cut favours the earlier passes: two provenance lessons, two kind lessons and the
    // long-topic lesson leave both provenance lessons and the first kind.
    if (out.size() > 3)
        out.resize(3);
    return out;
}

} // namespace pelko::Calibration
