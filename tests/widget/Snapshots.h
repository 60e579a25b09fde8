#pragma once

#include "model/WidgetSnapshot.h"
#include "support/TempHome.h"

namespace pelko::test {

// Sunday 1 November 2026, 10:00 in Paris: the widget tests' now.
inline const QDateTime widgetNow = utc("2026-11-01T09:00:00Z");

inline WidgetSnapshot::Item item(int n, const QString &title, qint64 score, Gallery gallery, const QString &detail,
                                 bool unread = false)
{
    return {QUuid(QStringLiteral("{7e0c1d2a-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0'))),
            title,
            score,
            gallery,
            detail,
            unread};
}

// What the application publishes on a busy Sunday morning.
inline WidgetSnapshot busy()
{
    WidgetSnapshot s;
    s.toSort = {
        item(1, QStringLiteral("AGP 9.5 : mapping.txt corrigé"), 9, Gallery::stack, QStringLiteral("Kovalo · 30 min")),
        item(2, QStringLiteral("Blender 4.5 : support des GPU Apple"), 10, Gallery::stack,
             QStringLiteral("brisk-anvil · 30 min")),
        item(3, QStringLiteral("Swift 6.2 rend la concurrence stricte par défaut"), 7, Gallery::suggestion,
             QStringLiteral("Suggestion · 30 min"), true)};
    s.toSortCount = 5;
    s.program = {item(11, QStringLiteral("Gradle 9 : le cache de configuration"), 7, Gallery::stack,
                      QStringLiteral("Kovalo · 45 min"))};
    s.programCount = 1;
    s.weekDone = 135;
    s.weekPlanned = 75;
    s.weekBudget = 300;
    s.weekDoneCount = 3;
    s.weekLabel = QStringLiteral("2 h 15 / 5 h");
    s.weekLeftLabel = QStringLiteral("2 h 45");
    s.weekBudgetLabel = QStringLiteral("5 h");
    s.nextSearch = utc("2026-11-02T07:00:00Z");
    s.searching = false;
    s.accent = QStringLiteral("Braise");
    return s;
}

// Nothing left to sort, two topics planned.
inline WidgetSnapshot planned()
{
    WidgetSnapshot s = busy();
    s.toSort.clear();
    s.toSortCount = 0;
    s.program.append(
        item(12, QStringLiteral("Room 3.0 en bêta"), 6, Gallery::stack, QStringLiteral("Kovalo · 1 h 30")));
    s.programCount = 2;
    return s;
}

// Nothing to sort or planned, the week two hours in with three to go (in the lagoon accent).
inline WidgetSnapshot weekOpen()
{
    WidgetSnapshot s = planned();
    s.program.clear();
    s.programCount = 0;
    s.weekDone = 120;
    s.weekPlanned = 0;
    s.weekLabel = QStringLiteral("2 h / 5 h");
    s.weekLeftLabel = QStringLiteral("3 h");
    s.weekDoneCount = 2;
    s.accent = QStringLiteral("Lagune");
    return s;
}

// The week's five hours done (in the indigo accent).
inline WidgetSnapshot weekFull()
{
    WidgetSnapshot s = weekOpen();
    s.weekDone = 300;
    s.weekLabel = QStringLiteral("5 h / 5 h");
    s.weekLeftLabel = QStringLiteral("0 min");
    s.weekDoneCount = 6;
    s.accent = QStringLiteral("Indigo");
    return s;
}

} // namespace pelko::test
