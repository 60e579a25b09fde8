/*
 * Turns typed text, a link or dropped URLs into a draft with a title, and guesses its project from
 * that title.
 */
#include "ui/capture/CaptureDraft.h"

#include "model/WebLink.h"

#include <QFileInfo>

namespace pelko::ui::capture {

std::optional<CaptureDraft> CaptureDraft::fromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The link test comes before the plain text case, otherwise a pasted address would become an
    // idea.
    if (const auto link = webLink(trimmed))
        return fromLink(*link);
    return CaptureDraft{trimmed, std::nullopt};
}

std::optional<CaptureDraft> CaptureDraft::fromLink(const QUrl &link)
{
    if (!isWebLink(link))
        return std::nullopt;
    return CaptureDraft{link.host(), link};
}

std::optional<CaptureDraft> CaptureDraft::fromDrop(const QList<QUrl> &urls)
{
    for (const QUrl &url : urls) {
        if (isWebLink(url))
            return fromLink(url);
        if (url.isLocalFile()) {
            const QString name = QFileInfo(url.toLocalFile()).fileName();
            // A path without a usable file name, such as "/", is passed over and the next URL is
            // tried.
            if (!name.trimmed().isEmpty())
                return CaptureDraft{name, url};
        }
    }
    return std::nullopt;
}

std::optional<QString> preselectedProject(const QString &title, const QStringList &projectNames)
{
    // An empty name would match whatever the title is. The match is on part of the title and the
    // first one wins: "Garden notes" with "den" then "garden" gives "den".
    for (const QString &name : projectNames)
        if (!name.isEmpty() && title.contains(name, Qt::CaseInsensitive))
            return name;
    return std::nullopt;
}

} // namespace pelko::ui::capture
