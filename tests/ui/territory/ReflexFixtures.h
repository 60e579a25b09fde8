#pragma once

#include "support/TempHome.h"
#include "support/Topics.h"

#include <QList>

namespace pelko::test {

// Decisions of the week before the test clock's day that teach exactly five reflexes, in this
// order: stack-first (+2), kind-tutorial (−2), kind-video (−2), long-later (→ réserve),
// project-Atlas (−2).
inline QList<Topic> fiveReflexTopics()
{
    QList<Topic> topics;
    const auto decided = [&](const QString &title, TopicStatus status, Gallery gallery) -> Topic & {
        Topic t = topic(title, 6, status);
        t.gallery = gallery;
        t.triagedAt = utc("2026-10-22T10:00:00Z");
        topics << t;
        return topics.last();
    };
    for (int i = 0; i < 6; ++i)
        decided(QStringLiteral("Mise à jour %1").arg(i), TopicStatus::program, Gallery::stack);
    for (int i = 0; i < 6; ++i) {
        Topic &t = decided(QStringLiteral("Vidéo %1").arg(i), TopicStatus::dismissed, Gallery::surface);
        t.kind = QStringLiteral("video");
        t.project = QStringLiteral("Atlas");
    }
    for (int i = 0; i < 5; ++i)
        decided(QStringLiteral("Tutoriel %1").arg(i), TopicStatus::dismissed, Gallery::surface).kind =
            QStringLiteral("tutorial");
    for (int i = 0; i < 3; ++i)
        decided(QStringLiteral("Long format %1").arg(i), TopicStatus::reserve, Gallery::surface).minutes = 90;
    return topics;
}

} // namespace pelko::test
