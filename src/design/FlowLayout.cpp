/*
 * Splits the visible items into lines, then centres each item in the height of its line. Both
 * measuring and placing go through arrange, so the height told to a parent layout comes from the
 * same line breaks that setGeometry later uses. The two size hints come from span instead, which
 * adds up widths without breaking lines. Items are kept in the order they were added, and hidden
 * ones are skipped wherever sizes are worked out. Each setter, and adding or taking an item,
 * invalidates the layout so that sizes are asked for again.
 */
#include "design/FlowLayout.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace pelko::design {

namespace {

// The widths that make items fit in `available` on one line: the widest are narrowed first,
// evenly, none under its minimum. When even the minimums do not fit, every item has its minimum.
QList<int> narrowedToFit(const QList<int> &preferred, const QList<int> &minimum, int available)
{
    // Searches for one cap on all widths rather than scaling them, so items narrower than the cap
    // keep their preferred width. With preferred widths 100, 80 and 30, low minimums and 151
    // available, the cap is 60 (60 + 60 + 30 = 150), since 61 would need 152. The pixel left over
    // makes the first item 61.
    const int total = std::accumulate(preferred.begin(), preferred.end(), 0);
    if (total <= available || preferred.isEmpty())
        return preferred;
    const auto widthsAt = [&](int cap) {
        QList<int> widths;
        widths.reserve(preferred.size());
        for (qsizetype i = 0; i < preferred.size(); ++i)
            widths.append(std::max(minimum[i], std::min(preferred[i], cap)));
        return widths;
    };
    const auto sum = [](const QList<int> &widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
    // The largest cap at which the line still fits.
    int low = 0;
    int high = *std::max_element(preferred.begin(), preferred.end());
    while (low < high) {
        // Rounded up, because low = middle must move forward: with low 4 and high 5, rounding down
        // would give 4 again and the loop would never end.
        const int middle = (low + high + 1) / 2;
        if (sum(widthsAt(middle)) <= available)
            low = middle;
        else
            high = middle - 1;
    }
    QList<int> widths = widthsAt(low);
    // Hand the pixels left over to the items held at the cap, one each, so the line is full.
    int left = available - sum(widths);
    // When even the minimums are too wide, the cap ends at 0 and left is negative, so nothing is
    // handed out.
    for (qsizetype i = 0; i < widths.size() && left > 0; ++i) {
        // An item held above the cap by its minimum, or already at its preferred width, gets no
        // extra pixel.
        if (widths[i] == low && preferred[i] > low) {
            ++widths[i];
            --left;
        }
    }
    return widths;
}

int heightOf(QLayoutItem *item, int width)
{
    if (item->hasHeightForWidth())
        return item->heightForWidth(width);
    return item->sizeHint().height();
}

} // namespace

FlowLayout::FlowLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items. takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::setHorizontalSpacing(int spacing)
{
    m_horizontalSpacing = std::max(0, spacing);
    invalidate();
}

void FlowLayout::setVerticalSpacing(int spacing)
{
    m_verticalSpacing = std::max(0, spacing);
    invalidate();
}

void FlowLayout::setSpacing(int spacing)
{
    m_horizontalSpacing = m_verticalSpacing = std::max(0, spacing);
    invalidate();
}

void FlowLayout::setWrapping(bool wrapping)
{
    m_wrapping = wrapping;
    invalidate();
}

void FlowLayout::setLineAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped, since items are always centred vertically in their line.
    m_lineAlignment = alignment & Qt::AlignHorizontal_Mask;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // Null outside the range is what callers that walk a layout until itemAt gives nothing rely
    // on.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The rectangle can have no height, because arrange reads only its top and width.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    return span(true);
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one line.
    return span(false);
}

// The height is that of the tallest size hint in both cases, so it stands for a single line; the
// height of wrapped lines comes from heightForWidth.
QSize FlowLayout::span(bool minimum) const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const int itemWidth = minimum ? item->minimumSize().width() : item->sizeHint().width();
        // At its smallest a wrapping flow is as wide as its widest item.
        width = minimum && m_wrapping ? std::max(width, itemWidth) : width + itemWidth;
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    // Spacing counts only between items that share a line, so a wrapping flow's minimum leaves it
    // out.
    if (!(minimum && m_wrapping) && shown > 1)
        width += (shown - 1) * m_horizontalSpacing;
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int available = std::max(0, area.width());

    struct Piece {
        QLayoutItem *item;
        int width;
    };
    QList<Piece> pieces;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const int minimum = item->minimumSize().width();
        // An item wider than the whole line is narrowed to it, but not below its minimum.
        pieces.append({item, std::max(minimum, std::min(item->sizeHint().width(), available))});
    }

    // Lines as ranges of pieces.
    QList<QList<Piece>> lines;
    if (m_wrapping) {
        int x = 0;
        for (const Piece &piece : pieces) {
            // The test on x keeps a piece that is too wide from leaving an empty line before it.
            // With 100 available and spacing 6, widths 50 and 44 fill a line exactly (50 + 6 +
            // 44), and a third piece starts the next one.
            if (lines.isEmpty() || (x > 0 && x + m_horizontalSpacing + piece.width > available)) {
                lines.append(QList<Piece>());
                x = 0;
            } else if (x > 0) {
                x += m_horizontalSpacing;
            }
            lines.last().append(piece);
            x += piece.width;
        }
    } else if (!pieces.isEmpty()) {
        QList<int> preferred;
        QList<int> minimum;
        for (const Piece &piece : pieces) {
            preferred.append(piece.item->sizeHint().width());
            minimum.append(piece.item->minimumSize().width());
        }
        const int spacing = int(pieces.size() - 1) * m_horizontalSpacing;
        // Spacing is taken off first, as only the items can give way.
        const QList<int> widths = narrowedToFit(preferred, minimum, std::max(0, available - spacing));
        for (qsizetype i = 0; i < pieces.size(); ++i)
            pieces[i].width = widths[i];
        lines.append(pieces);
    }

    const QWidget *owner = parentWidget();
    const bool rightToLeft = (owner ? owner->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    int y = area.top();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QList<Piece> &line = lines[l];
        int lineWidth = int(line.size() - 1) * m_horizontalSpacing;
        int lineHeight = 0;
        QList<int> heights;
        for (const Piece &piece : line) {
            lineWidth += piece.width;
            // Asked at the final width, since a narrowed item whose text wraps may be taller.
            heights.append(heightOf(piece.item, piece.width));
            lineHeight = std::max(lineHeight, heights.last());
        }
        if (apply) {
            int x = area.left();
            if (m_lineAlignment & Qt::AlignHCenter)
                x += std::max(0, available - lineWidth) / 2;
            else if (m_lineAlignment & Qt::AlignRight)
                x += std::max(0, available - lineWidth);
            for (qsizetype i = 0; i < line.size(); ++i) {
                QRect placed(x, y + (lineHeight - heights[i]) / 2, line[i].width, heights[i]);
                // Mirrors the place within the area: in an area from 0 to 99, an item 30 wide at 0
                // moves to 70. This also turns left alignment into right alignment.
                if (rightToLeft)
                    placed.moveLeft(area.left() + area.right() - placed.right());
                line[i].item->setGeometry(placed);
                x += line[i].width + m_horizontalSpacing;
            }
        }
        y += lineHeight;
        if (l + 1 < lines.size())
            y += m_verticalSpacing;
    }
    // No spacing follows the last line, and with no visible items only the margins remain.
    return y - area.top() + margins.top() + margins.bottom();
}

} // namespace pelko::design
