#include "platform/Spring.h"

#include <array>
#include <utility>

#include <QHash>
#include <QMutex>
#include <cmath>
#include <numbers>

namespace pelko::platform {

namespace {

constexpr double kSettleTolerance = 1e-3;
constexpr double kSettleStepSeconds = 1e-3;
constexpr double kLongestSettleSeconds = 10.0;
constexpr double kMsPerSecond = 1000.0;

// QEasingCurve takes a plain function: the springs in use are few, so each gets one slot of a
// small table of curve functions, filled on first use.
constexpr int kSlots = 16;
Spring g_slots[kSlots];
double g_settle[kSlots];
int g_used = 0;
QMutex g_mutex;

template <int Slot>
qreal slotProgress(qreal progress)
{
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    const double settle = g_settle[Slot];
    return g_slots[Slot].position(progress * settle) / g_slots[Slot].position(settle);
}

template <int... Slots>
constexpr std::array<QEasingCurve::EasingFunction, sizeof...(Slots)> slotFunctions(std::integer_sequence<int, Slots...>)
{
    return {&slotProgress<Slots>...};
}

const auto kSlotFunctions = slotFunctions(std::make_integer_sequence<int, kSlots>{});

} // namespace

double Spring::position(double seconds) const
{
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    if (zeta < 1) {
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        return 1 -
            std::exp(-zeta * omega * seconds) *
            (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
    }
    if (zeta == 1)
        return 1 - (1 + omega * seconds) * std::exp(-omega * seconds);
    const double root = omega * std::sqrt(zeta * zeta - 1);
    const double r1 = -zeta * omega + root;
    const double r2 = -zeta * omega - root;
    return 1 - (r2 * std::exp(r1 * seconds) - r1 * std::exp(r2 * seconds)) / (r2 - r1);
}

double Spring::settlingSeconds() const
{
    // The last moment the spring is farther than the tolerance from its target. The walk stops
    // once no later moment can be: an overshooting spring swings within a shrinking envelope
    // (e^(-ζωt) times the largest swing of its cosine and sine), one that does not overshoot only
    // comes closer.
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    const bool swings = zeta < 1;
    const double swing = swings ? std::hypot(1.0, zeta / std::sqrt(1 - zeta * zeta)) : 1.0;
    double last = 0;
    for (double t = 0; t < kLongestSettleSeconds; t += kSettleStepSeconds) {
        const double distance = std::abs(1 - position(t));
        if (distance > kSettleTolerance)
            last = t;
        else if ((swings ? swing * std::exp(-zeta * omega * t) : distance) <= kSettleTolerance)
            break;
    }
    return last + kSettleStepSeconds;
}

int Spring::durationMs() const
{
    return int(std::lround(settlingSeconds() * kMsPerSecond));
}

QEasingCurve Spring::easing() const
{
    QMutexLocker lock(&g_mutex);
    int slot = 0;
    while (slot < g_used && !(g_slots[slot].response == response && g_slots[slot].dampingFraction == dampingFraction))
        ++slot;
    if (slot == g_used) {
        if (g_used == kSlots)
            return QEasingCurve(QEasingCurve::OutCubic); // more distinct springs than slots
        g_slots[slot] = *this;
        g_settle[slot] = settlingSeconds();
        ++g_used;
    }
    QEasingCurve curve;
    curve.setCustomType(kSlotFunctions[size_t(slot)]);
    return curve;
}

} // namespace pelko::platform
