#pragma once

#include <QColor>
#include <QImage>
#include <QList>

namespace pelko::app {

// The pictures of Pelko's tray icon, drawn here once (no asset file): the resting glyph (a
// small burrowing creature peeking out of its hole), the eight frames of the dig it does while
// a search runs (it sinks up to 9 points and comes back, its lowest 2 points never drawn), the
// accent dot shown when topics wait, and the checkmark of a short confirmation.
class TrayImages {
public:
    // Side of the square tray picture, in logical pixels; drawn at twice the pixels.
    static constexpr int kSide = 22;
    // The dig's shifts, in points, one per frame.
    static constexpr qreal kShifts[8] = {0, 1.5, 4, 7, 9, 7, 4, 1.5};

    static QImage icon();
    static const QList<QImage> &digFrames();
    // The resting glyph with the accent dot beside it.
    static QImage iconWithDot(const QColor &accent);
    static QImage checkmark();

private:
    static QImage glyph(qreal shift);
};

} // namespace pelko::app
