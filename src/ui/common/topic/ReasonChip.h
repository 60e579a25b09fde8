#pragma once

#include "ui/common/controls/PillButton.h"

namespace pelko::design {
class Tween;
}

namespace pelko::ui::common {

// A reason chip of the score-correction editor: its label on a quiet capsule when off, in the
// accent's deep colour on the accent's soft wash when on. Switching passes between the two looks
// with the selection animation (at once before the chip is on screen).
class ReasonChip : public PillButton {
    Q_OBJECT
public:
    static constexpr qreal onWash = 0.16; // the accent's opacity behind a chip that is on

    ReasonChip(const design::Environment &env, const QString &tag, const QString &label, QWidget *parent = nullptr);

    // The reason as stored (the label is its localised text).
    QString tag() const { return m_tag; }
    bool isOn() const { return m_on; }
    void setOn(bool on);
    // Where the look stands: 0 off, 1 on, between while it switches.
    qreal look() const;
    bool isMoving() const;

private:
    QString m_tag;
    bool m_on = false;
    design::Tween *m_look;
};

} // namespace pelko::ui::common
