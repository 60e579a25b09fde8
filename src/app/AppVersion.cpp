/*
 * Turns four build-time macros into strings; each has a fallback, so the code also compiles when
 * the build defines none, and each definition must be a quoted literal because QStringLiteral
 * accepts nothing else.
 */
#include "app/AppVersion.h"

#ifndef PELKO_VERSION
#define PELKO_VERSION ""
#endif
#ifndef PELKO_BUILD
#define PELKO_BUILD ""
#endif
#ifndef PELKO_UPDATE_FEED_URL
#define PELKO_UPDATE_FEED_URL ""
#endif
#ifndef PELKO_FEEDBACK_ADDRESS
#define PELKO_FEEDBACK_ADDRESS "retour@pelko.invalid"
#endif

namespace pelko::app {

QString AppVersion::version()
{
    return QStringLiteral(PELKO_VERSION);
}

QString AppVersion::build()
{
    return QStringLiteral(PELKO_BUILD);
}

QString AppVersion::updateFeed()
{
    return QStringLiteral(PELKO_UPDATE_FEED_URL);
}

QString AppVersion::feedbackAddress()
{
    return QStringLiteral(PELKO_FEEDBACK_ADDRESS);
}

} // namespace pelko::app
