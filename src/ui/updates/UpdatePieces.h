#pragma once

#include "design/ActionButton.h"
#include "design/Environment.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace pelko::ui::updates {

// Pelko's own icon: the tray's little creature, white, on a rounded square of the accent.
class AppIconView final : public QWidget {
    Q_OBJECT

public:
    AppIconView(const design::Environment &env, int side, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    int m_side;
};

// A thin linear progress bar tinted with the accent: a fraction, or (none) an indeterminate
// stripe that sweeps across (still under reduced motion).
class ProgressLine final : public QWidget {
    Q_OBJECT

public:
    explicit ProgressLine(const design::Environment &env, QWidget *parent = nullptr);
    void setProgress(std::optional<double> progress);
    std::optional<double> progress() const { return m_progress; }
    QSize sizeHint() const override { return {120, 4}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    std::optional<double> m_progress;
    QTimer m_sweep;
    int m_phase = 0;
};

} // namespace pelko::ui::updates
