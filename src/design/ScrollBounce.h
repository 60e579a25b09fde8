#pragma once

#include "design/Environment.h"

#include <QObject>
#include <QPointer>

class QScrollArea;
class QTimer;

namespace pelko::design {

class Tween;

// A light elastic end to a scroll area's vertical scrolling: wheel or touchpad scrolling past the
// top or the bottom pulls the content a little further, against a growing resistance, and the
// content springs back once the scrolling stops. Only while the content is taller than the area
// (an area with nothing to scroll never moves), and never when the desktop asks for less motion.
// Attach it once; it lives as long as the area.
class ScrollBounce final : public QObject {
    Q_OBJECT
public:
    // Quiet time after the last wheel step before the content springs back.
    static constexpr int releaseMs = 120;

    static ScrollBounce *attach(const Environment &env, QScrollArea *area);

    // How far the content stands past its end now, in pixels: positive pulled down past the top,
    // negative pulled up past the bottom.
    qreal overshoot() const;
    bool settling() const;

    // The distance shown for a pull of `pull` pixels in an area of `height`: it grows ever more
    // slowly and never reaches a third of the height.
    static qreal resisted(qreal pull, qreal height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScrollBounce(const Environment &env, QScrollArea *area);
    void apply();
    void release();

    Environment m_env;
    QPointer<QScrollArea> m_area;
    qreal m_pull = 0; // the wheel distance taken past the end
    Tween *m_offset;
    QTimer *m_release;
};

} // namespace pelko::design
