/*
 * Composes the English text the judge reads from a profile, a batch of items, past examples and a
 * template. prompt() drives it: local helpers turn the projects, interests, reflexes, tools,
 * examples and items into one string apiece, and fillPlaceholders() sets them into the template.
 * An empty profile list becomes a short phrase such as "none declared", so its placeholder is not
 * replaced by a blank. Nothing is kept between calls.
 */
#include "judging/Judge.h"

#include "agent/Placeholders.h"

#include <QLocale>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace pelko::Judge {

namespace {

QString projectsText(const BenchProfile &profile)
{
    if (profile.projects.isEmpty())
        return QStringLiteral("nothing declared");
    QStringList parts;
    for (const auto &project : profile.projects)
        parts << project.name + QStringLiteral(" (") + project.description + QLatin1Char(')');
    return parts.join(QStringLiteral("; "));
}

QString interestsText(const BenchProfile &profile)
{
    if (profile.interests.isEmpty())
        return QStringLiteral("none declared");
    QStringList parts;
    for (const auto &interest : profile.interests)
        parts << interest.topic + QStringLiteral(" (") + QString::number(interest.weight) + QLatin1Char(')');
    return parts.join(QStringLiteral(", "));
}

QString reflexesText(const BenchProfile &profile)
{
    // The reflexes are joined by a bare space, so each has to carry its own closing punctuation to
    // stay apart from the next.
    if (profile.reflexes.isEmpty())
        return QStringLiteral("none yet.");
    return profile.reflexes.join(QLatin1Char(' '));
}

QString toolsText(const BenchProfile &profile)
{
    if (!profile.tools || profile.tools->isEmpty())
        return QStringLiteral("none declared");
    return profile.tools->join(QStringLiteral(", "));
}

QString examplesText(const QList<Example> &examples)
{
    if (examples.isEmpty())
        return QStringLiteral("  none yet.");
    QStringList lines;
    for (const auto &example : examples)
        lines << exampleLine(example);
    return lines.join(QLatin1Char('\n'));
}

// A blank line parts the blocks. With no items the result is an empty string, not a phrase as in
// the helpers above.
QString itemsText(const QList<BenchItem> &items, int contentLimit)
{
    QStringList blocks;
    for (const auto &item : items)
        blocks << itemBlock(item, contentLimit);
    return blocks.join(QStringLiteral("\n\n"));
}

} // namespace

// Steps from one grapheme boundary to the next and cuts at the last one reached, so a letter and
// its combining accent stay together: for "e", U+0301, "a" and a limit of 1, the cut falls after
// two code units.
QString firstGraphemes(const QString &text, int limit)
{
    if (limit <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype end = 0;
    while (count < limit) {
        const qsizetype next = finder.toNextBoundary();
        // A negative position means the text ran out before the limit, so it is returned whole.
        if (next < 0)
            return text;
        end = next;
        ++count;
    }
    return text.left(end);
}

QString languageName(const QString &code)
{
    // The offered variants are named so that the agent writes the right one.
    QString variant = code.toLower();
    variant.replace(QLatin1Char('_'), QLatin1Char('-'));
    if (variant == u"pt-br")
        return QStringLiteral("Brazilian Portuguese");
    if (variant == u"zh-hans")
        return QStringLiteral("Simplified Chinese");
    // The two named variants are tested before this cut, which drops script and region: "fr-CA"
    // becomes "fr" and gives "French".
    const QString language = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    if (language.isEmpty())
        return code;
    const QLocale::Language known = QLocale::codeToLanguage(language);
    if (known == QLocale::AnyLanguage || known == QLocale::C)
        return code;
    return QLocale::languageToString(known);
}

QString itemBlock(const BenchItem &item, int contentLimit)
{
    QStringList lines;
    lines << QStringLiteral("### id: ") + item.id;
    lines << QStringLiteral("Title: ") + item.title;
    if (item.url)
        lines << QStringLiteral("Link: ") + item.url->toString(QUrl::FullyEncoded);
    lines << QStringLiteral("Kind (guessed): ") + toText(item.kind);
    lines << QStringLiteral("Read level: ") + toText(item.readLevel);
    if (item.note && !item.note->isEmpty())
        lines << QStringLiteral("Their note when saving it: ") + *item.note;
    lines << QStringLiteral("Content:");
    lines << QStringLiteral("\"\"\"");
    // The emptiness test looks at the uncut content, so a limit of 0 on a readable item leaves a
    // blank line here instead of the phrase.
    lines << (item.content.isEmpty() ? QStringLiteral("(nothing could be read)")
                                     : firstGraphemes(item.content, contentLimit));
    lines << QStringLiteral("\"\"\"");
    return lines.join(QLatin1Char('\n'));
}

QString exampleLine(const Example &example)
{
    QString line = QStringLiteral("  - [") + toText(example.item.kind) + QStringLiteral("] ") + example.item.title +
        QStringLiteral(": they scored it ") + QString::number(example.label.score);
    // Empty tags are dropped so that no stray separator appears: tags "long" and "" with the text
    // "dull" give " (long; dull)". Without details the brackets are left out.
    QStringList details;
    for (const auto &tag : example.label.tags) {
        if (!tag.isEmpty())
            details << tag;
    }
    if (example.label.text && !example.label.text->isEmpty())
        details << *example.label.text;
    if (!details.isEmpty())
        line += QStringLiteral(" (") + details.join(QStringLiteral("; ")) + QLatin1Char(')');
    return line;
}

QString prompt(const QString &templateText, const BenchProfile &profile, const QList<BenchItem> &items,
               const QList<Example> &examples, const QDateTime &now, int contentLimit)
{
    // The date is taken after conversion to UTC: 00:30 on 5 March at UTC+2 gives 4 March.
    return fillPlaceholders(templateText,
                            {
                                {QStringLiteral("@TODAY"), now.toUTC().date().toString(Qt::ISODate)},
                                {QStringLiteral("@JOB"), profile.job},
                                {QStringLiteral("@PROJECTS"), projectsText(profile)},
                                {QStringLiteral("@INTERESTS"), interestsText(profile)},
                                {QStringLiteral("@REFLEXES"), reflexesText(profile)},
                                {QStringLiteral("@TOOLS"), toolsText(profile)},
                                {QStringLiteral("@EXAMPLES"), examplesText(examples)},
                                {QStringLiteral("@LANGUAGE"), languageName(profile.language)},
                                {QStringLiteral("@ITEMS"), itemsText(items, contentLimit)},
                            });
}

} // namespace pelko::Judge
