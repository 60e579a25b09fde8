#pragma once

#include "ui/report/ReportCard.h"

namespace pelko::ui::report {

// How well the system's judgement matches the person's: the ring with the share of decisions
// that followed the score, the last months' shares, the score gap against the previous period
// and up to two remarks on what the system scores too high or too low.
class AccuracyCard final : public ReportCard {
    Q_OBJECT
public:
    static constexpr qreal ring = 124;
    static constexpr qreal ringLine = 12;

    explicit AccuracyCard(const design::Environment &env, QWidget *parent = nullptr);

    qreal naturalHeight(qreal width) const override;

    // Where the parts are drawn at the current size (for tooltips and tests).
    QRectF gapRowRect() const { return m_gapRow; }
    QRectF changeRect() const { return m_change; }

protected:
    void paintContent(QPainter &painter, const QRectF &content) override;
    QString describe() const override;
    bool event(QEvent *event) override;

private:
    qreal columnHeight(qreal width) const;
    qreal gapRowWidth(qreal width) const;
    QString gapText() const;
    QString pillText(bool over) const;

    QRectF m_gapRow;
    QRectF m_change;
};

} // namespace pelko::ui::report
