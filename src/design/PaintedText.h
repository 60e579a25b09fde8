#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace pelko::design {

// One text a widget drew itself: the whole text, what was drawn of it (cut with an ellipsis when
// it did not fit) and where its glyphs sit, in the widget's coordinates.
struct PaintedText {
    QString text;
    QString shown;
    QRectF rect;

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
    friend void notePainted(QPainter &, const QRectF &, int, const QString &, const QString &);
    QList<PaintedText> m_painted;
};

// Notes that `shown` (all or part of `text`) was drawn in `box` with `flags` in the painter's
// font, on a widget that keeps a record (on any other device it does nothing).
void notePainted(QPainter &painter, const QRectF &box, int flags, const QString &text, const QString &shown);

// Draws `shown` in `box` with `flags` and notes it; `text` is the whole text when `shown` is a
// cut of it.
void drawText(QPainter &painter, const QRectF &box, int flags, const QString &shown, const QString &text = {});

} // namespace pelko::design
