#pragma once

#include "judging/Insights.h"
#include "support/TempHome.h"

#include <QTimeZone>

namespace pelko::test {

// A wall-clock time in Paris, "2026-11-04 10:00" or "2026-11-04 10:00:00".
inline QDateTime paris(const char *text)
{
    const QString s = QString::fromUtf8(text);
    const QDateTime local = QDateTime::fromString(
        s, s.size() > 16 ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd HH:mm"));
    return QDateTime(local.date(), local.time(), QTimeZone("Europe/Paris")).toUTC();
}

inline ReportCalendar parisCalendar()
{
    ReportCalendar calendar;
    calendar.zone = QTimeZone("Europe/Paris");
    calendar.firstDay = Qt::Monday;
    calendar.locale = QLocale(QLocale::French, QLocale::France);
    return calendar;
}

// A topic of the report tables: project Kovalo unless told, 30 minutes, found long ago.
inline Topic reportTopic(TopicStatus status, qint64 score = 6,
                         std::optional<QString> project = QStringLiteral("Kovalo"), qint64 minutes = 30)
{
    Topic t;
    t.title = QStringLiteral("Sujet");
    t.score = score;
    t.status = status;
    t.project = std::move(project);
    t.minutes = minutes;
    t.foundAt = utc("2026-01-01T08:00:00Z");
    return t;
}

// Decided at `at` (status set, triagedAt = at).
inline Topic decidedAt(Topic t, TopicStatus status, const QDateTime &at)
{
    t.status = status;
    t.triagedAt = at;
    return t;
}

// Done at `at` (kept and finished at once).
inline Topic doneAt(Topic t, const QDateTime &at, std::optional<Worth> worth = std::nullopt)
{
    t.status = TopicStatus::done;
    t.triagedAt = at;
    t.doneAt = at;
    t.worth = worth;
    return t;
}

} // namespace pelko::test
