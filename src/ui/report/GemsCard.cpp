/*
 * Draws the period's gems as a header, a list of rows and a link that emits libraryRequested. The
 * layout follows from the insights and the card's size: countBelow picks a one-line or a stacked
 * header, headerHeight turns that into a height, listTop adds the hint when there are no gems, and
 * shownRows fits rows into what is left. Painting goes through the same steps, so the texts, fonts
 * and gaps that are measured have to stay equal to those that are painted, or the rows would run
 * into the header.
 */
#include "ui/report/GemsCard.h"

#include "design/PaintedText.h"

#include "design/Color.h"
#include "design/ScoreBadge.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/DateText.h"
#include "ui/report/ReportGeometry.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace pelko::ui::report {

using design::Theme;
using design::Type;

namespace {

constexpr qreal kSpacing = 4;
constexpr qreal kBadge = 34;

// A free function has no tr() of its own, so the base card's is used. The height methods measure
// this text and paintContent draws it, so they share one source.
QString hint()
{
    return ReportCard::tr(
        "Marque « Pépite » les sujets qui valaient vraiment le coup, dans la Bibliothèque : ils apparaîtront ici.");
}

} // namespace

GemsCard::GemsCard(const design::Environment &env, QWidget *parent)
    : ReportCard(env, parent), m_link(new design::TextAction(env, tr("Tout voir dans la Bibliothèque ›"),
                                                             Type::detailStrong.font(), palette().deep, this))
{
    setAccessibleName(tr("Tes pépites"));
    connect(m_link, &QAbstractButton::clicked, this, &GemsCard::libraryRequested);
    // The link holds the colour it was given, so repainting the card would not change it; the new
    // accent is handed over here.
    connect(&accentState(), &AccentState::valueChanged, this, [this] { m_link->setColor(palette().deep); });
}

// A project's name goes before the gallery's title when the topic has one. Without doneAt the
// separator is dropped along with the date.
QString GemsCard::detailLine(const Topic &topic)
{
    QString line = tr("adopté dans %1").arg(topic.project ? *topic.project : galleryTitle(topic.gallery));
    if (topic.doneAt)
        line += QStringLiteral(" · ") + dateText::dayMonthShort(*topic.doneAt);
    return line;
}

// Compares the uncut widths of title and count, 8 apart, with the room left of the link. With 300
// inside the padding and a link of 120 the room is 300 - 120 - 8 = 172; a title of 100 and a count
// of 70 need 178, so the count goes below. An exact fit stays on one line.
bool GemsCard::countBelow(qreal width) const
{
    const Insights &in = insights();
    const qreal room = width - 2 * padding - m_link->sizeHint().width() - 8;
    return textWidth(tr("Tes pépites · %1").arg(in.label), Type::headingBold.font()) + 8 +
        textWidth(tr("%1 sur la période").arg(in.gems.size()), Theme::captionFont()) >
        room;
}

qreal GemsCard::headerHeight(qreal width) const
{
    const qreal link = m_link->sizeHint().height();
    if (!countBelow(width))
        return std::max(lineHeight(Type::headingBold.font()), link);
    // The same room as paintContent gives the title, its floor of 40 included. Wrapping at another
    // width could give another number of lines, and the list would start at the wrong height.
    const qreal room = std::max<qreal>(width - 2 * padding - m_link->sizeHint().width() - 8, 40);
    return std::max(wrappedHeight(tr("Tes pépites · %1").arg(insights().label), Type::headingBold.font(), room) + 2 +
                        lineHeight(Theme::captionFont()),
                    link);
}

qreal GemsCard::listTop() const
{
    qreal y = padding + headerHeight(width());
    if (insights().gems.isEmpty())
        y += kSpacing + 6 + wrappedHeight(hint(), Type::detail.font(), width() - 2 * padding);
    return y + kSpacing + 4;
}

// Works from the width asked about, which may differ from the card's own. Gem rows are not
// counted: they take whatever height the card is given beyond this one.
qreal GemsCard::naturalHeight(qreal width) const
{
    qreal h = padding + headerHeight(width);
    if (insights().gems.isEmpty())
        h += kSpacing + 6 + wrappedHeight(hint(), Type::detail.font(), width - 2 * padding);
    return std::ceil(h + kSpacing + 4 + padding);
}

// The cap by the number of gems keeps paintContent's indexing inside the list: room for 5 rows
// with 3 gems gives 3.
int GemsCard::shownRows() const
{
    const int fit = gemRowsThatFit(height() - padding - listTop());
    return std::min<int>(fit, int(insights().gems.size()));
}

// The link is centred on a single header line rather than on headerHeight(), so it stays beside
// the first line of a title that wraps. A title line of 24 and a link of 18 put it 3 below the
// padding.
void GemsCard::resizeEvent(QResizeEvent *event)
{
    ReportCard::resizeEvent(event);
    const QSize link = m_link->sizeHint();
    const qreal header = std::max(lineHeight(Type::headingBold.font()), qreal(link.height()));
    m_link->setGeometry(int(width() - padding - link.width()), int(padding + (header - link.height()) / 2),
                        link.width(), link.height());
}

void GemsCard::insightsChanged()
{
    update();
}

void GemsCard::paintContent(QPainter &painter, const QRectF &content)
{
    const Insights &in = insights();
    const qreal header = headerHeight(width());
    const qreal room = std::max<qreal>(content.width() - m_link->sizeHint().width() - 8, 40);
    const QString title = tr("Tes pépites · %1").arg(in.label);
    const QString count = tr("%1 sur la période").arg(in.gems.size());
    if (countBelow(width())) {
        // Narrow: the title wraps in the room beside the link, the count goes below it.
        const qreal bottom = content.top() +
            drawWrapped(painter, content.topLeft(), title, Type::headingBold.font(), color(Theme::ink()), room);
        drawLine(painter, {content.left(), bottom + 2}, count, Theme::captionFont(), color(Theme::inkTertiary()), room);
    } else {
        // The header may be taller than the title when the link is, so the title is centred in it.
        const qreal titleY = content.top() + (header - lineHeight(Type::headingBold.font())) / 2;
        const qreal titleW =
            drawLine(painter, {content.left(), titleY}, title, Type::headingBold.font(), color(Theme::ink()), room);
        // The count sits on the title's baseline.
        const qreal baseline = titleY + QFontMetricsF(Type::headingBold.font()).ascent();
        painter.setFont(Theme::captionFont());
        painter.setPen(color(Theme::inkTertiary()));
        // Top-aligned text has its baseline one ascent below the top of its box, so the box starts
        // one caption ascent above the title's baseline. The extra 1 of width leaves room for
        // rounding.
        const QRectF beside(content.left() + titleW + 8, baseline - QFontMetricsF(painter.font()).ascent(),
                            QFontMetricsF(painter.font()).horizontalAdvance(count) + 1,
                            QFontMetricsF(painter.font()).height());
        design::drawText(painter, beside, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, count);
    }

    qreal y = content.top() + header;
    if (in.gems.isEmpty()) {
        y += kSpacing + 6;
        drawWrapped(painter, {content.left(), y}, hint(), Type::detail.font(), color(Theme::inkSecondary()),
                    content.width());
        return;
    }
    // listTop() is in widget coordinates and already includes the top padding, so it replaces y
    // rather than adding to it.
    y = listTop();
    const int rows = shownRows();
    const platform::ColorScheme scheme = design::schemeOf(*this);
    const QFontMetricsF gemMetrics(Type::detailStrong.font());
    const QString gem = tr("★ Pépite");
    for (int i = 0; i < rows; ++i) {
        const Topic &topic = in.gems[i];
        // The separator goes between rows and adds 1 to the step, so the third row starts at
        // listTop() + 2 * (gemRowHeight + 1).
        if (i > 0) {
            painter.fillRect(QRectF(content.left(), y, content.width(), 1), color(Theme::line()));
            y += 1;
        }
        const QRectF row(content.left(), y, content.width(), gemRowHeight);
        const QRectF badge(row.left(), row.center().y() - kBadge / 2, kBadge, kBadge);
        design::ScoreBadge::paint(
            painter, badge, design::ScoreBadge::Look{topic.score, topic.readLevel == ReadLevel::none, false}, scheme);
        const qreal gemW = gemMetrics.horizontalAdvance(gem);
        const qreal textX = badge.right() + 12;
        // The title and the detail get what lies between the badge and the mark at the right. In a
        // row 300 wide with a mark of 50, text starts at 34 + 12 = 46 and has 300 - 50 - 12 - 46 =
        // 192. The floor keeps the width positive, since drawLine takes zero or less as no limit.
        const qreal textW = std::max<qreal>(row.right() - gemW - 12 - textX, 20);
        const qreal textH = lineHeight(Type::leadStrong.font()) + 2 + lineHeight(Theme::captionFont());
        const qreal ty = row.center().y() - textH / 2;
        drawLine(painter, {textX, ty}, topic.title, Type::leadStrong.font(), color(Theme::ink()), textW);
        drawLine(painter, {textX, ty + lineHeight(Type::leadStrong.font()) + 2}, detailLine(topic),
                 Theme::captionFont(), color(Theme::inkTertiary()), textW);
        drawLine(painter, {row.right() - gemW, row.center().y() - lineHeight(Type::detailStrong.font()) / 2}, gem,
                 Type::detailStrong.font(), color(Theme::goldDeep()));
        y += gemRowHeight;
    }
}

QString GemsCard::describe() const
{
    const Insights &in = insights();
    QStringList parts{tr("Tes pépites · %1").arg(in.label), tr("%1 sur la période").arg(in.gems.size())};
    if (in.gems.isEmpty())
        parts << hint();
    // Goes through the whole list, including gems for which the card has no room to paint a row.
    for (const Topic &topic : in.gems)
        parts << topic.title + QStringLiteral(", ") + detailLine(topic);
    return parts.join(QLatin1Char('\n'));
}

} // namespace pelko::ui::report
