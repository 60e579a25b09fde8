#include "ui/inbox/DecisionGhost.h"

#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/QuietPart.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "design/WidgetPicture.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"
#include "platform/Spring.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace pelko::ui::inbox {

using namespace design;

namespace {

qreal mix(qreal from, qreal to, qreal t)
{
    return from * (1 - t) + to * t;
}

const QPointF keepTarget(110, 138);

} // namespace

qreal DecisionGhost::goneScale(Decision decision)
{
    switch (decision) {
    case Decision::keep: return 0.06;
    case Decision::later: return 0.9;
    case Decision::dismiss: return 0.92;
    }
    return 1;
}

QString DecisionGhost::badgeText(Decision decision)
{
    switch (decision) {
    case Decision::keep: return tr("Gardé · Programme");
    case Decision::later: return tr("Plus tard · Réserve");
    case Decision::dismiss: return tr("Écarté");
    }
    return {};
}

DecisionGhost::Look DecisionGhost::lookAt(Decision decision, qreal lift, qreal flight, bool reduceMotion,
                                          const QRectF &frame)
{
    Look look;
    look.scale = mix(mix(1, 0.97, lift), goneScale(decision), flight);
    look.tint = std::clamp<qreal>(lift, 0, 1);
    look.badgeScale = mix(0.6, 1, lift);
    look.badgeOpacity = std::clamp<qreal>(lift, 0, 1);
    look.opacity = 1 - std::clamp<qreal>(flight, 0, 1);
    if (!reduceMotion) {
        QPointF to;
        switch (decision) {
        case Decision::keep: to = keepTarget - frame.center(); break;
        case Decision::later: to = QPointF(0, 140); break;
        case Decision::dismiss: to = QPointF(760, 60); break;
        }
        look.offset = to * flight;
        look.rotation = decision == Decision::dismiss ? 12 * flight : 0;
    }
    return look;
}

DecisionGhost::Look DecisionGhost::lookFor(Decision decision, int phase, bool reduceMotion, const QRectF &frame)
{
    return lookAt(decision, phase >= 1 ? 1 : 0, phase >= 2 ? 1 : 0, reduceMotion, frame);
}

platform::MotionCurve DecisionGhost::flightCurve(int durationMs)
{
    QEasingCurve easing(QEasingCurve::BezierSpline);
    easing.addCubicBezierSegment(QPointF(0.5, 0), QPointF(0.3, 1), QPointF(1, 1));
    return platform::MotionCurve{easing, durationMs, 0};
}

DecisionGhost::DecisionGhost(const Environment &env, QWidget *card, Decision decision, QWidget *window)
    : QWidget(window), m_env(env), m_decision(decision), m_card(card), m_lift(new Tween(
                                                                           0.0, [this] { refresh(); }, this)),
      m_flight(new Tween(
          0.0, [this] { refresh(); }, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Only a picture of the card: a screen reader hears the decision and the next row, not it.
    design::keepSilentWhileAway(this);
    window->installEventFilter(this);
    if (card)
        m_frame = QRectF(QRect(card->mapTo(window, QPoint(0, 0)), card->size()));
    // Only where it draws: the window around it is not painted again for it.
    setGeometry(paintedRect());
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));

    // The card stays where it is, as it is, through the frame that follows the key (nothing is
    // painted again there). Its picture is taken after that frame, on a turn of its own (the
    // frame and the picture each fit in one), then the ghost shows in its place and the lift
    // starts. A window that paints no frame has it taken a little later.
    QTimer::singleShot(captureLateMs, this, &DecisionGhost::captureAndLift);
    QTimer::singleShot(liftMs, this, [this] { setPhase(2); });
}

DecisionGhost::~DecisionGhost()
{
    // Gone before its picture was taken (another decision came at once): the card goes too.
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
    }
}

void DecisionGhost::captureAndLift()
{
    capture();
    show();
    raise();
    setPhase(1);
}

void DecisionGhost::capture()
{
    if (!m_card || !m_picture.isNull())
        return;
    m_picture = design::pictureOf(*m_card); // its rounded corners stay see-through
    m_card->hide();
    m_card->deleteLater();
}

void DecisionGhost::setPhase(int phase)
{
    if (m_held || phase <= m_phase)
        return;
    m_phase = phase;
    if (phase == 1) {
        const platform::Spring spring{0.3, 0.7};
        m_lift->animateTo(1.0, platform::MotionCurve{spring.easing(), spring.durationMs(), 0});
    } else if (phase == 2) {
        const int duration = Decisions::flightMs(m_decision, m_env.motion.reduceMotion());
        m_lift->setNow(1.0);
        m_flight->animateTo(1.0, flightCurve(duration));
        // Gone once the flight has ended.
        QTimer::singleShot(duration + 16, this, &QObject::deleteLater);
    }
    emit phaseChanged(phase);
}

void DecisionGhost::holdAt(int phase)
{
    capture();
    show();
    raise();
    m_held = true;
    m_phase = phase;
    m_lift->setNow(phase >= 1 ? 1.0 : 0.0);
    m_flight->setNow(phase >= 2 ? 0.5 : 0.0);
    update();
}

QTransform DecisionGhost::transformFor(const Look &look) const
{
    // Tilt about the bottom centre, then scale about the centre (as painted).
    const QRectF card(QPointF(0, 0), m_frame.size());
    QTransform t;
    t.translate(m_frame.left() + look.offset.x(), m_frame.top() + look.offset.y());
    t.translate(card.center().x(), card.bottom());
    t.rotate(look.rotation);
    t.translate(-card.center().x(), -card.bottom());
    t.translate(card.center().x(), card.center().y());
    t.scale(look.scale, look.scale);
    t.translate(-card.center().x(), -card.center().y());
    return t;
}

QRect DecisionGhost::paintedRect() const
{
    const QTransform t = transformFor(look());
    const QRectF card(QPointF(0, 0), m_frame.size());
    // The card, and the badge (full size whatever the card's scale) with its shadow.
    const QPointF middle = t.map(card.center());
    const QRectF area = t.mapRect(card).united(QRectF(middle - QPointF(260, 70), QSizeF(520, 140)));
    return area.toAlignedRect().adjusted(-4, -4, 4, 4);
}

void DecisionGhost::refresh()
{
    // It covers only where it draws now: where it was and where it is are painted again, the
    // window under the rest stays as it is.
    const QRect now = paintedRect();
    if (now != geometry())
        setGeometry(now);
    update();
}

DecisionGhost::Look DecisionGhost::look() const
{
    return lookAt(m_decision, m_lift->real(), m_flight->real(), m_env.motion.reduceMotion(), m_frame);
}

bool DecisionGhost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        refresh();
    // The window paints the frame that follows the key: the picture is taken right after it.
    if (watched == parentWidget() && event->type() == QEvent::UpdateRequest && m_card && m_picture.isNull() &&
        !std::exchange(m_captureQueued, true))
        QTimer::singleShot(0, this, &DecisionGhost::captureAndLift);
    return QWidget::eventFilter(watched, event);
}

void DecisionGhost::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Look now = look();
    const QRectF card(QPointF(0, 0), m_frame.size());
    painter.setOpacity(now.opacity);
    painter.translate(-pos()); // drawn in the window's coordinates
    painter.setTransform(transformFor(now), true);
    painter.drawPixmap(card, m_picture, QRectF(m_picture.rect()));

    // The decision's tint over the card.
    QColor tint;
    switch (m_decision) {
    case Decision::keep:
        tint = AccentPalette::of(m_env.accent.value()).accent.in(*this);
        tint.setAlphaF(0.16);
        break;
    case Decision::later: tint = QColor(0, 0, 0, int(0.10 * 255)); break;
    case Decision::dismiss: tint = QColor(0, 0, 0, int(0.22 * 255)); break;
    }
    tint.setAlphaF(tint.alphaF() * now.tint);
    painter.fillPath(continuousRoundedRect(card, cornerRadius), tint);

    // The badge, centred over the card.
    if (now.badgeOpacity <= 0)
        return;
    const QFont font = design::Type::ghost.font();
    const QString text = badgeText(m_decision);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
    const QSizeF size(20 + 15 + 8 + textWidth + 20, 46);
    painter.save();
    painter.setOpacity(now.opacity * now.badgeOpacity);
    painter.translate(card.center());
    painter.scale(now.badgeScale, now.badgeScale);
    if (m_decision == Decision::dismiss)
        painter.rotate(-3);
    const QRectF badge(QPointF(-size.width() / 2, -size.height() / 2), size);
    const QPainterPath shape = capsule(badge);
    Shadow{QColor(0, 0, 0, int(0.22 * 255)), 12, QPointF(0, 6)}.paint(painter, shape);
    const bool keep = m_decision == Decision::keep;
    painter.fillPath(shape, keep ? AccentPalette::fixedColor(m_env.accent.value()) : Theme::surfaceRaised().in(*this));
    if (!keep)
        painter.strokePath(capsule(insetForStroke(badge, 1)), QPen(QColor(255, 255, 255, int(0.12 * 255)), 1));
    const QColor ink = keep ? Theme::onAccent() : Theme::ink().in(*this);
    const QString symbol = keep         ? QStringLiteral("checkmark")
        : m_decision == Decision::later ? QStringLiteral("clock")
                                        : QStringLiteral("xmark");
    Icons::paint(painter, QRectF(badge.left() + 20, -7.5, 15, 15), symbol, ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(badge.left() + 20 + 15 + 8, badge.top(), textWidth + 2, badge.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

} // namespace pelko::ui::inbox
