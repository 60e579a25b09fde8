/*
 * Paints a snapshot's week as a ring with a mascot in it. The constructor copies the snapshot and
 * fixes the size; each paint then asks ringFractions() for the arcs and the animation cache for
 * the picture. The cache is held by reference, so it must outlive the widget.
 */
#include "widget/WeekRing.h"

#include "design/AnimationCache.h"
#include "design/Theme.h"
#include "widget/WidgetContent.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pelko::widget {

namespace {

constexpr qreal kPlannedOpacity = 0.35;
constexpr int kFullCircle = 360 * 16; // QPainter angles are in sixteenths of a degree

// A fraction of 0.25 spans -1440 sixteenths, a quarter turn clockwise. The pen set here stays on
// the painter.
void drawArc(QPainter &painter, const QRectF &rect, qreal fraction, const QColor &color, qreal width)
{
    if (fraction <= 0)
        return;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // From the top (90°), clockwise (negative span).
    painter.drawArc(rect, 90 * 16, -int(std::round(fraction * kFullCircle)));
}

} // namespace

WeekRing::WeekRing(const WidgetSnapshot &snapshot, bool sleeping, int size, const design::DynamicColor &accent,
                   design::AnimationCache &animations, QWidget *parent)
    : QWidget(parent), m_snapshot(snapshot), m_sleeping(sleeping), m_size(size), m_accent(accent),
      m_animations(animations)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(WidgetText::tr("Ta semaine"));
    setAccessibleDescription(snapshot.weekLabel);
}

QImage WeekRing::mascot(bool found, int pixels, design::AnimationCache &animations)
{
    // The awake mascot is the pose at the end of its "found" jump; the resting one the first
    // pose of its sleep.
    const QString name = found ? QStringLiteral("pelko-trouve") : QStringLiteral("pelko-repos");
    const auto info = animations.info(name);
    if (!info)
        return {};
    // Frames count from 0, so the last pose is frameCount - 1.
    const int frame = found ? info->frameCount - 1 : 0;
    return animations.frame(name, frame, QSize(pixels, pixels));
}

void WeekRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal size = m_size;
    const qreal lw = lineWidth(size);
    // The stroke straddles its path, so the path moves in by half a width: for a side of 100 and a
    // stroke of 10 it runs from 5 to 95.
    const QRectF ring = QRectF(0, 0, size, size).adjusted(lw / 2, lw / 2, -lw / 2, -lw / 2);

    painter.setPen(QPen(design::Theme::lineStrong().in(*this), lw, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);
    const RingFractions fractions = ringFractions(m_snapshot);
    QColor planned = m_accent.in(*this);
    planned.setAlphaF(planned.alphaF() * kPlannedOpacity);
    // The planned fraction already includes the done one, so this arc goes first and the full one
    // covers its start: with 0.5 done and 0.8 planned, pale shows from about 0.5 to 0.8.
    drawArc(painter, ring, fractions.planned, planned, lw);
    drawArc(painter, ring, fractions.done, m_accent.in(*this), lw);

    const qreal side = mascotSide(size);
    const qreal ratio = devicePixelRatioF();
    // Asked for in device pixels to stay sharp: a side of 90 at ratio 2 needs 180.
    const QImage picture = mascot(!m_sleeping, int(std::round(side * ratio)), m_animations);
    if (!picture.isNull()) {
        // For a size of 100 the square is 90 wide, at x 5 and y -3.
        const QRectF target((size - side) / 2, (size - side) / 2 - mascotLift(size), side, side);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture);
    }
}

} // namespace pelko::widget
