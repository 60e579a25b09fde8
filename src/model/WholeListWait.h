#pragma once

#include "model/Topic.h"

#include <QObject>

#include <functional>
#include <optional>

namespace pelko {

class TopicList;

// Waiting for the whole list, written once. At start the topic list may hold only a part of the
// topics while the whole file is read elsewhere (TopicList::startWith); a reader that needs every
// topic, or every topic of one status, learns here whether it lacks them and is told once they
// came in: once only, never when nothing was lacking, never after the reader is gone. Nothing
// outside this class and the list itself asks the list whether it is whole. The list holds a
// part only from its start (its file sync's first read) to the whole: a wait made on a whole list
// never waits.
//
// Two forms:
// - an object kept by a reader that shows a waiting state meanwhile (a section screen, the report,
//   the search results): waiting() tells it which state to show, arrived() when to leave it;
// - the one-shot calls, for a decision taken now (lacks()) and for a reader that works from what
//   is in and again once the rest came (onArrival()).
class WholeListWait final : public QObject {
    Q_OBJECT
public:
    // What a reader needs: every topic of one status, or every topic (everyTopic).
    using Need = std::optional<TopicStatus>;
    static constexpr Need everyTopic = std::nullopt;

    // Waits for what `need` names of `list`, as a child of `owner` (and so goes with it; none: the
    // caller keeps it). `list` must outlive it.
    WholeListWait(const TopicList &list, Need need, QObject *owner);

    // Whether the list lacks what is needed: true from the start until arrived(), false ever after
    // (and from the start when nothing was lacking).
    bool waiting() const { return m_waiting; }

    // Whether `list` lacks what `need` names now.
    static bool lacks(const TopicList &list, Need need);
    // When `list` lacks what `need` names: `call` is made once it came in, unless `receiver` is
    // gone by then, and the answer is true. When nothing is lacking: false, and nothing is called.
    static bool onArrival(const TopicList &list, Need need, const QObject *receiver, std::function<void()> call);

signals:
    // What was lacking came in (waiting() is false from here on). Emitted once at most, as the
    // whole list is taken; waits made earlier are told first (a screen's rows before the screen).
    void arrived();

private:
    bool m_waiting;
};

} // namespace pelko
