/*
 * Reads a desktop entry into a map of raw values and decodes them only when they are asked for.
 * Decoding waits because a list must still tell an escaped semicolon from a separator, while a
 * plain value needs no such distinction. Reading from a path and parsing a text share one parser,
 * so both give the same entry for the same content.
 */
#include "search/DesktopEntry.h"
#include "reading/TextFile.h"

#include <QFile>
#include <QStringDecoder>

namespace pelko {

namespace {

// Works in one pass from left to right and consumes each escape whole, so an escaped backslash
// followed by "n" gives a backslash and "n", not a line break. A lone backslash at the end is
// kept.
QString unescaped(const QString &raw, bool keepSemicolons)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != QLatin1Char('\\') || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        // Kept escaped for list(), which splits afterwards: "A\;B;C" gives the items "A;B" and
        // "C".
        case ';':
            if (keepSemicolons)
                out += QLatin1String("\\;");
            else
                out += QLatin1Char(';');
            break;
        // An unknown escape keeps both of its characters, so nothing of the value is lost.
        default: out += QLatin1Char('\\'); out += next;
        }
    }
    return out;
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::read(const QString &path)
{
    const std::optional<QString> text = readUtf8File(path, kMaxFileSize);
    if (!text)
        return std::nullopt;
    return parse(*text);
}

std::optional<DesktopEntry> DesktopEntry::parse(const QString &text)
{
    DesktopEntry entry;
    bool inEntry = false;
    bool seen = false;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            // Stays true once other groups follow, and an empty group counts too: the entry is
            // then valid but has no values.
            seen = seen || inEntry;
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Drops lines without "=" and lines with nothing before it. Only the first "=" separates,
        // so "Exec=env A=B app" keeps "env A=B app" as its value.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key.contains(QLatin1Char('[')) || entry.m_values.contains(key))
            continue; // localised variant, or a repeated key (the first one stands)
        entry.m_values.insert(key, line.mid(equals + 1).trimmed());
    }
    if (!seen)
        return std::nullopt;
    return entry;
}

QString DesktopEntry::value(const QString &key) const
{
    return unescaped(m_values.value(key), false);
}

bool DesktopEntry::flag(const QString &key) const
{
    // Compared as written, case included: "True" is false.
    const QString raw = m_values.value(key);
    return raw == QLatin1String("true") || raw == QLatin1String("1");
}

QStringList DesktopEntry::list(const QString &key) const
{
    const QString raw = unescaped(m_values.value(key), true);
    QStringList items;
    QString current;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size() && raw[i + 1] == QLatin1Char(';')) {
            current += QLatin1Char(';');
            ++i;
        } else if (raw[i] == QLatin1Char(';')) {
            if (!current.isEmpty())
                items.append(current);
            current.clear();
        } else {
            current += raw[i];
        }
    }
    // The last item needs no closing semicolon: "A;B" and "A;B;" give the same two items.
    if (!current.isEmpty())
        items.append(current);
    return items;
}

} // namespace pelko
