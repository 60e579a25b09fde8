/*
 * Lays out two equal columns of trends, rising ones on the left and ones to watch on the right,
 * and gives the same content as plain text for describe(). Measuring and painting are separate
 * passes over the same arithmetic: sectionHeight adds up the steps by which paintSection moves
 * down. A gap, font or line limit changed in one must be changed in the other, or the card's
 * height stops matching what is drawn. The trends are read from insights() on each call, and
 * nothing is kept between calls.
 */
#include "ui/report/TrendsCard.h"

#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/LabelledText.h"

#include <QPainter>

#include <algorithm>

namespace pelko::ui::report {

using design::Theme;
using design::Type;

namespace {

constexpr qreal kColumns = 22;
constexpr qreal kSpacing = 9;
constexpr qreal kRowSpacing = 12;
constexpr int kTitleLines = 2; // a trend's name (an interest, a project) before it is cut

QFont headingFont()
{
    QFont font = Type::footnoteHeavy.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.1);
    return font;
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
    QFont font = Type::rowFigure.font();
    const qreal width = textWidth(value, font);
    // The text may take 80 of the badge's 84 points. A value 90 wide is scaled by 80 / 90, about
    // 0.89; one 110 wide would need 0.73, is held at 0.8 and stays wider than the room, so the
    // width given to drawLine still matters.
    if (width > badgeWidth - 4)
        font = Type::rowFigure.scaled(std::max(0.8, (badgeWidth - 4) / width)).font();
    return font;
}

qreal TrendsCard::sectionHeight(const QList<Insights::Trend> &trends, qreal width) const
{
    qreal h = lineHeight(headingFont());
    if (trends.isEmpty())
        return h + kSpacing + lineHeight(Type::detail.font());
    // Below a section width of 116 the subtraction would leave under 20 points, or a negative
    // width, to wrap in; the floor keeps it usable. paintSection applies the same floor.
    const qreal textW = std::max<qreal>(width - badgeWidth - kRowSpacing, 20);
    for (const Insights::Trend &t : trends) {
        const qreal text = wrappedHeight(t.title, Type::bodyStrong.font(), textW, kTitleLines) +
            wrappedHeight(t.detail, Type::note.font(), textW, 0);
        h += kSpacing + std::max(badgeHeight, text);
    }
    return h;
}

qreal TrendsCard::naturalHeight(qreal width) const
{
    // Must equal the section width paintContent computes from its content rectangle, since a
    // different width wraps the text differently and changes the height.
    const qreal section = (width - 2 * padding - kColumns) / 2;
    // The taller column decides, and the sum is rounded up so that a fractional height does not
    // cut the last line.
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
        drawLine(painter, {at.x(), y}, emptyText(rising), Type::detail.font(), color(Theme::inkTertiary()), width);
        return y + lineHeight(Type::detail.font()) - at.y();
    }
    const qreal textX = at.x() + badgeWidth + kRowSpacing;
    const qreal textW = std::max<qreal>(width - badgeWidth - kRowSpacing, 20);
    for (const Insights::Trend &t : trends) {
        y += kSpacing;
        // The explanation is a sentence: it takes the lines it needs in a narrow column.
        const qreal titleH = wrappedHeight(t.title, Type::bodyStrong.font(), textW, kTitleLines);
        const qreal detailH = wrappedHeight(t.detail, Type::note.font(), textW, 0);
        const qreal textH = titleH + detailH;
        const qreal rowH = std::max(badgeHeight, textH);
        // The shorter of badge and text is centred on the taller. Text 50 high puts the badge 10
        // below the row's top; text 18 high gives a row of 30 and starts 6 below it.
        const QRectF badge(at.x(), y + (rowH - badgeHeight) / 2, badgeWidth, badgeHeight);
        painter.fillPath(design::continuousRoundedRect(badge, design::Radius::control), color(look.soft));
        const QFont font = badgeFont(t.value);
        // The inset of 2 on each side leaves the same 80 points that badgeFont fitted the value
        // to.
        drawLine(painter, {badge.left() + 2, badge.center().y() - lineHeight(font) / 2}, t.value, font,
                 color(look.deep), badgeWidth - 4, Qt::AlignHCenter);
        const qreal ty = y + (rowH - textH) / 2;
        drawWrapped(painter, {textX, ty}, t.title, Type::bodyStrong.font(), color(Theme::ink()), textW, kTitleLines);
        drawWrapped(painter, {textX, ty + titleH}, t.detail, Type::note.font(), color(Theme::inkSecondary()), textW, 0);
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
        // The columns are read one after the other, and an empty one still gets its sentence, so a
        // heading is never left alone.
        parts << heading(rising);
        const QList<Insights::Trend> &trends = rising ? insights().rising : insights().watch;
        if (trends.isEmpty())
            parts << emptyText(rising);
        for (const Insights::Trend &t : trends)
            parts << labelledText(t.value + QLatin1Char(' ') + t.title, t.detail);
    }
    return parts.join(QLatin1Char('\n'));
}

} // namespace pelko::ui::report
