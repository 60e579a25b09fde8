#pragma once

#include "model/Topic.h"
#include "support/TempHome.h"

#include <QUrl>
#include <QUuid>

namespace pelko::test {

// A complete topic for fixtures: found on 20 October 2026, one web source, ten minutes.
inline Topic topic(const QString &title, qint64 score = 5, TopicStatus status = TopicStatus::inbox)
{
    Topic t;
    t.id = QUuid::createUuid();
    t.title = title;
    t.score = score;
    t.status = status;
    t.gallery = Gallery::stack;
    t.summary = title + QStringLiteral(" en bref");
    t.why = QStringLiteral("Parce que ton projet s’en sert.");
    t.firstStep = QStringLiteral("Lire l’annonce");
    t.minutes = 10;
    t.foundAt = utc("2026-10-20T10:00:00Z");
    t.sources = {TopicSource{title, QUrl(QStringLiteral("https://example.org/") + QString::number(qHash(title)))}};
    return t;
}

} // namespace pelko::test
