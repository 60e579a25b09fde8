/*
 * Turns the schedule, the topic list and what the person types or drops into the panel's texts,
 * pending topics and application choices. The functions hold no state: the instant, the time zone
 * and the sets come in as arguments and the results go back as values. Typed text and drops end in
 * the same builder, so both give topics of one shape; storing them is left to the caller.
 */
#include "ui/nextsearch/NextSearchState.h"

#include "model/DateText.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WebLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <algorithm>

namespace pelko::ui::nextsearch::NextSearchState {

namespace {

QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Gives these free functions a tr() that looks texts up under the NextSearchPanel context.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(NextSearchPanel)
};

// A pending item with nothing judged yet: half an hour, the list gallery, found now.
Topic pendingItem(const QString &title, const std::optional<QUrl> &link, const QDateTime &now)
{
    Topic topic;
    topic.id = QUuid::createUuid();
    topic.title = title;
    topic.score = 0;
    topic.gallery = Gallery::list;
    topic.minutes = 30;
    topic.status = TopicStatus::pending;
    topic.foundAt = now;
    // A link goes into both fields; PendingItem::of later reads capturedURL for the row's host. An
    // idea leaves both unset.
    if (link) {
        topic.sources = {TopicSource{title, *link}};
        topic.capturedURL = *link;
    }
    return topic;
}

} // namespace

QString dateLabel(const QDateTime &next, const Schedule &schedule, const QTimeZone &zone)
{
    // The zone is applied before the date is taken: 23:30 UTC on 1 November is already 2 November
    // at UTC+1.
    const QString day =
        QLocale().toString(next.toTimeZone(zone).date(), dateText::dayMonthPattern(QLocale(), true, false));
    return QStringLiteral("%1 · %2:%3")
        .arg(upperFirst(day))
        .arg(schedule.hour)
        .arg(schedule.minute, 2, 10, QLatin1Char('0'));
}

QString relativeLine(const QDateTime &next, const QDateTime &now, const QTimeZone &zone)
{
    return upperFirst(dateText::relativeLabel(next, now, zone)) +
        Strings::tr(" · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.");
}

QString footerHint(bool hasPending)
{
    return hasPending ? Strings::tr("Étudier maintenant : la pré-étude prend environ 2 min par sujet.")
                      : Strings::tr("« Fouiller maintenant » lance la fouille sans attendre.");
}

QList<Topic> pendingTopics(const TopicList &topics)
{
    QList<Topic> pending = topics.topicsIn(TopicStatus::pending);
    // The comparison must stay strict: with >=, equal instants would break the ordering
    // std::stable_sort requires.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const Topic &a, const Topic &b) { return a.foundAt > b.foundAt; });
    return pending;
}

bool canAdd(const QString &text)
{
    // Looser than pendingFromText: a text of line breaks alone passes here but is trimmed to
    // nothing there, so that empty result still has to be handled.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\t'); });
}

std::optional<QUrl> typedLink(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    // QUrl lower-cases the scheme: "HTTP://…" is a link, "httpx:" is not.
    return isWebLink(url) ? std::optional<QUrl>(url) : std::nullopt;
}

std::optional<Topic> pendingFromText(const QString &text, const QDateTime &now)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const std::optional<QUrl> link = typedLink(trimmed);
    const QString title = link && !link->host().isEmpty() ? link->host(QUrl::FullyEncoded) : trimmed;
    return pendingItem(title, link, now);
}

QList<Topic> pendingFromDrop(const QList<QUrl> &urls, const QDateTime &now)
{
    QList<Topic> items;
    // The same address dropped twice gives two items. A folder path ending in a slash has an empty
    // file name and is left out.
    for (const QUrl &url : urls) {
        if (isWebLink(url))
            items.append(pendingItem(url.host(QUrl::FullyEncoded), url, now));
        else if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).fileName().isEmpty())
            items.append(pendingItem(QFileInfo(url.toLocalFile()).fileName(), url, now));
    }
    return items;
}

QString radiusDetail(int radiusLevel, const QString &language)
{
    const QString zone = Preferences::RadiusZone::ofLevel(radiusLevel).label();
    return language == QLatin1String("de") ? zone : zone.toLower();
}

int appsCount(const QList<Discovery::App> &apps, const QSet<QString> &excluded, const QSet<QString> &kept,
              const QStringList &addedTools)
{
    return int(Discovery::visibleApps(apps, excluded, kept).size() + addedTools.size());
}

std::pair<QSet<QString>, QSet<QString>> toggleApp(const Discovery::App &app, QSet<QString> excluded, QSet<QString> kept)
{
    // Being excluded wins over being kept. An ignored application in neither set is not counted,
    // so a click adds it to kept; the next click excludes it and leaves kept as it is, and a third
    // only has to lift the exclusion.
    const bool counted = !excluded.contains(app.name) && (!app.isIgnored() || kept.contains(app.name));
    if (counted) {
        excluded.insert(app.name);
    } else {
        excluded.remove(app.name);
        if (app.isIgnored())
            kept.insert(app.name);
    }
    return {excluded, kept};
}

} // namespace pelko::ui::nextsearch::NextSearchState
