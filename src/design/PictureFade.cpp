#include "design/PictureFade.h"

#include "design/QuietPart.h"
#include "design/TransitionEffect.h"
#include "design/WidgetPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace pelko::design {

namespace {

// A picture of the view as it looks in place, its layouts done.
QPixmap pictureInPlace(QWidget *view)
{
    view->ensurePolished();
    if (QLayout *layout = view->layout())
        layout->activate();
    return design::pictureOf(*view);
}

} // namespace

PictureFade *PictureFade::in(QWidget *view, QWidget *host, const platform::MotionCurve &curve, qreal hiddenScale)
{
    if (!view || !host || !curve.animates() || view->size().isEmpty())
        return nullptr;
    auto *fade = new PictureFade(view, host, pictureInPlace(view), true, hiddenScale);
    // The view itself stays away until its picture arrived. (Veiling it with an effect instead
    // would leave the place of its opaque parts unpainted: black.)
    view->hide();
    fade->start(curve);
    return fade;
}

PictureFade *PictureFade::arriving(const QWidget *view)
{
    if (!view || !view->parentWidget())
        return nullptr;
    for (QWidget *host = view->parentWidget(); host; host = host->parentWidget()) {
        const auto fades = host->findChildren<PictureFade *>(Qt::FindDirectChildrenOnly);
        for (PictureFade *fade : fades) {
            if (fade->m_arriving && fade->m_view == view)
                return fade;
        }
    }
    return nullptr;
}

void PictureFade::setShown(QWidget *view, bool shown)
{
    if (!view)
        return;
    PictureFade *fade = arriving(view);
    if (!shown) {
        if (fade)
            fade->finish(false);
        view->hide();
        return;
    }
    // Still arriving: its picture stands in for it, and it shows at the end.
    if (!fade)
        view->show();
}

PictureFade *PictureFade::out(QWidget *view, QWidget *host, const platform::MotionCurve &curve)
{
    if (!view || !host || !curve.animates() || !view->isVisible() || view->size().isEmpty())
        return nullptr;
    // A view still arriving is veiled: what shows of it is its picture, which leaves from where it is.
    QPixmap picture;
    qreal from = 1.0;
    const auto fades = host->findChildren<PictureFade *>(Qt::FindDirectChildrenOnly);
    for (PictureFade *arriving : fades) {
        if (arriving->m_arriving && arriving->m_view == view) {
            picture = arriving->m_picture;
            from = arriving->opacity();
            arriving->finish(false);
        }
    }
    if (picture.isNull())
        picture = pictureInPlace(view);
    auto *fade = new PictureFade(view, host, picture, false, 1.0);
    fade->m_from = from;
    fade->start(curve);
    return fade;
}

PictureFade::PictureFade(QWidget *view, QWidget *host, const QPixmap &picture, bool arriving, qreal hiddenScale)
    : QWidget(host), m_view(view), m_host(host), m_picture(picture), m_arriving(arriving), m_hiddenScale(hiddenScale),
      m_progress(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("pictureFade"));
    // A leaving picture takes no clicks; an arriving one hands them to its view (below).
    setAttribute(Qt::WA_TransparentForMouseEvents, !arriving);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Only a picture: a screen reader hears nothing of it coming and going.
    keepSilentWhileAway(this);
    follow();
    if (arriving)
        view->installEventFilter(this);
    // Just above the part of the host that holds the view: under what the host lays over it.
    QWidget *holder = view;
    while (holder && holder->parentWidget() != host)
        holder = holder->parentWidget();
    show();
    if (holder) {
        stackUnder(holder);
        holder->stackUnder(this);
    } else {
        raise();
    }
}

void PictureFade::start(const platform::MotionCurve &curve)
{
    m_progress->setStartValue(m_arriving ? 0.0 : m_from);
    m_progress->setEndValue(m_arriving ? 1.0 : 0.0);
    curve.applyTo(*m_progress);
    connect(m_progress, &QVariantAnimation::valueChanged, this, [this] {
        // A hidden view is not told when it moves: its place is read again at each step.
        if (m_arriving)
            follow();
        update();
    });
    connect(m_progress, &QVariantAnimation::finished, this, [this] { finish(true); });
    if (curve.delayMs > 0)
        QTimer::singleShot(curve.delayMs, m_progress, [this] { m_progress->start(); });
    else
        m_progress->start();
}

qreal PictureFade::opacity() const
{
    return progress();
}

qreal PictureFade::progress() const
{
    if (m_progress->state() == QAbstractAnimation::Stopped)
        return m_arriving ? 0.0 : m_from; // waiting to start
    return std::clamp(m_progress->currentValue().toReal(), 0.0, 1.0);
}

qreal PictureFade::scale() const
{
    if (!m_arriving || m_other)
        return 1.0;
    return m_hiddenScale + (1.0 - m_hiddenScale) * progress();
}

void PictureFade::travel(const QRect &other)
{
    m_other = other;
    setGeometry(m_place.united(other));
    update();
}

QRectF PictureFade::frame() const
{
    if (!m_other)
        return m_place;
    const qreal p = progress();
    const auto between = [p](qreal from, qreal to) { return from + (to - from) * p; };
    const QRectF other(*m_other);
    const QRectF place(m_place);
    return QRectF(QPointF(between(other.left(), place.left()), between(other.top(), place.top())),
                  QSizeF(between(other.width(), place.width()), between(other.height(), place.height())));
}

void PictureFade::follow()
{
    if (!m_view || !m_host)
        return;
    m_place = QRect(m_view->mapTo(m_host, QPoint(0, 0)), m_view->size());
    const QRect covered = m_other ? m_place.united(*m_other) : m_place;
    if (covered != geometry())
        setGeometry(covered);
}

bool PictureFade::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow();
    return QWidget::eventFilter(watched, event);
}

void PictureFade::mousePressEvent(QMouseEvent *event)
{
    // A click on a view still arriving: the view comes at once and the click is its own.
    QPointer<QWidget> view = m_view;
    finish(true);
    if (!view)
        return;
    const QPoint at = event->position().toPoint();
    QWidget *target = view->childAt(at);
    if (!target)
        target = view;
    m_pressed = target;
    const QPointF local = target->mapFrom(view, at);
    QMouseEvent press(event->type(), local, event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers());
    QCoreApplication::sendEvent(target, &press);
}

void PictureFade::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF local = m_pressed->mapFromGlobal(event->globalPosition());
    QMouseEvent release(event->type(), local, event->globalPosition(), event->button(), event->buttons(),
                        event->modifiers());
    QCoreApplication::sendEvent(m_pressed, &release);
    m_pressed = nullptr;
}

void PictureFade::paintEvent(QPaintEvent *)
{
    const qreal opacity = this->opacity();
    if (opacity <= 0 || m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    const QRectF drawn = frame().translated(-QPointF(geometry().topLeft()));
    const qreal s = scale();
    const QPointF centre = drawn.center();
    painter.translate(centre);
    painter.scale(s, s);
    painter.translate(-centre);
    painter.drawPixmap(drawn, m_picture, QRectF(m_picture.rect()));
}

void PictureFade::finish(bool showView)
{
    if (isHidden())
        return;
    if (m_view && m_arriving) {
        m_view->removeEventFilter(this);
        if (showView)
            m_view->show();
    }
    m_view = nullptr;
    hide();
    deleteLater();
}

} // namespace pelko::design
