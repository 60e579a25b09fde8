/*
 * Carries the Tray interface over to a single QSystemTrayIcon, a child of this object and so
 * deleted with it.
 */
#include "platform/Tray.h"
#include "platform/PlainToolTip.h"

#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace pelko::platform {

SystemTray::SystemTray(QObject *parent) : Tray(parent), m_icon(new QSystemTrayIcon(this))
{
    // Other reasons, such as the right click that opens the menu or a middle click, are not passed
    // on as clicks.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit clicked();
    });
}

SystemTray::~SystemTray() = default;

bool SystemTray::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::show()
{
    m_icon->show();
}

bool SystemTray::isVisible() const
{
    return m_icon->isVisible();
}

void SystemTray::setImage(const QImage &image)
{
    m_icon->setIcon(QIcon(QPixmap::fromImage(image)));
}

void SystemTray::setToolTip(const QString &text)
{
    m_icon->setToolTip(plainToolTip(text));
}

// Qt does not take ownership of the menu, so its owner must keep it alive while the icon uses it.
void SystemTray::setMenu(QMenu *menu)
{
    m_icon->setContextMenu(menu);
}

QRect SystemTray::geometry() const
{
    return m_icon->geometry();
}

} // namespace pelko::platform
