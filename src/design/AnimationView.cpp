#include "design/AnimationView.h"

#include "design/AnimationCache.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelko::design {

AnimationView::AnimationView(AnimationCache &cache, QWidget *parent) : QWidget(parent), m_cache(cache)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationView::tick);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

int AnimationView::frameAt(qint64 elapsedMs, double frameRate, int frameCount, Playback playback)
{
    if (frameCount <= 0 || frameRate <= 0 || playback == Playback::Paused || elapsedMs <= 0)
        return 0;
    const auto advanced = static_cast<qint64>(std::floor(static_cast<double>(elapsedMs) * frameRate / 1000.0));
    if (playback == Playback::Loop)
        return static_cast<int>(advanced % frameCount);
    return static_cast<int>(std::min<qint64>(advanced, frameCount - 1));
}

void AnimationView::play(const QString &name, Playback playback)
{
    if (name == m_name && playback == m_playback)
        return;
    m_name = name;
    m_playback = playback;
    const auto info = m_cache.info(name);
    m_frameCount = info ? info->frameCount : 0;
    m_frameRate = info ? info->frameRate : 0;
    restart();
}

void AnimationView::restart()
{
    m_timer.stop();
    m_frame = 0;
    m_elapsedBefore = 0;
    updateTimer();
    update();
}

void AnimationView::updateTimer()
{
    const bool ended = m_playback == Playback::Once && m_frame >= m_frameCount - 1;
    const bool wanted = isVisible() && hasAnimation() && m_frameRate > 0 && m_playback != Playback::Paused && !ended;
    if (wanted && !m_timer.isActive()) {
        m_clock.start();
        m_timer.start(std::max(8, static_cast<int>(std::lround(1000.0 / m_frameRate))));
    } else if (!wanted && m_timer.isActive()) {
        m_elapsedBefore += m_clock.elapsed();
        m_timer.stop();
    }
}

void AnimationView::tick()
{
    const int frame = frameAt(m_elapsedBefore + m_clock.elapsed(), m_frameRate, m_frameCount, m_playback);
    if (frame != m_frame) {
        m_frame = frame;
        update();
    }
    if (m_playback == Playback::Once && m_frame >= m_frameCount - 1) {
        m_elapsedBefore += m_clock.elapsed();
        m_timer.stop();
        emit finished();
    }
}

void AnimationView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void AnimationView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void AnimationView::paintEvent(QPaintEvent *)
{
    if (!hasAnimation())
        return; // an animation that cannot be loaded leaves its square empty
    const int side = std::min(width(), height());
    if (side <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    const int pixels = static_cast<int>(std::ceil(side * ratio));
    QImage image = m_cache.frame(m_name, m_frame, QSize(pixels, pixels));
    if (image.isNull())
        return;
    image.setDevicePixelRatio(ratio);
    const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(square, image);
}

} // namespace pelko::design
