#include "ui/main/OverlayLayer.h"

#include "design/TabCycle.h"
#include "design/Theme.h"
#include "design/TransitionEffect.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pelko::ui::main {

OverlayLayer::OverlayLayer(const design::Environment &env, bool closesOnOutsideClick, QWidget *parent)
    : QWidget(parent), m_env(env), m_closesOnOutsideClick(closesOnOutsideClick),
      m_backdrop(new design::Tween(
          0.0, [this] { stepBackdrop(); }, this)),
      m_enter(new design::Tween(
          0.0, [this] { stepContent(); }, this))
{
    setFocusPolicy(Qt::NoFocus);
    hide();
    if (parent)
        parent->installEventFilter(this);
}

void OverlayLayer::present(QWidget *content)
{
    if (content == m_content)
        return;
    // Whatever was still leaving goes at once.
    if (m_leaving) {
        m_leaving->hide();
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    if (m_content) {
        m_content->removeEventFilter(this);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    content->setParent(this);
    content->installEventFilter(this);
    place();
    content->show();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!isVisible()) {
        if (parentWidget())
            setGeometry(parentWidget()->rect());
        show();
    }
    raise();
    m_reduced = m_env.motion.reduceMotion();
    const platform::MotionCurve curve = m_env.motion.panel();
    m_enter->setNow(curve.animates() ? 0.0 : 1.0);
    m_enter->animateTo(1.0, curve);
    m_backdrop->animateTo(1.0, curve);
}

void OverlayLayer::dismiss()
{
    if (!m_content) {
        if (!m_leaving)
            hide();
        return;
    }
    m_content->removeEventFilter(this);
    m_leaving = m_content;
    m_content = nullptr;
    // The keyboard does not stay in what is leaving; the owner gives it back where it was.
    if (QWidget *focus = QApplication::focusWidget(); focus && m_leaving->isAncestorOf(focus))
        focus->clearFocus();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_reduced = m_env.motion.reduceMotion();
    const platform::MotionCurve curve = m_env.motion.panel();
    // A layer dismissed before its way in took a step (a sheet closed at once) has nowhere to
    // fade from: its backdrop would never step again, and the layer would stay up, unseen.
    if (!isVisible() || !curve.animates() || m_backdrop->real() <= 0.0) {
        m_enter->setNow(0.0);
        m_backdrop->setNow(0.0);
        finishLeaving();
        return;
    }
    m_enter->animateTo(0.0, curve);
    m_backdrop->animateTo(0.0, curve);
}

void OverlayLayer::finishLeaving()
{
    if (m_leaving) {
        m_leaving->hide();
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    if (!m_content) {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        hide();
    }
}

void OverlayLayer::stepBackdrop()
{
    update();
    if (!m_content && m_leaving && m_backdrop->real() <= 0.0)
        finishLeaving();
}

void OverlayLayer::stepContent()
{
    if (QWidget *moving = m_content ? m_content.data() : m_leaving.data())
        design::TransitionEffect::arrive(*moving, m_enter->real(), m_reduced ? 1.0 : hiddenScale);
}

qreal OverlayLayer::backdropOpacity() const
{
    return isVisible() ? std::clamp(m_backdrop->real(), 0.0, 1.0) : 0.0;
}

qreal OverlayLayer::contentOpacity() const
{
    QWidget *shown = m_content ? m_content.data() : m_leaving.data();
    if (!shown)
        return 0.0;
    const design::TransitionEffect *effect = design::TransitionEffect::of(*shown);
    return effect ? effect->opacity() : 1.0;
}

qreal OverlayLayer::contentScale() const
{
    QWidget *shown = m_content ? m_content.data() : m_leaving.data();
    const design::TransitionEffect *effect = shown ? design::TransitionEffect::of(*shown) : nullptr;
    return effect ? effect->scale() : 1.0;
}

bool OverlayLayer::isAnimating() const
{
    return m_backdrop->running() || m_enter->running();
}

QRect OverlayLayer::contentRect() const
{
    return m_content ? m_content->geometry() : QRect();
}

void OverlayLayer::place()
{
    if (!m_content)
        return;
    // The content's own size (a panel of fixed size says it in its minimum and maximum), given
    // way to what the window holds down to its minimum.
    QSize size = m_content->sizeHint()
                     .expandedTo(m_content->minimumSizeHint())
                     .expandedTo(m_content->minimumSize())
                     .boundedTo(m_content->maximumSize());
    size = size.boundedTo(rect().size() - QSize(40, 40)).expandedTo(m_content->minimumSize()).expandedTo(QSize(0, 0));
    QRect area(QPoint(0, 0), size);
    area.moveCenter(rect().center());
    m_content->setGeometry(area);
}

void OverlayLayer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(std::clamp(m_backdrop->real(), 0.0, 1.0));
    p.fillRect(rect(), design::Theme::backdrop().in(*this));
}

void OverlayLayer::mousePressEvent(QMouseEvent *event)
{
    // Only clicks outside the content reach the layer itself.
    event->accept();
    if (m_closesOnOutsideClick && m_content && !contentRect().contains(event->position().toPoint()))
        emit closeRequested();
}

void OverlayLayer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_content) {
        event->accept();
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool OverlayLayer::focusNextPrevChild(bool next)
{
    if (m_content && design::cycleTab(m_content, next))
        return true;
    // Nothing inside takes the keyboard: the layer keeps it, so that Escape still closes.
    if (m_content)
        return true;
    return QWidget::focusNextPrevChild(next);
}

void OverlayLayer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

bool OverlayLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The content asked for another size.
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::eventFilter(watched, event);
}

} // namespace pelko::ui::main
