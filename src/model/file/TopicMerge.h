#pragma once

#include "model/Topic.h"
#include "model/file/TopicFile.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>

namespace pelko {

// Merges another version of the topic file (another Pelko's, brought by a sync program; a file
// another program wrote) with the list, topic by topic, against the base: the last version both
// sides shared, the one this Pelko last wrote or took in.
//   - a topic added on one side is kept;
//   - a topic changed on one side only takes that change (an undo is a change back to the base);
//   - a topic changed on both sides takes the later change (each topic's changedAt; the list's own
//     when neither is later) and is named among the conflicts;
//   - their version of a topic that the list had at some point, or one last changed before the
//     list's (changedAt), is no change of theirs: an old version never undoes a decision;
//   - a topic missing on one side is kept: nothing tells a removal from a version that never had
//     it (an older copy restored, a file that began elsewhere), and nothing is lost.
// The topics this build cannot decode are merged by their id (their version wins) or, without one,
// by their bytes; none is ever dropped. A topic the list left alone that a newer build turned into
// one this build cannot decode leaves the list for that form.
// A pure function: the same versions always merge alike.
namespace TopicMerge {

// What the merge knows of the base and of the list's past.
struct Base {
    // Whether the base held a topic with this id.
    std::function<bool(const QUuid &)> has;
    // Whether the base held this very topic (every field).
    std::function<bool(const Topic &)> holds;
    // Whether the list held this very topic at some point (an older state of its own, or one it
    // took in): their version of it is then no change of theirs. May be empty.
    std::function<bool(const Topic &)> hadHere;

    // The base as a list of topics.
    static Base of(const QList<Topic> &topics);
};

struct Conflict {
    QUuid id;
    QString title;           // of the version kept
    bool theirsKept = false; // the other side's change was the later one
};

struct Outcome {
    QList<Topic> changed;           // topics of the list that take their version
    QList<Topic> added;             // topics to add at the end of the list, in their order
    QList<QUuid> removed;           // topics of the list whose form this build cannot decode replaces them
    QList<TopicFile::OddTopic> odd; // the odd topics of the merged file
    QList<Conflict> conflicts;
    // Whether the merged list differs from their version (it holds something theirs does not, or
    // lacks something theirs holds): only then is the file written.
    bool differsFromTheirs = false;

    // Whether the list takes nothing of theirs.
    bool leavesTheListAlone() const { return changed.isEmpty() && added.isEmpty() && removed.isEmpty(); }
};

Outcome merge(const Base &base, const QList<Topic> &ours, const QList<TopicFile::OddTopic> &ourOdd,
              const QList<Topic> &theirs, const QList<TopicFile::OddTopic> &theirOdd);

} // namespace TopicMerge
} // namespace pelko
