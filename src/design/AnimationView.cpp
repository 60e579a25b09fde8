/*
 * Plays one named animation in the centred square of a widget, taking its frames from a shared
 * AnimationCache. A timer only prompts tick(), which works out the frame from elapsed time and
 * asks for a repaint; paintEvent() then takes that frame from the cache and draws it.
 * updateTimer() decides whether the clock runs, and holdFrames() matches it with startPlaying()
 * and stopPlaying(), so it has to follow a change of timer, name or pixel size.
 */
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
    connect(&m_cache, &AnimationCache::framesRendered, this, &AnimationView::onFramesRendered);
}

AnimationView::~AnimationView()
{
    // Gives back the hold still open, else the shared cache would count this player for good.
    if (m_holding)
        m_cache.stopPlaying(m_heldName, m_heldSize);
}

// At 30 frames a second, 500 ms make 15 frames: in an animation of 10 frames a loop shows frame 5
// and a single play stays on 9.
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
    // Asking again for what is already set does not start it over, even after a single play has
    // ended; restart() does that.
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
    m_shown = QImage();
    // No frame has the number -1, and with the empty size below it makes the next paint take a
    // frame at once.
    m_shownFrame = -1;
    m_shownSize = QSize();
    updateTimer();
    update();
}

void AnimationView::updateTimer()
{
    const bool ended = m_playback == Playback::Once && m_frame >= m_frameCount - 1;
    const bool wanted = isVisible() && hasAnimation() && m_frameRate > 0 && m_playback != Playback::Paused && !ended;
    if (wanted && !m_timer.isActive()) {
        m_clock.start();
        // The interval only sets how often tick() looks, not the pace: 60 frames a second give 17
        // ms, and 240 would give 4, raised to 8.
        m_timer.start(std::max(8, static_cast<int>(std::lround(1000.0 / m_frameRate))));
    } else if (!wanted && m_timer.isActive()) {
        // Keeps the time played so far, as m_clock starts from zero next time; a hidden animation
        // goes on from where it stopped.
        m_elapsedBefore += m_clock.elapsed();
        m_timer.stop();
    }
    holdFrames();
}

QSize AnimationView::pixelSize() const
{
    const int side = std::min(width(), height());
    if (side <= 0)
        return {};
    // Rounded up to whole pixels: a side of 25 at a ratio of 1.5 is 37.5, so 38.
    const int pixels = static_cast<int>(std::ceil(side * devicePixelRatioF()));
    return {pixels, pixels};
}

void AnimationView::holdFrames()
{
    const QSize pixels = pixelSize();
    const bool wanted = m_timer.isActive() && !pixels.isEmpty();
    // The stop uses the name and size given at the start, not the current ones, so the cache finds
    // the same reel. A changed name or size ends the old hold here and opens a new one below.
    if (m_holding && (!wanted || m_heldName != m_name || m_heldSize != pixels)) {
        m_cache.stopPlaying(m_heldName, m_heldSize);
        m_holding = false;
    }
    if (wanted && !m_holding) {
        m_cache.startPlaying(m_name, pixels);
        m_heldName = m_name;
        m_heldSize = pixels;
        m_holding = true;
    }
}

void AnimationView::takeFrame(bool now)
{
    const QSize pixels = pixelSize();
    if (!hasAnimation() || pixels.isEmpty())
        return;
    // With nothing shown yet at this size the frame is rendered now, whatever `now` says.
    // Otherwise a missing frame leaves m_shown as it was, and the previous picture stays until
    // onFramesRendered().
    if (m_cache.frameInto(m_name, m_frame, pixels, m_shown, now || m_shownSize != pixels)) {
        m_shownFrame = m_frame;
        m_shownSize = pixels;
    }
}

void AnimationView::onFramesRendered()
{
    if (m_shownFrame != m_frame && isVisible())
        update();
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
        // The last frame is taken before the cache lets go of the play's frames.
        takeFrame(true);
        // The timer has stopped, so this ends the hold. The signal comes after it, so a slot that
        // calls play() or restart() finds the view at rest.
        holdFrames();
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
    // Only the picture goes; m_frame and m_elapsedBefore stay, so the view resumes at its place
    // when shown again.
    if (!isVisible()) {
        m_shown = QImage();
        m_shownFrame = -1;
        m_shownSize = QSize();
    }
}

void AnimationView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    holdFrames();
}

void AnimationView::paintEvent(QPaintEvent *)
{
    if (!hasAnimation())
        return; // an animation that cannot be loaded leaves its square empty
    const int side = std::min(width(), height());
    if (side <= 0)
        return;
    // Catches a change of the device pixel ratio that came without a resize.
    holdFrames();
    const QSize pixels = pixelSize();
    // While the clock runs, a frame not rendered yet waits for the thread rendering ahead.
    if (m_shownFrame != m_frame || m_shownSize != pixels)
        takeFrame(!m_timer.isActive());
    if (m_shown.isNull() || m_shownSize.isEmpty())
        return;
    // The frame's square of pixels fills the widget's centred square; only its part that is not
    // transparent is drawn, at its place in that square.
    const qreal scale = qreal(side) / m_shownSize.width();
    const QPoint at = m_shown.offset();
    const QPoint corner((width() - side) / 2, (height() - side) / 2); // whole pixels, as the square always stood
    // In a widget of 100 by 60 the square is 60 wide and starts at (20, 0); at a scale of 0.5, a
    // part at offset (10, 4) is drawn from (25, 2).
    const QRectF part(QPointF(corner.x() + at.x() * scale, corner.y() + at.y() * scale),
                      QSizeF(m_shown.width() * scale, m_shown.height() * scale));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(part, m_shown);
}

} // namespace pelko::design
