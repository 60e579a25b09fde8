/*
 * Builds the controls through which the weekdays and the time of a schedule are edited. Nothing
 * here keeps a schedule of its own: a click or a new time goes out as an edit to the preferences,
 * and their change signal brings the stored result back to the chips and the field. The displayed
 * state therefore follows the stored schedule, whoever changed it. The preferences are captured by
 * reference in the connections, so they must outlive these widgets.
 */
#include "ui/common/schedule/ScheduleFields.h"

#include "design/AccentPalette.h"
#include "design/Metrics.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "judging/AppLanguage.h"
#include "model/Preferences.h"
#include "ui/common/schedule/ScheduleEdits.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>

namespace pelko::ui::common {

using design::Theme;
using design::Type;

DayChip::DayChip(const design::Environment &env, int weekday, const QString &label, QWidget *parent)
    : ActionButton(env, Shape::rounded(design::Radius::small), parent), m_weekday(weekday), m_label(label)
{
    setFixedSize(28, 28);
    // Assistive tools hear the whole day ("mardi"), and whether it is chosen as a checked state.
    const int qtDay = weekday == 1 ? 7 : weekday - 1;
    // Qt counts Monday as 1 to Sunday as 7, while weekday has Sunday as 1: weekday 1 gives 7, and
    // weekday 3 gives 2, a Tuesday.
    setAccessibleName(QLocale(AppLanguage::current()).standaloneDayName(qtDay, QLocale::LongFormat));
    setCheckable(true);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void DayChip::setSelected(bool selected)
{
    // Painting reads m_selected and assistive tools read the checked state, so both are set
    // together. setChecked() does not pass through nextCheckState(), which is why it works
    // although clicks leave the state alone.
    m_selected = selected;
    setChecked(selected);
    update();
}

void DayChip::paintContent(QPainter &painter, const QRectF &rect)
{
    const QPainterPath shape = design::continuousRoundedRect(rect, design::Radius::small);
    painter.fillPath(
        shape, m_selected ? design::AccentPalette::fixedColor(environment().accent.value()) : Theme::fill().in(*this));
    painter.setPen(m_selected ? Theme::onAccent() : Theme::ink().in(*this));
    painter.setFont(Type::detailStrong.font());
    painter.drawText(rect, Qt::AlignCenter, m_label);
}

WeekdayChips::WeekdayChips(const design::Environment &env, Preferences &preferences, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(design::Space::small);
    for (const auto &[weekday, label] : AppLanguage::weekdays(AppLanguage::current())) {
        auto *chip = new DayChip(env, weekday, label, this);
        // The lambda runs long after this loop step, so it holds its own copy of the day number.
        const int day = weekday;
        connect(chip, &QAbstractButton::clicked, this, [&preferences, day] {
            preferences.editSchedule(
                [day](Schedule &schedule) { schedule.weekdays = ScheduleEdits::toggleDay(schedule.weekdays, day); });
        });
        row->addWidget(chip);
        m_chips.append(chip);
    }
    row->addStretch(1);
    connect(&preferences, &Preferences::scheduleChanged, this, [this, &preferences] { show(preferences.schedule()); });
    show(preferences.schedule());
}

void WeekdayChips::show(const Schedule &schedule)
{
    for (DayChip *chip : std::as_const(m_chips))
        chip->setSelected(schedule.weekdays.contains(chip->weekday()));
}

design::TimeField *scheduleTimeField(const design::Environment &env, Preferences &preferences,
                                     void (Preferences::*changed)(), const std::function<const Schedule &()> &read,
                                     const ScheduleEdit &edit, int defaultHour, QWidget *parent)
{
    auto *field = new design::TimeField(env, design::TimeFieldStyle::regular(), parent);
    const auto show = [field, read] {
        const Schedule &schedule = read();
        // Without the blocker, showing a stored time would emit timeChanged and write the schedule
        // again.
        const QSignalBlocker block(field);
        field->setTime(QTime(schedule.hour, schedule.minute));
    };
    // The chosen time comes by value, so the second write keeps its minute even if the first one
    // makes show() reset the field. Going from 08:30 to 09:45 stores 09:30, then 09:45.
    QObject::connect(field, &design::TimeField::timeChanged, field, [edit, defaultHour](QTime chosen) {
        edit([&](Schedule &schedule) { schedule.hour = chosen.isValid() ? chosen.hour() : defaultHour; });
        edit([&](Schedule &schedule) { schedule.minute = chosen.isValid() ? chosen.minute() : 0; });
    });
    QObject::connect(&preferences, changed, field, show);
    show();
    return field;
}

design::TimeField *searchTimeField(const design::Environment &env, Preferences &preferences, QWidget *parent)
{
    // With 8 as the default hour, an invalid time is stored as 08:00.
    return scheduleTimeField(
        env, preferences, &Preferences::scheduleChanged,
        [&preferences]() -> const Schedule & { return preferences.schedule(); },
        [&preferences](const std::function<void(Schedule &)> &change) { preferences.editSchedule(change); }, 8, parent);
}

} // namespace pelko::ui::common
