/*
 * Keeps an overlay widget in step with the control it watches. Events of the control lead to
 * follow, which decides whether the ring is wanted and moves, raises and shows the overlay, or
 * hides it; painting is then left to FocusRing.
 */
#include "design/FocusHalo.h"

#include "design/FocusRing.h"

#include <QEvent>
#include <QPainter>

namespace pelko::design {

FocusHalo::FocusHalo(const Environment &env, QWidget *control, std::function<bool()> wanted)
    : QWidget(control->parentWidget()), m_env(env), m_control(control), m_wanted(std::move(wanted))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control->installEventFilter(this);
    // The halo is a child of the control's parent, not of the control, so it has to be told to go
    // when the control does.
    connect(control, &QObject::destroyed, this, &QObject::deleteLater);
}

bool FocusHalo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::ParentChange:
            // setParent hides a widget, so follow must come after it to show the ring again.
            setParent(m_control->parentWidget());
            follow();
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::EnabledChange: follow(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusHalo::follow()
{
    const bool ring = m_control && parentWidget() && m_control->isVisible() && FocusRing::shown(*m_control) &&
        (!m_wanted || m_wanted());
    if (!ring) {
        hide();
        return;
    }
    // The margin goes on every side: a control of 80 by 20 gets a halo of 92 by 32.
    setGeometry(m_control->geometry().adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

void FocusHalo::paintEvent(QPaintEvent *)
{
    if (!m_control)
        return;
    QPainter painter(this);
    FocusRing::paint(painter, *m_control, m_env, QRectF(rect()), radius);
}

} // namespace pelko::design
