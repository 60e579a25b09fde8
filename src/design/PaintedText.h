#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

namespace pelko::design {

// One text a widget drew itself: the whole text, what was drawn of it (cut with an ellipsis when
// it did not fit) and where its glyphs sit, in the widget's coordinates; and how it was drawn (the
// font, and the point of its baseline where it starts, through the painter's transform), so that
// a check can find the glyphs' own ink, which a fallback font's line box does not tell.
struct PaintedText {
    QString text;
    QString shown;
    QRectF rect;
    QFont font;
    QPointF baseline; // in the painter's coordinates
    QTransform transform;

    bool elided() const { return shown != text; }
};

// A widget that paints its own texts keeps what it drew in its last paint, so that a check can
// read them as it reads a label: whether a figure was cut, whether two texts run into each other.
// The widget clears the record when a paint begins; drawText() adds to it.
class PaintedTexts {
public:
    virtual ~PaintedTexts() = default;
    const QList<PaintedText> &paintedTexts() const { return m_painted; }

protected:
    void clearPaintedTexts() { m_painted.clear(); }

private:
    friend void notePainted(QPainter &, const QPointF &, const QString &, const QString &);
    QList<PaintedText> m_painted;
};

// Notes that `shown` (all or part of `text`) was drawn on one line from `baseline` in the
// painter's font, on a widget that keeps a record (on any other device it does nothing).
void notePainted(QPainter &painter, const QPointF &baseline, const QString &text, const QString &shown);

// Where the baseline of one line of text in `font` starts when the line is aligned in `box` by
// `flags` (left, right or centred; top, bottom or centred), measured with the font's own ascent
// and descent. A glyph of a fallback face (Japanese, Chinese, Korean) sits on the same baseline as
// the font's own: its taller line box never pushes it past the room the font's metrics gave it.
QPointF baselineIn(const QFont &font, const QRectF &box, int flags, const QString &line);

// Draws `shown` on one line in `box` aligned by `flags`, on the baseline baselineIn() gives, and
// notes it; `text` is the whole text when `shown` is a cut of it.
void drawText(QPainter &painter, const QRectF &box, int flags, const QString &shown, const QString &text = {});

} // namespace pelko::design
