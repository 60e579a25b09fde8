/*
 * Draws a row of ten marks that fill as decisions come in. The raw count is stored and bounded
 * only when read, and a new count or accent value just asks for a repaint.
 */
#include "ui/territory/ReflexProgress.h"

#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>

#include <algorithm>

namespace pelko::ui::territory {

ReflexProgress::ReflexProgress(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void ReflexProgress::setDecisions(int decisions)
{
    m_decisions = decisions;
    update();
}

int ReflexProgress::filled() const
{
    return std::clamp(m_decisions, 0, kMarks);
}

void ReflexProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Nine gaps of 3 come off the width first: at 200 wide each mark is (200 - 27) / 10 = 17.3,
    // kept fractional so the row ends at the edge.
    const qreal mark = (width() - kGap * (kMarks - 1)) / qreal(kMarks);
    const QColor on = design::AccentPalette::of(m_env.accent.value()).accent.in(*this);
    const QColor off = design::Theme::lineStrong().in(*this);
    for (int i = 0; i < kMarks; ++i) {
        const QRectF r(i * (mark + kGap), 0, mark, kHeight);
        // The unclamped count works here: a negative one fills no mark, one above ten fills all.
        painter.fillPath(design::capsule(r), i < m_decisions ? on : off);
    }
}

} // namespace pelko::ui::territory
