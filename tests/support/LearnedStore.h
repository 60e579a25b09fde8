#pragma once

#include "model/Topic.h"
#include "support/Topics.h"

#include <QDateTime>
#include <QList>

namespace pelko::test {

// A topic list of `count` topics decided over the `days` days before `now`, varied by `seed`: every
// status, three projects and the galleries for the rest, four kinds, scores, minutes, done topics
// rated gems or not, a few corrections; what the report and the reflexes read from the topics.
inline QList<Topic> learnedStore(int count, int seed, const QDateTime &now, int days = 120)
{
    static const TopicStatus statuses[] = {TopicStatus::inbox,     TopicStatus::program, TopicStatus::reserve,
                                           TopicStatus::done,      TopicStatus::done,    TopicStatus::dismissed,
                                           TopicStatus::dismissed, TopicStatus::pending, TopicStatus::program};
    static const char *const projects[] = {"Atlas", "Quai", "Phare"};
    static const char *const kinds[] = {"article", "version", "faille", "outil"};
    QList<Topic> topics;
    topics.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int k = i * 7 + seed * 13;
        Topic t =
            topic(QStringLiteral("Sujet %1-%2").arg(seed).arg(i), k % 11, statuses[(i + seed) % std::size(statuses)]);
        t.gallery = Gallery(k % 4);
        if (k % 3 != 0)
            t.project = QString::fromLatin1(projects[(k / 3) % 3]);
        t.kind = QString::fromLatin1(kinds[(k / 5) % 4]);
        t.minutes = 5 + k % 55;
        t.foundAt = now.addSecs(-qint64(days) * 24 * 3600 * (count - i) / std::max(count, 1));
        if (t.status != TopicStatus::inbox && t.status != TopicStatus::pending)
            t.triagedAt = t.foundAt.addSecs(qint64(3600) * (1 + k % 30));
        if (t.status == TopicStatus::program || t.status == TopicStatus::done)
            t.keptAt = t.triagedAt;
        if (t.status == TopicStatus::done) {
            t.doneAt = t.triagedAt->addSecs(qint64(3600) * (k % 48));
            if (k % 4 != 3)
                t.worth = Worth(k % 3);
        }
        if (k % 9 == 0 && t.triagedAt)
            t.correction = Correction{(k * 3) % 11, {}, std::nullopt, *t.triagedAt};
        topics << t;
    }
    return topics;
}

} // namespace pelko::test
