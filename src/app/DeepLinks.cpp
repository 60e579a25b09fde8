/*
 * Turns a link's text into what the application should show: a section, perhaps a topic to select,
 * perhaps a search to start. `split` cuts the raw text into scheme, host and last path component,
 * and `interpret` matches those against the known hosts, looking a topic up in the list to find
 * its section. Nothing is changed here; the caller acts on the result.
 */
#include "app/DeepLinks.h"

#include "model/TopicList.h"

#include <QRegularExpression>

namespace pelko::app {

namespace {

constexpr AppSection kInbox = AppSection::inbox;
constexpr AppSection kProgram = AppSection::program;

// Pending and set-aside topics belong to no section: their link shows the inbox.
AppSection sectionOf(TopicStatus status)
{
    return Sections::of(status).value_or(AppSection::inbox);
}

std::optional<QUuid> parseUuid(const QString &text)
{
    // QUuid::fromString also takes other spellings, such as one in braces, so the bare 8-4-4-4-12
    // form is checked first.
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

} // namespace

std::optional<DeepLink::Parts> DeepLink::split(const QString &link)
{
    static const QRegularExpression schemeForm(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    // Covers both a missing colon (-1) and an empty scheme (0).
    if (colon <= 0)
        return std::nullopt;
    Parts parts;
    parts.scheme = link.left(colon);
    if (!schemeForm.match(parts.scheme).hasMatch())
        return std::nullopt;
    QString rest = link.mid(colon + 1);
    if (!rest.startsWith(QStringLiteral("//")))
        return std::nullopt; // no authority, so no host
    rest = rest.mid(2);
    const qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
    parts.host = end < 0 ? rest : rest.left(end);
    if (parts.host.isEmpty())
        return std::nullopt;
    QString path = end < 0 ? QString() : rest.mid(end);
    const qsizetype query = path.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    // Cut before splitting on slashes, or one inside the query would change the last component.
    if (query >= 0)
        path.truncate(query);
    const QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!components.isEmpty())
        parts.lastPathComponent = components.last();
    return parts;
}

std::optional<DeepLink> DeepLink::interpret(const QString &link, const TopicList &topics)
{
    const std::optional<Parts> parts = split(link);
    if (!parts || parts->scheme != QLatin1String("pelko"))
        return std::nullopt;
    if (parts->host == QLatin1String("inbox"))
        return DeepLink{kInbox, std::nullopt, false};
    if (parts->host == QLatin1String("program"))
        return DeepLink{kProgram, std::nullopt, false};
    if (parts->host == QLatin1String("complete-week"))
        return DeepLink{kProgram, std::nullopt, true};
    if (parts->host == QLatin1String("topic")) {
        // A malformed id and a topic no longer in the list both fall through to the inbox, so the
        // link still opens something.
        if (const std::optional<QUuid> id = parseUuid(parts->lastPathComponent))
            for (const Topic &topic : topics.topics())
                if (topic.id == *id)
                    return DeepLink{sectionOf(topic.status), *id, false};
        return DeepLink{kInbox, std::nullopt, false};
    }
    return std::nullopt;
}

} // namespace pelko::app
