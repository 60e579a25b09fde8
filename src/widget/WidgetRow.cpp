/*
 * Paints the widget's text pieces by hand: listed rows, a lone detail line and captioned tiles,
 * fitted to the width at hand by eliding or shrinking. Size hints and paint handlers measure with
 * the same fonts and helpers, so the room asked for matches the room drawn into; a change to one
 * side has to be made to the other. Each paint handler first clears the record of painted texts,
 * then draws through the design text helper, usually passing the whole text beside a cut one.
 */
#include "widget/WidgetRow.h"

#include "design/ElidedText.h"
#include "design/FontSize.h"
#include "design/ScoreBadge.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "widget/FitText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelko::widget {

namespace {

constexpr qreal kRowSpacing = 9;

// Floors for shrunkToFit: past them a tile's text is elided rather than made smaller still.
constexpr qreal kTileValueMinScale = 0.7;
constexpr qreal kTileCaptionMinScale = 0.8;
constexpr qreal kTileInsetX = 10;
constexpr qreal kTileInsetY = 8;
constexpr qreal kTileSpacing = 1;
constexpr qreal kTileRadius = 12;

QFont titleFont()
{
    return design::Type::detailStrong.font();
}

QFont detailFont()
{
    return design::Type::fine.font();
}

// The height of a line of `text` in the font as drawn: a fallback face (Japanese, Chinese,
// Korean) sets its glyphs on a taller line than the font's own.
qreal lineHeight(const QFont &font, const QString &text)
{
    // The huge rect sets no limit on the text, so laidOut is its natural height. The larger of the
    // two is taken, so an empty text still gets the font's own line.
    const QFontMetricsF metrics(font);
    const QRectF laidOut = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine, text);
    return std::max(metrics.height(), laidOut.height());
}

// The font made smaller, down to `minScale` of its size, until `text` fits `width`.
QFont shrunkToFit(const QFont &font, const QString &text, qreal width, qreal minScale)
{
    // Tries 1.0, 0.98, 0.96 and so on and takes the first size that fits: with a floor of 0.7, a
    // text 100 wide in a room of 80 ends near 0.8. The floor itself is returned unmeasured, so the
    // caller still has to elide.
    for (qreal scale = 1.0; scale > minScale; scale -= 0.02) {
        const QFont candidate = design::scaledFont(font, scale);
        if (QFontMetricsF(candidate).horizontalAdvance(text) <= width)
            return candidate;
    }
    return design::scaledFont(font, minScale);
}

// Draws from the top left of `rect` and cuts what shrunkToFit could not make fit.
void drawLine(QPainter &painter, const QFont &font, const QString &text, const QRectF &rect, const QColor &color)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    design::drawText(painter, QRectF(rect.left(), rect.top(), metrics.horizontalAdvance(shown) + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown, text);
}

// Both detail functions split at its last occurrence, so "A · B · 30 min" gives up part of "A · B"
// and keeps "30 min".
const QString kDetailSeparator = QStringLiteral(" · ");

// The lines of a row's title in `width`.
design::ElidedText titleLayout(const QString &title, qreal width)
{
    // The minimum of 1 covers a row narrower than its badge and gap, where the width left for text
    // is zero or negative.
    return design::ElidedText::layout(title, titleFont(), std::max<qreal>(width, 1), WidgetRow::titleLines);
}

} // namespace

// For "Kovalo · 30 min" the cut is at 6: the tail " · 30 min" is measured first and "Kovalo" is
// elided into what remains, giving for instance "Kov… · 30 min". A figure left alone is not cut,
// even where it is wider than `width`.
QString fittedDetail(const QString &detail, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(detail) <= width)
        return detail;
    const qsizetype cut = detail.lastIndexOf(kDetailSeparator);
    // No separator (-1) or one at the very start (0) leaves no part that could give way, so the
    // whole detail is cut from the right.
    if (cut <= 0)
        return metrics.elidedText(detail, Qt::ElideRight, width);
    const QString tail = detail.mid(cut);
    const qreal room = width - metrics.horizontalAdvance(tail);
    const QString head = room > 0 ? metrics.elidedText(detail.left(cut), Qt::ElideRight, room) : QString();
    // With no room for a letter of the site, the figure stands alone.
    return head.isEmpty() || head == QStringLiteral("…") ? detail.mid(cut + kDetailSeparator.size()) : head + tail;
}

QString drawDetail(QPainter &painter, const QFont &font, const QString &detail, const QRectF &rect, const QColor &color)
{
    QString shown = fittedDetail(detail, font, rect.width());
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    const qsizetype cut = detail.lastIndexOf(kDetailSeparator);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // One piece will do when nothing was cut, when there is nothing to split at, or when the
    // result does not end in the whole figure. Otherwise site and figure are drawn apart, so that
    // the cut site goes with its own full text and the figure stands as itself.
    if (shown == detail || cut <= 0 || !shown.endsWith(detail.mid(cut + kDetailSeparator.size()))) {
        design::drawText(painter, QRectF(rect.left(), rect.top(), metrics.horizontalAdvance(shown) + 1, rect.height()),
                         flags, shown, detail);
        return shown;
    }
    // Two pieces: the site, cut, then the figure, whole.
    const QString tail = shown == detail.mid(cut + kDetailSeparator.size()) ? shown : detail.mid(cut);
    // From "Kov… · 30 min" the tail is " · 30 min" and the head "Kov…"; from "30 min" the tail is
    // all of it and the head is empty.
    const QString head = shown.left(shown.size() - tail.size());
    qreal x = rect.left();
    if (!head.isEmpty()) {
        design::drawText(painter, QRectF(x, rect.top(), metrics.horizontalAdvance(head) + 1, rect.height()), flags,
                         head, detail.left(cut));
        // Moves on by the bare advance, without the extra unit of the head's rect, so no gap opens
        // before the figure.
        x += metrics.horizontalAdvance(head);
    }
    design::drawText(painter, QRectF(x, rect.top(), metrics.horizontalAdvance(tail) + 1, rect.height()), flags, tail);
    return shown;
}

// ---- Row ---------------------------------------------------------------------------------------

WidgetRow::WidgetRow(const WidgetSnapshot::Item &item, QWidget *parent) : QWidget(parent), m_item(item)
{
    // Not fixed: a fixed height would be the one-line title's, not the wrapped one's.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The widget answers clicks itself (it tells a click from a drag), rows only show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Tab reaches each row; Return on it opens its topic (the widget answers the key).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(item.title);
    setAccessibleDescription(design::ScoreBadge::accessibleLabel({item.score, item.unread, false}) +
                             QStringLiteral(", ") + item.detail);
}

QRectF WidgetRow::textRect() const
{
    // The badge takes 22 and the gap 9, so text starts at 31: a row 200 wide leaves 169 for it,
    // one narrower than 31 leaves 0.
    const qreal left = badgeSide + kRowSpacing;
    return QRectF(left, 0, std::max<qreal>(0, width() - left), height());
}

QString WidgetRow::shownTitle() const
{
    return titleLayout(m_item.title, textRect().width()).lines.join(u' ');
}

QString WidgetRow::shownDetail() const
{
    return fittedDetail(m_item.detail, detailFont(), textRect().width());
}

int WidgetRow::heightForWidth(int width) const
{
    // Worked out from the given width, not the current one, so a row can be measured before it is
    // placed. It has to match textRect, or the height would belong to another title layout than
    // the painted one.
    const qreal textWidth = width - badgeSide - kRowSpacing;
    const qsizetype lines = std::max<qsizetype>(1, titleLayout(m_item.title, textWidth).lines.size());
    const qreal text = lines * lineHeight(titleFont(), m_item.title) + lineHeight(detailFont(), m_item.detail);
    return int(std::ceil(std::max(badgeSide, text)));
}

QSize WidgetRow::sizeHint() const
{
    // Counts a single title line; the width of 200 is only a wish, as the size policy lets the row
    // grow and minimumSizeHint lets it shrink to the badge.
    const qreal text = lineHeight(titleFont(), m_item.title) + lineHeight(detailFont(), m_item.detail);
    return {200, int(std::ceil(std::max(badgeSide, text)))};
}

QSize WidgetRow::minimumSizeHint() const
{
    return {int(badgeSide), sizeHint().height()};
}

void WidgetRow::paintEvent(QPaintEvent *)
{
    // Emptied first, so the record holds the texts of this paint alone.
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF badge(0, (height() - badgeSide) / 2, badgeSide, badgeSide);
    design::ScoreBadge::paint(painter, badge, {m_item.score, m_item.unread, false}, design::schemeOf(*this), -1, false);

    const QRectF text = textRect();
    const design::ElidedText title = titleLayout(m_item.title, text.width());
    const qreal titleLine = lineHeight(titleFont(), m_item.title);
    const qreal detailLine = lineHeight(detailFont(), m_item.detail);
    const qreal block = std::max<qsizetype>(1, title.lines.size()) * titleLine + detailLine;
    // Title and detail are centred as one block: in a height of 40, lines of 16 and 14 make 30, so
    // the title starts at 5.
    qreal y = (height() - block) / 2;
    painter.setFont(titleFont());
    painter.setPen(design::Theme::ink().in(*this));
    const QFontMetricsF metrics(titleFont());
    for (qsizetype i = 0; i < title.lines.size(); ++i) {
        // The last line of a cut title stands for the whole of it.
        const bool cut = title.elided && i == title.lines.size() - 1;
        design::drawText(painter, QRectF(text.left(), y, metrics.horizontalAdvance(title.lines[i]) + 1, titleLine),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title.lines[i],
                         cut ? m_item.title : title.lines[i]);
        y += titleLine;
    }
    drawDetail(painter, detailFont(), m_item.detail, QRectF(text.left(), y, text.width(), detailLine),
               design::Theme::inkTertiary().in(*this));
}

// ---- Detail ------------------------------------------------------------------------------------

WidgetDetail::WidgetDetail(const QString &detail, QWidget *parent) : QWidget(parent), m_detail(detail)
{
    // Set on the widget so that sizeHint and paintEvent both work from font().
    setFont(detailFont());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(detail);
}

QSize WidgetDetail::sizeHint() const
{
    // Rounded up and one more, since a width even slightly below the advance would make
    // fittedDetail cut the text.
    return {int(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_detail))) + 1,
            int(std::ceil(lineHeight(font(), m_detail)))};
}

QSize WidgetDetail::minimumSizeHint() const
{
    // No minimum width: the layout may squeeze the line, and drawDetail then cuts it.
    return {0, sizeHint().height()};
}

void WidgetDetail::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawDetail(painter, font(), m_detail, QRectF(rect()), design::Theme::inkTertiary().in(*this));
}

// ---- Tile --------------------------------------------------------------------------------------

WidgetTile::WidgetTile(const QString &value, const QString &caption, QWidget *parent)
    : QWidget(parent), m_value(value), m_caption(caption)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(value + QLatin1Char(' ') + caption);
}

QSize WidgetTile::sizeHint() const
{
    // Takes the full-size fonts whatever paintEvent shrinks to, so the height does not depend on
    // the texts. Lines of 22 and 13 give 22 + 1 + 13 + 16 = 52.
    const qreal height = QFontMetricsF(design::Type::wordmark.font()).height() + kTileSpacing +
        QFontMetricsF(design::Type::fine.font()).height() + 2 * kTileInsetY;
    return {100, int(std::ceil(height))};
}

QSize WidgetTile::minimumSizeHint() const
{
    return {int(2 * kTileInsetX), sizeHint().height()};
}

void WidgetTile::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillPath(design::continuousRoundedRect(QRectF(rect()), kTileRadius), design::Theme::fill().in(*this));

    const qreal inner = width() - 2 * kTileInsetX;
    const QFont full = design::Type::wordmark.font();
    const QFont value = shrunkToFit(full, m_value, inner, kTileValueMinScale);
    const QFont caption = shrunkToFit(design::Type::fine.font(), m_caption, inner, kTileCaptionMinScale);
    // Taken from the full-size font, so the caption's top does not move with the value's scale: a
    // line of 22 puts it at 8 + 22 + 1 = 31. With ascents of 18 at full size and 13 shrunk, the
    // value's top becomes 8 + 18 - 13 = 13 and its baseline stays at 26.
    const qreal valueHeight = QFontMetricsF(full).height();
    // A smaller value keeps its baseline: the caption stays in place.
    const qreal valueTop = kTileInsetY + QFontMetricsF(full).ascent() - QFontMetricsF(value).ascent();
    drawLine(painter, value, m_value, QRectF(kTileInsetX, valueTop, inner, valueHeight),
             design::Theme::ink().in(*this));
    drawLine(painter, caption, m_caption,
             QRectF(kTileInsetX, kTileInsetY + valueHeight + kTileSpacing, inner, QFontMetricsF(caption).height()),
             design::Theme::inkSecondary().in(*this));
}

} // namespace pelko::widget
