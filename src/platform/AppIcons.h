#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QUrl>

namespace pelko::platform {

// Icons of installed applications, from the desktop's icon theme (or the image file an entry
// names), fetched once per desktop entry and kept. Main thread only.
class AppIcons {
public:
    // The icon a desktop entry names (a theme icon name or an absolute image path); a null icon
    // when there is no entry or the theme has none.
    QIcon icon(const QUrl &entry, const QString &name);

private:
    QHash<QUrl, QIcon> m_cache;
};

} // namespace pelko::platform
