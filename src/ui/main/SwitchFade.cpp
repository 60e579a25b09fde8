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
#include <cstring>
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
    m_handOver.setSingleShot(true);
    m_handOver.setInterval(0);
    connect(&m_handOver, &QTimer::timeout, this, [this] {
        if (!m_veil)
            return;
        // Hidden with its still: let go of first, the veil would have the whole area drawn again.
        m_veil->hide();
        m_veil->deleteLater();
        m_veil = nullptr;
    });
}

SwitchFade::~SwitchFade()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

design::Veil *SwitchFade::veil() const
{
    // Handing the layers over, the veil only stands over what is not yet live: the fade is in.
    return m_handOver.isActive() ? nullptr : m_veil.data();
}

void SwitchFade::out()
{
    // A key between the swap and its new still: the veil still draws the layers before the swap.
    // One while the veil hands the layers over: they are live, and may have changed.
    const bool stale = m_comeIn.isActive() || m_handOver.isActive();
    m_comeIn.stop();
    m_redraw.stop();
    m_upper = {};
    if (m_handOver.isActive()) {
        m_handOver.stop();
        placeVeil();
    }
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
        // only pictures. Its upper part first: the way in starts once the picture is whole.
        if (!drawStillPart()) {
            m_comeIn.start();
            return;
        }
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
    // An upper part drawn before the change is drawn again with the lower one.
    if (!m_upper.isNull())
        m_upperStale = true;
    // Drawn again once, on turns of its own (the changes of one turn together): live under the
    // veil, the layers would be drawn whole at every frame left of the way in.
    if (m_comingIn && m_veil && m_veil->holdsStill() && m_upper.isNull())
        m_redraw.start();
}

void SwitchFade::redrawStill()
{
    if (!m_comingIn || !m_veil || !m_veil->holdsStill())
        return;
    if (!drawStillPart())
        m_redraw.start();
}

int SwitchFade::partedAt() const
{
    // At a ratio that puts the parting between two device pixels' rows, each part is drawn into
    // whole rows of its own.
    const qreal ratio = m_area.devicePixelRatioF();
    const int at = m_area.height() / 2;
    return at >= 1 && std::abs(at * ratio - std::round(at * ratio)) < 1e-6 ? at : 0;
}

bool SwitchFade::drawStillPart()
{
    // What came in since (a screen's detail, on the turn after its rows) is laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int at = partedAt();
    const qreal ratio = m_area.devicePixelRatioF();
    const int upperRows = int(std::round(at * ratio));
    if (m_upper.isNull() && at >= 1) {
        m_upperStale = false;
        m_upper = m_memory.take(QSize(stillPixels().width(), upperRows), ratio);
        if (!m_upper.isNull()) {
            drawLayers(m_upper, QRect(0, 0, m_area.width(), at));
            return false;
        }
    }
    if (m_upper.isNull() || m_upperStale || m_upper.height() != upperRows || m_upper.width() != stillPixels().width()) {
        m_upper = {};
        takeStill(false);
        return true;
    }
    // The veil lets go of the picture before first, whose memory the new one takes, in this turn.
    m_veil->setStill({});
    QImage still = m_memory.take(stillPixels(), ratio);
    if (still.isNull()) {
        m_upper = {};
        return true;
    }
    drawLayers(still, QRect(0, at, m_area.width(), m_area.height() - at));
    const qsizetype rowBytes = qsizetype(m_upper.bytesPerLine());
    for (int y = 0; y < upperRows; ++y)
        std::memcpy(still.scanLine(y), m_upper.constScanLine(y), size_t(rowBytes));
    m_upper = {};
    m_veil->setStill(still);
    return true;
}

void SwitchFade::dropStill()
{
    m_redraw.stop();
    m_upper = {};
    qApp->removeEventFilter(this);
    if (m_veil)
        m_veil->setStill({});
}

void SwitchFade::handOver()
{
    // The veil shows the layers as they are (at rest, the backdrop gone): drawing them all live
    // again at once would take a whole screen's paint in one turn.
    const int at = m_veil->holdsStill() ? partedAt() : 0;
    m_comingIn = false;
    if (at >= 1) {
        // The veil, with its still, stays over the lower half until the next turn.
        m_redraw.stop();
        m_upper = {};
        qApp->removeEventFilter(this);
        m_handedOverTo = at;
        m_handOver.start();
        placeVeil();
        return;
    }
    dropStill();
    m_veil->hide();
    m_veil->deleteLater();
    m_veil = nullptr;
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
    if (presence >= 1.0 && m_veil && !m_handOver.isActive() && (m_comingIn || !m_veil->holdsStill())) {
        handOver();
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
    painter.end();
    drawLayers(still, redraw);
    m_veil->setStill(still);
}

void SwitchFade::drawLayers(QImage &picture, const QRegion &part) const
{
    if (part.isEmpty())
        return;
    {
        QPainter painter(&picture);
        painter.setClipRegion(part);
        painter.drawImage(m_area.rect(), m_veil->backdrop());
    }
    const QPoint lift(0, -slide());
    for (QWidget *layer : m_layers()) {
        if (!layer || !layer->isVisible())
            continue;
        const QPoint at = layer->pos() + lift;
        // Rendering puts the top left corner of the part drawn at the offset given, not the layer's.
        const QRegion own = part.translated(-at) & layer->rect();
        if (!own.isEmpty())
            layer->render(&picture, at + own.boundingRect().topLeft(), own, QWidget::DrawChildren);
    }
}

int SwitchFade::slide() const
{
    return m_motion.reduceMotion() ? 0 : int(std::round((1.0 - m_presence->real()) * kSlide));
}

void SwitchFade::placeVeil()
{
    if (!m_veil)
        return;
    // Handing the layers over, it stands over the part not yet live only.
    const int top = m_handOver.isActive() ? m_handedOverTo : 0;
    m_veil->setGeometry(m_area.rect().adjusted(0, top, 0, 0));
    m_veil->setOrigin(QPoint(0, -top));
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
            m_memory.reserve({stillPixels(),
                              QSize(stillPixels().width(), int(std::round(partedAt() * m_area.devicePixelRatioF())))});
            m_warmed = true;
        }
    });
}

} // namespace pelko::ui::main
