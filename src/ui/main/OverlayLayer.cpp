#include "ui/main/OverlayLayer.h"

#include "design/Theme.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pelko::ui::main {

OverlayLayer::OverlayLayer(const design::Environment &env, bool closesOnOutsideClick, QWidget *parent)
    : QWidget(parent),
      m_env(env),
      m_closesOnOutsideClick(closesOnOutsideClick),
      m_opacity(new design::Tween(0.0, [this] { update(); }, this))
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
    if (m_content) {
        m_content->removeEventFilter(this);
        m_content->deleteLater();
        m_content->hide();
    }
    m_content = content;
    content->setParent(this);
    content->installEventFilter(this);
    place();
    content->show();
    if (!isVisible()) {
        if (parentWidget())
            setGeometry(parentWidget()->rect());
        show();
        m_opacity->animateTo(1.0, m_env.motion.panel());
    }
    raise();
}

void OverlayLayer::dismiss()
{
    if (m_content) {
        m_content->removeEventFilter(this);
        m_content->hide();
        m_content->deleteLater();
        m_content = nullptr;
    }
    m_opacity->setNow(0.0);
    hide();
}

QRect OverlayLayer::contentRect() const
{
    return m_content ? m_content->geometry() : QRect();
}

void OverlayLayer::place()
{
    if (!m_content)
        return;
    QSize size = m_content->sizeHint().expandedTo(m_content->minimumSizeHint());
    size = size.boundedTo(rect().size() - QSize(40, 40)).expandedTo(QSize(0, 0));
    QRect area(QPoint(0, 0), size);
    area.moveCenter(rect().center());
    m_content->setGeometry(area);
}

void OverlayLayer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(m_opacity->real());
    p.fillRect(rect(), design::Theme::backdrop().in(*this));
}

void OverlayLayer::mousePressEvent(QMouseEvent *event)
{
    // Only clicks outside the content reach the layer itself.
    event->accept();
    if (m_closesOnOutsideClick && !contentRect().contains(event->position().toPoint()))
        emit closeRequested();
}

void OverlayLayer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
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
