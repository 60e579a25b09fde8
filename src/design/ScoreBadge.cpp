/*
 * Draws a score as a coloured rounded square, either as a widget or through the static paint
 * function on another painter. Both take their colours from the heat band of the look, where
 * unread replaces the score's band with the neutral one. The widget's tween holds the sheen
 * position and asks for a repaint on each step; showing the widget or entering it with the pointer
 * starts a sweep. Every change of look goes through lookChanged, which keeps the accessible name
 * and the halo in step with what is painted.
 */
#include "design/ScoreBadge.h"

#include "design/ScoreHeat.h"
#include "design/Shadow.h"
#include "design/ShadowHalo.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <cmath>

namespace pelko::design {

namespace {

constexpr qint64 kUnreadBand = 5; // the neutral blue-grey
constexpr qreal kGoldHairlineOpacity = 0.45;
constexpr qreal kGoldHairlineWidth = 0.5;
constexpr qreal kShadowOpacity = 0.45;
constexpr qreal kShadowRadius = 6;
constexpr QPointF kShadowOffset{0, 4};
constexpr qreal kSheenOpacity = 0.8;
constexpr qreal kSheenWidth = 0.55;      // of the badge's width
constexpr qreal kSheenHeight = 2.0;      // of its height
constexpr qreal kSheenAngle = 20;        // degrees
constexpr qreal kSheenRestOffset = 0.22; // of the width, where the stripe stands at sheen 0
constexpr qreal kSheenTravel = 1.2;      // of the width, per unit of sheen
constexpr qreal kSheenStart = -1;
constexpr qreal kSheenEnd = 1;

// Unread wins over the score, so an unread look with score 10 is neither gold nor solid, and
// everything below that asks for the heat follows suit.
const ScoreHeat &heatOf(const ScoreBadge::Look &look)
{
    return look.unread ? ScoreHeat::of(kUnreadBand) : ScoreHeat::of(look.score);
}

// Bands that are not solid get a default shadow, which callers can pass on without a special case.
// The colour comes from the light variant in both schemes.
Shadow shadowOf(const ScoreHeat &heat)
{
    if (!heat.solid)
        return {};
    QColor color = heat.base.light();
    color.setAlphaF(float(kShadowOpacity));
    return {color, kShadowRadius, kShadowOffset};
}

void paintSheen(QPainter &painter, const QRectF &frame, const QPainterPath &shape, qreal sheen)
{
    const qreal w = frame.width(), h = frame.height();
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    // The stripe is laid out from the badge's top-left corner, then moved right by the sheen and
    // up by half the badge's height: at -1 it lies wholly left of the badge, at 1 wholly right.
    const QSizeF stripe(w * kSheenWidth, h * kSheenHeight);
    // For a frame 34 wide and high at sheen -1, the centre lies 9.35 + 7.48 - 40.8 = -23.97 from
    // the left edge. Vertically, 34 - 17 = 17 puts it at mid-height whatever the sheen.
    const QPointF centre = frame.topLeft() +
        QPointF(stripe.width() / 2 + w * kSheenRestOffset + sheen * w * kSheenTravel, stripe.height() / 2 - h / 2);
    painter.translate(centre);
    painter.rotate(kSheenAngle);
    // The origin is now the stripe's centre, so the band is laid out symmetrically around it and
    // turns about its middle.
    const QRectF band(-stripe.width() / 2, -stripe.height() / 2, stripe.width(), stripe.height());
    QLinearGradient gradient(band.left(), 0, band.right(), 0);
    QColor white(Qt::white);
    QColor clear(255, 255, 255, 0);
    white.setAlphaF(float(kSheenOpacity));
    gradient.setColorAt(0, clear);
    gradient.setColorAt(0.5, white);
    gradient.setColorAt(1, clear);
    painter.fillRect(band, gradient);
    painter.restore();
}

} // namespace

ScoreBadge::ScoreBadge(const Environment &env, qint64 score, Gallery gallery, qreal size, bool onColor, bool unread,
                       QWidget *parent)
    : QWidget(parent), m_env(env), m_look{score, unread, onColor}, m_gallery(gallery), m_side(size),
      m_sheen(new Tween(
          kSheenStart, [this] { update(); }, this))
{
    // Rounded up so that a fractional size still fits: 33.5 gives a widget of 34, while painting
    // keeps to 33.5.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setAttribute(Qt::WA_Hover);
    lookChanged();
}

void ScoreBadge::setLook(const Look &look)
{
    m_look = look;
    lookChanged();
}

qreal ScoreBadge::sheen() const
{
    return m_sheen->real();
}

bool ScoreBadge::isSheenRunning() const
{
    return m_sheen->running();
}

void ScoreBadge::playSheen()
{
    if (!heatOf(m_look).gold)
        return;
    const platform::MotionCurve curve = m_env.motion.sheen();
    if (!curve.animates())
        return; // reduced motion: the stripe stays out of view
    // Rewinding first makes a sweep started during another begin again from the left instead of
    // carrying on from the middle.
    m_sheen->setNow(kSheenStart);
    m_sheen->animateTo(kSheenEnd, curve);
}

QString ScoreBadge::accessibleLabel(const Look &look)
{
    // Tested before the score is used, because the score of an unread look means nothing to a
    // listener.
    if (look.unread)
        return QCoreApplication::translate("ScoreBadge", "Pas de note : rien n’a pu être lu");
    if (heatOf(look).gold)
        return QCoreApplication::translate("ScoreBadge", "Note 10 sur 10, pépite");
    return QCoreApplication::translate("ScoreBadge", "Note %1 sur 10").arg(look.score);
}

QString ScoreBadge::text(const Look &look)
{
    return look.unread ? QCoreApplication::translate("ScoreBadge", "?") : QString::number(look.score);
}

// A white badge needs the light scheme's dark number even in a dark window. Solid badges keep the
// inherited scheme, since they are not painted white.
ColorScheme ScoreBadge::schemeFor(const Look &look, ColorScheme inherited)
{
    return look.onColor && !heatOf(look).solid ? ColorScheme::Light : inherited;
}

void ScoreBadge::paint(QPainter &painter, const QRectF &frame, const Look &look, ColorScheme inherited, qreal sheen,
                       bool withShadow)
{
    const ScoreHeat &heat = heatOf(look);
    const ColorScheme scheme = schemeFor(look, inherited);
    const qreal side = std::min(frame.width(), frame.height());
    const QPainterPath shape = continuousRoundedRect(frame, side * cornerFactor);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Goes first, so the badge's own fill lies over the shadow.
    if (withShadow)
        shadowOf(heat).paint(painter, shape);
    if (heat.gold) {
        painter.fillPath(shape, Theme::goldGradient(frame));
        QColor hairline(Qt::white);
        hairline.setAlphaF(float(kGoldHairlineOpacity));
        // The path is inset for the stroke and its radius shrinks by half the line's width, which
        // keeps the hairline's corners parallel to the badge's.
        painter.strokePath(continuousRoundedRect(insetForStroke(frame, kGoldHairlineWidth),
                                                 side * cornerFactor - kGoldHairlineWidth / 2),
                           QPen(hairline, kGoldHairlineWidth));
    } else if (heat.solid) {
        painter.fillPath(shape, heat.base.in(scheme));
    } else {
        painter.fillPath(shape, look.onColor ? QColor(Qt::white) : heat.background.in(scheme));
    }
    // Both ends are excluded, so the default sheen of -1 costs no stripe painting at rest.
    if (heat.gold && sheen > kSheenStart && sheen < kSheenEnd)
        paintSheen(painter, frame, shape, sheen);

    const QColor ink = heat.gold ? Theme::onGold() : heat.solid ? Theme::onAccent() : heat.foreground.in(scheme);
    painter.setPen(ink);
    painter.setFont(Theme::displayFont(side * fontFactor, Theme::heavy));
    painter.drawText(frame, Qt::AlignCenter, text(look));
    painter.restore();
}

QSize ScoreBadge::sizeHint() const
{
    return size();
}

void ScoreBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The shadow is left out here because the halo carries it for the widget; callers painting a
    // badge in a list get it from paint itself.
    paint(painter, QRectF(0, 0, m_side, m_side), m_look, schemeOf(*this), m_sheen->real(), false);
}

void ScoreBadge::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    playSheen();
}

void ScoreBadge::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    playSheen();
}

void ScoreBadge::lookChanged()
{
    setAccessibleName(accessibleLabel(m_look));
    const Shadow shadow = shadowOf(heatOf(m_look));
    // The halo is made the first time a look casts a shadow and the badge has a parent, then kept.
    // A later change from 9 to 5 hands it an empty shadow rather than deleting it. The radius can
    // be captured by value because the side is fixed at construction.
    if (shadow.visible() && !m_halo && parentWidget()) {
        const qreal radius = m_side * cornerFactor;
        m_halo = new ShadowHalo(this, [radius](const QRectF &rect) { return continuousRoundedRect(rect, radius); });
    }
    if (m_halo)
        m_halo->setShadow(shadow);
    update();
}

} // namespace pelko::design
