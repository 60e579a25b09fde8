/*
 * Builds the URLs of the widget's links: three are fixed text, while a topic's carries its
 * identifier, formatted by the JSON model code.
 */
#include "widget/WidgetLinks.h"

#include "model/Json.h"

namespace pelko::widget::links {

QUrl inbox()
{
    return QUrl(QStringLiteral("pelko://inbox"));
}

QUrl program()
{
    return QUrl(QStringLiteral("pelko://program"));
}

QUrl completeWeek()
{
    return QUrl(QStringLiteral("pelko://complete-week"));
}

QUrl topic(const QUuid &id)
{
    return QUrl(QStringLiteral("pelko://topic/") + json::formatUuid(id));
}

} // namespace pelko::widget::links
