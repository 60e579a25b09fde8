#include "ui/updates/UpdatePrompts.h"

#include "platform/core/Updater.h"

#include <QMessageBox>
#include <QWidget>

namespace pelko::ui::updates {

UpdatePrompts::UpdatePrompts(platform::Updater &updater, QWidget &window)
    : QObject(&window), m_updater(updater), m_window(window)
{
    connect(&updater, &platform::Updater::messageChanged, this, &UpdatePrompts::refresh);
    refresh();
}

void UpdatePrompts::refresh()
{
    const std::optional<platform::UpdateMessage> message = m_updater.message();
    if (m_alert) {
        // The shown alert belongs to the message it was opened for.
        QMessageBox *old = m_alert;
        m_alert = nullptr;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    if (!message)
        return;
    auto *alert = new QMessageBox(&m_window);
    alert->setObjectName(QStringLiteral("updateAlert"));
    alert->setTextFormat(Qt::PlainText);
    alert->setWindowTitle(message->title);
    alert->setText(message->title);
    alert->setInformativeText(message->body);
    alert->setStandardButtons(QMessageBox::Ok);
    alert->setEscapeButton(QMessageBox::Ok);
    alert->setWindowModality(Qt::WindowModal);
    // However it ends, the message is acknowledged (a second acknowledgement finds nothing).
    connect(alert, &QDialog::finished, this, [this] { m_updater.acknowledgeMessage(); });
    m_alert = alert;
    alert->open();
}

} // namespace pelko::ui::updates
