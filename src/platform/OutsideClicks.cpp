#include "platform/OutsideClicks.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace pelko::platform {

namespace {
// Another program holding the pointer (a tray host finishing the click that opened the window)
// lets it go within moments; after two seconds the window relies on the keyboard alone.
constexpr int kRetryMs = 50;
constexpr int kAttempts = 40;

bool pointerCanBeHeld()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
} // namespace

OutsideClicks::OutsideClicks(QWidget &window) : QObject(&window), m_window(window)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &OutsideClicks::hold);
    m_window.installEventFilter(this);
    if (m_window.isVisible())
        start();
}

OutsideClicks::~OutsideClicks()
{
    release();
}

void OutsideClicks::start()
{
    if (!pointerCanBeHeld())
        return;
    m_attempts = 0;
    // Menus of the window's own take the pointer while they show; this watches them go.
    qApp->installEventFilter(this);
    // Once the window is on screen (a window not yet mapped cannot hold the pointer).
    QTimer::singleShot(0, this, &OutsideClicks::hold);
}

void OutsideClicks::hold()
{
    m_retry.stop();
    if (m_held || !m_window.isVisible() || QApplication::activePopupWidget())
        return;
    QWindow *handle = m_window.windowHandle();
    m_held = handle && handle->setMouseGrabEnabled(true);
    if (!m_held && ++m_attempts < kAttempts)
        m_retry.start();
}

void OutsideClicks::release()
{
    m_retry.stop();
    qApp->removeEventFilter(this);
    if (m_held) {
        if (QWindow *handle = m_window.windowHandle())
            handle->setMouseGrabEnabled(false);
        m_held = false;
    }
}

bool OutsideClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Show: start(); break;
        case QEvent::Hide: release(); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // What lands outside the window's rectangle reaches the window itself (no widget of
            // it lies there).
            if (!m_window.rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
                emit pressed();
                return true;
            }
            break;
        default: break;
        }
        return false;
    }
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || !widget->isWindow() || widget->windowType() != Qt::Popup || widget == &m_window)
        return false;
    if (event->type() == QEvent::Show) {
        m_held = false; // the menu takes the pointer, and lets it go when it closes
    } else if (event->type() == QEvent::Hide) {
        m_attempts = 0;
        QTimer::singleShot(0, this, &OutsideClicks::hold);
    }
    return false;
}

} // namespace pelko::platform
