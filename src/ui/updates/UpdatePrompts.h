#pragma once

#include "design/ConfirmSheet.h"
#include "design/Environment.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace pelko::base {
class Updater;
}

namespace pelko::ui::updates {

// The update driver's messages over a window: while the driver holds a message, a notice sheet
// on the window shows its title and body (plain text) with one "OK" button; "OK", Return or
// Escape acknowledges the message, once. (The release-notes sheet is the window's own sheet.)
class UpdatePrompts final : public QObject {
    Q_OBJECT

public:
    UpdatePrompts(const design::Environment &env, base::Updater &updater, QWidget &window);

    // The notice on screen, if any.
    design::ConfirmSheet *alert() const { return m_alert; }

private:
    void refresh();

    design::Environment m_env;
    base::Updater &m_updater;
    QWidget &m_window;
    QPointer<design::ConfirmSheet> m_alert;
};

} // namespace pelko::ui::updates
