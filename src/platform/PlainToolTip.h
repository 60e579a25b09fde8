#pragma once

#include <QString>

namespace pelko::platform {

// A tooltip text that shows as the very text it is. Qt draws a tooltip as rich text as soon as
// its text looks like HTML: a topic title, an application's or a file's name, a link or a path
// reaching a tooltip as it stands could then load a picture or restyle the tip. Every tooltip
// that carries text from outside goes through here (tools/check-tooltips.sh checks it).
// Text that does not look like HTML is returned as it is; other text is escaped, its spaces and
// line breaks kept.
QString plainToolTip(const QString &text);

} // namespace pelko::platform
