/*
 * Paints a ring with the share of accurate scores and, beside it, a column of past shares, the
 * score gap and remarks, leaving out the parts for which insights() has no value. columnHeight()
 * adds up the same items that paintContent() draws: naturalHeight() reserves that height and the
 * painter centres the column by it, so a change to one has to be made in the other. Painting also
 * records where the gap row and its change capsule stand, and event() uses those rectangles to
 * choose a tooltip. describe() gives the main figures as text.
 */
#include "ui/report/AccuracyCard.h"

#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "platform/PlainToolTip.h"
#include "ui/report/ReportGeometry.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace pelko::ui::report {

using design::Theme;
using design::Type;

namespace {

constexpr qreal kGap = 24;     // ring to column
constexpr qreal kSpacing = 10; // between the column's items
constexpr qreal kBox = 44;     // history box height
// The widest a history box gets; the boxes shrink when the column cannot hold them all at this
// width.
constexpr qreal kBoxWidth = 96;
constexpr qreal kBoxSpacing = 8;
// The least height of the gap row, which grows when its text wraps.
constexpr qreal kGapRowMin = 32;
constexpr qreal kPill = 26;
constexpr qreal kCapsule = 20;

QFont changeFont()
{
    QFont font = Type::noteBold.font();
    return font;
}
QFont pillFont(bool bold)
{
    return (bold ? Type::detailBold : Type::detail).font();
}

// Stands in the column when there is no remark in either direction. As a free function it borrows
// ReportCard's tr(), so its translation is looked up under that class.
QString explanation()
{
    return ReportCard::tr("Part de tes décisions qui suivent ma note : gardé à 6 et plus, écarté en dessous.");
}

} // namespace

AccuracyCard::AccuracyCard(const design::Environment &env, QWidget *parent) : ReportCard(env, parent)
{
    setAccessibleName(tr("Le pelko apprend de toi"));
}

// The caller must have checked scoreGap, which is read here without a test. The count selects the
// plural form of the translation.
QString AccuracyCard::gapText() const
{
    return tr("d’écart avec tes notes, sur %n sujets", nullptr, int(insights().scoreGap->count));
}

QString AccuracyCard::pillText(bool over) const
{
    return over ? tr("Surestime") : tr("Sous-estime");
}

// Needs scoreGap to be set. The row is as wide as its contents, up to the column's width: 12 on
// each side, figure, gap and text, so 24 + 40 + 10 + 150 = 224. The final rounding and extra pixel
// keep a fraction from wrapping text that just fits, giving 225. In a column of 200 the row is 200
// and the text wraps.
qreal AccuracyCard::gapRowWidth(qreal width) const
{
    const Insights &in = insights();
    qreal natural = 24 + textWidth(pointsText(in.scoreGap->points), Type::cardFigure.font()) + kSpacing +
        textWidth(gapText(), Type::detail.font());
    // The 14 is the capsule's inner room, 7 on each side of the change text. It is counted even
    // for a change that is not visible, as the painter does.
    if (in.previousScoreGap)
        natural +=
            kSpacing + 14 + textWidth(gapChange(in.scoreGap->points, in.previousScoreGap->points).text, changeFont());
    return std::min(width, std::ceil(natural) + 1);
}

// Each item after the heading adds its own spacing before it, so an absent item leaves no gap.
qreal AccuracyCard::columnHeight(qreal width) const
{
    const Insights &in = insights();
    qreal h = lineHeight(Type::headingBold.font());
    if (!in.accuracyHistory.isEmpty())
        h += kSpacing + kBox;
    if (in.scoreGap) {
        const qreal textW = gapRowWidth(width) - 24 -
            textWidth(pointsText(in.scoreGap->points), Type::cardFigure.font()) - kSpacing -
            (in.previousScoreGap ? kSpacing + 14 + textWidth(QStringLiteral("+0,0"), changeFont()) : 0);
        // Text gets at least 20 pixels of width, and 6 above and below. A text height of 17 gives
        // 29, raised to 32, while 34 gives 46.
        h += kSpacing +
            std::max(kGapRowMin, wrappedHeight(gapText(), Type::detail.font(), std::max<qreal>(textW, 20), 2) + 12);
    }
    if (in.overestimates)
        h += kSpacing + kPill;
    if (in.underestimates)
        h += kSpacing + kPill;
    if (!in.overestimates && !in.underestimates)
        h += kSpacing + wrappedHeight(explanation(), Type::caption.font(), width);
    return h;
}

// The ring sets the least height: a column of 90 still yields 124 plus the padding, a column of
// 150 yields 150 plus the padding. The floor of 40 for the column's width is the one
// paintContent() uses.
qreal AccuracyCard::naturalHeight(qreal width) const
{
    const qreal column = width - 2 * padding - ring - kGap;
    return std::ceil(std::max(ring, columnHeight(std::max<qreal>(column, 40))) + 2 * padding);
}

void AccuracyCard::paintContent(QPainter &painter, const QRectF &content)
{
    const Insights &in = insights();
    const AccentPalette accent = palette();

    // The ring, centred on the content's height.
    const QRectF ringRect(content.left(), content.center().y() - ring / 2, ring, ring);
    QPen track(color(Theme::lineStrong()), ringLine, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(track);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ringRect);
    // A missing accuracy counts as 0 here, so the bare track is drawn with a dash in its centre.
    // The clamp keeps the arc within one turn.
    const double share = std::clamp(in.accuracy.value_or(0.0), 0.0, 1.0);
    // Skipped at zero because the round cap could leave a dot at the top of an empty ring.
    if (share > 0) {
        QPen arc(color(accent.accent), ringLine, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(arc);
        // Qt measures arcs in sixteenths of a degree from three o'clock, counterclockwise.
        // Starting at 90 puts the arc at the top and the minus sign runs it clockwise: a share of
        // 0.75 spans -4320, three quarters of a turn.
        painter.drawArc(ringRect, 90 * 16, -int(std::round(share * 360 * 16)));
    }
    const QString centre = in.accuracy ? percentText(*in.accuracy, false) : QStringLiteral("—");
    // The figure and the words below it are centred in the ring as one block.
    const qreal centreH = lineHeight(Type::title.font()) + lineHeight(Type::note.font());
    qreal y = ringRect.center().y() - centreH / 2;
    drawLine(painter, {ringRect.left(), y}, centre, Type::title.font(), color(accent.deep), ring, Qt::AlignHCenter);
    y += lineHeight(Type::title.font());
    drawLine(painter, {ringRect.left(), y}, tr("vise juste"), Type::note.font(), color(Theme::inkSecondary()), ring,
             Qt::AlignHCenter);

    // The column, centred on the content's height.
    const qreal x = ringRect.right() + kGap;
    const qreal width = std::max<qreal>(content.right() - x, 40);
    // From here on y is the top of the next item, and each block moves it by the amount
    // columnHeight() counted.
    y = content.center().y() - columnHeight(width) / 2;
    drawLine(painter, {x, y}, tr("Le pelko apprend de toi"), Type::headingBold.font(), color(Theme::ink()), width);
    y += lineHeight(Type::headingBold.font());

    if (!in.accuracyHistory.isEmpty()) {
        y += kSpacing;
        const qsizetype n = in.accuracyHistory.size();
        // The boxes share the column: six in 300 get (300 - 40) / 6, about 43 each, while two
        // would get 146 and are held to 96. The list is not empty here, so n is at least 1.
        const qreal boxW = std::min(kBoxWidth, (width - kBoxSpacing * (n - 1)) / n);
        for (qsizetype i = 0; i < n; ++i) {
            // The last entry of the list carries the accent colours, the ones before it stay grey.
            const bool last = i == n - 1;
            const QRectF box(x + i * (boxW + kBoxSpacing), y, boxW, kBox);
            painter.fillPath(design::continuousRoundedRect(box, design::Radius::box),
                             color(last ? accent.soft : Theme::fill()));
            const qreal innerH = lineHeight(Type::cardFigure.font()) + 1 + lineHeight(Type::footnote.font());
            const qreal top = box.center().y() - innerH / 2;
            drawLine(painter, {box.left(), top}, percentText(in.accuracyHistory[i].value, true),
                     Type::cardFigure.font(), color(last ? accent.deep : Theme::inkSecondary()), boxW,
                     Qt::AlignHCenter);
            drawLine(painter, {box.left(), top + lineHeight(Type::cardFigure.font()) + 1}, in.accuracyHistory[i].label,
                     Type::footnote.font(), color(Theme::inkTertiary()), boxW, Qt::AlignHCenter);
        }
        y += kBox;
    }

    // Cleared on each paint, so a row that is no longer drawn has no area left to answer tooltips.
    m_gapRow = {};
    m_change = {};
    if (in.scoreGap) {
        y += kSpacing;
        const QString points = pointsText(in.scoreGap->points);
        const qreal pointsW = textWidth(points, Type::cardFigure.font());
        std::optional<GapChange> change;
        qreal changeW = 0;
        if (in.previousScoreGap) {
            change = gapChange(in.scoreGap->points, in.previousScoreGap->points);
            changeW = 14 + textWidth(change->text, changeFont());
        }
        const qreal rowW = gapRowWidth(width);
        // What the row leaves for the text: with a row of 300, a figure of 40 and a change of 44,
        // it is 300 - 24 - 40 - 10 - 54 = 172.
        const qreal textW = std::max<qreal>(rowW - 24 - pointsW - kSpacing - (change ? kSpacing + changeW : 0), 20);
        const qreal textH = wrappedHeight(gapText(), Type::detail.font(), textW, 2);
        const QRectF row(x, y, rowW, std::max(kGapRowMin, textH + 12));
        m_gapRow = row;
        painter.fillPath(design::continuousRoundedRect(row, design::Radius::box), color(Theme::fill()));
        qreal cx = row.left() + 12;
        drawLine(painter, {cx, row.center().y() - lineHeight(Type::cardFigure.font()) / 2}, points,
                 Type::cardFigure.font(), color(accent.deep));
        cx += pointsW + kSpacing;
        drawWrapped(painter, {cx, row.center().y() - textH / 2}, gapText(), Type::detail.font(), color(Theme::ink()),
                    textW, 2);
        cx += textW + kSpacing;
        if (change) {
            // Recorded even when the change is not drawn, so the comparison tooltip still answers
            // over that empty space.
            m_change = QRectF(cx, row.center().y() - kCapsule / 2, changeW, kCapsule);
            if (change->visible) {
                // A gap that got closer is shown in green, other changes in the card's accent.
                const AccentPalette look = change->closer ? green() : accent;
                painter.fillPath(design::capsule(m_change), color(look.soft));
                drawLine(painter, {m_change.left(), m_change.center().y() - lineHeight(changeFont()) / 2}, change->text,
                         changeFont(), color(look.deep), changeW, Qt::AlignHCenter);
            }
        }
        // The row can be taller than its minimum, so y follows its real bottom edge.
        y = row.bottom();
    }

    // The overestimates come first. The reference avoids a copy and both optionals have the same
    // type, so one body serves the two pills.
    for (bool over : {true, false}) {
        const std::optional<QString> &rest = over ? in.overestimates : in.underestimates;
        if (!rest)
            continue;
        y += kSpacing;
        const QString strong = pillText(over);
        // The space is measured with the bold word, which puts the gap between it and the regular
        // text.
        const qreal strongW = textWidth(strong + QLatin1Char(' '), pillFont(true));
        // The remark is held to what the column leaves after 10 on each side and the bold word: in
        // 300 with a word of 70, a remark of 260 gets 210. In a very narrow column this can fall
        // below zero, hence the floor of 1 when it is drawn.
        const qreal restW = std::min(textWidth(*rest, pillFont(false)), width - 20 - strongW);
        const QRectF pill(x, y, std::min(width, strongW + restW + 20), kPill);
        painter.fillPath(design::capsule(pill), color(Theme::fill()));
        const qreal ty = pill.center().y() - lineHeight(pillFont(true)) / 2;
        drawLine(painter, {pill.left() + 10, ty}, strong, pillFont(true), color(Theme::ink()));
        drawLine(painter, {pill.left() + 10 + strongW, ty}, *rest, pillFont(false), color(Theme::ink()),
                 std::max<qreal>(restW, 1));
        y += kPill;
    }

    if (!in.overestimates && !in.underestimates) {
        y += kSpacing;
        drawWrapped(painter, {x, y}, explanation(), Type::caption.font(), color(Theme::inkSecondary()), width);
    }
}

bool AccuracyCard::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const Insights &in = insights();
        // The capsule lies inside the gap row, so it has to be tested first or the row's tooltip
        // would hide this one. The rectangles date from the last paint and the insights may have
        // changed since, so the optionals are checked before they are read.
        if (in.scoreGap && in.previousScoreGap && m_change.contains(help->pos())) {
            QToolTip::showText(
                help->globalPos(),
                platform::plainToolTip(
                    tr("Par rapport à %1 : %2").arg(in.previousLabel, pointsText(in.previousScoreGap->points))),
                this);
            return true;
        }
        if (in.scoreGap && m_gapRow.contains(help->pos())) {
            QToolTip::showText(
                help->globalPos(),
                tr("Écart moyen entre ma note et la tienne, sur tes corrections et tes Bof / Utile / Pépite"), this);
            return true;
        }
        // Away from both areas a tooltip still open is taken down, and the ignored event lets Qt
        // offer the request to the parent widget.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return ReportCard::event(event);
}

// One part per line, in the order of the column. The accuracy is given as a dash when missing,
// while the other absent values are left out.
QString AccuracyCard::describe() const
{
    const Insights &in = insights();
    QStringList parts{tr("Le pelko apprend de toi"),
                      (in.accuracy ? percentText(*in.accuracy, false) : QStringLiteral("—")) + QLatin1Char(' ') +
                          tr("vise juste")};
    for (const auto &point : in.accuracyHistory)
        parts << point.label + QLatin1Char(' ') + percentText(point.value, true);
    if (in.scoreGap)
        parts << pointsText(in.scoreGap->points) + QLatin1Char(' ') + gapText();
    if (in.overestimates)
        parts << pillText(true) + QLatin1Char(' ') + *in.overestimates;
    if (in.underestimates)
        parts << pillText(false) + QLatin1Char(' ') + *in.underestimates;
    return parts.join(QLatin1Char('\n'));
}

} // namespace pelko::ui::report
