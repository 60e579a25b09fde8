/*
 * Catches a window's key events through an application-wide filter and queues copies of them.
 * Release or the time limit schedules one delivery on the event loop, and the filter stays on
 * until then, so late keys keep their order.
 */
#include "ui/main/KeyHold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace pelko::ui::main {

KeyHold::KeyHold(QWidget *window) : QObject(window), m_window(window)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(limitMs);
    connect(&m_limit, &QTimer::timeout, this, &KeyHold::release);
}

KeyHold::~KeyHold()
{
    if (m_holding)
        qApp->removeEventFilter(this);
}

void KeyHold::start()
{
    m_limit.start();
    if (m_holding)
        return;
    m_holding = true;
    qApp->installEventFilter(this);
}

void KeyHold::release()
{
    m_limit.stop();
    if (!m_holding)
        return;
    if (m_held.empty()) {
        m_holding = false;
        qApp->removeEventFilter(this);
        return;
    }
    // Keys that arrive before the held ones are handed over join the end of the line.
    if (!m_delivering) {
        m_delivering = true;
        QTimer::singleShot(0, this, &KeyHold::deliver);
    }
}

void KeyHold::deliver()
{
    m_delivering = false;
    // The filter comes off before the replay, or the sent keys would be caught and queued again.
    m_holding = false;
    qApp->removeEventFilter(this);
    std::vector<std::unique_ptr<QKeyEvent>> held;
    // A replayed key may start a new hold; its keys then fill m_held without disturbing this loop.
    held.swap(m_held);
    for (const std::unique_ptr<QKeyEvent> &event : held) {
        // Looked up for each key, since the one before may have moved the focus.
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && focus->window() == m_window ? focus : m_window;
        QCoreApplication::sendEvent(target, event.get());
    }
}

bool KeyHold::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    // The event is the sender's, so a clone is kept.
    m_held.push_back(std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent *>(event)->clone()));
    return true;
}

} // namespace pelko::ui::main
