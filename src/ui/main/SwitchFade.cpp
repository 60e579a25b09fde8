#include "ui/main/SwitchFade.h"

#include "design/Tween.h"
#include "design/Veil.h"
#include "platform/Motion.h"

#include <QBackingStore>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelko::ui::main {

namespace {

constexpr qreal kSlide = 8;

} // namespace

SwitchFade::SwitchFade(QWidget &area, const platform::Motion &motion, std::function<QList<QWidget *>()> layers,
                       std::function<void()> moved)
    : m_area(area), m_motion(motion), m_layers(std::move(layers)), m_moved(std::move(moved)),
      m_presence(new design::Tween(
          1.0, [this] { setPresence(m_presence->real()); }, this))
{}

SwitchFade::~SwitchFade()
{
    // The veil lets go of the picture before its memory does.
    if (m_veil)
        m_veil->setStill({});
}

design::Veil *SwitchFade::veil() const
{
    return m_veil;
}

void SwitchFade::out()
{
    if (!m_veil || !m_veil->holdsStill()) {
        // At rest the window shows the layers as they are: the picture is a copy of it.
        const bool atRest = !m_veil && m_presence->real() >= 1.0;
        if (!m_veil) {
            m_veil = new design::Veil(&m_area, m_backdrop.of(m_area));
            m_veil->setOpacity(1.0 - std::max(0.0, m_presence->real()));
        }
        takeStill(atRest, m_veil->backdrop());
        m_veil->show();
        m_moved();
    }
    platform::MotionCurve out;
    out.easing = QEasingCurve::OutQuad;
    out.durationMs = 100;
    m_presence->animateTo(veiledPresence, out);
}

void SwitchFade::dropStill()
{
    if (m_veil)
        m_veil->setStill({});
    m_still.reset();
}

void SwitchFade::in()
{
    m_presence->animateTo(1.0, m_motion.panel());
}

void SwitchFade::setPresence(qreal presence)
{
    // The layers fade under a picture of the backdrop that comes over them and goes again; they
    // themselves are drawn as they are, and keep the keyboard. Until the still is dropped the veil
    // draws it instead.
    if (presence >= 1.0 && m_veil && !m_veil->holdsStill()) {
        m_veil->hide();
        m_veil->deleteLater();
        m_veil = nullptr;
    } else if (presence < 1.0 && !m_veil) {
        m_veil = new design::Veil(&m_area, m_backdrop.of(m_area));
        m_veil->show();
    }
    if (m_veil)
        m_veil->setOpacity(1.0 - std::clamp(presence, 0.0, 1.0));
    m_moved();
}

QSize SwitchFade::stillPixels() const
{
    return m_area.size() * m_area.devicePixelRatioF();
}

void SwitchFade::takeStill(bool onScreen, const QPixmap &backdrop)
{
    // The memory of the picture before is the next one's: the veil lets go of it first.
    m_veil->setStill({});
    m_still.reset();
    const qreal ratio = m_area.devicePixelRatioF();
    m_still.emplace(design::PictureMemory::forInterface().take(stillPixels(), ratio));
    QImage &still = m_still->image();
    if (still.isNull())
        return;
    const QList<QWidget *> layers = m_layers();
    QPainter painter(&still);
    const QRect area = m_area.rect();
    QRegion redraw(area);
    QWidget *window = m_area.window();
    const QWindow *shown = window->windowHandle();
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (onScreen && m_area.isVisible() && shown && shown->isExposed() && device &&
        device->devType() == QInternal::Image) {
        const auto &image = *static_cast<const QImage *>(device);
        const QPoint origin = m_area.mapTo(window, QPoint(0, 0));
        // Only the part of the area the window shows (a window smaller than its content scrolls it).
        const QRect seen =
            m_area.visibleRegion().boundingRect() & area & QRect(-origin, (QSizeF(image.size()) / ratio).toSize());
        painter.drawImage(seen, image, QRectF(QPointF(seen.topLeft() + origin) * ratio, QSizeF(seen.size()) * ratio));
        redraw = QRegion();
        // What stands over the layers in the window is not theirs: the banner, and the widgets
        // stacked above the area (the toolbar).
        for (QObject *child : m_area.children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && w->isVisible() && !layers.contains(w))
                redraw += w->geometry();
        }
        for (QWidget *w = &m_area; w && !w->isWindow(); w = w->parentWidget()) {
            const QObjectList &siblings = w->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
                auto *over = qobject_cast<QWidget *>(siblings.at(i));
                if (over && over->isVisible() && !over->isWindow())
                    redraw += QRect(over->mapTo(window, QPoint(0, 0)) - origin, over->size());
            }
        }
        redraw &= seen;
    }
    if (!redraw.isEmpty()) {
        painter.setClipRegion(redraw);
        painter.drawPixmap(area, backdrop);
        const QPoint lift(0, -slide());
        for (QWidget *layer : layers) {
            if (!layer || !layer->isVisible())
                continue;
            const QPoint at = layer->pos() + lift;
            layer->render(&painter, at, redraw.translated(-at), QWidget::DrawChildren);
        }
    }
    painter.end();
    m_veil->setStill(still);
}

int SwitchFade::slide() const
{
    return m_motion.reduceMotion() ? 0 : int(std::round((1.0 - m_presence->real()) * kSlide));
}

void SwitchFade::placeVeil()
{
    if (!m_veil)
        return;
    m_veil->setGeometry(m_area.rect());
    m_veil->setStillOffset(QPoint(0, slide()));
    m_veil->raise();
}

void SwitchFade::resized()
{
    if (!m_veil)
        return;
    m_veil->setPicture(m_backdrop.of(m_area));
    if (m_veil->holdsStill())
        takeStill(false, m_veil->backdrop());
}

void SwitchFade::shown()
{
    if (!std::exchange(m_warmAsked, true))
        QTimer::singleShot(warmAfterMs, this, &SwitchFade::warm);
}

void SwitchFade::warm()
{
    // Draws the backdrop behind the area and writes the still's memory, each on a quiet turn of
    // its own, so that the first key does neither (together about a frame and a half at 50,000
    // topics, most of it first touching fresh memory). A key that came first drew them.
    if (m_veil || !m_area.isVisible())
        return;
    m_backdrop.of(m_area);
    QTimer::singleShot(0, this, [this] {
        if (!m_veil && m_area.isVisible())
            design::PictureMemory::forInterface().reserve({stillPixels()});
    });
}

} // namespace pelko::ui::main
