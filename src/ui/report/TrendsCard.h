#pragma once

#include "ui/report/ReportCard.h"

namespace pelko::ui::report {

// What went up ("ÇA MONTE", in green) and what to watch ("À SURVEILLER", in the accent), side
// by side, each trend a badge with its figure, a title and a short comment.
class TrendsCard final : public ReportCard {
    Q_OBJECT
public:
    static constexpr qreal badgeWidth = 84;
    static constexpr qreal badgeHeight = 30;

    explicit TrendsCard(const design::Environment &env, QWidget *parent = nullptr);

    qreal naturalHeight(qreal width) const override;

    // The badge's font for a value: 14 points, or smaller down to 0.8 of it to fit 84 points.
    static QFont badgeFont(const QString &value);

protected:
    void paintContent(QPainter &painter, const QRectF &content) override;
    QString describe() const override;

private:
    qreal sectionHeight(const QList<Insights::Trend> &trends, qreal width) const;
    qreal paintSection(QPainter &painter, const QPointF &at, qreal width, bool rising);
};

} // namespace pelko::ui::report
