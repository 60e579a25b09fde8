#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class QWidget;

namespace pelko::platform {
class Updater;
}

namespace pelko::ui::updates {

// The update driver's messages over a window: while the driver holds a message, an alert on the
// window shows its title and body (plain text) with one "OK" button; "OK", Escape or closing it
// acknowledges the message, once. (The release-notes sheet is the window's own sheet.)
class UpdatePrompts final : public QObject {
    Q_OBJECT

public:
    UpdatePrompts(platform::Updater &updater, QWidget &window);

    // The alert on screen, if any.
    QMessageBox *alert() const { return m_alert; }

private:
    void refresh();

    platform::Updater &m_updater;
    QWidget &m_window;
    QPointer<QMessageBox> m_alert;
};

} // namespace pelko::ui::updates
