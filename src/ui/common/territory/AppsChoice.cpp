/*
 * Decides which applications are in or out and edits the sets behind that decision. Every read and
 * write goes through the bound values, so no copy of the sets is kept here and a change made by
 * the host counts at the next call. The public edits finish all their writes before they tell the
 * host, which then never hears of a half-made move.
 */
#include "ui/common/territory/AppsChoice.h"

#include "model/Preferences.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace pelko::ui::common {

namespace {

// The user-perceived characters of a text, at most `limit`.
QStringList graphemes(const QString &text, int limit)
{
    QStringList result;
    // Cutting at grapheme boundaries keeps a letter and its combining accent together as one
    // entry. The finder answers -1 past the end, so an empty text gives an empty list.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (result.size() < limit) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next <= start)
            break;
        result << text.mid(start, next - start);
        start = next;
    }
    return result;
}

// Each word's first letter in capitals, its other letters in lower case.
QString capitalised(const QStringList &characters)
{
    QString result;
    bool wordStart = true;
    for (const QString &c : characters) {
        // Digits count as letters here, so "3D" becomes "3d", while a sign starts a new word: ".n"
        // becomes ".N".
        const bool letter = !c.isEmpty() && c.at(0).isLetterOrNumber();
        result += letter ? (wordStart ? c.toUpper() : c.toLower()) : c;
        wordStart = !letter;
    }
    return result;
}

} // namespace

AppsChoice::Values AppsChoice::Values::of(Preferences &preferences)
{
    // The six lambdas hold this pointer, so the preferences must outlive whatever uses the
    // returned values.
    Preferences *p = &preferences;
    return {
        {[p] { return p->excludedApps(); }, [p](const QSet<QString> &v) { p->setExcludedApps(v); }},
        {[p] { return p->keptApps(); }, [p](const QSet<QString> &v) { p->setKeptApps(v); }},
        {[p] { return p->addedTools(); }, [p](const QStringList &v) { p->setAddedTools(v); }},
    };
}

AppsChoice::AppsChoice(QList<Discovery::App> apps, Values values, std::function<void()> changed)
    : m_apps(std::move(apps)), m_values(std::move(values)), m_changed(std::move(changed))
{}

bool AppsChoice::isOut(const Discovery::App &app, const QSet<QString> &excluded, const QSet<QString> &kept)
{
    return excluded.contains(app.name) || (app.isIgnored() && !kept.contains(app.name));
}

bool AppsChoice::isOut(const Discovery::App &app) const
{
    return isOut(app, m_values.excluded(), m_values.kept());
}

void AppsChoice::tell() const
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_changed)
        m_changed();
}

void AppsChoice::toggle(const Discovery::App &app, bool wasOut)
{
    move(app, wasOut);
    tell();
}

void AppsChoice::move(const Discovery::App &app, bool wasOut)
{
    if (wasOut) {
        // Leaving the excluded set is enough for an ordinary application. One that is ignored by
        // default would still be out, so it needs its name in the kept set too.
        m_values.excluded.edit([&](QSet<QString> &names) { names.remove(app.name); });
        if (app.isIgnored())
            m_values.kept.edit([&](QSet<QString> &names) { names.insert(app.name); });
    } else {
        m_values.excluded.edit([&](QSet<QString> &names) { names.insert(app.name); });
        m_values.kept.edit([&](QSet<QString> &names) { names.remove(app.name); });
    }
}

AppsChoice::Added AppsChoice::add(const QString &draft)
{
    const QString name = draft.trimmed();
    if (name.isEmpty())
        return Added::blank;
    const QStringList tools = m_values.added();
    if (std::any_of(tools.cbegin(), tools.cend(),
                    [&](const QString &t) { return t.compare(name, Qt::CaseInsensitive) == 0; }))
        return Added::duplicate;
    const auto app = std::find_if(m_apps.cbegin(), m_apps.cend(), [&](const Discovery::App &a) {
        return a.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (app != m_apps.cend()) {
        // An application that is already in is left as it is, but the answer is still tookApp and
        // the host is still told.
        if (isOut(*app))
            move(*app, true);
        tell();
        return Added::tookApp;
    }
    m_values.added.edit([&](QStringList &list) { list << name; });
    tell();
    return Added::tool;
}

void AppsChoice::removeTool(const QString &name)
{
    // Unlike the test for duplicates in add(), this comparison respects case.
    m_values.added.edit([&](QStringList &list) { list.removeAll(name); });
    tell();
}

bool AppsChoice::canAdd(const QString &draft)
{
    return std::any_of(draft.cbegin(), draft.cend(),
                       [](QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\t'); });
}

QString AppsChoice::initials(const QString &name)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : name) {
        // Runs of separators yield no empty piece. "Visual Studio Code" gives "VS", and "Figma", a
        // single piece, gives "Fi".
        if (c == QLatin1Char(' ') || c == QLatin1Char('-')) {
            if (!piece.isEmpty())
                pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    if (pieces.size() < 2)
        return capitalised(graphemes(name, 2));
    return (graphemes(pieces.at(0), 1).value(0) + graphemes(pieces.at(1), 1).value(0)).toUpper();
}

} // namespace pelko::ui::common
