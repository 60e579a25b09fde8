#pragma once

#include "platform/Motion.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QRectF>

#include <functional>
#include <optional>
#include <utility>

class QPainter;

namespace pelko::design {

class Tween;

// A number painted with digits of equal width whose changed digits roll to their new value: on
// the way up the old digit leaves upwards and the new one rises from below, on the way down the
// other way round; digits that stay the same do not move. Without the slide (reduced motion) the
// changed digits only cross-fade. The owner paints it where it wants and repaints on each step.
class RollingNumber final : public QObject {
    Q_OBJECT
public:
    RollingNumber(int value, std::function<void()> onStep, QObject *parent = nullptr);

    int value() const { return m_to; }
    bool rolling() const;
    // Whether the running (or last) change slides its digits, rather than only cross-fading them.
    bool slides() const { return m_slide; }
    // Rolls to `value` along `curve`; `slide` false keeps the digits in place (a plain cross-fade).
    void setValue(int value, const platform::MotionCurve &curve, bool slide);

    // One digit to draw: its column counted from the right (0 = units), its vertical shift as a
    // fraction of the line height (negative = up), and its opacity.
    struct Glyph {
        QChar character;
        int column;
        qreal shift;
        qreal opacity;
        bool operator==(const Glyph &) const = default;
    };
    // What shows at `progress` (0 = the old text, 1 = the new) of a change from `from` to `to`;
    // `rising` tells the direction of the roll. Invisible glyphs are left out.
    static QList<Glyph> frame(const QString &from, const QString &to, qreal progress, bool rising, bool slide);

    // How many digit columns it takes now: the longer of the two numbers while it rolls.
    int columns() const;
    // Paints the number at the right or left of `rect` (vertically centred), clipped to it.
    void paint(QPainter &painter, const QRectF &rect, const QFont &font, const QColor &color,
               Qt::Alignment alignment) const;
    // The width of `digits` digit columns in `font`.
    static qreal width(const QFont &font, int digits);

    // A text whose numbers change while the words around them stay ("3 sujets" → "4 sujets"):
    // its runs, each a pair of what it said and what it says, words at even places and numbers
    // at odd places. None when the two texts differ elsewhere than in their numbers, or not at all.
    using Runs = QList<std::pair<QString, QString>>;
    static std::optional<Runs> numberRuns(const QString &from, const QString &to);
    // Paints such a text at `progress` of its change, from the left of `rect` and centred in its
    // height: the words stand still, the changed digits of each number roll (or only cross-fade
    // without `slide`), each number rolling up when it grows. Returns the width it took.
    static qreal paintRuns(QPainter &painter, const QRectF &rect, const QFont &font, const QColor &color,
                           const Runs &runs, qreal progress, bool slide);

private:
    int m_from;
    int m_to;
    bool m_slide = true;
    Tween *m_progress;
};

} // namespace pelko::design
