#pragma once

#include "model/Schedule.h"

#include <set>

namespace pelko::ui::common::ScheduleEdits {

// A weekday chip clicked: a chosen day goes when another one stays; otherwise the day is added
// (so the last chosen day stays chosen). Days are numbered 1 = Sunday … 7 = Saturday.
std::set<int> toggleDay(std::set<int> days, int day);

// The weekly budget the slider writes for a position in hours: the nearest whole hour (halves
// go up), in minutes.
int budgetMinutes(double hours);
// Where the slider stands for a budget: the budget in hours, kept within 1 to 10.
double sliderHours(int minutes);

// The reminder's day as its picker shows it: the first of its weekdays, Friday (6) when none.
int reminderDay(const Schedule &reminder);
// The reminder on one chosen day, at the same time.
Schedule withDay(Schedule reminder, int day);

} // namespace pelko::ui::common::ScheduleEdits
