/*
 * Two small widgets that paint themselves in the accent. Neither stores a colour: each looks the
 * accent up while painting, so a change of accent only asks for a repaint. The progress line also
 * runs a timer, but only while it has no fraction to show and motion is allowed.
 */
#include "ui/updates/UpdatePieces.h"

#include "app/TrayImages.h"
#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace pelko::ui::updates {

using design::Theme;
using design::Type;

// ---- AppIconView -------------------------------------------------------------------------------

AppIconView::AppIconView(const design::Environment &env, int side, QWidget *parent)
    : QWidget(parent), m_env(env), m_side(side)
{
    setFixedSize(side, side);
    setAccessibleName(QStringLiteral("pelko"));
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void AppIconView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square(0, 0, m_side, m_side);
    const QColor accent = design::AccentPalette::fixedColor(m_env.accent.value());
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0, accent.lighter(118));
    fill.setColorAt(1, accent);
    // The radius is a share of the side, 7.2 for a side of 30 and 12.48 for 52, so the icon keeps
    // its shape at every size.
    p.fillPath(design::continuousRoundedRect(square, m_side * 0.24), fill);

    // The tray glyph, recoloured white.
    QImage glyph = app::TrayImages::icon().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&glyph);
        // SourceIn keeps the glyph's own alpha and replaces its colour. The block ends this
        // painter before the image is drawn below.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(glyph.rect(), Theme::onAccent());
    }
    const qreal inner = m_side * 0.72;
    p.drawImage(QRectF((m_side - inner) / 2, (m_side - inner) / 2, inner, inner), glyph);
}

// ---- ProgressLine ------------------------------------------------------------------------------

ProgressLine::ProgressLine(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sweep.setInterval(30);
    // A hundred steps of 30 ms make one sweep last about three seconds; then the phase starts
    // again at 0.
    connect(&m_sweep, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % 100;
        update();
    });
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void ProgressLine::setProgress(std::optional<double> progress)
{
    m_progress = progress;
    // Stopping leaves `m_phase` as it is, so a later sweep goes on from there.
    if (!progress && !m_env.motion.reduceMotion())
        m_sweep.start();
    else
        m_sweep.stop();
    update();
}

void ProgressLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, width(), height());
    p.fillPath(design::capsule(track), Theme::lineStrong().in(*this));
    const QColor accent = design::AccentPalette::of(m_env.accent.value()).accent.in(*this);
    QRectF bar;
    if (m_progress) {
        // Fractions outside the range are held to it: 1.3 fills the track and -0.2 draws nothing.
        bar = QRectF(0, 0, width() * std::clamp(*m_progress, 0.0, 1.0), height());
    } else {
        // A third of the track sweeping from left to right.
        const qreal length = width() / 3.0;
        // On a track of 120 the stripe is 40 long: phase 0 puts it at -40, just outside, phase 50
        // at 40, and phase 99 at 118.4, almost gone.
        const qreal left = -length + (width() + length) * (m_phase / 100.0);
        bar = QRectF(left, 0, length, height()).intersected(track);
        if (m_env.motion.reduceMotion())
            bar = QRectF(0, 0, length, height());
    }
    if (bar.width() > 0) {
        p.setClipPath(design::capsule(track));
        // A bar shorter than it is high is widened to its height so its ends stay round: 1 becomes
        // 4. Near the right edge that reaches past the track, where the clip cuts it.
        p.fillPath(design::capsule(bar.width() < height() ? bar.adjusted(0, 0, height() - bar.width(), 0) : bar),
                   accent);
    }
}

} // namespace pelko::ui::updates
