/*
 * Turns typed or received text into a URL and passes it on only if it meets the shared scheme and
 * host test.
 */
#include "model/WebLink.h"

namespace pelko {

bool isWebLink(const QUrl &url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return !url.host().isEmpty();
}

std::optional<QUrl> webLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Tolerant parsing adds no scheme: "example.org" stays relative and is refused below.
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (!isWebLink(url))
        return std::nullopt;
    return url;
}

} // namespace pelko
