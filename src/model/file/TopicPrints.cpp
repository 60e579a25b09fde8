/*
 * Reduces topics to pairs of id and hash in a sorted vector, so a lookup is a binary search and
 * one number comparison.
 */
#include "model/file/TopicPrints.h"

#include "model/file/TopicFile.h"

#include <QHashFunctions>

#include <algorithm>

namespace pelko {

TopicPrints TopicPrints::of(const QList<Topic> &topics)
{
    TopicPrints prints;
    prints.m_prints.reserve(size_t(topics.size()));
    for (Topic topic : topics) {
        // Cleaning changes the topic in place, hence the loop's own copy.
        TopicFile::cleanSummary(topic);
        prints.add(topic.id, print(topic));
    }
    prints.seal();
    return prints;
}

void TopicPrints::seal()
{
    // find() bisects by this same order, so a later add() needs another seal().
    std::sort(m_prints.begin(), m_prints.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
}

quint64 TopicPrints::print(const Topic &cleaned)
{
    return printOf(TopicFile::encodeFragment(cleaned));
}

quint64 TopicPrints::printOf(QByteArrayView fragment)
{
    return quint64(qHashBits(fragment.data(), size_t(fragment.size()), 0));
}

const std::pair<QUuid, quint64> *TopicPrints::find(const QUuid &id) const
{
    const auto it = std::lower_bound(m_prints.cbegin(), m_prints.cend(), id,
                                     [](const auto &entry, const QUuid &wanted) { return entry.first < wanted; });
    // For an absent id the search stops at the end or at the next greater id, hence both checks.
    return it != m_prints.cend() && it->first == id ? &*it : nullptr;
}

bool TopicPrints::contains(const QUuid &id) const
{
    return find(id) != nullptr;
}

bool TopicPrints::holds(const Topic &cleaned) const
{
    const auto *entry = find(cleaned.id);
    // An unknown id gives false before anything is encoded.
    return entry && entry->second == print(cleaned);
}

} // namespace pelko
