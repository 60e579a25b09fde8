#pragma once

#include "ui/common/ScheduleFields.h"

#include <QWidget>

class QSlider;
class QTimeEdit;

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

    QSlider *budgetSlider() const { return m_slider; }
    QString budgetText() const;
    QList<common::DayChip *> dayChips() const;
    QTimeEdit *timeField() const { return m_time; }
    QString territorySummary() const;

private:
    void showBudget();

    const app::AppContext &m_context;
    design::ElidedLabel *m_budget;
    QSlider *m_slider;
    common::WeekdayChips *m_days;
    QTimeEdit *m_time;
    SettingsRow *m_territory;
};

} // namespace pelko::ui::settings
