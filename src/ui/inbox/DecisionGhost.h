#pragma once

#include "design/Environment.h"
#include "platform/Motion.h"
#include "ui/inbox/TriageDecision.h"

#include <QPixmap>
#include <QPointer>
#include <QTransform>
#include <QUuid>
#include <QWidget>

namespace pelko::design {
class Tween;
}

namespace pelko::ui::inbox {

// The leaving card: a picture of the decided card that lifts (0.97, a tint, the decision's badge)
// and then flies off and fades: kept topics shrink towards the window point (110, 138), put-off
// topics drop by 140, dismissed ones are thrown to the right with a 12° tilt. With reduced motion
// the flight only shrinks and fades. It is only a picture: it takes no clicks and the decision it
// shows is already in the topic list. It lies over the window where it draws, and deletes itself at
// the end.
class DecisionGhost : public QWidget {
    Q_OBJECT
public:
    // What the ghost looks like at a point of its sequence: `lift` and `flight` run from 0 to 1
    // (phase 0 is both at 0, phase 1 lift at 1, phase 2 both at 1).
    struct Look {
        qreal scale = 1;
        qreal rotation = 0; // degrees, clockwise, about the bottom centre
        QPointF offset;
        qreal opacity = 1;
        qreal tint = 0; // 0 to 1: share of the decision's tint shown
        qreal badgeScale = 0.6;
        qreal badgeOpacity = 0;
    };
    static Look lookAt(Decision decision, qreal lift, qreal flight, bool reduceMotion, const QRectF &frameInWindow);
    static Look lookFor(Decision decision, int phase, bool reduceMotion, const QRectF &frameInWindow);
    // "Gardé · Programme", "Plus tard · Réserve", "Écarté".
    static QString badgeText(Decision decision);
    static qreal goneScale(Decision decision);
    // The flight's timing curve, (0.5, 0) (0.3, 1), over `durationMs`.
    static platform::MotionCurve flightCurve(int durationMs);

    static constexpr int liftMs = 480; // from the decision to the flight
    // When the card's picture is taken at the latest, should no frame show the ghost before.
    static constexpr int captureLateMs = 50;
    static constexpr qreal cornerRadius = 24;

    // Takes the decided card (left where it is, as it is, until its picture is taken; then deleted).
    DecisionGhost(const design::Environment &env, QWidget *card, Decision decision, QWidget *window);
    ~DecisionGhost() override;

    Decision decision() const { return m_decision; }
    QUuid id() const { return m_id; }
    int phase() const { return m_phase; }
    Look look() const;
    // The card's frame in the window's coordinates.
    QRectF frame() const { return m_frame; }
    // Takes the card's picture now and starts the lift, before the card's place changes (its
    // layout switches).
    void takePictureNow() { captureAndLift(); }
    // Paints the ghost as it is now at `phase` (screenshots of a card mid-flight).
    void holdAt(int phase);
    // The card's picture, once taken (from phase 1 on): what the ghost transforms.
    const QPixmap &picture() const { return m_picture; }

signals:
    void phaseChanged(int phase);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void capture();
    void captureAndLift();
    QTransform transformFor(const Look &look) const;
    // Where the ghost draws now, in the window's coordinates: its geometry.
    QRect paintedRect() const;
    void refresh();
    void setPhase(int phase);

    design::Environment m_env;
    QUuid m_id = QUuid::createUuid();
    Decision m_decision;
    QPointer<QWidget> m_card;
    QPixmap m_picture;
    QRectF m_frame;
    int m_phase = 0;
    bool m_held = false;
    bool m_captureQueued = false;
    design::Tween *m_lift;
    design::Tween *m_flight;
};

} // namespace pelko::ui::inbox
