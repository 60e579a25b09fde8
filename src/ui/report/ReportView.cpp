/*
 * Hands the insights to the cards and places them by hand in two columns. New insights, a new
 * content top and a resize all end in layoutCards, which recomputes every position from the
 * current size.
 */
#include "ui/report/ReportView.h"

#include "ui/report/AccuracyCard.h"
#include "ui/report/DomainTimeCard.h"
#include "ui/report/GemsCard.h"
#include "ui/report/RegularityCard.h"
#include "ui/report/TrendsCard.h"

#include <cmath>

namespace pelko::ui::report {

ReportView::ReportView(const design::Environment &env, const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_accuracy(new AccuracyCard(env, this)), m_trends(new TrendsCard(env, this)),
      m_gems(new GemsCard(env, this)), m_regularity(new RegularityCard(env, locale, this)),
      m_domains(new DomainTimeCard(env, this))
{}

void ReportView::setInsights(const Insights &insights)
{
    // The cards share one constant copy, so the caller's object may change or go away afterwards.
    // The layout comes last because natural heights can depend on the new insights.
    const auto shared = std::make_shared<const Insights>(insights);
    for (ReportCard *card :
         {static_cast<ReportCard *>(m_accuracy), static_cast<ReportCard *>(m_trends), static_cast<ReportCard *>(m_gems),
          static_cast<ReportCard *>(m_regularity), static_cast<ReportCard *>(m_domains)})
        card->setInsights(shared);
    layoutCards();
}

void ReportView::setContentTop(int top)
{
    m_contentTop = top;
    layoutCards();
}

void ReportView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCards();
}

void ReportView::layoutCards()
{
    const int top = m_contentTop;
    const int available = std::max(0, height() - top - bottom);
    // A width of 1200 leaves 700 for the left column and puts the right one at 752, ending 8
    // before the edge.
    const int leftWidth = std::max(0, width() - leading - trailing - columnSpacing - rightColumn);
    const int rightX = leading + leftWidth + columnSpacing;

    int y = top;
    // Rounded up, as a plain conversion to int would cut off a fraction of the content.
    const auto natural = [](const ReportCard *card, int width) { return int(std::ceil(card->naturalHeight(width))); };
    const int accuracy = natural(m_accuracy, leftWidth);
    m_accuracy->setGeometry(leading, y, leftWidth, accuracy);
    y += accuracy + cardSpacing;
    const int trends = natural(m_trends, leftWidth);
    m_trends->setGeometry(leading, y, leftWidth, trends);
    y += trends + cardSpacing;
    // Takes the room down to the bottom margin, but never less than the card's minimum height.
    m_gems->setGeometry(leading, y, leftWidth, std::max(natural(m_gems, leftWidth), top + available - y));

    y = top;
    const int regularity = natural(m_regularity, rightColumn);
    m_regularity->setGeometry(rightX, y, rightColumn, regularity);
    y += regularity + cardSpacing;
    m_domains->setGeometry(rightX, y, rightColumn, std::max(natural(m_domains, rightColumn), top + available - y));
}

} // namespace pelko::ui::report
