#pragma once

#include <QString>

namespace pelko::app {

// What the build says about this program: its version ("1.4.2"), its build number (the commit
// count) and the update feed it was built with. Empty when the build did not say.
class AppVersion {
public:
    static QString version();
    static QString build();
    // The feed read for updates unless PELKO_UPDATE_FEED names another (empty: none).
    static QString updateFeed();
    // Where feedback e-mails go.
    static QString feedbackAddress();
};

} // namespace pelko::app
