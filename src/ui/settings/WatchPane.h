#pragma once

#include "design/Slider.h"
#include "design/TimeField.h"

#include "ui/common/schedule/ScheduleFields.h"

#include <QWidget>

namespace pelko::app {
struct AppContext;
}
namespace pelko::design {
class ElidedLabel;
}

namespace pelko::ui::settings {

class SettingsRow;

// "Veille": the weekly time budget, the days and hour of the automatic search, and a summary of
// the territory with the way to it.
class WatchPane final : public QWidget {
    Q_OBJECT

public:
    explicit WatchPane(const app::AppContext &context, QWidget *parent = nullptr);

    design::Slider *budgetSlider() const { return m_slider; }
    QString budgetText() const;
    QList<common::DayChip *> dayChips() const;
    design::TimeField *timeField() const { return m_time; }
    QString territorySummary() const;

private:
    void showBudget();

    const app::AppContext &m_context;
    design::ElidedLabel *m_budget;
    design::Slider *m_slider;
    common::WeekdayChips *m_days;
    design::TimeField *m_time;
    SettingsRow *m_territory;
};

} // namespace pelko::ui::settings
