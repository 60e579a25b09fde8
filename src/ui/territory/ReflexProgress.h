#pragma once

#include "design/Environment.h"

#include <QWidget>

namespace pelko::ui::territory {

// Ten small capsules side by side: one filled with the accent per decision, up to ten.
class ReflexProgress final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMarks = 10;
    static constexpr int kGap = 3;
    static constexpr int kHeight = 5;

    explicit ReflexProgress(const design::Environment &env, QWidget *parent = nullptr);
    void setDecisions(int decisions);
    int filled() const;
    QSize sizeHint() const override { return {200, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    int m_decisions = 0;
};

} // namespace pelko::ui::territory
