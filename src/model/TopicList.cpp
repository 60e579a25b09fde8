#include "model/TopicList.h"

#include "base/HandOver.h"
#include "base/Log.h"
#include "model/Bounds.h"
#include "model/FreedMemory.h"

#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace pelko {

namespace {

qint64 secondsOrDistantPast(const std::optional<QDateTime> &date)
{
    return date ? date->toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

TopicList::Counts countsOf(const QList<Topic> &topics)
{
    TopicList::Counts counts{};
    for (const Topic &topic : topics)
        ++counts[size_t(topic.status)];
    return counts;
}

void append(TopicChange &to, const TopicChange &from)
{
    to.added += from.added;
    to.removed += from.removed;
    to.changed += from.changed;
    to.reloaded = to.reloaded || from.reloaded;
}

// Lets go of large lists of topics on a thread of their own: freeing thousands of topics is
// work the interface thread need not wait for (their texts are shared safely between threads).
// What they held then goes back to the system.
template <typename... Things>
void letGoElsewhere(Things &&...things)
{
    std::thread(
        [](std::decay_t<Things>... held) {
            ((void)std::decay_t<Things>(std::move(held)), ...);
            releaseFreedMemoryHere();
        },
        std::forward<Things>(things)...)
        .detach();
}

} // namespace

TopicList::TopicList(const Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

QDateTime TopicList::now() const
{
    // Whole seconds, as the file keeps them: the list in memory reads back identical.
    return QDateTime::fromSecsSinceEpoch(m_clock.now().toSecsSinceEpoch(), Qt::UTC);
}

// ---- The list as a whole ------------------------------------------------------------------------

TopicList::Whole TopicList::prepare(QList<Topic> topics)
{
    Whole whole;
    whole.order.reserve(topics.size());
    whole.at.reserve(topics.size());
    for (qsizetype i = 0; i < topics.size(); ++i) {
        Topic &topic = topics[i];
        if (whole.at.contains(topic.id)) {
            do {
                topic.id = QUuid::createUuid();
            } while (whole.at.contains(topic.id));
            whole.renumbered.append(i);
        }
        whole.order.append(topic.id);
        whole.at.insert(topic.id, i);
        ++whole.counts[size_t(topic.status)];
    }
    whole.topics = std::move(topics);
    return whole;
}

void TopicList::compareWith(Whole &whole, const QList<Topic> &shown)
{
    QSet<QUuid> differing;
    for (const Topic &topic : shown) {
        const auto it = whole.at.constFind(topic.id);
        if (it == whole.at.cend() || !(std::as_const(whole.topics)[*it] == topic))
            differing.insert(topic.id);
        else
            whole.topics[*it] = topic; // the very topic the readers hold, not a second copy of it
    }
    whole.differing = std::move(differing);
}

void TopicList::startWith(Part part)
{
    Whole whole = prepare(std::move(part.topics));
    const Counts in = countsOf(whole.topics);
    PartState state;
    for (size_t s = 0; s < in.size(); ++s)
        state.missing[s] = std::max<qsizetype>(0, part.counts[s] - in[s]);
    state.doneSince = part.doneSince;
    const bool changed = m_topics != whole.topics;
    m_topics = std::move(whole.topics);
    m_at = std::move(whole.at);
    m_placed = true;
    m_part = state;
    m_held.clear();
    m_partTouched.clear();
    if (!m_history.isEmpty()) {
        m_history.clear();
        emit historyChanged();
    }
    if (changed)
        notify(TopicChange{{}, {}, {}, true});
}

TopicChange TopicList::complete(Whole whole)
{
    const bool wasPart = bool(m_part);
    QList<Topic> shown = std::exchange(m_topics, {});
    QHash<QUuid, qsizetype> shownAt = std::exchange(m_at, {});
    if (!m_placed) {
        for (qsizetype i = 0; i < shown.size(); ++i)
            shownAt[shown[i].id] = i;
    }
    const QSet<QUuid> partTouched = std::exchange(m_partTouched, {});
    Counts shownCounts{};
    if (wasPart) {
        shownCounts = countsOf(shown);
        for (size_t s = 0; s < shownCounts.size(); ++s)
            shownCounts[s] += m_part->missing[s];
    }
    const QList<Edit> held = std::exchange(m_held, {});
    const bool hadHistory = !m_history.isEmpty();
    m_part.reset();
    m_history.clear();
    m_topics = std::move(whole.topics);
    m_at = std::move(whole.at);
    m_placed = true;
    m_replayedCounts = whole.counts;

    // The edits made on the part, again on the whole list, in order: on the same topics, they give
    // what the readers were shown.
    TopicChange touched;
    m_replaying = true;
    for (const Edit &edit : held)
        append(touched, edit().change);
    m_replaying = false;

    bool same = false;
    if (wasPart) {
        // The topics shown from the part are the whole list's own: nothing changes for the readers
        // when they are the same (they are, unless the file changed between the part and the read).
        const auto sameTopic = [&](const QUuid &id) {
            const qsizetype mine = positionOf(id);
            const qsizetype theirs = shownAt.value(id, -1);
            return mine < 0 || theirs < 0 ? mine == theirs : m_topics[mine] == std::as_const(shown)[theirs];
        };
        same = m_replayedCounts == shownCounts;
        if (same && whole.differing) {
            // Compared off this thread with the part as it was then: only the topics that differed,
            // and the ones edited since (on the part or again on the whole list), are looked at.
            QSet<QUuid> look = *whole.differing;
            look.unite(partTouched);
            for (const QList<QUuid> *ids : {&touched.added, &touched.changed, &touched.removed}) {
                for (const QUuid &id : *ids)
                    look.insert(id);
            }
            same = std::all_of(look.cbegin(), look.cend(), sameTopic);
        } else {
            for (qsizetype i = 0; same && i < shown.size(); ++i) {
                const Topic &topic = std::as_const(shown)[i];
                same = sameTopic(topic.id);
                // Equal: the list holds the very topic its readers were shown, not a second copy.
                if (const qsizetype mine = positionOf(topic.id); same && mine >= 0)
                    m_topics[mine] = topic;
            }
        }
    } else {
        same = shown == m_topics;
    }
    if (!same)
        notify(TopicChange{{}, {}, {}, true});
    if (hadHistory || !m_history.isEmpty())
        emit historyChanged();
    emit completed();
    if (shown.size() > 1000)
        letGoElsewhere(std::move(shown), std::move(shownAt));
    return touched;
}

bool TopicList::holds(TopicStatus status) const
{
    return !m_part || status == TopicStatus::pending || status == TopicStatus::inbox || status == TopicStatus::program;
}

bool TopicList::holdsDoneSince(const QDateTime &since) const
{
    return !m_part || since >= m_part->doneSince;
}

qsizetype TopicList::count(TopicStatus status) const
{
    const qsizetype in =
        std::count_if(m_topics.cbegin(), m_topics.cend(), [status](const Topic &t) { return t.status == status; });
    return m_part ? in + m_part->missing[size_t(status)] : in;
}

qsizetype TopicList::size() const
{
    qsizetype total = m_topics.size();
    if (m_part) {
        for (const qsizetype n : m_part->missing)
            total += n;
    }
    return total;
}

// ---- Edits ------------------------------------------------------------------------------------

void TopicList::run(Edit edit)
{
    // Work on another thread (the report's figures, a sort) may have read the topics and let go of
    // its copy a moment ago, its end not yet taken on this thread: once Qt finds the list no longer
    // shared, the edit writes it in place, after those reads.
    base::handOverTaken(&base::qtQueues);
    const Outcome outcome = edit();
    if (m_part) {
        m_held.append(std::move(edit));
        for (const QList<QUuid> *ids : {&outcome.change.added, &outcome.change.changed, &outcome.change.removed}) {
            for (const QUuid &id : *ids)
                m_partTouched.insert(id);
        }
    }
    if (!outcome.change.isEmpty())
        notify(outcome.change);
    // On a part, every edit is kept to be made on the whole list, which is then to be written.
    if (outcome.edited || m_part)
        emit edited();
}

void TopicList::notify(const TopicChange &change)
{
    emit topicsUpdated(change);
    emit topicsChanged();
}

void TopicList::pushHistory(UndoStep step)
{
    m_history.append(std::move(step));
    if (!m_replaying)
        emit historyChanged();
}

QUuid TopicList::insertAt(qsizetype index, const Topic &topic)
{
    index = std::clamp<qsizetype>(index, 0, m_topics.size());
    Topic one = topic;
    if (has(one.id)) {
        do {
            one.id = QUuid::createUuid();
        } while (has(one.id));
        qCWarning(lcTopics).noquote() << "topics: a topic came with the id of another one," << topic.id.toString()
                                      << "; it was given a new id";
    }
    if (index < m_topics.size())
        m_placed = false;
    if (m_replaying)
        ++m_replayedCounts[size_t(one.status)];
    m_at.insert(one.id, index);
    m_topics.insert(index, std::move(one));
    return m_topics[index].id;
}

void TopicList::add(const QList<Topic> &topics)
{
    run([this, topics] {
        Outcome outcome;
        for (const Topic &topic : topics)
            outcome.change.added.append(insertAt(m_topics.size(), topic));
        return outcome;
    });
}

TopicList::Outcome TopicList::decideNow(const QUuid &id, std::optional<UndoStep::Kind> kind,
                                        const std::function<void(Topic &)> &decision, const QDateTime &at)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return {{}, false};
    if (kind)
        pushHistory({*kind, id, m_topics[i], {}});
    Topic changed = m_topics[i];
    decision(changed);
    changed.id = id; // a topic keeps its id
    // Only a change of what it holds is a change (a caller's copy may carry an older stamp).
    changed.changedAt = m_topics[i].changedAt;
    if (changed == m_topics[i])
        return {};
    // Each change of a topic is later than the one before, even within one second (a decision
    // and its undo): of two of its versions, the later change is always told apart.
    const OptionalDateTime &before = m_topics[i].changedAt;
    changed.changedAt = before && before->addSecs(1) > at ? before->addSecs(1) : at;
    if (m_replaying) {
        --m_replayedCounts[size_t(m_topics[i].status)];
        ++m_replayedCounts[size_t(changed.status)];
    }
    m_topics[i] = std::move(changed);
    return {TopicChange::of(id), true};
}

void TopicList::decide(const QUuid &id, std::optional<UndoStep::Kind> kind,
                       const std::function<void(Topic &)> &decision)
{
    run([this, id, kind, decision, at = now()] { return decideNow(id, kind, decision, at); });
}

void TopicList::update(const Topic &topic)
{
    decide(topic.id, std::nullopt, [topic](Topic &stored) { stored = topic; });
}

void TopicList::applyMove(Topic &topic, TopicStatus status, const QDateTime &at)
{
    const TopicStatus from = topic.status;
    const std::optional<QDateTime> triagedBefore = topic.triagedAt;
    topic.status = status;
    topic.triagedAt = at;
    if (status == TopicStatus::reserve)
        topic.postponedCount += 1;
    if (status == TopicStatus::done)
        topic.doneAt = at;
    // The day of the decision to keep survives the move from the program to done (files
    // written before it was recorded give the old triage date); leaving both clears it.
    const auto kept = [](TopicStatus s) { return s == TopicStatus::program || s == TopicStatus::done; };
    if (!kept(status))
        topic.keptAt.reset();
    else if (!kept(from))
        topic.keptAt = at;
    else if (!topic.keptAt)
        topic.keptAt = triagedBefore ? triagedBefore : at;
}

void TopicList::move(const QUuid &id, TopicStatus status)
{
    decide(id, UndoStep::Kind::move, [status, at = now()](Topic &topic) { applyMove(topic, status, at); });
}

void TopicList::setCorrection(const QUuid &id, const std::optional<Correction> &correction)
{
    decide(id, UndoStep::Kind::correction, [correction](Topic &topic) { topic.correction = correction; });
}

void TopicList::setWorth(const QUuid &id, const std::optional<Worth> &worth)
{
    decide(id, UndoStep::Kind::worth, [worth](Topic &topic) { topic.worth = worth; });
}

void TopicList::remove(const QUuid &id)
{
    run([this, id] {
        UndoStep step{UndoStep::Kind::remove, id, {}, {}};
        if (const qsizetype i = positionOf(id); i >= 0) {
            step.removed.append({i, m_topics[i]});
            if (m_replaying)
                --m_replayedCounts[size_t(m_topics[i].status)];
            m_topics.removeAt(i);
            m_at.remove(id);
            if (i < m_topics.size())
                m_placed = false;
        }
        Outcome outcome;
        if (!step.removed.isEmpty())
            outcome.change.removed.append(id);
        pushHistory(std::move(step));
        return outcome;
    });
}

void TopicList::resolvePending(const Topic &pending, const Topic &studied)
{
    decide(pending.id, std::nullopt, [pending, studied](Topic &stored) {
        Topic result = studied;
        result.id = pending.id;
        result.gallery = Gallery::list;
        result.capturedURL = pending.capturedURL;
        result.note = pending.note;
        result.foundAt = pending.foundAt;
        result.status = TopicStatus::inbox;
        // What a newer build wrote on the capture stays with it, where the study has nothing of
        // its own under that name.
        if (stored.hasOtherFields()) {
            QJsonObject other = stored.otherFields();
            const QJsonObject studiedOther = result.otherFields();
            for (auto it = studiedOther.constBegin(); it != studiedOther.constEnd(); ++it)
                other.insert(it.key(), it.value());
            result.setOtherFields(other);
        }
        if (pending.capturedURL) {
            const QUrl &captured = *pending.capturedURL;
            const bool cited = std::any_of(result.sources.cbegin(), result.sources.cend(),
                                           [&](const TopicSource &source) { return source.url == captured; });
            if (!cited)
                result.sources.prepend(TopicSource{pending.title, captured});
        }
        stored = std::move(result);
    });
}

void TopicList::revert(Topic &topic, const UndoStep &step)
{
    // Only what the decision changed goes back; anything written since (a brief, a note) stays.
    switch (step.kind) {
    case UndoStep::Kind::move:
        topic.status = step.before.status;
        topic.triagedAt = step.before.triagedAt;
        topic.postponedCount = step.before.postponedCount;
        topic.doneAt = step.before.doneAt;
        topic.keptAt = step.before.keptAt;
        break;
    case UndoStep::Kind::correction: topic.correction = step.before.correction; break;
    case UndoStep::Kind::worth: topic.worth = step.before.worth; break;
    case UndoStep::Kind::remove: break;
    }
}

TopicList::Outcome TopicList::undoNow(const QDateTime &at)
{
    if (m_history.isEmpty())
        return {{}, false};
    const UndoStep step = m_history.takeLast();
    if (!m_replaying)
        emit historyChanged();
    if (step.kind == UndoStep::Kind::remove) {
        // Back at their places, counted among the topics as they stand now.
        Outcome outcome;
        for (const auto &[index, topic] : step.removed)
            outcome.change.added.append(insertAt(index, topic));
        return outcome;
    }
    const Outcome outcome = decideNow(
        step.id, std::nullopt, [&step](Topic &topic) { revert(topic, step); }, at);
    return {outcome.change, true};
}

std::optional<QUuid> TopicList::nextUndone() const
{
    if (m_history.isEmpty())
        return std::nullopt;
    const UndoStep &step = m_history.last();
    if (step.kind == UndoStep::Kind::remove)
        return step.removed.isEmpty() ? std::nullopt : std::optional<QUuid>(step.removed.first().second.id);
    return step.id;
}

void TopicList::undo()
{
    run([this, at = now()] { return undoNow(at); });
}

void TopicList::takeIn(const QList<Topic> &changed, const QList<Topic> &added, const QList<QUuid> &removed)
{
    run([this, changed, added, removed] {
        Outcome outcome;
        outcome.edited = false;
        for (const Topic &topic : changed) {
            if (const qsizetype i = indexOf(topic.id); i >= 0 && !(m_topics[i] == topic)) {
                m_topics[i] = topic;
                outcome.change.changed.append(topic.id);
            }
        }
        for (const QUuid &id : removed) {
            if (const qsizetype i = positionOf(id); i >= 0) {
                m_topics.removeAt(i);
                m_at.remove(id);
                if (i < m_topics.size())
                    m_placed = false;
                outcome.change.removed.append(id);
            }
        }
        for (const Topic &topic : added)
            outcome.change.added.append(insertAt(m_topics.size(), topic));
        return outcome;
    });
}

void TopicList::modify(const QUuid &id, const std::function<void(Topic &)> &change)
{
    decide(id, std::nullopt, change);
}

void TopicList::setTitle(const QUuid &id, const QString &title)
{
    modify(id, [title](Topic &t) { t.title = title; });
}

void TopicList::setNote(const QUuid &id, const std::optional<QString> &note)
{
    modify(id, [note](Topic &t) { t.note = note; });
}

void TopicList::setProject(const QUuid &id, const std::optional<QString> &project)
{
    modify(id, [project](Topic &t) { t.project = project; });
}

void TopicList::setInterest(const QUuid &id, const std::optional<QString> &interest)
{
    modify(id, [interest](Topic &t) { t.interest = interest; });
}

void TopicList::setBrief(const QUuid &id, const std::optional<Brief> &brief)
{
    modify(id, [brief](Topic &t) { t.brief = brief; });
}

void TopicList::setSeenText(const QUuid &id, const std::optional<QString> &seenText)
{
    modify(id, [seenText](Topic &t) { t.setSeenText(seenText); });
}

// ---- Queries ----------------------------------------------------------------------------------

qsizetype TopicList::indexOf(const QUuid &id) const
{
    return positionOf(id);
}

qsizetype TopicList::positionOf(const QUuid &id) const
{
    if (!m_placed) {
        for (qsizetype i = 0; i < m_topics.size(); ++i)
            m_at[m_topics[i].id] = i;
        m_placed = true;
    }
    const auto it = m_at.constFind(id);
    return it == m_at.cend() ? -1 : *it;
}

std::optional<Topic> TopicList::topic(const QUuid &id) const
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return std::nullopt;
    return m_topics[i];
}

QList<Topic> TopicList::topicsIn(TopicStatus status) const
{
    QList<Topic> result;
    for (const Topic &topic : m_topics) {
        if (topic.status == status)
            result.append(topic);
    }
    return result;
}

QList<Topic> TopicList::doneThisWeek(const QDateTime &date, Qt::DayOfWeek firstDay, const QTimeZone &zone) const
{
    const QDate day = date.toTimeZone(zone).date();
    if (!day.isValid())
        return {};
    const QDate first = day.addDays(-((day.dayOfWeek() - int(firstDay) + 7) % 7));
    const QDateTime start = first.startOfDay(zone);
    const QDateTime end = first.addDays(7).startOfDay(zone);
    QList<Topic> result;
    for (const Topic &topic : m_topics) {
        if (topic.status == TopicStatus::done && topic.doneAt && *topic.doneAt >= start && *topic.doneAt < end)
            result.append(topic);
    }
    return result;
}

qint64 TopicList::doneMinutes(const QDateTime &date, Qt::DayOfWeek firstDay, const QTimeZone &zone) const
{
    qint64 minutes = 0;
    for (const Topic &topic : doneThisWeek(date, firstDay, zone))
        minutes = saturatingAdd(minutes, boundedMinutes(topic.minutes));
    return minutes;
}

bool TopicList::inboxOrder(const Topic &a, const Topic &b)
{
    const int ta = int(a.tier());
    const int tb = int(b.tier());
    if (ta != tb)
        return ta < tb;
    return a.score > b.score;
}

bool TopicList::programOrder(const Topic &a, const Topic &b)
{
    const bool ua = a.isUrgent();
    const bool ub = b.isUrgent();
    if (ua != ub)
        return ua;
    if (a.score != b.score)
        return a.score > b.score;
    return secondsOrDistantPast(a.triagedAt) < secondsOrDistantPast(b.triagedAt);
}

bool TopicList::recentlyTriagedFirst(const Topic &a, const Topic &b)
{
    return secondsOrDistantPast(a.triagedAt) > secondsOrDistantPast(b.triagedAt);
}

bool TopicList::recentlyDoneFirst(const Topic &a, const Topic &b)
{
    return secondsOrDistantPast(a.doneAt) > secondsOrDistantPast(b.doneAt);
}

namespace {

// A topic picked for a list, with what its order reads worked out once: comparing QDateTimes or
// working out tiers at each comparison is what costs when sorting thousands of topics.
struct Picked {
    qint64 first;  // the tier (ascending), or the urgency (urgent first), or a date's seconds
    qint64 second; // the score
    qint64 third;  // a date's seconds
    const Topic *topic;
};

template <typename Key, typename Before>
QList<Topic> pickAndSort(const QList<Topic> &topics, TopicStatus status, Key key, Before before)
{
    // Sorted by address, then copied once: moving whole topics around in the sort is what costs.
    std::vector<Picked> picked;
    for (const Topic &topic : topics) {
        if (topic.status == status)
            picked.push_back(key(topic));
    }
    std::stable_sort(picked.begin(), picked.end(), before);
    QList<Topic> list;
    list.reserve(qsizetype(picked.size()));
    for (const Picked &one : picked)
        list.append(*one.topic);
    return list;
}

} // namespace

QList<Topic> TopicList::ordered(const QList<Topic> &topics, TopicStatus status,
                                bool (*order)(const Topic &, const Topic &))
{
    if (order == &inboxOrder) {
        return pickAndSort(
            topics, status,
            [](const Topic &t) {
                return Picked{int(t.tier()), t.score, 0, &t};
            },
            [](const Picked &a, const Picked &b) {
                return a.first != b.first ? a.first < b.first : a.second > b.second;
            });
    }
    if (order == &programOrder) {
        return pickAndSort(
            topics, status,
            [](const Topic &t) {
                return Picked{t.isUrgent() ? 0 : 1, t.score, secondsOrDistantPast(t.triagedAt), &t};
            },
            [](const Picked &a, const Picked &b) {
                if (a.first != b.first)
                    return a.first < b.first;
                if (a.second != b.second)
                    return a.second > b.second;
                return a.third < b.third;
            });
    }
    if (order == &recentlyTriagedFirst || order == &recentlyDoneFirst) {
        const bool triaged = order == &recentlyTriagedFirst;
        return pickAndSort(
            topics, status,
            [triaged](const Topic &t) {
                return Picked{secondsOrDistantPast(triaged ? t.triagedAt : t.doneAt), 0, 0, &t};
            },
            [](const Picked &a, const Picked &b) { return a.first > b.first; });
    }
    // Any other order: compared as it is.
    std::vector<const Topic *> picked;
    for (const Topic &topic : topics) {
        if (topic.status == status)
            picked.push_back(&topic);
    }
    if (order)
        std::stable_sort(picked.begin(), picked.end(),
                         [order](const Topic *a, const Topic *b) { return order(*a, *b); });
    QList<Topic> list;
    list.reserve(qsizetype(picked.size()));
    for (const Topic *topic : picked)
        list.append(*topic);
    return list;
}

QList<Topic> TopicList::inbox() const
{
    // Each topic's tier worked out once: the inbox of a large list holds thousands of topics,
    // and a start sorts it before its first frame.
    return ordered(m_topics, TopicStatus::inbox, inboxOrder);
}

QList<Topic> TopicList::program() const
{
    return ordered(m_topics, TopicStatus::program, programOrder);
}

QList<Topic> TopicList::reserve() const
{
    return ordered(m_topics, TopicStatus::reserve, recentlyTriagedFirst);
}

QList<Topic> TopicList::library() const
{
    return ordered(m_topics, TopicStatus::done, recentlyDoneFirst);
}

} // namespace pelko
