#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace pelko::ui::capture {

// The capture being written: the title shown in the form and stored as the topic's title, and
// the link it came with (none for an idea).
struct CaptureDraft {
    QString title;
    std::optional<QUrl> link;

    bool operator==(const CaptureDraft &) const = default;

    // What the person typed or pasted, on Return: a web link (http or https, any letter case)
    // becomes a draft titled with its host; any other text an idea titled with the text itself.
    // Blank text gives nothing.
    static std::optional<CaptureDraft> fromText(const QString &text);
    // What was dropped on the entry field: the first link that makes a draft. A web link is titled
    // with its host; a local file is the person's own capture, titled with the file's name and
    // keeping its file link (the file is never opened); any other link is refused. Nothing when
    // no link makes a draft.
    static std::optional<CaptureDraft> fromDrop(const QList<QUrl> &urls);
    // A link pasted from the clipboard: titled with its host.
    static std::optional<CaptureDraft> fromLink(const QUrl &link);
};

// The project a capture is attached to at first: the first of `projectNames` (in the settings'
// sorted order) that the title contains, letter case ignored; none when the title names none.
std::optional<QString> preselectedProject(const QString &title, const QStringList &projectNames);

} // namespace pelko::ui::capture
