#pragma once

#include "search/Discovery.h"

#include <QHash>
#include <QIcon>
#include <QUrl>

namespace pelko::platform {

// Icons of installed applications, from the desktop's icon theme (or the image file an entry
// names), fetched once per desktop entry and kept. Main thread only.
class AppIcons {
public:
    // The application's icon; a null icon when it has no entry or the theme has none.
    QIcon icon(const Discovery::App &app);

private:
    QHash<QUrl, QIcon> m_cache;
};

} // namespace pelko::platform
