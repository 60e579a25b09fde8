#pragma once

#include "ui/report/ReportCard.h"

namespace pelko::ui::report {

// How steadily the person works: the streak of weeks, the two weekdays with the most time and
// the mean of the others, and a rosette of seven petals (Monday at the top, clockwise) whose
// length is the mean time of that weekday over four weeks, the weekly mean in its centre.
class RegularityCard final : public ReportCard {
    Q_OBJECT
public:
    static constexpr qreal legendWidth = 168;
    static constexpr qreal rosetteHeight = 230;

    RegularityCard(const design::Environment &env, const QLocale &locale, QWidget *parent = nullptr);

    qreal naturalHeight(qreal width) const override;
    QRectF rosetteRect() const;

protected:
    void paintContent(QPainter &painter, const QRectF &content) override;
    QString describe() const override;

private:
    QString dayName(int weekday, bool full) const;
    qreal legendHeight() const;

    QLocale m_locale;
};

} // namespace pelko::ui::report
