#include "ui/capture/PanelDrop.h"

#include "platform/Motion.h"
#include "platform/Spring.h"

#include <QEasingCurve>
#include <QSignalBlocker>

#include <algorithm>

namespace pelko::ui::capture {

namespace {
constexpr platform::Spring kOpenSpring{0.42, 0.78};
constexpr platform::Spring kCloseSpring{0.3, 1.0};
constexpr int kReducedInMs = 150;
constexpr int kReducedOutMs = 120;

qreal mix(qreal from, qreal to, qreal progress)
{
    return from + (to - from) * progress;
}

// Where an eased move of `durationMs` after `delayMs` stands at `ms` (0 before it starts).
qreal eased(const QEasingCurve &curve, int ms, int delayMs, int durationMs)
{
    const qreal t = std::clamp(qreal(ms - delayMs) / durationMs, 0.0, 1.0);
    return curve.valueForProgress(t);
}
} // namespace

PanelDrop::Look PanelDrop::openLook()
{
    return {};
}

PanelDrop::Look PanelDrop::closedLook()
{
    return {0, 0, 0, 1, 0, 0.94, 6};
}

PanelDrop::Look PanelDrop::at(const Look &from, bool opening, int ms, bool reduce)
{
    const Look to = opening ? openLook() : closedLook();
    if (reduce) {
        // No drop and no growth: the whole card fades, in place and whole.
        const qreal p = opening ? eased(QEasingCurve(QEasingCurve::OutQuad), ms, 0, kReducedInMs)
                                : eased(QEasingCurve(QEasingCurve::InQuad), ms, 0, kReducedOutMs);
        Look look = openLook();
        look.card = mix(from.card, opening ? 1 : 0, p);
        return look;
    }
    // The frame (height, corners, shadow) on its spring; the content on its ease.
    const qreal frame = (opening ? kOpenSpring : kCloseSpring).position(ms / 1000.0);
    const qreal content = opening ? eased(QEasingCurve(QEasingCurve::OutQuad), ms, kContentDelayMs, kContentInMs)
                                  : eased(QEasingCurve(QEasingCurve::InQuad), ms, 0, kContentOutMs);
    Look look;
    look.height = std::max<qreal>(0, mix(from.height, to.height, frame));
    look.radius = std::max<qreal>(0, mix(from.radius, to.radius, frame));
    look.shadow = std::clamp<qreal>(mix(from.shadow, to.shadow, frame), 0, 1);
    look.card = 1;
    look.opacity = mix(from.opacity, to.opacity, content);
    look.scale = mix(from.scale, to.scale, content);
    look.blur = mix(from.blur, to.blur, content);
    return look;
}

int PanelDrop::durationMs(bool opening, bool reduce)
{
    if (reduce)
        return opening ? kReducedInMs : kReducedOutMs;
    return opening ? std::max(kOpenSpring.durationMs(), kContentDelayMs + kContentInMs)
                   : std::max(kCloseSpring.durationMs(), kOrderOutMs);
}

int PanelDrop::goneAfterMs(bool reduce)
{
    return reduce ? kReducedOutMs : kOrderOutMs;
}

PanelDrop::PanelDrop(platform::Motion &motion, std::function<void()> onStep, QObject *parent)
    : QObject(parent), m_motion(motion), m_onStep(std::move(onStep)), m_clock(this), m_look(closedLook())
{
    // The clock counts milliseconds; the look is worked out from them at each step.
    m_clock.setEasingCurve(QEasingCurve::Linear);
    m_clock.setStartValue(0);
    connect(&m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { step(value.toInt()); });
}

void PanelDrop::open()
{
    m_gone = {};
    start(true);
}

void PanelDrop::close(std::function<void()> gone)
{
    m_gone = std::move(gone);
    start(false);
}

void PanelDrop::start(bool opening)
{
    m_clock.stop();
    m_opening = opening;
    m_reduce = m_motion.reduceMotion();
    m_from = m_look;
    if (m_reduce) {
        // The card fades whole, from as much of it as shows now.
        m_from = openLook();
        m_from.card = m_look.card * m_look.opacity;
    }
    const int duration = durationMs(opening, m_reduce);
    {
        // Set up quietly: the clock would otherwise report the last move's time on the new scale.
        const QSignalBlocker quiet(m_clock);
        m_clock.setDuration(duration);
        m_clock.setEndValue(duration);
        m_clock.setCurrentTime(0);
    }
    step(0);
    m_clock.start();
}

bool PanelDrop::contentIn() const
{
    return m_opening && m_ms >= (m_reduce ? kReducedInMs : kContentDelayMs + kContentInMs);
}

void PanelDrop::step(int ms)
{
    m_ms = ms;
    m_look = at(m_from, m_opening, ms, m_reduce);
    if (ms >= m_clock.duration()) {
        // The move ends exactly where it was going.
        if (m_opening)
            m_look = openLook();
        else if (!m_reduce)
            m_look = closedLook();
    }
    if (m_onStep)
        m_onStep();
    if (!m_opening && m_gone && ms >= goneAfterMs(m_reduce)) {
        const auto gone = std::move(m_gone);
        m_gone = {};
        gone();
    }
}

} // namespace pelko::ui::capture
