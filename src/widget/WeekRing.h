#pragma once

#include "design/Color.h"
#include "model/WidgetSnapshot.h"

#include <QImage>
#include <QWidget>

namespace pelko::design {
class AnimationCache;
}

namespace pelko::widget {

// The week as a ring over the budget: a track, the planned minutes as a pale arc and the done
// minutes as a full arc in the accent, both from the top and clockwise, the still mascot inside
// (awake, or resting when `sleeping`).
class WeekRing : public QWidget {
    Q_OBJECT

public:
    WeekRing(const WidgetSnapshot &snapshot, bool sleeping, int size, const design::DynamicColor &accent,
             design::AnimationCache &animations, QWidget *parent = nullptr);

    // The stroke's width: a tenth of the side.
    static qreal lineWidth(qreal size) { return 0.1 * size; }
    // The mascot's square and how far it is lifted: 0.9 and 0.08 of the side.
    static qreal mascotSide(qreal size) { return 0.9 * size; }
    static qreal mascotLift(qreal size) { return 0.08 * size; }

    // The still picture of the mascot, awake or resting, in a square of `pixels`; a null image
    // when the animation cannot be had.
    static QImage mascot(bool found, int pixels, design::AnimationCache &animations);

    bool isSleeping() const { return m_sleeping; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WidgetSnapshot m_snapshot;
    bool m_sleeping;
    int m_size;
    design::DynamicColor m_accent;
    design::AnimationCache &m_animations;
};

} // namespace pelko::widget
