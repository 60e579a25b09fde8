/*
 * Derives what a waiting item shows about its origin from its link and date: a badge, an optional
 * note and a caption. All three go through host(), so they agree on the site's name. The functions
 * keep no state, and the caption gets the current time from its caller.
 */
#include "ui/nextsearch/PendingSource.h"

#include "model/DateText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pelko::ui::nextsearch::PendingSource {

namespace {

using Kind = design::SourceBadge::Kind;

const QString videoHost = QStringLiteral("youtube.com");
const QString videoShortHost = QStringLiteral("youtu.be");
const QString photoHost = QStringLiteral("instagram.com");
const QString shortVideoHost = QStringLiteral("tiktok.com");
const QString codeHost = QStringLiteral("github.com");

// Gives these free functions a tr() whose translations are filed under the context
// "PendingSource".
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(PendingSource)
};

// The long name is matched by its ending, so "m.youtube.com" counts too; the short one must match
// whole.
bool isVideo(const QString &host)
{
    return host.endsWith(videoHost) || host == videoShortHost;
}

} // namespace

QString host(const Topic &topic)
{
    return topic.capturedURL ? host(*topic.capturedURL) : QString();
}

QString host(const QUrl &link)
{
    return link.host().replace(QStringLiteral("www."), QString());
}

// The first rule that fits wins, so the order matters: a PDF on github.com gets the code mark, and
// a local PDF gets "PDF" rather than the plain file badge. A link to lwn.net reaches the last line
// and gives "L".
Badge badge(const Topic &topic)
{
    if (!topic.capturedURL)
        return {Kind::idea, QString()};
    const QString from = host(topic);
    if (isVideo(from))
        return {Kind::video, QStringLiteral("▶")};
    if (from.endsWith(photoHost))
        return {Kind::photo, QStringLiteral("IG")};
    if (from.endsWith(codeHost))
        return {Kind::code, QStringLiteral("G")};
    if (QFileInfo(topic.capturedURL->path()).suffix().toLower() == QLatin1String("pdf"))
        return {Kind::pdf, QStringLiteral("PDF")};
    // A file shared from this machine has no site to take a letter from.
    if (topic.capturedURL->isLocalFile() || from.isEmpty())
        return {Kind::file, QString()};
    return {Kind::web, from.left(1).toUpper()};
}

std::optional<Note> note(const Topic &topic)
{
    const QString from = host(topic);
    if (from.isEmpty())
        return std::nullopt;
    if (isVideo(from))
        return Note{
            Strings::tr("Vidéo"),
            Strings::tr("Je lis le titre, la description, les chapitres et les liens cités, pas la vidéo elle-même."),
            false};
    const QString closed =
        Strings::tr("ne se lit pas sans compte : je cherche le sujet ailleurs à partir de ton pourquoi.");
    if (from.endsWith(photoHost))
        return Note{Strings::tr("Instagram"), closed, true};
    // This site has a note but no mark of its own in badge(), where an ordinary link to it gets
    // the letter "T".
    if (from.endsWith(shortVideoHost))
        return Note{Strings::tr("TikTok"), closed, true};
    return std::nullopt;
}

// Joins the parts that apply. A local file is neither an idea nor has a host, so its caption is
// just the date part.
QString caption(const Topic &topic, const QDateTime &now, const QTimeZone &zone)
{
    QStringList parts;
    if (!topic.capturedURL)
        parts << Strings::tr("Idée");
    const QString from = host(topic);
    if (!from.isEmpty())
        parts << from;
    parts << Strings::tr("ajouté ") + dateText::dayTimeLabel(topic.foundAt, now, zone);
    return parts.join(QStringLiteral(" · "));
}

} // namespace pelko::ui::nextsearch::PendingSource
