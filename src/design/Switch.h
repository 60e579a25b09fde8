#pragma once

#include "design/Environment.h"

#include <QAbstractButton>

namespace pelko::design {

class Tween;

// An on/off switch: a capsule track, filled with the accent when on, and a white knob that
// slides to the side it stands for. A click, Space, or Left/Right (off/on) changes it; its
// `toggled` signal says the person's change. setChecked() from the owner's state moves it
// without animation when signals are blocked.
class Switch final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int width = 34;
    static constexpr int height = 20;

    explicit Switch(const Environment &env, QWidget *parent = nullptr);

    // Sets the position without telling anyone (the owner's state changed).
    void setOn(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

private:
    Environment m_env;
    Tween *m_knob;
};

} // namespace pelko::design
