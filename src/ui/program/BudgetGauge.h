#pragma once

#include "design/Environment.h"
#include "design/PaintedText.h"
#include "model/Plan.h"

#include <QRectF>
#include <QWidget>

namespace pelko::ui::program {

// The card that sets the week against the weekly budget: a thin bar with one accent segment per
// topic done this week, one pale accent segment per topic planned, and a grey capsule for the
// time still free; under it the legend "… lues", "… prévues", "… libres" and "sur …", with the
// number of topics that move to next week. Each segment names its topic and duration on hover.
class BudgetGauge : public QWidget, public design::PaintedTexts {
    Q_OBJECT
public:
    static constexpr int padding = 14;
    static constexpr int spacing = 10;
    static constexpr qreal radius = 14;
    static constexpr qreal barHeight = 8;
    static constexpr qreal segmentGap = 3;
    static constexpr qreal minimumSegment = 4;
    static constexpr qreal dotSize = 7;
    static constexpr int legendSpacing = 14;
    static constexpr int dotSpacing = 5;
    static constexpr qreal plannedOpacity = 0.35;

    // done D, planned P, span T = max(D + P, budget), free F = max(budget − D − P, 0).
    struct Figures {
        qint64 done = 0;
        qint64 planned = 0;
        qint64 span = 0;
        qint64 free = 0;
        bool operator==(const Figures &) const = default;
    };
    static Figures figures(const Plan &plan, const QList<Topic> &done, qint64 budget);

    // The four legend texts: done, planned, free, and the budget with its overflow clause.
    struct Legend {
        QString done;
        QString planned;
        QString free;
        QString budget;
        bool operator==(const Legend &) const = default;
    };
    static Legend legend(const Plan &plan, const QList<Topic> &done, qint64 budget);

    enum class SegmentKind { done, planned, free };
    struct Segment {
        SegmentKind kind;
        QRectF rect;
        QString tip; // "<title> · <duration>"; empty for the free capsule
    };
    // The bar's segments laid out in a bar of `width` (each (W × m) ÷ max(T, 1) − 3, at least 4,
    // 3 apart; the free capsule takes what remains). Segments past the bar's end are cut off.
    static QList<Segment> segments(const Plan &plan, const QList<Topic> &done, qint64 budget, qreal width);

    BudgetGauge(const design::Environment &env, QWidget *parent = nullptr);

    void setWeek(const Plan &plan, const QList<Topic> &done, qint64 budget);
    Legend legend() const { return legend(m_plan, m_done, m_budget); }
    // The segments as drawn now, in the widget's coordinates.
    QList<Segment> segments() const;

    // Whether the budget ("sur …") goes under the three figures, where they leave it no room
    // beside them at a width: a figure is never cut.
    bool budgetBelow(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF barRect() const;

    design::Environment m_env;
    Plan m_plan;
    QList<Topic> m_done;
    qint64 m_budget = 0;
};

} // namespace pelko::ui::program
