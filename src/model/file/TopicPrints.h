#pragma once

#include "model/Topic.h"

#include <QByteArrayView>
#include <QList>
#include <QUuid>

#include <utility>
#include <vector>

namespace pelko {

// What each topic of a file was, as a short print of its encoding (64 bits per topic): enough to
// tell whether a topic met later is the one the file held, without keeping the file, or its
// topics, at hand. Topics are printed as the topic file's sync compares them, their summary label cleaned.
class TopicPrints {
public:
    static TopicPrints of(const QList<Topic> &topics);
    // The print of one topic, already cleaned, and of the bytes of its fragment as this build
    // encodes it (TopicFile::encodeFragment): the same number.
    static quint64 print(const Topic &cleaned);
    static quint64 printOf(QByteArrayView fragment);

    // Made a topic at a time; sealed once all are in.
    void add(const QUuid &id, quint64 print) { m_prints.emplace_back(id, print); }
    void seal();

    bool isEmpty() const { return m_prints.empty(); }
    qsizetype size() const { return qsizetype(m_prints.size()); }
    bool contains(const QUuid &id) const;
    // Whether the file held this very topic (cleaned).
    bool holds(const Topic &cleaned) const;

private:
    const std::pair<QUuid, quint64> *find(const QUuid &id) const;
    // By id.
    std::vector<std::pair<QUuid, quint64>> m_prints;
};

} // namespace pelko
