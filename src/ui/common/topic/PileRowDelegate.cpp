/*
 * Paints topic rows directly into an item view and measures them with the same arithmetic.
 * sizeHint gets a height by counting text lines; paint turns the style option into a RowState and
 * hands it to paintRow, which lays the row out once, then draws the background and the content
 * over it. Both paths compute heights through textHeightFor and rowHeightFor, while paintLaidOut
 * walks down the same gaps and line heights, so a spacing change must reach all of them. Constants
 * and texts taken from PileRow and PostponedTag keep painted rows in step with the widgets.
 */
#include "ui/common/topic/PileRowDelegate.h"

#include "design/AccentPalette.h"
#include "design/ElidedText.h"
#include "design/ScoreBadge.h"
#include "design/ScoreHeat.h"
#include "design/SelectableRow.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "ui/common/topic/PileRow.h"
#include "ui/common/topic/RowSummaries.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pelko::ui::common {

using namespace design;

namespace {

constexpr qreal kShadowOpacity = 0.08;
constexpr qreal kShadowRadius = 8;
constexpr QPointF kShadowOffset{0, 4};

// Painting and paintedReach both use this one shadow, so the area a list repaints follows any
// change to its radius or offset. The opacity becomes an alpha of 20 (0.08 × 255 = 20.4, rounded).
Shadow rowShadow()
{
    return Shadow{QColor(0, 0, 0, qRound(kShadowOpacity * 255)), kShadowRadius, kShadowOffset};
}

QFont titleFont()
{
    return Type::subheadStrong.font();
}
QFont summaryFont()
{
    return Type::detail.font();
}
// Must match the font PostponedTag gives itself, letter spacing included, or the painted tag
// differs in width from the widget's.
QFont tagFont()
{
    QFont font = Type::tagBold.weighted(Theme::heavy).font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, PostponedTag::tracking);
    return font;
}

QString summaryOf(const Topic &topic)
{
    return RowSummaries::of(topic);
}

// Where each piece of a row goes, for a row of a width placed at the origin.
struct Layout {
    QRectF badge;
    ElidedText title, summary;
    QString meta;
    QPointF textOrigin;
    qreal textWidth = 0;
    qreal height = 0;
};

qreal textLeft()
{
    // 14 + 34 + 14 = 62: the left padding, the badge and the gap after it.
    return PileRow::horizontalPadding + PileRow::badgeSize + PileRow::spacing;
}

qreal textWidthFor(qreal width)
{
    // A row 300 wide leaves 300 - 62 - 14 = 224 for text. The floor of 1 keeps the width positive
    // for very narrow rows or a view that has no width yet.
    return std::max<qreal>(width - textLeft() - PileRow::horizontalPadding, 1);
}

// The height of a row's texts: its title and summary lines, then the meta line (or the postponed
// tag when it is taller).
qreal textHeightFor(qsizetype titleLines, qsizetype summaryLines, const Topic &topic)
{
    // Takes line counts instead of texts, so a real layout, a quick count and an estimate can
    // share it.
    qreal textHeight = titleLines * QFontMetricsF(titleFont()).lineSpacing();
    if (summaryLines > 0)
        textHeight += PileRow::textSpacing + summaryLines * QFontMetricsF(summaryFont()).lineSpacing();
    // paintLaidOut computes the tag's height with the same formula; change both together or the
    // tag no longer fits the height reserved here.
    const qreal tagHeight =
        topic.postponedCount >= 1 ? QFontMetricsF(tagFont()).height() + 2 * PostponedTag::verticalPadding : 0;
    return textHeight + PileRow::textSpacing + std::max(QFontMetricsF(Theme::captionFont()).lineSpacing(), tagHeight);
}

qreal rowHeightFor(qreal textHeight)
{
    // The badge sets the minimum: with texts shorter than 34 the row is 34 + 2 × 11 = 56 high.
    // Rounding up lets sizeHint convert to int without losing part of a pixel.
    return std::ceil(std::max(textHeight, PileRow::badgeSize) + 2 * PileRow::verticalPadding);
}

Layout layoutFor(const Topic &topic, qreal width)
{
    Layout layout;
    layout.textWidth = textWidthFor(width);
    layout.title = ElidedText::layout(topic.title, titleFont(), layout.textWidth, PileRow::titleLines);
    const QString summary = summaryOf(topic);
    if (!summary.isEmpty())
        layout.summary = ElidedText::layout(summary, summaryFont(), layout.textWidth, PileRow::summaryLines);
    layout.meta =
        QFontMetricsF(Theme::captionFont()).elidedText(PileRow::metaText(topic), Qt::ElideRight, layout.textWidth);

    const qreal textHeight = textHeightFor(layout.title.lines.size(), layout.summary.lines.size(), topic);
    // The taller of texts and badge fills the content height and the other is centred in it. With
    // texts 50 high, they start at 11 and the badge at 11 + (50 - 34) / 2 = 19.
    const qreal content = std::max(textHeight, PileRow::badgeSize);
    layout.height = rowHeightFor(textHeight);
    layout.textOrigin = QPointF(textLeft(), PileRow::verticalPadding + (content - textHeight) / 2);
    layout.badge = QRectF(PileRow::horizontalPadding, PileRow::verticalPadding + (content - PileRow::badgeSize) / 2,
                          PileRow::badgeSize, PileRow::badgeSize);
    return layout;
}

// Draws lines downwards from the top of a block and returns the y just below the last one, where
// the next block continues. drawText expects a baseline, hence the added ascent.
qreal drawLines(QPainter &painter, const QStringList &lines, const QFont &font, const QColor &color, QPointF origin)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    qreal y = origin.y();
    for (const QString &line : lines) {
        painter.drawText(QPointF(origin.x(), y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
    return y;
}

void paintLaidOut(QPainter &painter, const QPointF &origin, const Layout &layout, const Topic &topic,
                  ColorScheme scheme);

} // namespace

PileRowDelegate::PileRowDelegate(const Environment &env, TopicLookup lookup, QObject *parent)
    : QStyledItemDelegate(parent), m_env(env), m_lookup(std::move(lookup))
{}

// Gives the same height as layoutFor as long as lineCount agrees with the number of lines
// ElidedText::layout produces. Fonts and line limits must therefore stay identical in both.
qreal PileRowDelegate::rowHeight(const Topic &topic, qreal width)
{
    // Only the number of lines matters: counted without laying the texts out where their width
    // settles it (a long list measures every row before its first frame).
    const qreal textWidth = textWidthFor(width);
    const QString summary = summaryOf(topic);
    const int titleLines = ElidedText::lineCount(topic.title, titleFont(), textWidth, PileRow::titleLines);
    const int summaryLines =
        summary.isEmpty() ? 0 : ElidedText::lineCount(summary, summaryFont(), textWidth, PileRow::summaryLines);
    return rowHeightFor(textHeightFor(titleLines, summaryLines, topic));
}

qreal PileRowDelegate::estimatedRowHeight(const Topic &topic)
{
    // Of the topic only the postponed count is read, since the tag can make the meta line taller.
    return rowHeightFor(textHeightFor(PileRow::titleLines, 1, topic));
}

void PileRowDelegate::paintRow(QPainter &painter, const QRectF &rect, const Topic &topic, const RowState &state,
                               ColorScheme scheme, const QColor &accent)
{
    const Layout layout = layoutFor(topic, rect.width());
    // The background takes its height from the layout, not from the rectangle, so it fits the
    // content even when the caller's rectangle is taller or shorter. It goes first because its
    // fill would cover the text.
    paintBackground(painter, QRectF(rect.topLeft(), QSizeF(rect.width(), layout.height)), topic, state, scheme, accent);
    paintLaidOut(painter, rect.topLeft(), layout, topic, scheme);
}

QMargins PileRowDelegate::paintedReach()
{
    return rowShadow().reach();
}

void PileRowDelegate::paintBackground(QPainter &painter, const QRectF &rect, const Topic &topic, const RowState &state,
                                      ColorScheme scheme, const QColor &accent)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    const QRectF bounds(0, 0, rect.width(), rect.height());
    const QPainterPath shape = continuousRoundedRect(bounds, PileRow::radius);

    // The same colour at zero alpha stands in for a missing fill, so a fade changes the opacity
    // without passing through an unrelated colour.
    const auto clearOf = [](QColor colour) {
        colour.setAlpha(0);
        return colour;
    };
    // The animated value wins over the plain flag and is clamped to 0..1; without one, the flag
    // becomes exactly 0 or 1, which skips the mixing below.
    const qreal hover = state.hover ? std::clamp(*state.hover, 0.0, 1.0) : (state.hovered ? 1.0 : 0.0);
    const auto fillFor = [&](bool selected) -> std::optional<QColor> {
        const auto look = [&](bool hovered) {
            return SelectableRow::fill({selected, state.keyboardInActiveWindow, hovered, std::nullopt}, scheme, accent);
        };
        if (hover <= 0 || hover >= 1)
            return look(hover >= 1);
        // Half-way between the plain and the hovered look (a side without a fill is clear).
        const std::optional<QColor> plain = look(false), hovered = look(true);
        if (!plain && !hovered)
            return std::nullopt;
        return mixed(plain.value_or(clearOf(*hovered)), hovered.value_or(clearOf(*plain)), hover);
    };
    // Selection is resolved like hover, and the two combine: with hover at 0.3 and selection at
    // 0.5, the unselected and selected fills are each mixed at 0.3 first, then the two results are
    // mixed half and half.
    const qreal selected = state.selection ? std::clamp(*state.selection, 0.0, 1.0) : (state.selected ? 1.0 : 0.0);
    std::optional<QColor> fill;
    if (selected <= 0 || selected >= 1) {
        fill = fillFor(selected >= 1);
    } else {
        // Half-way: from one fill to the other (a side without a fill is the other one, clear).
        const std::optional<QColor> off = fillFor(false), on = fillFor(true);
        fill = mixed(off.value_or(clearOf(*on)), *on, selected);
    }
    if (fill) {
        // The shadow goes under the fill, so only the part outside the shape stays visible.
        // Restoring the painter afterwards keeps the fading opacity off the fill, whose mixed
        // colour already carries the transition.
        if (selected > 0) {
            // One shadow picture, drawn fainter (a shadow of each strength would be blurred anew).
            painter.save();
            painter.setOpacity(selected);
            rowShadow().paint(painter, shape);
            painter.restore();
        }
        painter.fillPath(shape, *fill);
    }
    if (selected > 0) {
        painter.save();
        painter.setClipPath(shape, Qt::IntersectClip); // within a row cut short as it comes in
        painter.setOpacity(selected);
        painter.fillRect(QRectF(0, 0, PileRow::selectionBarWidth, bounds.height()),
                         ScoreHeat::of(topic.score).base.in(scheme));
        painter.restore();
    }

    painter.restore();
}

void PileRowDelegate::paintContent(QPainter &painter, const QRectF &rect, const Topic &topic, ColorScheme scheme)
{
    // Uses only the rectangle's top left corner and width; the height comes from the layout, as in
    // paintRow.
    paintLaidOut(painter, rect.topLeft(), layoutFor(topic, rect.width()), topic, scheme);
}

namespace {

void paintLaidOut(QPainter &painter, const QPointF &origin, const Layout &layout, const Topic &topic,
                  ColorScheme scheme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin);
    ScoreBadge::paint(painter, layout.badge, {topic.score, PileRow::isUnread(topic), false}, scheme);

    // This point moves down as blocks are drawn. Each step must add the same gaps as
    // textHeightFor, or the meta line leaves the space measured for it.
    QPointF at = layout.textOrigin;
    at.setY(drawLines(painter, layout.title.lines, titleFont(), Theme::ink().in(scheme), at));
    if (!layout.summary.lines.isEmpty())
        at.setY(drawLines(painter, layout.summary.lines, summaryFont(), Theme::inkSecondary().in(scheme),
                          at + QPointF(0, PileRow::textSpacing)));
    at.setY(at.y() + PileRow::textSpacing);

    const QFont caption = Theme::captionFont();
    const QFontMetricsF captionMetrics(caption);
    const qreal tagHeight =
        topic.postponedCount >= 1 ? QFontMetricsF(tagFont()).height() + 2 * PostponedTag::verticalPadding : 0;
    const qreal lineHeight = std::max(captionMetrics.lineSpacing(), tagHeight);
    // Meta text and tag share this middle line. With an ascent of 10 and a descent of 3, the
    // baseline sits 3.5 below it, so the text reaches 6.5 above and 6.5 below.
    const qreal middle = at.y() + lineHeight / 2;
    painter.setFont(caption);
    painter.setPen(Theme::inkSecondary().in(scheme));
    painter.drawText(QPointF(at.x(), middle + (captionMetrics.ascent() - captionMetrics.descent()) / 2), layout.meta);
    if (topic.postponedCount >= 1) {
        const QString tag = PostponedTag::textFor(topic.postponedCount);
        const QFontMetricsF tagMetrics(tagFont());
        // Measured from the shortened meta text, so the tag follows what is really drawn.
        const qreal x = at.x() + captionMetrics.horizontalAdvance(layout.meta) + PileRow::metaSpacing;
        const QRectF tagRect(x, middle - tagHeight / 2,
                             tagMetrics.horizontalAdvance(tag) + 2 * PostponedTag::horizontalPadding, tagHeight);
        painter.fillPath(continuousRoundedRect(tagRect, PostponedTag::cornerRadius), Theme::fill().in(scheme));
        painter.setFont(tagFont());
        // The pen is still the secondary ink set for the meta text, as filling a path leaves it
        // unchanged.
        painter.drawText(tagRect, Qt::AlignCenter, tag);
    }
    painter.restore();
}

} // namespace

// Replaces the base class's painting entirely, so the style adds no highlight or focus frame of
// its own. The optional animation values stay unset here, leaving the plain flags to decide the
// look.
void PileRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Topic *topic = m_lookup ? m_lookup(index) : nullptr;
    if (!topic)
        return;
    const bool viewHasKeyboard = option.widget && option.widget->hasFocus();
    // The keyboard look needs both the view's focus and an active window.
    const RowState state{bool(option.state & QStyle::State_Selected),
                         viewHasKeyboard && bool(option.state & QStyle::State_Active),
                         bool(option.state & QStyle::State_MouseOver)};
    const ColorScheme scheme = schemeOf(option.palette);
    paintRow(*painter, option.rect, *topic, state, scheme, AccentPalette::of(m_env.accent.value()).accent.in(scheme));
}

QSize PileRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Topic *topic = m_lookup ? m_lookup(index) : nullptr;
    if (!topic)
        return {};
    // The height depends on how texts wrap, so a real width is needed. When the option carries
    // none, the view's viewport supplies it.
    qreal width = option.rect.width();
    if (width <= 0) {
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            width = view->viewport()->width();
    }
    return {int(width), int(rowHeight(*topic, width))};
}

} // namespace pelko::ui::common
