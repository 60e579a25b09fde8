#include "ui/updates/UpdatePrompts.h"

#include "base/Updater.h"
#include "design/ConfirmSheet.h"

#include <QWidget>

namespace pelko::ui::updates {

UpdatePrompts::UpdatePrompts(const design::Environment &env, base::Updater &updater, QWidget &window)
    : QObject(&window), m_env(env), m_updater(updater), m_window(window)
{
    connect(&updater, &base::Updater::messageChanged, this, &UpdatePrompts::refresh);
    refresh();
}

void UpdatePrompts::refresh()
{
    const std::optional<base::UpdateMessage> message = m_updater.message();
    if (m_alert) {
        // The shown notice belongs to the message it was opened for.
        design::ConfirmSheet *old = m_alert;
        m_alert = nullptr;
        old->disconnect(this);
        old->hide();
        old->deleteLater();
    }
    if (!message)
        return;
    auto *alert = new design::ConfirmSheet(m_env, &m_window, message->title, message->body, tr("OK"));
    alert->setObjectName(QStringLiteral("updateAlert"));
    // However it is put away, the message is acknowledged (a second acknowledgement finds nothing).
    connect(alert, &design::ConfirmSheet::finished, this, [this] { m_updater.acknowledgeMessage(); });
    m_alert = alert;
    alert->open();
}

} // namespace pelko::ui::updates
