/*
 * Resolves a desktop entry's icon on first request and answers later ones from a hash keyed by the
 * entry's URL alone.
 */
#include "platform/AppIcons.h"

#include <QDir>
#include <QFileInfo>

namespace pelko::platform {

QIcon AppIcons::icon(const QUrl &entry, const QString &name)
{
    if (entry.isEmpty())
        return QIcon();
    if (const auto it = m_cache.constFind(entry); it != m_cache.constEnd())
        return *it;
    QIcon icon;
    if (QDir::isAbsolutePath(name)) {
        if (QFileInfo(name).isFile())
            icon = QIcon(name);
    } else if (!name.isEmpty()) {
        icon = QIcon::fromTheme(name);
    }
    // Null icons are stored too, so a failed lookup is not repeated.
    m_cache.insert(entry, icon);
    return icon;
}

} // namespace pelko::platform
