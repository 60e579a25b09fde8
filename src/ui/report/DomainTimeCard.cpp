/*
 * Paints a row for each of the first domains, with a name, hour cells filled by the time done, a
 * mark at the time planned and the done time in figures, and below them a box for an interest that
 * has no domain line. The link in that box is a real child button, so placeReplace() positions it
 * and stores the box outside painting, whenever the data or the size changes. naturalHeight(),
 * placeReplace() and paintContent() each walk the same stack of header, rows and box and have to
 * agree on its spacing. Column widths are computed over the rows shown, so the cells line up.
 */
#include "ui/report/DomainTimeCard.h"

#include "design/ElidedText.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "ui/report/ReportGeometry.h"

#include <QPainter>

#include <algorithm>

namespace pelko::ui::report {

using design::Theme;
using design::Type;

namespace {

constexpr qreal kSpacing = 12;
// The least width of the name column; longer names widen it as far as nameWidth() allows.
constexpr qreal kNameWidth = 108;
constexpr qreal kTimeWidth = 52;
constexpr qreal kLeastCells = 120; // six cells of about 16, a name never takes more
constexpr qreal kCellsHeight = 14;
constexpr qreal kMarkHeight = 22;
// The weight told for an interest that has no entry in the weights map.
constexpr int kDefaultWeight = 3;

QFont timeFont()
{
    QFont font = Type::detailBold.font();
    return font;
}
QFont idleFont(bool bold)
{
    return (bold ? Type::detailBold : Type::detail).font();
}

} // namespace

DomainTimeCard::DomainTimeCard(const design::Environment &env, QWidget *parent)
    : ReportCard(env, parent),
      m_replace(new design::TextAction(env, tr("Le remplacer ›"), Type::detailStrong.font(), palette().deep, this))
{
    setAccessibleName(tr("Tes domaines : prévu et réel"));
    // Stays hidden until placeReplace() finds an idle interest and gives the link its place.
    m_replace->hide();
    connect(m_replace, &QAbstractButton::clicked, this, &DomainTimeCard::territoryRequested);
    // The link received its colour as a value when it was built, so a new accent has to be handed
    // to it; the painted parts read the palette anew on each paint.
    connect(&accentState(), &AccentState::valueChanged, this, [this] { m_replace->setColor(palette().deep); });
}

// Both members are set before anything else, as the placement, the description and the painting
// all read them. The final update() is needed because the box around the link is painted by the
// card.
void DomainTimeCard::setInterests(const QStringList &interests, const QMap<QString, int> &weights)
{
    m_interests = interests;
    m_weights = weights;
    insightsChanged();
    setAccessibleDescription(describe());
    update();
}

void DomainTimeCard::tellWhatReplaceReplaces()
{
    // The line the link stands on, as the card shows it: what it replaces.
    const auto name = idleInterest();
    // With no idle interest the description is emptied, so the hidden link keeps no stale
    // sentence.
    m_replace->setAccessibleDescription(name ? *name + idleText() : QString());
}

// Returns the first interest, in the order of the list, that no line names exactly, case included.
// For interests A, B, C and lines A, C it is B; an empty interest list gives nothing.
std::optional<QString> DomainTimeCard::idleInterest(const QStringList &interests,
                                                    const QList<Insights::DomainLine> &lines)
{
    for (const QString &interest : interests) {
        const bool named =
            std::any_of(lines.begin(), lines.end(), [&](const auto &line) { return line.name == interest; });
        if (!named)
            return interest;
    }
    return std::nullopt;
}

// Looks through all the domains and not just the rows shown, so an interest whose row was cut from
// the card is not called idle.
std::optional<QString> DomainTimeCard::idleInterest() const
{
    return idleInterest(m_interests, insights().domains);
}

// Begins with a space because callers append it directly to the interest's name.
QString DomainTimeCard::idleText() const
{
    const auto name = idleInterest();
    return tr(" réglé à %1, aucun sujet traité sur la période.")
        .arg(name ? m_weights.value(*name, kDefaultWeight) : kDefaultWeight);
}

// A list shorter than shownLines is returned whole.
QList<Insights::DomainLine> DomainTimeCard::shown() const
{
    return insights().domains.mid(0, shownLines);
}

// Zero when there is no idle interest. Otherwise the text gets the width less 12 on each side, the
// link and 8 before it: 400 - 24 - 8 - 90 = 278. The taller of text and link, plus 12 above and
// below, sets the height.
qreal DomainTimeCard::idleBoxHeight(qreal width) const
{
    if (!idleInterest())
        return 0;
    const qreal textW = std::max<qreal>(width - 24 - 8 - m_replace->sizeHint().width(), 40);
    const QString text = *idleInterest() + idleText();
    return std::max(wrappedHeight(text, idleFont(false), textW), qreal(m_replace->sizeHint().height())) + 24;
}

QString DomainTimeCard::legendText() const
{
    // Planned and done times both count, over the rows shown, exactly as in paintContent(), so the
    // hours per cell named here match the cells drawn.
    qint64 longest = 0;
    for (const auto &line : shown())
        longest = std::max({longest, line.plannedMinutes, line.doneMinutes});
    const QRectF content = contentRect();
    // The same width that cellsRect() arrives at, which the scale depends on.
    const qreal cells = content.width() - nameWidth() - timeWidth() - 2 * kSpacing;
    const HourCells scale = HourCells::of(longest, std::max<qreal>(cells, 0));
    return scale.hoursPerCell == 1 ? tr("1 case = 1 h · trait : prévu")
                                   : tr("1 case = %1 h · trait : prévu").arg(scale.hoursPerCell);
}

// Asks for at least 8 pixels between title and legend. A title of 220 and a legend of 150 need
// 378, so they share a line in 400 and not in 360.
bool DomainTimeCard::legendBelow() const
{
    return textWidth(tr("Tes domaines : prévu et réel"), Type::headingBold.font()) + 8 +
        textWidth(legendText(), Theme::captionFont()) >
        contentRect().width();
}

qreal DomainTimeCard::headerHeight() const
{
    return lineHeight(Type::headingBold.font()) + (legendBelow() ? 2 + lineHeight(Theme::captionFont()) : 0);
}

// The top of the first row in the card's coordinates; the rows, the empty message and the link's
// box are all placed from here.
qreal DomainTimeCard::rowsTop() const
{
    return padding + headerHeight() + kSpacing;
}

qreal DomainTimeCard::naturalHeight(qreal width) const
{
    const qreal inner = width - 2 * padding;
    qreal h = lineHeight(Type::headingBold.font());
    // The legend below the title at this width (the header's rule, for a width to come).
    if (textWidth(tr("Tes domaines : prévu et réel"), Type::headingBold.font()) + 8 +
            textWidth(legendText(), Theme::captionFont()) >
        inner)
        h += 2 + lineHeight(Theme::captionFont());
    // Without rows one line of text takes their place, and the product below then adds nothing.
    const qsizetype rows = shown().size();
    if (rows == 0)
        h += kSpacing + lineHeight(Type::detail.font());
    h += rows * (kSpacing + rowHeight);
    if (idleInterest())
        h += kSpacing + idleBoxHeight(inner);
    return std::ceil(h + 2 * padding);
}

// Grows beyond its least width for the longest duration shown; the extra pixel covers rounding.
// Every row uses this one value.
qreal DomainTimeCard::timeWidth() const
{
    qreal widest = kTimeWidth;
    for (const auto &line : shown())
        widest = std::max(widest, std::ceil(textWidth(durationText(line.doneMinutes), timeFont())) + 1);
    return widest;
}

// The widest name wins as long as the cells keep 120. In a content width of 400 with a time column
// of 52 the room is 400 - 52 - 24 - 120 = 204, so a name of 230 is held to 204. In 280 the room is
// 84, but the column stays at 108 and the cells get 96.
qreal DomainTimeCard::nameWidth() const
{
    qreal widest = kNameWidth;
    for (const auto &line : shown())
        widest = std::max(widest, std::ceil(textWidth(line.name, Type::bodyStrong.font())) + 1);
    const qreal room = contentRect().width() - timeWidth() - 2 * kSpacing - kLeastCells;
    return std::max(kNameWidth, std::min(widest, room));
}

QRectF DomainTimeCard::cellsRect(int row) const
{
    const QRectF content = contentRect();
    const qreal left = content.left() + nameWidth() + kSpacing;
    const qreal right = content.right() - timeWidth() - kSpacing;
    const qreal top = rowsTop() + row * (rowHeight + kSpacing);
    // The cells are 14 high and centred in the row; the painter takes the row's middle line from
    // this rectangle. A card too narrow for the columns gives a width of 0, not a negative one.
    return {left, top + (rowHeight - kCellsHeight) / 2, std::max<qreal>(right - left, 0), kCellsHeight};
}

// Has to run again after each change of size, interests or insights, since paintContent() uses the
// stored box and the link's current width as they stand.
void DomainTimeCard::placeReplace()
{
    if (!idleInterest()) {
        m_replace->hide();
        m_idleBox = {};
        return;
    }
    const QRectF content = contentRect();
    qreal top = rowsTop();
    const qsizetype rows = shown().size();
    // Skips the rows, or the single line shown in their place, together with the spacing that
    // follows.
    top += rows == 0 ? lineHeight(Type::detail.font()) + kSpacing : rows * (rowHeight + kSpacing);
    m_idleBox = QRectF(content.left(), top, content.width(), idleBoxHeight(content.width()));
    const QSize size = m_replace->sizeHint();
    // The link ends 12 pixels before the box's right edge and is centred on its height.
    m_replace->setGeometry(int(m_idleBox.right() - 12 - size.width()),
                           int(m_idleBox.center().y() - size.height() / 2.0), size.width(), size.height());
    m_replace->show();
}

void DomainTimeCard::resizeEvent(QResizeEvent *event)
{
    ReportCard::resizeEvent(event);
    placeReplace();
}

// Serves new insights as well as new interests, since either can change which interest is idle and
// how far down its box stands.
void DomainTimeCard::insightsChanged()
{
    placeReplace();
    tellWhatReplaceReplaces();
}

void DomainTimeCard::paintContent(QPainter &painter, const QRectF &content)
{
    const AccentPalette accent = palette();
    const QList<Insights::DomainLine> lines = shown();
    // One maximum for all the rows, so that equal times fill equal lengths from row to row.
    qint64 longest = 0;
    for (const auto &line : lines)
        longest = std::max({longest, line.plannedMinutes, line.doneMinutes});
    const QString shownLegend = legendText();

    // The title keeps its words; the legend goes below it when the two do not fit on one line.
    const QString title = tr("Tes domaines : prévu et réel");
    const qreal titleW = drawLine(painter, {content.left(), content.top()}, title, Type::headingBold.font(),
                                  color(Theme::ink()), content.width());
    if (legendBelow()) {
        drawLine(painter, {content.left(), content.top() + lineHeight(Type::headingBold.font()) + 2}, shownLegend,
                 Theme::captionFont(), color(Theme::inkTertiary()), content.width());
    } else {
        // The legend gets what the drawn title leaves after a gap of 8, aligned right; half the
        // difference in line height centres it on the title.
        const qreal legendW = content.width() - titleW - 8;
        drawLine(painter,
                 {content.right() - legendW,
                  content.top() + (lineHeight(Type::headingBold.font()) - lineHeight(Theme::captionFont())) / 2},
                 shownLegend, Theme::captionFont(), color(Theme::inkTertiary()), std::max<qreal>(legendW, 1),
                 Qt::AlignRight);
    }

    if (lines.isEmpty())
        drawLine(painter, {content.left(), rowsTop()}, tr("Rien de gardé sur la période."), Type::detail.font(),
                 color(Theme::inkTertiary()), content.width());

    for (int i = 0; i < lines.size(); ++i) {
        const Insights::DomainLine &line = lines[i];
        const QRectF cells = cellsRect(i);
        // Name, time, cells and mark are all centred on this line, whatever their own heights.
        const qreal mid = cells.center().y();
        drawLine(painter, {content.left(), mid - lineHeight(Type::bodyStrong.font()) / 2}, line.name,
                 Type::bodyStrong.font(), color(Theme::ink()), nameWidth());
        drawLine(painter, {content.right() - timeWidth(), mid - lineHeight(timeFont()) / 2},
                 durationText(line.doneMinutes), timeFont(), color(Theme::ink()), timeWidth(), Qt::AlignRight);

        // Green needs at least one minute done, so a domain with nothing planned and nothing done
        // does not count as on plan.
        const bool onPlan = line.doneMinutes >= line.plannedMinutes && line.doneMinutes >= 1;
        const QColor fill = color(onPlan ? green().accent : accent.accent);
        const HourCells row = HourCells::of(longest, cells.width());
        for (int c = 0; c < row.cells; ++c) {
            const QRectF cell(cells.left() + c * (row.cellWidth + HourCells::gap), cells.top(), row.cellWidth,
                              kCellsHeight);
            painter.fillPath(design::continuousRoundedRect(cell, 4), color(Theme::lineStrong()));
            // The share of this cell to colour from its left edge: 0.5 in a cell 16 wide paints
            // the first 8 pixels over the grey.
            const qreal f = row.fill(line.doneMinutes, c);
            if (f > 0)
                painter.fillPath(
                    design::continuousRoundedRect(QRectF(cell.left(), cell.top(), cell.width() * f, kCellsHeight), 4),
                    fill);
        }
        // The mark for the planned time is drawn after the cells so that it lies on top; at 22
        // high it stands out 4 pixels above and below them.
        const QRectF mark(cells.left() + row.markX(line.plannedMinutes), mid - kMarkHeight / 2, 2, kMarkHeight);
        painter.fillPath(design::capsule(mark), color(Theme::ink()));
    }

    if (const auto name = idleInterest()) {
        painter.fillPath(design::continuousRoundedRect(m_idleBox, design::Radius::large), color(Theme::fill()));
        // Mirrors the sum in idleBoxHeight(), with the width that placeReplace() gave the link.
        const qreal textW = std::max<qreal>(m_idleBox.width() - 24 - 8 - m_replace->width(), 40);
        const QString text = *name + idleText();
        const qreal textH = wrappedHeight(text, idleFont(false), textW);
        // The name in bold, then the sentence: laid out as one paragraph, the name's words bold.
        const design::ElidedText layout = design::ElidedText::layout(text, idleFont(false), textW, 0);
        qreal y = m_idleBox.center().y() - textH / 2;
        qsizetype consumed = 0;
        for (const QString &row : layout.lines) {
            // A line break can swallow the space between two lines, so each line is looked up in
            // the text to find its true start. If it is not found word for word, the count of
            // characters so far stands in.
            const qsizetype start = text.indexOf(row, consumed);
            // The part of this line that still belongs to the name. For a name of 16 characters
            // broken after 7, the first line is bold throughout, and the second, starting at 8,
            // has 16 - 8 = 8 bold characters. Later lines clamp to 0.
            const qsizetype boldChars =
                std::clamp<qsizetype>(name->size() - (start < 0 ? consumed : start), 0, row.size());
            const QString bold = row.left(boldChars);
            // A line with no part of the name starts at the left inset; otherwise the regular text
            // continues where the bold part ended.
            const qreal boldW = bold.isEmpty()
                ? 0
                : drawLine(painter, {m_idleBox.left() + 12, y}, bold, idleFont(true), color(Theme::inkSecondary()));
            drawLine(painter, {m_idleBox.left() + 12 + boldW, y}, row.mid(boldChars), idleFont(false),
                     color(Theme::inkSecondary()));
            consumed = (start < 0 ? consumed : start) + row.size();
            y += lineHeight(idleFont(false));
        }
    }
}

// Tells the planned time in words, which the card shows just as a mark. The idle sentence closes
// the text, as its box closes the card.
QString DomainTimeCard::describe() const
{
    QStringList parts{tr("Tes domaines : prévu et réel")};
    const QList<Insights::DomainLine> lines = shown();
    if (lines.isEmpty())
        parts << tr("Rien de gardé sur la période.");
    // The three values are filled in by one arg() call, so a percent sign in a domain's name is
    // not taken for a placeholder.
    for (const auto &line : lines)
        parts << tr("%1 : %2 sur %3").arg(line.name, durationText(line.doneMinutes), durationText(line.plannedMinutes));
    if (const auto name = idleInterest())
        parts << *name + idleText();
    return parts.join(QLatin1Char('\n'));
}

} // namespace pelko::ui::report
