/*
 * Paints whole numbers whose changed digits fade, and slide if asked, from the old value to the
 * new one. setValue records both ends and restarts a tween from 0 to 1; frame() turns two strings
 * and a progress into glyphs, keeping no state, and both painters place these in columns of equal
 * width counted from the right. numberRuns and paintRuns do the same for numbers inside a longer
 * text, with the caller supplying the progress.
 */
#include "design/RollingNumber.h"

#include "design/PaintedText.h"
#include "design/Tween.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace pelko::design {

namespace {

// How far a rolling digit travels, as a fraction of the line height.
constexpr qreal travel = 0.7;

// The widest digit sets the width of the columns, so a changing digit does not push its neighbours
// in fonts with uneven digits.
qreal columnWidth(const QFont &font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

} // namespace

// Progress starts at 1, so the first value stands in place without rolling in.
RollingNumber::RollingNumber(int value, std::function<void()> onStep, QObject *parent)
    : QObject(parent), m_from(value), m_to(value), m_progress(new Tween(1.0, std::move(onStep), this))
{}

bool RollingNumber::rolling() const
{
    return m_progress->running();
}

void RollingNumber::setValue(int value, const platform::MotionCurve &curve, bool slide)
{
    // Setting the value it is already heading to leaves a running roll undisturbed.
    if (value == m_to)
        return;
    // A roll interrupted half-way starts again from the number it was heading to.
    m_from = m_to;
    m_to = value;
    m_slide = slide;
    // Back to 0 before animating: after a finished roll the tween rests at 1, which is already the
    // target.
    m_progress->setNow(0.0);
    m_progress->animateTo(1.0, curve);
}

// Columns count from the units, so 9 to 10 compares 9 with 0, then nothing with 1. At progress
// 0.25, rising and sliding, the 9 sits 0.175 of a line up at opacity 0.75, and the 0 is still
// 0.525 below at opacity 0.25.
QList<RollingNumber::Glyph> RollingNumber::frame(const QString &from, const QString &to, qreal progress, bool rising,
                                                 bool slide)
{
    const qreal p = std::clamp(progress, 0.0, 1.0);
    const qreal direction = rising ? -1 : 1; // the old digit leaves up when the number rises
    QList<Glyph> glyphs;
    const auto add = [&](QChar c, int column, qreal shift, qreal opacity) {
        // Fully transparent glyphs are dropped, so at progress 1 only the new number remains.
        if (opacity > 0)
            glyphs << Glyph{c, column, slide ? shift : 0.0, opacity};
    };
    const qsizetype columns = std::max(from.size(), to.size());
    for (int column = 0; column < columns; ++column) {
        const QChar old = column < from.size() ? from.at(from.size() - 1 - column) : QChar();
        const QChar now = column < to.size() ? to.at(to.size() - 1 - column) : QChar();
        if (old == now) {
            add(now, column, 0, 1);
            continue;
        }
        if (!old.isNull())
            add(old, column, direction * travel * p, 1 - p);
        if (!now.isNull())
            add(now, column, -direction * travel * (1 - p), p);
    }
    return glyphs;
}

int RollingNumber::columns() const
{
    const auto digits = QString::number(m_to).size();
    // From 100 to 99 this is 3 while rolling and 2 once settled.
    return int(rolling() ? std::max(QString::number(m_from).size(), digits) : digits);
}

qreal RollingNumber::width(const QFont &font, int digits)
{
    return columnWidth(font) * digits;
}

namespace {

// The text cut into words and numbers, words at even places (the first and last may be empty).
QStringList runsOf(const QString &text)
{
    QStringList runs{QString()};
    for (const QChar c : text) {
        const bool digit = c.isDigit();
        // An odd count means the last run is a word. A character of the other kind opens the next
        // run: "3 of 12" gives an empty word, "3", " of " and "12".
        if (digit != (runs.size() % 2 == 0))
            runs.append(QString());
        runs.last().append(c);
    }
    return runs;
}

} // namespace

// Gives nothing when the texts are equal or their words differ, since words are drawn still: "1
// day" to "2 days" has no runs, while "3 of 12" to "4 of 12" has four.
std::optional<RollingNumber::Runs> RollingNumber::numberRuns(const QString &from, const QString &to)
{
    if (from == to)
        return std::nullopt;
    const QStringList before = runsOf(from);
    const QStringList after = runsOf(to);
    if (before.size() != after.size())
        return std::nullopt;
    Runs runs;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (i % 2 == 0 && before.at(i) != after.at(i))
            return std::nullopt;
        runs.append({before.at(i), after.at(i)});
    }
    return runs;
}

qreal RollingNumber::paintRuns(QPainter &painter, const QRectF &rect, const QFont &font, const QColor &color,
                               const Runs &runs, qreal progress, bool slide)
{
    const QFontMetricsF metrics(font);
    const qreal column = columnWidth(font);
    const qreal lineHeight = metrics.height();
    qreal x = rect.left();
    painter.save();
    painter.setFont(font);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const auto &[from, to] = runs.at(i);
        if (i % 2 == 0) {
            // On the baseline a whole line of the text stands on, so the words do not move when
            // the change ends and the line is drawn whole again.
            painter.setPen(color);
            const qreal advance = metrics.horizontalAdvance(to);
            drawText(painter, QRectF(x, rect.top(), advance + 1, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, to);
            x += advance;
            continue;
        }
        const int columns = int(std::max(from.size(), to.size()));
        // Digits are placed leftwards from this edge, with room for the longer number, and the
        // next run starts here.
        const qreal right = x + column * columns;
        for (const Glyph &glyph : frame(from, to, progress, to.toLongLong() > from.toLongLong(), slide)) {
            QColor c = color;
            c.setAlphaF(float(c.alphaF() * glyph.opacity));
            painter.setPen(c);
            const QRectF cell(right - column * (glyph.column + 1), rect.top() + glyph.shift * lineHeight, column,
                              rect.height());
            drawText(painter, cell, Qt::AlignHCenter | Qt::AlignVCenter, QString(glyph.character));
        }
        x = right;
    }
    painter.restore();
    return x - rect.left();
}

void RollingNumber::paint(QPainter &painter, const QRectF &rect, const QFont &font, const QColor &color,
                          Qt::Alignment alignment) const
{
    const QString from = QString::number(m_from);
    const QString to = QString::number(m_to);
    const QList<Glyph> glyphs = frame(from, to, m_progress->real(), m_to > m_from, m_slide);
    const QFontMetricsF metrics(font);
    const qreal column = columnWidth(font);
    const qreal lineHeight = metrics.height();
    const int columns = int(std::max(from.size(), to.size()));
    const qreal textWidth = column * columns;
    const qreal right = alignment & Qt::AlignLeft ? rect.left() + textWidth : rect.right();
    const qreal top = rect.top() + (rect.height() - lineHeight) / 2;

    painter.save();
    // Sliding digits pass above and below their line; what leaves the rectangle is cut, within any
    // clip already set.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font);
    for (const Glyph &glyph : glyphs) {
        QColor c = color;
        c.setAlphaF(float(c.alphaF() * glyph.opacity));
        painter.setPen(c);
        const QRectF cell(right - column * (glyph.column + 1), top + glyph.shift * lineHeight, column, lineHeight);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, QString(glyph.character));
    }
    painter.restore();
}

} // namespace pelko::design
