#pragma once

#include "design/ActionButton.h"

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

private:
    int m_weekday;
    QString m_label;
    bool m_selected = false;
};

// "Veille": the weekly time budget, the days and hour of the automatic search, and a summary of
// the territory with the way to it.
class WatchPane final : public QWidget {
    Q_OBJECT

public:
    explicit WatchPane(const app::AppContext &context, QWidget *parent = nullptr);

    QSlider *budgetSlider() const { return m_slider; }
    QString budgetText() const;
    QList<DayChip *> dayChips() const { return m_chips; }
    QTimeEdit *timeField() const { return m_time; }
    QString territorySummary() const;

private:
    void showBudget();
    void showSchedule();

    const app::AppContext &m_context;
    design::ElidedLabel *m_budget;
    QSlider *m_slider;
    QList<DayChip *> m_chips;
    QTimeEdit *m_time;
    SettingsRow *m_territory;
};

} // namespace pelko::ui::settings
