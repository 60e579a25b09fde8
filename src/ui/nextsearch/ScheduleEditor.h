#pragma once

#include "design/TimeField.h"

#include "design/Environment.h"

#include <QWidget>

namespace pelko {
class Preferences;
}

namespace pelko::ui::common {
class WeekdayChips;
}

namespace pelko::ui::nextsearch {

// When the automatic search runs: the weekdays as small squares (Monday first; the last chosen
// day stays) and the hour and minute. Every change is stored at once; there is no confirm step.
class ScheduleEditor final : public QWidget {
    Q_OBJECT

public:
    ScheduleEditor(const design::Environment &env, Preferences &preferences, QWidget *parent = nullptr);

    common::WeekdayChips *days() const { return m_days; }
    design::TimeField *timeField() const { return m_time; }

private:
    common::WeekdayChips *m_days;
    design::TimeField *m_time;
};

} // namespace pelko::ui::nextsearch
