/*
 * Turns text such as "<b>x</b>" into an escaped, preformatted paragraph, so its tags show
 * literally.
 */
#include "platform/PlainToolTip.h"

#include <QTextDocument>

namespace pelko::platform {

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace pelko::platform
