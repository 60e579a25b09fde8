/*
 * Both forms test for a lack first and connect to the list's completed signal only when there is
 * one, each connection firing a single time.
 */
#include "model/WholeListWait.h"

#include "model/TopicList.h"

namespace pelko {

WholeListWait::WholeListWait(const TopicList &list, Need need, QObject *owner)
    : QObject(owner), m_waiting(lacks(list, need))
{
    if (!m_waiting)
        return;
    connect(
        &list, &TopicList::completed, this,
        [this] {
            // Cleared before the signal, so a slot on arrived() that asks waiting() already gets
            // false.
            m_waiting = false;
            emit arrived();
        },
        Qt::SingleShotConnection);
}

bool WholeListWait::lacks(const TopicList &list, Need need)
{
    return need ? !list.holds(*need) : !list.isComplete();
}

bool WholeListWait::onArrival(const TopicList &list, Need need, const QObject *receiver, std::function<void()> call)
{
    if (!lacks(list, need))
        return false;
    QObject::connect(&list, &TopicList::completed, receiver, std::move(call), Qt::SingleShotConnection);
    return true;
}

} // namespace pelko
