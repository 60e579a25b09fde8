#include "design/MoreBelowHint.h"

#include "design/Icons.h"
#include "design/PictureMemory.h"
#include "design/Presence.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace pelko::design {

namespace {

constexpr qreal kChevronSide = 10;
constexpr qreal kChevronGap = 4;
constexpr qreal kBorderWidth = 1;

// A viewport filling its own opaque background fades through a gradient into that colour.
bool paintsOpaque(const QWidget *viewport)
{
    return viewport->autoFillBackground() && viewport->palette().color(viewport->backgroundRole()).alpha() == 255;
}

} // namespace

// The floating "Suite" capsule: a translucent fill with a hairline, text and chevron.
class MoreBelowCapsule : public QWidget {
public:
    explicit MoreBelowCapsule(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(Theme::systemFont(12, QFont::DemiBold));
        setAccessibleName(text());
    }
    static QString text() { return QCoreApplication::translate("MoreBelowHint", "Suite"); }
    qreal opacity = 0;

    QSize sizeHint() const override
    {
        const qreal w = QFontMetricsF(font()).horizontalAdvance(text()) + kChevronGap + kChevronSide +
            2 * MoreBelowHint::capsulePadding;
        return {int(std::ceil(w)), MoreBelowHint::capsuleHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (opacity <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(opacity);
        const QPainterPath shape = capsule(insetForStroke(rect(), kBorderWidth));
        painter.fillPath(shape, Theme::surfaceRaised().in(*this));
        painter.strokePath(shape, QPen(Theme::line().in(*this), kBorderWidth));
        const QColor color = Theme::inkSecondary().in(*this);
        const QFontMetricsF metrics(font());
        const qreal x = MoreBelowHint::capsulePadding;
        const qreal baseline = height() / 2.0 + (metrics.ascent() - metrics.descent()) / 2;
        painter.setPen(color);
        painter.setFont(font());
        painter.drawText(QPointF(x, baseline), text());
        const QRectF chevron(x + metrics.horizontalAdvance(text()) + kChevronGap, (height() - kChevronSide) / 2,
                             kChevronSide, kChevronSide);
        Icons::paint(painter, chevron, QStringLiteral("chevron.down"), color);
    }
};

// Fades the bottom of what a viewport draws (its rows and their background) towards transparency.
// Drawn from a picture of the viewport in its own coordinates, so that it comes out the same on
// screen and in grabbed pictures. The pictures are drawn in memory kept for them (PictureMemory),
// written ahead when the hint is placed.
class MoreBelowFade : public QGraphicsEffect {
public:
    explicit MoreBelowFade(QWidget *viewport) : QGraphicsEffect(viewport), m_viewport(viewport) {}
    qreal shown = 0;

protected:
    void draw(QPainter *painter) override
    {
        if (shown <= 0) {
            drawSource(painter);
            return;
        }
        // The viewport's own picture (the effect's source picture would be new memory at each paint).
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : m_viewport->devicePixelRatioF();
        PictureMemory &memory = PictureMemory::forInterface();
        QImage picture = memory.take((QSizeF(m_viewport->size()) * dpr).toSize(), dpr);
        if (picture.isNull())
            return;
        // Only the part being painted: a row drawn again, or a part of a picture of the screen,
        // would otherwise draw every row of the viewport.
        QRect part = m_viewport->rect();
        const QPaintEngine *engine = painter->paintEngine();
        bool invertible = false;
        const QTransform toViewport = painter->deviceTransform().inverted(&invertible);
        if (engine && invertible && !engine->systemClip().isEmpty())
            part &= toViewport.mapRect(QRectF(engine->systemClip().boundingRect())).toAlignedRect();
        if (part.isEmpty())
            return;
        m_viewport->render(&picture, part.topLeft(), QRegion(part), QWidget::DrawChildren);
        const QSizeF bounds = QSizeF(picture.size()) / dpr;
        const qreal band = std::min<qreal>(MoreBelowHint::bandHeight, bounds.height());
        const qreal top = std::max<qreal>(0, bounds.height() - band - MoreBelowHint::fadeHeight);
        // Above the fade the picture is drawn as it is; only the rows below go through a picture
        // of their own.
        const int firstRow = std::clamp(int(std::floor(top * dpr)), 0, picture.height());
        painter->save();
        // Over what is already drawn, whatever mode the painter was left in.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (firstRow > 0)
            painter->drawImage(QPointF(0, 0), picture, QRectF(0, 0, picture.width(), firstRow));
        QImage strip = memory.take(QSize(picture.width(), picture.height() - firstRow), dpr);
        if (!strip.isNull()) {
            {
                QPainter mask(&strip);
                mask.setCompositionMode(QPainter::CompositionMode_Source);
                mask.drawImage(QPointF(0, 0), picture, QRectF(0, firstRow, strip.width(), strip.height()));
                mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                mask.translate(0, -firstRow / dpr);
                QColor end(Qt::black);
                end.setAlphaF(float(1.0 - MoreBelowHint::bandCut(shown)));
                QLinearGradient fade(0, top, 0, bounds.height() - band);
                fade.setColorAt(0, Qt::black);
                fade.setColorAt(1, end);
                mask.fillRect(QRectF(0, top, bounds.width(), bounds.height() - band - top), fade);
                mask.fillRect(QRectF(0, bounds.height() - band, bounds.width(), band), end);
            }
            painter->drawImage(QPointF(0, firstRow / dpr), strip);
        }
        painter->restore();
    }

private:
    QWidget *m_viewport;
};

// Over a viewport that paints its own opaque background (a card's body), the same fade is a
// gradient into that background colour: no picture of the viewport is needed.
class MoreBelowEdge : public QWidget {
public:
    explicit MoreBelowEdge(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    qreal shown = 0;
    QColor color;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (shown <= 0)
            return;
        QPainter painter(this);
        QColor clear = color;
        clear.setAlpha(0);
        QColor full = color;
        full.setAlphaF(float(MoreBelowHint::bandCut(shown)));
        // A fade into the colour, then the capsule's band all of it.
        const qreal band = std::min<qreal>(MoreBelowHint::bandHeight, height());
        QLinearGradient fade(0, 0, 0, height() - band);
        fade.setColorAt(0, clear);
        fade.setColorAt(1, full);
        painter.fillRect(QRectF(0, 0, width(), height() - band), fade);
        painter.fillRect(QRectF(0, height() - band, width(), band), full);
    }
};

MoreBelowHint *MoreBelowHint::attach(const Environment &env, QAbstractScrollArea *area)
{
    return new MoreBelowHint(env, area);
}

MoreBelowHint::MoreBelowHint(const Environment &env, QAbstractScrollArea *area)
    : QObject(area), m_env(env), m_area(area), m_edge(new MoreBelowEdge(area)), m_capsule(new MoreBelowCapsule(area))
{
    m_shown = new Tween(
        0.0,
        [this] {
            m_capsule->opacity = capsuleOpacity(m_shown->real());
            m_capsule->update();
            applyFade();
        },
        this);
    m_edge->hide();
    m_capsule->resize(m_capsule->sizeHint());
    m_capsule->show();
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    QScrollBar *bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &MoreBelowHint::recompute);
    connect(bar, &QScrollBar::rangeChanged, this, &MoreBelowHint::recompute);
    recompute();
}

bool MoreBelowHint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && m_area && watched == m_area->viewport())
        applyFade();
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
        place();
        recompute();
    }
    return QObject::eventFilter(watched, event);
}

int MoreBelowHint::clearValue(int top, int bottom, int value, int visibleHeight, int contentHeight)
{
    const int last = std::max(0, contentHeight - visibleHeight);
    if (top < value)
        return std::clamp(top, 0, last);
    int to = std::max(value, bottom + 1 - visibleHeight);
    if (hasMoreBelow(contentHeight, to, visibleHeight))
        to = std::max(value, bottom + 1 - (visibleHeight - fadeHeight - bandHeight));
    // A row taller than the room above the fade shows from its top.
    to = std::min(to, std::max(value, top));
    return std::clamp(to, 0, last);
}

int MoreBelowHint::clearValue(const QAbstractScrollArea *area, const QRect &rect)
{
    const QScrollBar *bar = area->verticalScrollBar();
    const int value = bar->value() - bar->minimum();
    const int visible = area->viewport()->height();
    const int content = bar->maximum() - bar->minimum() + visible;
    return bar->minimum() + clearValue(rect.top() + value, rect.bottom() + value, value, visible, content);
}

qreal MoreBelowHint::shown() const
{
    return m_shown->real();
}

qreal MoreBelowHint::bandCut(qreal shown)
{
    return std::clamp(2 * shown, 0.0, 1.0);
}

qreal MoreBelowHint::capsuleOpacity(qreal shown)
{
    return std::clamp(2 * shown - 1, 0.0, 1.0);
}

QRect MoreBelowHint::capsuleRect() const
{
    return m_capsule->geometry();
}

qreal MoreBelowHint::capsuleOpacity() const
{
    return m_capsule->opacity;
}

void MoreBelowHint::recompute()
{
    if (!m_area)
        return;
    const QScrollBar *bar = m_area->verticalScrollBar();
    const int visible = m_area->viewport()->height();
    // The scroll bar's range is the content height minus the visible height.
    const int content = bar->maximum() - bar->minimum() + visible;
    const bool more = hasMoreBelow(content, bar->value() - bar->minimum(), visible);
    if (more == m_moreBelow)
        return;
    m_moreBelow = more;
    m_shown->animateTo(more ? 1.0 : 0.0, isOnScreen(m_area) ? m_env.motion.control() : platform::MotionCurve{});
}

void MoreBelowHint::place()
{
    if (!m_area)
        return;
    const QRect viewport = m_area->viewport()->geometry();
    const QSize size = m_capsule->sizeHint();
    m_capsule->setGeometry(viewport.center().x() - size.width() / 2,
                           viewport.bottom() + 1 - bottomMargin - size.height(), size.width(), size.height());
    const int fade = std::min(fadeHeight + bandHeight, viewport.height());
    m_edge->setGeometry(viewport.left(), viewport.bottom() + 1 - fade, viewport.width(), fade);
    m_edge->raise();
    m_capsule->raise();
    // The memory a see-through viewport's fade draws in, written as the hint is placed rather
    // than in a frame of its motion.
    const QWidget *drawn = m_area->viewport();
    if (!paintsOpaque(drawn)) {
        const QSize pixels = (QSizeF(drawn->size()) * drawn->devicePixelRatioF()).toSize();
        PictureMemory::forInterface().reserve({pixels, QSize(pixels.width(), fadeHeight + bandHeight + 1)});
    }
    applyFade();
}

void MoreBelowHint::applyFade()
{
    if (!m_area)
        return;
    QWidget *viewport = m_area->viewport();
    const qreal shown = std::clamp(m_shown->real(), 0.0, 1.0); // the spring may overshoot
    const QColor background = viewport->palette().color(viewport->backgroundRole());
    const bool opaque = paintsOpaque(viewport);
    // An opaque viewport: a gradient into its colour over the edge.
    m_edge->color = background;
    m_edge->shown = opaque ? shown : 0;
    m_edge->setVisible(opaque && shown > 0);
    m_edge->update();
    // Otherwise the viewport itself fades, showing what lies behind it.
    auto *fade = dynamic_cast<MoreBelowFade *>(viewport->graphicsEffect());
    if (opaque || shown <= 0) {
        if (fade)
            viewport->setGraphicsEffect(nullptr);
        return;
    }
    if (!fade) {
        fade = new MoreBelowFade(viewport);
        viewport->setGraphicsEffect(fade);
    }
    fade->shown = shown;
    fade->update();
}

} // namespace pelko::design
