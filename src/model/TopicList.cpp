#include "model/TopicList.h"

#include "base/Log.h"
#include "model/Bounds.h"

#include <algorithm>
#include <limits>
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
    whole.ids.reserve(topics.size());
    whole.at.reserve(topics.size());
    for (qsizetype i = 0; i < topics.size(); ++i) {
        Topic &topic = topics[i];
        if (whole.ids.contains(topic.id)) {
            do {
                topic.id = QUuid::createUuid();
            } while (whole.ids.contains(topic.id));
            whole.renumbered.append(i);
        }
        whole.ids.insert(topic.id);
        whole.at.insert(topic.id, i);
    }
    whole.topics = std::move(topics);
    return whole;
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
    m_ids = std::move(whole.ids);
    m_part = state;
    m_held.clear();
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
    const QList<Topic> shown = m_topics;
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
    m_ids = std::move(whole.ids);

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
        QHash<QUuid, qsizetype> rebuilt;
        const bool moved = !touched.added.isEmpty() || !touched.removed.isEmpty();
        if (moved) {
            rebuilt.reserve(m_topics.size());
            for (qsizetype i = 0; i < m_topics.size(); ++i)
                rebuilt.insert(m_topics[i].id, i);
        }
        const QHash<QUuid, qsizetype> &at = moved ? rebuilt : whole.at;
        same = countsOf(m_topics) == shownCounts;
        for (qsizetype i = 0; same && i < shown.size(); ++i) {
            const auto it = at.constFind(shown[i].id);
            same = it != at.cend() && m_topics[*it] == shown[i];
            // Equal: the list holds the very topic its readers were shown, not a second copy.
            if (same)
                m_topics[*it] = shown[i];
        }
    } else {
        same = shown == m_topics;
    }
    if (!same)
        notify(TopicChange{{}, {}, {}, true});
    if (hadHistory || !m_history.isEmpty())
        emit historyChanged();
    emit completed();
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
    const Outcome outcome = edit();
    if (m_part)
        m_held.append(std::move(edit));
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
    if (m_ids.contains(one.id)) {
        do {
            one.id = QUuid::createUuid();
        } while (m_ids.contains(one.id));
        qCWarning(lcStore).noquote() << "store: a topic came with the id of another one," << topic.id.toString()
                                     << "; it was given a new id";
    }
    m_ids.insert(one.id);
    m_topics.insert(index, one);
    return one.id;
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
                                        const std::function<void(Topic &)> &decision)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return {{}, false};
    if (kind)
        pushHistory({*kind, id, m_topics[i], {}});
    Topic changed = m_topics[i];
    decision(changed);
    changed.id = id; // a topic keeps its id
    if (changed == m_topics[i])
        return {};
    m_topics[i] = std::move(changed);
    return {TopicChange::of(id), true};
}

void TopicList::decide(const QUuid &id, std::optional<UndoStep::Kind> kind,
                       const std::function<void(Topic &)> &decision)
{
    run([this, id, kind, decision] { return decideNow(id, kind, decision); });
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
        for (qsizetype i = 0; i < m_topics.size(); ++i) {
            if (m_topics[i].id == id)
                step.removed.append({i, m_topics[i]});
        }
        for (auto it = step.removed.crbegin(); it != step.removed.crend(); ++it)
            m_topics.removeAt(it->first);
        m_ids.remove(id);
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

TopicList::Outcome TopicList::undoNow()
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
    const Outcome outcome = decideNow(step.id, std::nullopt, [&step](Topic &topic) { revert(topic, step); });
    return {outcome.change, true};
}

void TopicList::undo()
{
    run([this] { return undoNow(); });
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
    for (qsizetype i = 0; i < m_topics.size(); ++i) {
        if (m_topics[i].id == id)
            return i;
    }
    return -1;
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

QList<Topic> TopicList::sorted(TopicStatus status, bool (*order)(const Topic &, const Topic &)) const
{
    // Sorted by address, then copied once: moving whole topics around in the sort is what costs
    // with thousands of them (the inbox list runs this at every change).
    std::vector<const Topic *> picked;
    for (const Topic &topic : m_topics) {
        if (topic.status == status)
            picked.push_back(&topic);
    }
    std::stable_sort(picked.begin(), picked.end(), [order](const Topic *a, const Topic *b) { return order(*a, *b); });
    QList<Topic> list;
    list.reserve(qsizetype(picked.size()));
    for (const Topic *topic : picked)
        list.append(*topic);
    return list;
}

QList<Topic> TopicList::inbox() const
{
    return sorted(TopicStatus::inbox, inboxOrder);
}

QList<Topic> TopicList::program() const
{
    return sorted(TopicStatus::program, programOrder);
}

QList<Topic> TopicList::reserve() const
{
    return sorted(TopicStatus::reserve, recentlyTriagedFirst);
}

QList<Topic> TopicList::library() const
{
    return sorted(TopicStatus::done, recentlyDoneFirst);
}

} // namespace pelko
