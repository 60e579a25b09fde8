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

// A quiet push button: a semibold title on the quiet fill with a thin border, radius 7.
class QuietButton final : public design::ActionButton {
    Q_OBJECT

public:
    QuietButton(const design::Environment &env, const QString &title, int height = 28, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;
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

// A small spinning arc (still under reduced motion).
class Spinner final : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(const design::Environment &env, int side = 12, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    design::Environment m_env;
    int m_side;
    QTimer m_turn;
    int m_angle = 0;
};

} // namespace pelko::ui::updates
