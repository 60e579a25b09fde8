#include "ui/report/TrendsCard.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>

#include <algorithm>

namespace pelko::report {

using design::Theme;

namespace {

constexpr qreal kColumns = 22;
constexpr qreal kSpacing = 9;
constexpr qreal kRowSpacing = 12;
constexpr qreal kBadgeFont = 14;

QFont headingFont()
{
    QFont font = Theme::systemFont(11, Theme::heavy);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    return font;
}
QFont emptyFont()
{
    return Theme::systemFont(12.5);
}
QFont titleFont()
{
    return Theme::systemFont(13, QFont::DemiBold);
}
QFont detailFont()
{
    return Theme::systemFont(11.5);
}

QString heading(bool rising)
{
    return rising ? ReportCard::tr("ÇA MONTE") : ReportCard::tr("À SURVEILLER");
}

QString emptyText(bool rising)
{
    return rising ? ReportCard::tr("Rien de marquant cette période.") : ReportCard::tr("Rien à signaler.");
}

} // namespace

TrendsCard::TrendsCard(const design::Environment &env, QWidget *parent) : ReportCard(env, parent)
{
    setAccessibleName(tr("Tendances"));
}

QFont TrendsCard::badgeFont(const QString &value)
{
    QFont font = Theme::displayFont(kBadgeFont, QFont::Bold);
    const qreal width = textWidth(value, font);
    if (width > badgeWidth - 4) {
        const qreal size = std::max(kBadgeFont * 0.8, kBadgeFont * (badgeWidth - 4) / width);
        font = Theme::displayFont(size, QFont::Bold);
    }
    return font;
}

qreal TrendsCard::sectionHeight(const QList<Insights::Trend> &trends, qreal width) const
{
    qreal h = lineHeight(headingFont());
    if (trends.isEmpty())
        return h + kSpacing + lineHeight(emptyFont());
    const qreal textW = std::max<qreal>(width - badgeWidth - kRowSpacing, 20);
    for (const Insights::Trend &t : trends) {
        const qreal text = lineHeight(titleFont()) + wrappedHeight(t.detail, detailFont(), textW, 2);
        h += kSpacing + std::max(badgeHeight, text);
    }
    return h;
}

qreal TrendsCard::naturalHeight(qreal width) const
{
    const qreal section = (width - 2 * padding - kColumns) / 2;
    return std::ceil(std::max(sectionHeight(insights().rising, section), sectionHeight(insights().watch, section)) +
                     2 * padding);
}

qreal TrendsCard::paintSection(QPainter &painter, const QPointF &at, qreal width, bool rising)
{
    const AccentPalette look = rising ? green() : palette();
    const QList<Insights::Trend> &trends = rising ? insights().rising : insights().watch;
    qreal y = at.y();
    drawLine(painter, {at.x(), y}, heading(rising), headingFont(), color(look.deep), width);
    y += lineHeight(headingFont());
    if (trends.isEmpty()) {
        y += kSpacing;
        drawLine(painter, {at.x(), y}, emptyText(rising), emptyFont(), color(Theme::inkTertiary()), width);
        return y + lineHeight(emptyFont()) - at.y();
    }
    const qreal textX = at.x() + badgeWidth + kRowSpacing;
    const qreal textW = std::max<qreal>(width - badgeWidth - kRowSpacing, 20);
    for (const Insights::Trend &t : trends) {
        y += kSpacing;
        const qreal detailH = wrappedHeight(t.detail, detailFont(), textW, 2);
        const qreal textH = lineHeight(titleFont()) + detailH;
        const qreal rowH = std::max(badgeHeight, textH);
        const QRectF badge(at.x(), y + (rowH - badgeHeight) / 2, badgeWidth, badgeHeight);
        painter.fillPath(design::continuousRoundedRect(badge, 8), color(look.soft));
        const QFont font = badgeFont(t.value);
        drawLine(painter, {badge.left() + 2, badge.center().y() - lineHeight(font) / 2}, t.value, font,
                 color(look.deep), badgeWidth - 4, Qt::AlignHCenter);
        const qreal ty = y + (rowH - textH) / 2;
        drawLine(painter, {textX, ty}, t.title, titleFont(), color(Theme::ink()), textW);
        drawWrapped(painter, {textX, ty + lineHeight(titleFont())}, t.detail, detailFont(),
                    color(Theme::inkSecondary()), textW, 2);
        y += rowH;
    }
    return y - at.y();
}

void TrendsCard::paintContent(QPainter &painter, const QRectF &content)
{
    const qreal section = (content.width() - kColumns) / 2;
    paintSection(painter, content.topLeft(), section, true);
    paintSection(painter, {content.left() + section + kColumns, content.top()}, section, false);
}

QString TrendsCard::describe() const
{
    QStringList parts;
    for (bool rising : {true, false}) {
        parts << heading(rising);
        const QList<Insights::Trend> &trends = rising ? insights().rising : insights().watch;
        if (trends.isEmpty())
            parts << emptyText(rising);
        for (const Insights::Trend &t : trends)
            parts << t.value + QLatin1Char(' ') + t.title + QStringLiteral(" : ") + t.detail;
    }
    return parts.join(QLatin1Char('\n'));
}

} // namespace pelko::report
