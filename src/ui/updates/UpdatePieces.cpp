#include "ui/updates/UpdatePieces.h"

#include "app/TrayImages.h"
#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace pelko::ui::updates {

using design::Theme;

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
    p.fillPath(design::continuousRoundedRect(square, m_side * 0.24), fill);

    // The tray glyph, recoloured white.
    QImage glyph = app::TrayImages::icon().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&glyph);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(glyph.rect(), Theme::onAccent());
    }
    const qreal inner = m_side * 0.72;
    p.drawImage(QRectF((m_side - inner) / 2, (m_side - inner) / 2, inner, inner), glyph);
}

// ---- QuietButton -------------------------------------------------------------------------------

QuietButton::QuietButton(const design::Environment &env, const QString &title, int height, QWidget *parent)
    : design::ActionButton(env, Shape::rounded(7), parent)
{
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(height);
}

QSize QuietButton::sizeHint() const
{
    const QFontMetrics metrics(Theme::systemFont(12.5, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 28, height()};
}

void QuietButton::paintContent(QPainter &painter, const QRectF &rect)
{
    const QPainterPath shape = design::continuousRoundedRect(rect, 7);
    painter.fillPath(shape, Theme::fill().in(*this));
    painter.setPen(QPen(Theme::line().in(*this), 1));
    painter.drawPath(design::continuousRoundedRect(design::insetForStroke(rect, 1), 7));
    painter.setFont(Theme::systemFont(12.5, QFont::DemiBold));
    painter.setPen(Theme::ink().in(*this));
    painter.drawText(rect, Qt::AlignCenter, text());
}

// ---- ProgressLine ------------------------------------------------------------------------------

ProgressLine::ProgressLine(const design::Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sweep.setInterval(30);
    connect(&m_sweep, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % 100;
        update();
    });
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void ProgressLine::setProgress(std::optional<double> progress)
{
    m_progress = progress;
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
        bar = QRectF(0, 0, width() * std::clamp(*m_progress, 0.0, 1.0), height());
    } else {
        // A third of the track sweeping from left to right.
        const qreal length = width() / 3.0;
        const qreal left = -length + (width() + length) * (m_phase / 100.0);
        bar = QRectF(left, 0, length, height()).intersected(track);
        if (m_env.motion.reduceMotion())
            bar = QRectF(0, 0, length, height());
    }
    if (bar.width() > 0) {
        p.setClipPath(design::capsule(track));
        p.fillPath(design::capsule(bar.width() < height() ? bar.adjusted(0, 0, height() - bar.width(), 0) : bar),
                   accent);
    }
}

// ---- Spinner -----------------------------------------------------------------------------------

Spinner::Spinner(const design::Environment &env, int side, QWidget *parent) : QWidget(parent), m_env(env), m_side(side)
{
    setFixedSize(side, side);
    m_turn.setInterval(40);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 24) % 360;
        update();
    });
}

void Spinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_env.motion.reduceMotion())
        m_turn.start();
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_turn.stop();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(Theme::lineStrong().in(*this), 2));
    p.drawEllipse(ring);
    p.setPen(QPen(Theme::inkSecondary().in(*this), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ring, (90 - m_angle) * 16, -100 * 16);
}

} // namespace pelko::ui::updates
