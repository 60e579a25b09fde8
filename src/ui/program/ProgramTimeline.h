#pragma once

#include "design/Environment.h"
#include "model/Plan.h"
#include "platform/Motion.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

#include <optional>

namespace pelko::design {
class Tween;
}

namespace pelko::ui::program {

class InkText;
class NextWeekRow;
class TimelineRow;

// The week's plan as a vertical time line: one row per topic placed this week, the end line with
// the planned total and what is left of the budget ("Fin du programme · 1 h 25 de marge"), then,
// when the budget does not hold every kept topic, "SEMAINE PROCHAINE" and the topics that move
// there. A thin line joins the dots of this week down to the ring of the end line and goes on,
// dashed, to the last topic of next week. A click on a row asks to select its topic.
class ProgramTimeline : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;
    static constexpr int endSpacing = 14;
    static constexpr qreal ringSize = 10;
    static constexpr int nextWeekInset = 70;
    static constexpr int headerTop = 18;
    static constexpr int bottomMargin = 11;
    static constexpr int trailingMargin = 16;
    static constexpr qreal lineX = 63;
    static constexpr qreal lineWidth = 1.5;

    // "%d:%02d" of the planned total: 1:35, 10:00.
    static QString totalLabel(qint64 minutes);
    // "Fin du programme · 1 h 25 de marge": what is left of the budget, never below 0.
    static QString marginSentence(qint64 budget, qint64 planned);

    ProgramTimeline(const design::Environment &env, QWidget *parent = nullptr);

    // Lays out a new plan (rows are made again); `budget` is the weekly budget. Along a `curve`
    // that animates, the rows of topics that stay (and the end line, the next week's header)
    // slide from where they stood to their new places, a row that leaves fades out as its picture
    // where it stood, and a row that comes fades in as its picture.
    void setPlan(const Plan &plan, qint64 budget, const platform::MotionCurve &curve = {});
    // The slide: 0 where the rows stood, 1 in their places.
    design::Tween *slide() const { return m_slide; }
    // Marks the current topic's row (none: no row) and whether the program has the keyboard.
    void setCurrent(const std::optional<QUuid> &current, bool keyboard);

    // The three ends of the line in the column's coordinates: the centre of the first dot, of the
    // ring, and of the last row of next week (none without next week).
    qreal lineTop() const;
    qreal lineEnd() const;
    std::optional<qreal> lineTail() const;

    QList<TimelineRow *> rows() const { return m_rows; }
    QList<NextWeekRow *> nextWeekRows() const { return m_nextRows; }
    QString endText() const;
    bool showsNextWeek() const;
    // The widget of a topic's row (either week), or null.
    QWidget *rowOf(const QUuid &id) const;

signals:
    void topicClicked(const QUuid &id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clearRows();
    // What the layout places, each under a key that outlives a plan: a topic's row (either week),
    // the end line, the next week's header.
    QHash<QString, QWidget *> keyed() const;
    void placeSliding();

    design::Environment m_env;
    QList<TimelineRow *> m_rows;
    QList<NextWeekRow *> m_nextRows;
    QWidget *m_endLine = nullptr;
    QWidget *m_ring = nullptr;
    InkText *m_total = nullptr;
    InkText *m_margin = nullptr;
    QWidget *m_header = nullptr;
    design::Tween *m_slide;
    QHash<QString, int> m_from; // where the keyed widgets stood before the slide
    QHash<QString, int> m_to;   // where the layout puts them
};

} // namespace pelko::ui::program
