#pragma once

#include "platform/Spring.h"

#include <QEasingCurve>
#include <QObject>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace pelko::platform {

class PortalSettings;

// One animation's timing: an easing and a duration. A duration of 0 means "no animation":
// the change takes effect at once.
struct MotionCurve {
    QEasingCurve easing;
    int durationMs = 0;
    int delayMs = 0;

    bool animates() const { return durationMs > 0; }
    // Sets the easing and the duration of the animation.
    void applyTo(QVariantAnimation &animation) const;
};

// The motion of the interface: the desktop's request to reduce motion and the few animations
// every screen shares. Reduce motion comes from the desktop (portal setting
// org.gnome.desktop.interface enable-animations = false), unless the environment variable
// PELKO_REDUCE_MOTION says otherwise ("1" / "0"). Each animation is chosen at the moment it
// runs, from the setting in force then.
class Motion : public QObject {
    Q_OBJECT
public:
    // Reads PELKO_REDUCE_MOTION; without it motion is on until the desktop says otherwise.
    explicit Motion(QObject *parent = nullptr);
    // Asks the desktop and follows its changes (not when the environment decides).
    void watchDesktop();

    bool reduceMotion() const { return m_reduce; }
    void setReduceMotion(bool reduce);

    // The quick animation of controls, hovers and selections: a spring of response 0.26 s and
    // damping 0.85, or an ease-in-out of 0.12 s.
    MotionCurve control() const { return m_transaction.value_or(control(m_reduce)); }
    static MotionCurve control(bool reduce);
    // Panels and content (a card growing, a panel opening): spring 0.34 s / 1.0, or 0.15 s.
    MotionCurve panel() const { return m_transaction.value_or(panel(m_reduce)); }
    static MotionCurve panel(bool reduce);
    // A button being pressed: spring 0.2 s / 1.0, or the control's ease-in-out.
    MotionCurve press() const { return press(m_reduce); }
    static MotionCurve press(bool reduce);
    // A view coming on screen: spring 0.5 s / 1.0, or an ease-out of 0.2 s.
    MotionCurve entrance() const { return entrance(m_reduce); }
    static MotionCurve entrance(bool reduce);
    // A step of a flow arriving (after 0.12 s) and leaving (ease-out 0.16 s); with reduced
    // motion the caller drops the slide and keeps the fade.
    static MotionCurve stepIn();
    static MotionCurve stepOut();
    // The sheen across the top score badge: ease-in-out 0.9 s after 0.12 s; none when reduced.
    MotionCurve sheen() const { return sheen(m_reduce); }
    static MotionCurve sheen(bool reduce);

    // Undoing a decision: spring 0.5 s / 0.85, or the control's ease-in-out.
    MotionCurve undo() const { return undo(m_reduce); }
    static MotionCurve undo(bool reduce);

    // Runs `change` as one transaction of `curve`: what the views start animating because of it
    // (a row coming back, a card arriving, the selection following) moves with that curve rather
    // than with their own quick or panel motion. Transactions nest; the innermost one holds.
    void transact(const MotionCurve &curve, const std::function<void()> &change);
    // The curve of the transaction running, if any.
    std::optional<MotionCurve> transaction() const { return m_transaction; }

    static constexpr Spring controlSpring{0.26, 0.85};
    static constexpr Spring undoSpring{0.5, 0.85};
    static constexpr Spring panelSpring{0.34, 1.0};
    static constexpr Spring pressSpring{0.2, 1.0};
    static constexpr Spring entranceSpring{0.5, 1.0};
    static constexpr Spring stepSpring{0.42, 1.0};

signals:
    void reduceMotionChanged(bool reduce);

private:
    void onPortalValue(const QString &nameSpace, const QString &key, const QVariant &value);

    bool m_reduce = false;
    bool m_fromEnvironment = false;
    std::optional<MotionCurve> m_transaction;
    PortalSettings *m_portal = nullptr;
};

} // namespace pelko::platform
