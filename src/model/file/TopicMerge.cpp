#include "model/file/TopicMerge.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace pelko::TopicMerge {

Base Base::of(const QList<Topic> &topics)
{
    auto byId = std::make_shared<QHash<QUuid, Topic>>();
    byId->reserve(topics.size());
    for (const Topic &topic : topics)
        byId->insert(topic.id, topic);
    return {
        [byId](const QUuid &id) { return byId->contains(id); },
        [byId](const Topic &topic) {
            const auto it = byId->constFind(topic.id);
            return it != byId->cend() && *it == topic;
        },
        {},
    };
}

namespace {

// Whether `theirs` is the later change of the two (their changedAt after ours; a topic never
// changed counts as changed in the distant past).
bool theirsIsLater(const Topic &ours, const Topic &theirs)
{
    const QDateTime never = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    return theirs.changedAt.value_or(never) > ours.changedAt.value_or(never);
}

// Whether `theirs` was last changed before `ours` was: a version older than the list's.
bool theirsIsOlder(const Topic &ours, const Topic &theirs)
{
    return theirsIsLater(theirs, ours);
}

} // namespace

Outcome merge(const Base &base, const QList<Topic> &ours, const QList<TopicFile::OddTopic> &ourOdd,
              const QList<Topic> &theirs, const QList<TopicFile::OddTopic> &theirOdd)
{
    Outcome outcome;
    const auto unchangedThere = [&](const Topic &topic) {
        return base.holds(topic) || (base.hadHere && base.hadHere(topic));
    };
    QHash<QUuid, qsizetype> theirAt;
    theirAt.reserve(theirs.size());
    for (qsizetype i = 0; i < theirs.size(); ++i)
        theirAt.insert(theirs[i].id, i);
    QSet<QUuid> theirOddIds;
    for (const TopicFile::OddTopic &odd : theirOdd) {
        if (odd.id)
            theirOddIds.insert(*odd.id);
    }
    QSet<QUuid> kept; // ids the merged list holds as topics

    // The list's topics, against theirs.
    for (const Topic &o : ours) {
        const qsizetype at = theirAt.value(o.id, -1);
        if (at < 0) {
            if (theirOddIds.contains(o.id) && base.holds(o)) {
                // A newer build changed it into a form this build cannot read, and the list left
                // it alone: their form replaces it, kept as it came.
                outcome.removed.append(o.id);
                continue;
            }
            // Added here, or missing there: a version without it (an older copy restored, a file
            // that never had it) removes nothing.
            kept.insert(o.id);
            outcome.differsFromTheirs = true;
            if (theirOddIds.contains(o.id))
                outcome.conflicts.append({o.id, o.title.toString(), false});
            continue;
        }
        const Topic &t = theirs[at];
        kept.insert(o.id);
        if (o == t)
            continue;
        if (unchangedThere(t)) {
            outcome.differsFromTheirs = true; // changed here only
        } else if (base.holds(o)) {
            // Changed there only, unless theirs was last changed before the list's topic (an older
            // copy brought back): an old version never undoes a decision.
            if (theirsIsOlder(o, t))
                outcome.differsFromTheirs = true;
            else
                outcome.changed.append(t);
        } else if (theirsIsLater(o, t)) {
            outcome.changed.append(t);
            outcome.conflicts.append({o.id, t.title.toString(), true});
        } else {
            outcome.differsFromTheirs = true;
            outcome.conflicts.append({o.id, o.title.toString(), false});
        }
    }
    // Their topics the list does not hold.
    QSet<QUuid> ourIds;
    ourIds.reserve(ours.size());
    for (const Topic &o : ours)
        ourIds.insert(o.id);
    for (const Topic &t : theirs) {
        if (ourIds.contains(t.id))
            continue;
        if (!base.has(t.id) && !(base.hadHere && base.hadHere(t))) {
            outcome.added.append(t); // added there
            kept.insert(t.id);
        } else if (unchangedThere(t)) {
            outcome.differsFromTheirs = true; // removed here (once the list's), left alone there
        } else {
            // Removed here, changed there: the change wins.
            outcome.added.append(t);
            kept.insert(t.id);
            outcome.conflicts.append({t.id, t.title.toString(), true});
        }
    }

    // The odd topics: their version of one with an id wins; none is dropped, and none stays beside
    // a topic of the merged list with its id (the list's changed one is kept).
    for (const TopicFile::OddTopic &odd : ourOdd) {
        if (odd.id ? theirOddIds.contains(*odd.id) : theirOdd.contains(odd))
            continue;
        if (odd.id && kept.contains(*odd.id))
            continue;
        outcome.odd.append(odd); // only here
        outcome.differsFromTheirs = true;
    }
    for (const TopicFile::OddTopic &odd : theirOdd) {
        if (odd.id && kept.contains(*odd.id)) {
            outcome.differsFromTheirs = true; // the list's topic of that id is kept
            continue;
        }
        outcome.odd.append(odd);
    }
    return outcome;
}

} // namespace pelko::TopicMerge
