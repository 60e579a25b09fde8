#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace pelko::platform {

// Tells when the person presses a mouse button anywhere outside a floating window while it
// shows, as a drop-down menu would: the click that closes it. Where a window manager runs, a
// click in another window also takes the keyboard away from ours, but a bare X server moves
// nothing on a click, so the window holds the pointer while it shows (a press over another
// program's window, over the desktop or over the tray icon then comes to it first) and lets it
// go when it hides. Presses inside the window reach its widgets as usual. The hold is taken
// again after a menu of the window's own (a drop-down list) took it for itself, and tried again
// for a while when another program holds the pointer at that moment. Where a program may not
// hold the pointer (Wayland), only the loss of the keyboard tells.
class OutsideClicks final : public QObject {
    Q_OBJECT

public:
    // Watches `window` (a top-level widget) for as long as it lives.
    explicit OutsideClicks(QWidget &window);
    ~OutsideClicks() override;

    // Whether the window holds the pointer now.
    bool holdsPointer() const { return m_held; }

signals:
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void hold();
    void release();

    QWidget &m_window;
    QTimer m_retry;
    int m_attempts = 0;
    bool m_held = false;
};

} // namespace pelko::platform
