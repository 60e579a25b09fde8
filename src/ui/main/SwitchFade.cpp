#include "ui/main/SwitchFade.h"

#include "design/PictureMemory.h"
#include "design/Tween.h"
#include "design/Veil.h"
#include "platform/Motion.h"

#include <QApplication>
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

SwitchFade::SwitchFade(QWidget &area, const platform::Motion &motion, design::PictureMemory &memory,
                       std::function<QList<QWidget *>()> layers, std::function<void()> moved)
    : m_area(area), m_motion(motion), m_memory(memory), m_layers(std::move(layers)), m_moved(std::move(moved)),
      m_presence(new design::Tween(
          1.0, [this] { setPresence(m_presence->real()); }, this)),
      m_backdrop(memory)
{
    m_comeIn.setSingleShot(true);
    m_comeIn.setInterval(0);
    connect(&m_comeIn, &QTimer::timeout, this, &SwitchFade::comeIn);
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(0);
    connect(&m_redraw, &QTimer::timeout, this, &SwitchFade::redrawStill);
}

SwitchFade::~SwitchFade()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

design::Veil *SwitchFade::veil() const
{
    return m_veil;
}

void SwitchFade::out()
{
    // A key between the swap and its new still: the veil still draws the layers before the swap.
    const bool stale = m_comeIn.isActive();
    m_comeIn.stop();
    m_redraw.stop();
    // A key while the fade comes in: the still the veil holds is of the layers on show.
    m_comingIn = false;
    qApp->removeEventFilter(this);
    if (!m_veil || !m_veil->holdsStill() || stale) {
        // At rest the window shows the layers as they are: the picture is a copy of it.
        const bool atRest = !m_veil && m_presence->real() >= 1.0;
        if (!m_veil) {
            m_veil = new design::Veil(&m_area, m_backdrop.of(m_area));
            m_veil->setOpacity(1.0 - std::max(0.0, m_presence->real()));
        }
        takeStill(atRest);
        m_warmed = true;
        m_veil->show();
        m_moved();
    }
    platform::MotionCurve out;
    out.easing = QEasingCurve::OutQuad;
    out.durationMs = 100;
    m_presence->animateTo(veiledPresence, out);
}

void SwitchFade::swapped()
{
    // The veil draws the layers before the swap over the swap's turn: nothing of the new ones is
    // drawn in it.
    m_comeIn.start();
}

void SwitchFade::comeIn()
{
    const platform::MotionCurve in = m_motion.panel();
    if (m_veil && in.animates()) {
        // The new layers' first paint, into their still picture: the frames of the way in draw
        // only pictures. What came in since the swap (a screen's detail, on the turn after its
        // rows) is laid out first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        takeStill(false);
        m_comingIn = true;
        // Whatever the person does in the layers shows at once, live.
        qApp->installEventFilter(this);
    } else {
        dropStill();
        m_comingIn = true;
    }
    m_presence->animateTo(1.0, in);
    // A machine too busy to draw one frame of the way out reaches the swap with the presence still
    // whole: there is nothing to animate, no step comes, and the fade ends here, live.
    if (m_presence->real() >= 1.0)
        setPresence(1.0);
}

void SwitchFade::layersChanged()
{
    // Drawn again once, on a turn of its own (the changes of one turn together): live under the
    // veil, the layers would be drawn whole at every frame left of the way in.
    if (m_comingIn && m_veil && m_veil->holdsStill())
        m_redraw.start();
}

void SwitchFade::redrawStill()
{
    if (!m_comingIn || !m_veil || !m_veil->holdsStill())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    takeStill(false);
}

void SwitchFade::dropStill()
{
    m_redraw.stop();
    qApp->removeEventFilter(this);
    if (m_veil)
        m_veil->setStill({});
}

bool SwitchFade::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin: dropStill(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void SwitchFade::setPresence(qreal presence)
{
    // The layers fade under a picture of the backdrop that comes over them and goes again; they
    // themselves are drawn as they are, and keep the keyboard. While the veil holds their still
    // picture it draws that instead; the way in ends live.
    if (presence >= 1.0 && m_veil && (m_comingIn || !m_veil->holdsStill())) {
        dropStill();
        m_comingIn = false;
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

void SwitchFade::takeStill(bool onScreen)
{
    // The memory of the picture before is the next one's: the veil lets go of it first (both are
    // in the same turn: no frame shows the veil without a still).
    m_veil->setStill({});
    const qreal ratio = m_area.devicePixelRatioF();
    QImage still = m_memory.take(stillPixels(), ratio);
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
        painter.drawImage(area, m_veil->backdrop());
    }
    painter.end();
    const QPoint lift(0, -slide());
    for (QWidget *layer : layers) {
        if (!layer || !layer->isVisible())
            continue;
        const QPoint at = layer->pos() + lift;
        // Rendering puts the top left corner of the part drawn at the offset given, not the layer's.
        const QRegion part = redraw.translated(-at) & layer->rect();
        if (!part.isEmpty())
            layer->render(&still, at + part.boundingRect().topLeft(), part, QWidget::DrawChildren);
    }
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
        takeStill(false);
}

void SwitchFade::warmAhead()
{
    if (!m_warmed && !std::exchange(m_warmAsked, true))
        QTimer::singleShot(0, this, &SwitchFade::makeAhead);
}

void SwitchFade::makeAhead()
{
    // Draws the backdrop behind the area and writes the still's memory, each on a quiet turn of
    // its own, so that the first key does neither (together about a frame and a half at 50,000
    // topics, most of it first touching fresh memory). A key that came first drew them.
    m_warmAsked = false;
    if (m_warmed || m_veil || !m_area.isVisible())
        return;
    m_backdrop.of(m_area);
    m_warmAsked = true;
    QTimer::singleShot(0, this, [this] {
        m_warmAsked = false;
        if (!m_veil && m_area.isVisible()) {
            m_memory.reserve({stillPixels()});
            m_warmed = true;
        }
    });
}

} // namespace pelko::ui::main
