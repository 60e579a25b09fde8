/*
 * Small conversions between schedule values and what the editing controls show, each returning a
 * new value and changing nothing in place.
 */
#include "ui/common/schedule/ScheduleEdits.h"

#include <algorithm>
#include <cmath>

namespace pelko::ui::common::ScheduleEdits {

std::set<int> toggleDay(std::set<int> days, int day)
{
    if (days.contains(day) && days.size() >= 2)
        days.erase(day);
    else
        days.insert(day);
    return days;
}

int budgetMinutes(double hours)
{
    // Rounds before multiplying: 2.5 hours become 3, so 180 minutes.
    return int(std::lround(hours)) * 60;
}

double sliderHours(int minutes)
{
    // Dividing by 60.0 keeps the fraction: 90 minutes stand at 1.5.
    return std::clamp(minutes / 60.0, 1.0, 10.0);
}

int reminderDay(const Schedule &reminder)
{
    return reminder.weekdays.empty() ? 6 : *reminder.weekdays.begin();
}

Schedule withDay(Schedule reminder, int day)
{
    reminder.weekdays = {day};
    return reminder;
}

} // namespace pelko::ui::common::ScheduleEdits
