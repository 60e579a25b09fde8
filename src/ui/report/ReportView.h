#pragma once

#include "judging/Insights.h"

#include "design/Environment.h"

#include <QWidget>

#include <memory>

namespace pelko {
class AccentState;
}

namespace pelko::ui::report {

class AccuracyCard;
class DomainTimeCard;
class GemsCard;
class RegularityCard;
class TrendsCard;

// The report's two columns, filling the space given without scrolling: on the left the
// accuracy, trends and gems cards, on the right (440 wide) the regularity and domains cards.
// The accuracy, trends and regularity cards keep their natural height; the gems and domains
// cards take what remains of their column.
class ReportView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int rightColumn = 440;
    static constexpr int columnSpacing = 20;
    static constexpr int cardSpacing = 14;
    static constexpr int leading = 32;
    static constexpr int trailing = 8;
    static constexpr int bottom = 11;

    ReportView(const design::Environment &env, const QLocale &locale, QWidget *parent = nullptr);

    void setInsights(const Insights &insights);
    // The room the section header takes above the content.
    void setContentTop(int top);

    AccuracyCard *accuracyCard() const { return m_accuracy; }
    TrendsCard *trendsCard() const { return m_trends; }
    GemsCard *gemsCard() const { return m_gems; }
    RegularityCard *regularityCard() const { return m_regularity; }
    DomainTimeCard *domainTimeCard() const { return m_domains; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCards();

    AccuracyCard *m_accuracy;
    TrendsCard *m_trends;
    GemsCard *m_gems;
    RegularityCard *m_regularity;
    DomainTimeCard *m_domains;
    int m_contentTop = 0;
};

} // namespace pelko::ui::report
