#pragma once

#include <QUrl>
#include <QUuid>

namespace pelko::widget {

// The links of the "pelko" scheme that the widget opens; the application's link handler
// accepts exactly these forms. Scheme and hosts are lower case; a topic's identifier is its
// canonical upper-case text.
namespace links {

QUrl inbox();                // pelko://inbox
QUrl program();              // pelko://program
QUrl completeWeek();         // pelko://complete-week
QUrl topic(const QUuid &id); // pelko://topic/<ID>

} // namespace links
} // namespace pelko::widget
