#include "platform/AppIcons.h"

#include <QDir>
#include <QFileInfo>

namespace pelko::platform {

QIcon AppIcons::icon(const Discovery::App &app)
{
    if (!app.url)
        return QIcon();
    if (const auto it = m_cache.constFind(*app.url); it != m_cache.constEnd())
        return *it;
    QIcon icon;
    if (QDir::isAbsolutePath(app.icon)) {
        if (QFileInfo(app.icon).isFile())
            icon = QIcon(app.icon);
    } else if (!app.icon.isEmpty()) {
        icon = QIcon::fromTheme(app.icon);
    }
    m_cache.insert(*app.url, icon);
    return icon;
}

} // namespace pelko::platform
