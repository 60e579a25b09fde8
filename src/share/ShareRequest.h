#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QMimeData;

namespace pelko::share {

// One thing handed to the share helper: a link, a file or a text, with the kinds of content it
// is (MIME types and URL-scheme handlers: "x-scheme-handler/https", "text/html", "text/plain").
struct ShareAttachment {
    QStringList types;
    std::optional<QUrl> url;     // a web link or a local file
    std::optional<QString> text; // text as it came

    static ShareAttachment webLink(const QUrl &url);
    static ShareAttachment file(const QString &absolutePath);
    static ShareAttachment plainText(const QString &text);

    bool operator==(const ShareAttachment &) const = default;
};

// One shared item: an optional title given with it, and its attachments in order.
struct ShareItem {
    QString title;
    QString contentText;
    QList<ShareAttachment> attachments;

    bool operator==(const ShareItem &) const = default;
};

// The command line of pelko-share: `pelko-share [--title T] LINK|FILE|TEXT…`.
struct ShareCommandLine {
    std::optional<QString> title;
    QStringList inputs;
    bool help = false;
    std::optional<QString> error; // a usage error, in French

    // The exit status of a share refused before anything was taken (an input too long, a path
    // that is no regular file).
    static constexpr int refusedStatus = 3;

    // `arguments` without the program name.
    static ShareCommandLine parse(const QStringList &arguments);
    static QString usage();
};

// Builds share items from what the desktop hands over.
namespace ShareIntake {

// One argument: an http/https link (scheme in lower case, with a host), a `file:` link or a
// path naming a regular file (relative to `workingFolder`), or else text.
ShareAttachment attachmentFor(const QString &input, const QString &workingFolder);

// The item of a command line: its title, then one attachment per link or file in order; the
// words that are neither are joined by spaces into one text (a shell splits an unquoted
// sentence into words), placed where its first word stood. Text read from standard input, when
// there is some, comes last as one more text.
ShareItem fromCommandLine(const ShareCommandLine &line, const QString &workingFolder,
                          const std::optional<QString> &standardInput);

// The item of a drag and drop: its links and files in order, then its text when it carries
// text that is not only the same links.
std::optional<ShareItem> fromDrop(const QMimeData &data);

// Whether a drop carries anything the helper takes.
bool accepts(const QMimeData &data);

// Why the command line cannot be shared, in French: an argument that names something on disk
// other than a regular file (a named pipe, a device, a socket, or a path to a folder), which
// would otherwise be shared as the text of its path, and a named pipe or a device would never
// be read to an end. Nothing when every argument can be shared.
std::optional<QString> refusal(const ShareCommandLine &line, const QString &workingFolder);

} // namespace ShareIntake

} // namespace pelko::share
