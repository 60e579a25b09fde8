/*
 * Turns a command line, standard input or a drag and drop into one ShareItem, an ordered list of
 * links, files and texts. ShareCommandLine::parse sorts the arguments into options and inputs
 * without looking at the disk; fromCommandLine then classifies each input through attachmentFor,
 * while fromDrop reads the MIME data itself. Both use the same regular-file check and the same
 * ShareAttachment factories, so a file gets the same path form and type whichever way it came.
 * refusal examines the inputs separately and has to be consulted before sharing, because
 * fromCommandLine turns a folder or a pipe into plain text without complaint.
 */
#include "share/ShareRequest.h"

#include "model/WebLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>

#include <algorithm>

#include <sys/stat.h>

namespace pelko::share {

namespace {

// Gives the free functions below a tr() in the translation context of ShareCommandLine, so all the
// messages sit under one context.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(pelko::share::ShareCommandLine)
};

// A link written with an http or https scheme in lower case, with a host.
std::optional<QUrl> writtenWebLink(const QString &text)
{
    if (!text.startsWith(QLatin1String("http://")) && !text.startsWith(QLatin1String("https://")))
        return std::nullopt;
    const QUrl url(text, QUrl::TolerantMode);
    if (!isWebLink(url))
        return std::nullopt;
    return url;
}

// Follows symbolic links when testing the file, but returns the path of the link itself, made
// absolute and tidied: "/a/./b/../c.txt" becomes "/a/c.txt".
std::optional<QString> regularFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return QDir::cleanPath(info.absoluteFilePath());
}

// Firefox hands a dragged link over as "link\ntitle" in UTF-16.
QString mozillaLinkTitle(const QMimeData &data)
{
    const QByteArray raw = data.data(QStringLiteral("text/x-moz-url"));
    if (raw.size() < 2)
        return QString();
    // The size is halved because the data counts bytes and fromUtf16 counts 16-bit units; an odd
    // last byte is left out.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    if (newline < 0)
        return QString();
    // Only the second line is the title, so anything after a further newline is dropped.
    return text.mid(newline + 1).section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

ShareAttachment ShareAttachment::webLink(const QUrl &url)
{
    return {{QStringLiteral("x-scheme-handler/") + url.scheme().toLower()}, url, std::nullopt};
}

ShareAttachment ShareAttachment::file(const QString &absolutePath)
{
    static const QMimeDatabase types;
    // Matching by extension decides from the name alone, so the file is never opened here.
    QString name = types.mimeTypeForFile(absolutePath, QMimeDatabase::MatchExtension).name();
    if (name.isEmpty()) {
        // No MIME database on this system: the kinds the desktop entry offers, by extension.
        const QString suffix = QFileInfo(absolutePath).suffix().toLower();
        if (suffix == QLatin1String("html") || suffix == QLatin1String("htm") || suffix == QLatin1String("xhtml"))
            name = QStringLiteral("text/html");
        else if (suffix == QLatin1String("txt") || suffix == QLatin1String("text"))
            name = QStringLiteral("text/plain");
        else
            name = QStringLiteral("application/octet-stream");
    }
    return {{name}, QUrl::fromLocalFile(absolutePath), std::nullopt};
}

ShareAttachment ShareAttachment::plainText(const QString &text)
{
    return {{QStringLiteral("text/plain")}, std::nullopt, text};
}

// Stops at the first error, leaving in the result whatever was parsed before it. A help option
// does not stop the loop, so help and error can both be set.
ShareCommandLine ShareCommandLine::parse(const QStringList &arguments)
{
    ShareCommandLine line;
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (options && argument == QLatin1String("--")) {
            // From here on every argument is an input, even one that starts with a dash or a
            // second "--".
            options = false;
        } else if (options && (argument == QLatin1String("-h") || argument == QLatin1String("--help"))) {
            line.help = true;
        } else if (options && argument == QLatin1String("--title")) {
            if (i + 1 >= arguments.size()) {
                line.error = Strings::tr("Il manque le titre après --title.");
                return line;
            }
            // The next argument is taken whatever it looks like: "--title --help" gives the title
            // "--help". When the option is repeated, the last title wins.
            line.title = arguments[++i];
        } else if (options && argument.startsWith(QLatin1String("--title="))) {
            // Skips the 8 characters of "--title="; with nothing after them the title is set but
            // empty.
            line.title = argument.mid(8);
        } else if (options && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            line.error = Strings::tr("Option inconnue : %1").arg(argument);
            return line;
        } else {
            // A lone "-" also lands here, since an option needs at least one character after the
            // dash.
            line.inputs.append(argument);
        }
    }
    return line;
}

QString ShareCommandLine::usage()
{
    return Strings::tr("Utilisation : pelko-share [--title TITRE] LIEN|FICHIER|TEXTE…\n"
                       "Garde une page, un fichier ou un texte pour la prochaine fouille de pelko.\n"
                       "Un texte peut aussi arriver sur l’entrée standard : echo \"…\" | pelko-share\n"
                       "\n"
                       "  --title TITRE   le titre de ce que tu partages\n"
                       "  -h, --help      affiche cette aide\n");
}

namespace ShareIntake {

ShareAttachment attachmentFor(const QString &input, const QString &workingFolder)
{
    if (auto link = writtenWebLink(input))
        return ShareAttachment::webLink(*link);
    // A "file:" input that names no regular file goes straight to text; it is not retried as a
    // relative path.
    if (input.startsWith(QLatin1String("file:"))) {
        if (auto path = regularFile(QUrl(input).toLocalFile()))
            return ShareAttachment::file(*path);
    } else if (auto path = regularFile(QDir(workingFolder).filePath(input))) {
        return ShareAttachment::file(*path);
    }
    return ShareAttachment::plainText(input);
}

ShareItem fromCommandLine(const ShareCommandLine &line, const QString &workingFolder,
                          const std::optional<QString> &standardInput)
{
    ShareItem item;
    item.title = line.title.value_or(QString());
    QStringList words;
    qsizetype textPlace = -1;
    for (const QString &input : line.inputs) {
        ShareAttachment attachment = attachmentFor(input, workingFolder);
        if (attachment.text) {
            if (textPlace < 0)
                textPlace = item.attachments.size();
            words.append(*attachment.text);
        } else {
            item.attachments.append(std::move(attachment));
        }
    }
    if (textPlace >= 0)
        item.attachments.insert(textPlace, ShareAttachment::plainText(words.join(QLatin1Char(' '))));
    // Blank input is ignored, but what is kept is the text as it came, untrimmed.
    if (standardInput && !standardInput->trimmed().isEmpty())
        item.attachments.append(ShareAttachment::plainText(*standardInput));
    return item;
}

std::optional<ShareItem> fromDrop(const QMimeData &data)
{
    ShareItem item;
    item.title = mozillaLinkTitle(data);
    QStringList linkTexts;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile()) {
            if (auto path = regularFile(url.toLocalFile()))
                item.attachments.append(ShareAttachment::file(*path));
        } else if (isWebLink(url)) {
            item.attachments.append(ShareAttachment::webLink(url));
        } else {
            continue;
        }
        // Sources write the same link differently, so the decoded, encoded and plain path
        // spellings are all remembered for the comparison below. A folder gets here too, without
        // an attachment: its path arriving as text is then recognised and not shared as words.
        linkTexts.append(url.toString());
        linkTexts.append(url.toString(QUrl::FullyEncoded));
        if (url.isLocalFile())
            linkTexts.append(url.toLocalFile());
    }
    // Qt also offers dropped links as text: only text that came as text counts.
    if (data.hasFormat(QStringLiteral("text/plain")) || data.hasFormat(QStringLiteral("text/plain;charset=utf-8"))) {
        const QString text = data.text();
        QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString &one : lines)
            one = one.trimmed();
        lines.removeAll(QString());
        // A single line that is not one of the links makes the whole text count, including the
        // lines that are links.
        const bool onlyLinks = !lines.isEmpty() &&
            std::all_of(lines.cbegin(), lines.cend(), [&](const QString &one) { return linkTexts.contains(one); });
        if (!text.trimmed().isEmpty() && !onlyLinks)
            item.attachments.append(ShareAttachment::plainText(text));
    }
    // A title alone is not enough to make an item.
    if (item.attachments.isEmpty())
        return std::nullopt;
    return item;
}

bool accepts(const QMimeData &data)
{
    // Building the whole item makes the answer during a drag follow the same rules as the drop
    // itself.
    return fromDrop(data).has_value();
}

std::optional<QString> refusal(const ShareCommandLine &line, const QString &workingFolder)
{
    for (const QString &input : line.inputs) {
        if (writtenWebLink(input))
            continue;
        const QString path =
            input.startsWith(QLatin1String("file:")) ? QUrl(input).toLocalFile() : QDir(workingFolder).filePath(input);
        if (path.isEmpty())
            continue;
        struct stat info {};
        // stat follows symbolic links and opens nothing, so a named pipe cannot block here. A
        // failed call, as for an ordinary word that names nothing, leaves the input to be shared
        // as text.
        if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
            continue;
        // A word that happens to name a folder here ("src", "doc") stays a word; written as a
        // path, it is a folder.
        const bool writtenAsPath = input.contains(QLatin1Char('/')) || input.startsWith(QLatin1String("file:"));
        // With a folder "src" present, "src" passes as a word while "./src" and "src/" are
        // refused.
        if (S_ISDIR(info.st_mode) && !writtenAsPath)
            continue;
        if (S_ISDIR(info.st_mode))
            return Strings::tr("%1 est un dossier : je ne partage que des liens, des fichiers et du texte.").arg(input);
        // Bare names get no such allowance for pipes, devices and sockets: they are refused with
        // or without a slash.
        return Strings::tr("%1 n’est pas un fichier ordinaire : je ne le lis pas et ne le partage pas.").arg(input);
    }
    return std::nullopt;
}

} // namespace ShareIntake

} // namespace pelko::share
