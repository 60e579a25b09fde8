/*
 * Chooses the easing, duration and delay of the interface's animations, and keeps the
 * reduce-motion flag they depend on. The constructor settles the flag from the environment if it
 * can; otherwise watchDesktop() must be called for the portal's answers to reach it through
 * onPortalValue(). transact() sets a curve that control() and panel() return in place of their own
 * while a change runs.
 */
#include "platform/Motion.h"

#include "platform/PortalSettings.h"

#include <QVariantAnimation>

#include <utility>

namespace pelko::platform {

namespace {

const QString kNameSpace = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("enable-animations");
const char *const kEnvironment = "PELKO_REDUCE_MOTION";

constexpr int kControlReducedMs = 120;
constexpr int kPanelReducedMs = 150;
constexpr int kEntranceReducedMs = 200;
constexpr int kStepDelayMs = 120;
constexpr int kStepOutMs = 160;
constexpr int kSheenDelayMs = 120;
constexpr int kSheenMs = 900;

MotionCurve easeInOut(int ms)
{
    return {QEasingCurve(QEasingCurve::InOutQuad), ms, 0};
}

MotionCurve spring(const Spring &spring, int delayMs = 0)
{
    return {spring.easing(), spring.durationMs(), delayMs};
}

} // namespace

// Leaves delayMs out: a caller with a delayed curve, such as stepIn(), has to hold back the start
// itself.
void MotionCurve::applyTo(QVariantAnimation &animation) const
{
    animation.setEasingCurve(easing);
    animation.setDuration(durationMs);
}

Motion::Motion(QObject *parent) : QObject(parent)
{
    // Trimmed and lowercased, " Yes " counts as "yes". Other text, such as "on", sets neither
    // flag, so the desktop still decides.
    const QByteArray value = qgetenv(kEnvironment).trimmed().toLower();
    if (value == "1" || value == "true" || value == "yes") {
        m_reduce = true;
        m_fromEnvironment = true;
    } else if (value == "0" || value == "false" || value == "no") {
        m_reduce = false;
        m_fromEnvironment = true;
    }
}

void Motion::watchDesktop()
{
    // A second call stops here too, so the signals are not connected twice.
    if (m_fromEnvironment || m_portal)
        return;
    m_portal = new PortalSettings(this);
    // The first answer and later changes share one slot, connected before the read is sent.
    connect(m_portal, &PortalSettings::valueRead, this, &Motion::onPortalValue);
    connect(m_portal, &PortalSettings::settingChanged, this, &Motion::onPortalValue);
    m_portal->read(kNameSpace, kKey);
}

void Motion::setReduceMotion(bool reduce)
{
    if (reduce == m_reduce)
        return;
    m_reduce = reduce;
    emit reduceMotionChanged(reduce);
}

void Motion::onPortalValue(const QString &nameSpace, const QString &key, const QVariant &value)
{
    // Change signals arrive for other settings as well, hence the check of both names. The meaning
    // is inverted: enable-animations = false gives reduce = true.
    if (nameSpace == kNameSpace && key == kKey && value.canConvert<bool>())
        setReduceMotion(!value.toBool());
}

MotionCurve Motion::undo(bool reduce)
{
    return reduce ? easeInOut(kControlReducedMs) : spring(undoSpring);
}

void Motion::transact(const MotionCurve &curve, const std::function<void()> &change)
{
    // The previous curve is kept to be put back. With B run inside A, control() gives B during the
    // inner change, A again after it, and its own curve once A ends.
    const std::optional<MotionCurve> outer = std::exchange(m_transaction, curve);
    change();
    m_transaction = outer;
}

MotionCurve Motion::control(bool reduce)
{
    return reduce ? easeInOut(kControlReducedMs) : spring(controlSpring);
}

MotionCurve Motion::panel(bool reduce)
{
    return reduce ? easeInOut(kPanelReducedMs) : spring(panelSpring);
}

MotionCurve Motion::press(bool reduce)
{
    return reduce ? easeInOut(kControlReducedMs) : spring(pressSpring);
}

MotionCurve Motion::entrance(bool reduce)
{
    return reduce ? MotionCurve{QEasingCurve(QEasingCurve::OutQuad), kEntranceReducedMs, 0} : spring(entranceSpring);
}

// Starts 120 ms in, while stepOut() lasts 160 ms, so the two overlap by 40 ms when started
// together.
MotionCurve Motion::stepIn()
{
    return spring(stepSpring, kStepDelayMs);
}

MotionCurve Motion::stepOut()
{
    return {QEasingCurve(QEasingCurve::OutQuad), kStepOutMs, 0};
}

MotionCurve Motion::sheen(bool reduce)
{
    // The default curve has a duration of 0, so animates() is false.
    if (reduce)
        return {};
    return {QEasingCurve(QEasingCurve::InOutQuad), kSheenMs, kSheenDelayMs};
}

} // namespace pelko::platform
