#include "widget/WidgetRow.h"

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

// The font made smaller, down to `minScale` of its size, until `text` fits `width`.
QFont shrunkToFit(const QFont &font, const QString &text, qreal width, qreal minScale)
{
    for (qreal scale = 1.0; scale > minScale; scale -= 0.02) {
        const QFont candidate = scaledFont(font, scale);
        if (QFontMetricsF(candidate).horizontalAdvance(text) <= width)
            return candidate;
    }
    return scaledFont(font, minScale);
}

void drawLine(QPainter &painter, const QFont &font, const QString &text, const QRectF &rect, const QColor &color)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(rect.left(), rect.top() + metrics.ascent()),
                     metrics.elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace

// ---- Row ---------------------------------------------------------------------------------------

WidgetRow::WidgetRow(const WidgetSnapshot::Item &item, QWidget *parent) : QWidget(parent), m_item(item)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The widget answers clicks itself (it tells a click from a drag), rows only show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(item.title);
    setAccessibleDescription(design::ScoreBadge::accessibleLabel({item.score, item.unread, false}) +
                             QStringLiteral(", ") + item.detail);
}

QRectF WidgetRow::textRect() const
{
    const qreal left = badgeSide + kRowSpacing;
    return QRectF(left, 0, std::max<qreal>(0, width() - left), height());
}

QString WidgetRow::shownTitle() const
{
    return QFontMetricsF(titleFont()).elidedText(m_item.title, Qt::ElideRight, textRect().width());
}

QString WidgetRow::shownDetail() const
{
    return QFontMetricsF(detailFont()).elidedText(m_item.detail, Qt::ElideRight, textRect().width());
}

QSize WidgetRow::sizeHint() const
{
    const qreal text = QFontMetricsF(titleFont()).height() + QFontMetricsF(detailFont()).height();
    return {200, int(std::ceil(std::max(badgeSide, text)))};
}

QSize WidgetRow::minimumSizeHint() const
{
    return {int(badgeSide), sizeHint().height()};
}

void WidgetRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF badge(0, (height() - badgeSide) / 2, badgeSide, badgeSide);
    design::ScoreBadge::paint(painter, badge, {m_item.score, m_item.unread, false}, design::schemeOf(*this), -1, false);

    const QFontMetricsF title(titleFont());
    const QFontMetricsF detail(detailFont());
    const qreal block = title.height() + detail.height();
    const QRectF text = textRect();
    const qreal top = (height() - block) / 2;
    drawLine(painter, titleFont(), m_item.title, QRectF(text.left(), top, text.width(), title.height()),
             design::Theme::ink().in(*this));
    drawLine(painter, detailFont(), m_item.detail,
             QRectF(text.left(), top + title.height(), text.width(), detail.height()),
             design::Theme::inkTertiary().in(*this));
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
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillPath(design::continuousRoundedRect(QRectF(rect()), kTileRadius), design::Theme::fill().in(*this));

    const qreal inner = width() - 2 * kTileInsetX;
    const QFont full = design::Type::wordmark.font();
    const QFont value = shrunkToFit(full, m_value, inner, kTileValueMinScale);
    const QFont caption = shrunkToFit(design::Type::fine.font(), m_caption, inner, kTileCaptionMinScale);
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
