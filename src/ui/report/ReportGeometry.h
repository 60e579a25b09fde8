#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace pelko::ui::report {

// ---- Texts of the figures -------------------------------------------------------------------

// A share from 0 to 1 as the nearest whole percentage (halves away from zero): "67%" in the
// ring, "67 %" with a space in the history boxes.
QString percentText(double share, bool spaced);
// Score points with one decimal in the locale ("1,4 pt"); the unit is plural from 2 points of
// the unrounded value, so 1.96 reads "2,0 pt".
QString pointsText(double points);
// The change of the score gap: the capsule's text, its look, and whether it shows at all.
struct GapChange {
    QString text; // "−0,3" (minus sign) or "+0,3", no unit
    bool closer;  // the system's scores came closer to the person's: the green look
    bool visible; // a change that rounds to nothing keeps its place but is not seen
};
GapChange gapChange(double points, double previousPoints);

// ---- Gems card --------------------------------------------------------------------------------

inline constexpr qreal gemRowHeight = 55;
// Rows of 55 points, one-point dividers between them, that fit in `height`.
int gemRowsThatFit(qreal height);

// ---- Regularity card --------------------------------------------------------------------------

// Monday-first weekday numbers of the calendar (1 = Sunday).
inline constexpr int mondayFirst[7] = {2, 3, 4, 5, 6, 7, 1};

struct DayRanking {
    QList<int> top;        // up to two weekday numbers, largest mean first (ties Monday first)
    QList<int> others;     // the other weekdays, Monday first
    qint64 othersMean = 0; // their mean, whole minutes
};
DayRanking rankDays(const QMap<int, qint64> &average);

// The rosette in a frame: centre, radii, scale, and each petal.
struct Rosette {
    static constexpr qreal innerRadius = 30;
    static constexpr qreal minimumSpan = 8; // the outer radius stays this far past the inner one

    qreal outer = 0;    // R
    qreal maximum = 30; // M, minutes, never below 30
    qreal guideRadius = 0;

    struct Petal {
        qreal centreAngle = 0; // degrees, 0 = +x, growing clockwise on screen; Monday at −90
        qreal startAngle = 0;
        qreal endAngle = 0;
        qreal inner = 0;
        qreal outer = 0;
        qreal alpha = 0;          // opacity of the accent fill
        bool highlighted = false; // the day reaches the scale maximum
        qint64 minutes = 0;
    };
    Petal petals[7]; // Monday first

    static Rosette of(const QMap<int, qint64> &average, qreal width, qreal height);
};

// ---- Domains card -----------------------------------------------------------------------------

// How one row of hour cells is cut: as many cells as the longest line needs (at least 6), one
// hour each, unless the row is too narrow to give every cell a pixel: then fewer cells, each
// standing for several hours.
struct HourCells {
    static constexpr qreal gap = 4;
    static constexpr int minimumCells = 6;

    int cells = minimumCells;
    int hoursPerCell = 1;
    qreal width = 0; // W
    qreal cellWidth = 0;

    static HourCells of(qint64 longestMinutes, qreal width);
    qreal fill(qint64 doneMinutes, int cell) const; // 0 to 1
    qreal markX(qint64 plannedMinutes) const;       // leading edge of the 2-point mark, in [0, W − 2]
};

} // namespace pelko::ui::report
