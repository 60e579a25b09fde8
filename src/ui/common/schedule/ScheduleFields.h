#pragma once

#include "design/TimeField.h"

#include "design/ActionButton.h"

#include <QWidget>
#include <functional>

namespace pelko {
class Preferences;
struct Schedule;
} // namespace pelko

namespace pelko::ui::common {

// One weekday of the search schedule: its short name on a small square, accent-filled when the
// day is chosen.
class DayChip final : public design::ActionButton {
    Q_OBJECT

public:
    DayChip(const design::Environment &env, int weekday, const QString &label, QWidget *parent = nullptr);
    int weekday() const { return m_weekday; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;
    // The schedule decides (a click asks it); the chip never checks itself.
    void nextCheckState() override {}

private:
    int m_weekday;
    QString m_label;
    bool m_selected = false;
};

// The seven days of the automatic search, Monday first, bound to the settings' schedule: a click
// adds or removes a day (never the last one) and stores the schedule at once; a change made
// elsewhere shows at once.
class WeekdayChips final : public QWidget {
    Q_OBJECT

public:
    WeekdayChips(const design::Environment &env, Preferences &preferences, QWidget *parent = nullptr);
    QList<DayChip *> chips() const { return m_chips; }

private:
    void show(const Schedule &schedule);

    QList<DayChip *> m_chips;
};

// A time field for hours and minutes bound to one of the settings' schedules: it shows the
// schedule's time, and a new time is stored hour first, then minute (two writes, each told to
// the schedule's readers). `edit` applies a change to the schedule; `read` gives it;
// `changed` is the settings' signal for it; a missing component stores `defaultHour` / 0.
using ScheduleEdit = std::function<void(const std::function<void(Schedule &)> &)>;
design::TimeField *scheduleTimeField(const design::Environment &env, Preferences &preferences,
                                     void (Preferences::*changed)(), const std::function<const Schedule &()> &read,
                                     const ScheduleEdit &edit, int defaultHour, QWidget *parent = nullptr);
// The same, for the search schedule.
design::TimeField *searchTimeField(const design::Environment &env, Preferences &preferences, QWidget *parent = nullptr);

} // namespace pelko::ui::common
