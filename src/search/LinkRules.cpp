/*
 * Decides which links are new and which followed topic a candidate belongs to. Links are compared
 * by `urlKey`, and the caller's `seen` set carries the keys from one check to the next, so the
 * order of the calls decides which of two equal links stays. Topics are compared as folded text,
 * but the results hand back the caller's own spelling.
 */
#include "search/LinkRules.h"

namespace pelko {

QString urlKey(const QUrl &url)
{
    QString host = QString::fromUtf8(url.host(QUrl::FullyEncoded).toUtf8()).toLower();
    if (host.startsWith(QLatin1String("www.")))
        host = host.mid(4);
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return host + path;
}

QSet<QString> knownAddressKeys(const QList<Topic> &topics)
{
    QSet<QString> keys;
    for (const Topic &topic : topics) {
        if (topic.capturedURL)
            keys.insert(urlKey(*topic.capturedURL));
        for (const TopicSource &source : topic.sources)
            keys.insert(urlKey(source.url));
    }
    return keys;
}

bool isNewLink(const WorkItem &item, QSet<QString> &seen, const QList<Topic> &stored)
{
    // Returns before the key is recorded, so a capture does not make a later link to the same page
    // count as seen.
    if (item.replaces)
        return true;
    if (item.url) {
        const QString key = urlKey(*item.url);
        if (seen.contains(key))
            return false;
        // Recorded before the titles are compared: a link dropped for its title still blocks later
        // links with the same key.
        seen.insert(key);
    }
    for (const Topic &topic : stored) {
        if (topic.title.equals(item.title, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QList<Pipeline::SiteItem> freshFeedItems(const QList<Pipeline::SiteItem> &items, QSet<QString> &seen)
{
    QList<Pipeline::SiteItem> fresh;
    for (const Pipeline::SiteItem &pair : items) {
        const QString key = urlKey(pair.second.url);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        fresh.append(pair);
    }
    return fresh;
}

namespace Pipeline {

QString foldForMatch(const QString &text)
{
    // Form D splits an accented letter into its base letter and a combining mark, so skipping the
    // marks turns "é" into "e".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        folded.append(c);
    }
    folded = folded.toCaseFolded();
    qsizetype start = 0;
    qsizetype end = folded.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(folded.at(start)))
        ++start;
    while (end > start && blank(folded.at(end - 1)))
        --end;
    return folded.mid(start, end - start);
}

std::optional<QString> topicFor(const Candidate &candidate, const QStringList &topics)
{
    const QString about = foldForMatch(candidate.about);
    if (about.isEmpty())
        return std::nullopt;

    std::optional<qsizetype> best;
    qsizetype bestLength = 0;
    for (qsizetype i = 0; i < topics.size(); ++i) {
        const QString topic = foldForMatch(topics.at(i));
        if (topic.isEmpty() || !about.contains(topic))
            continue;
        // For "Qt Quick tips" with topics "Qt" and "Qt Quick", the second wins with length 8 over
        // 2. On equal lengths the earlier topic stays.
        if (!best || topic.size() > bestLength) {
            best = i;
            bestLength = topic.size();
        }
    }
    if (best)
        return topics.at(*best);

    // Reached only with `best` still unset, so the first match is taken whatever `bestLength`
    // holds. For "qt", "Qt Core" with 7 characters beats "Qt Quick" with 8.
    for (qsizetype i = 0; i < topics.size(); ++i) {
        const QString topic = foldForMatch(topics.at(i));
        if (!topic.contains(about))
            continue;
        if (!best || topic.size() < bestLength) {
            best = i;
            bestLength = topic.size();
        }
    }
    if (best)
        return topics.at(*best);
    return std::nullopt;
}

// A candidate counts for one topic at most: one about "Qt Quick" leaves a followed "Qt" empty if
// nothing else names it.
QStringList emptyTopics(const QStringList &topics, const QList<Candidate> &candidates)
{
    QSet<QString> named;
    for (const Candidate &candidate : candidates) {
        if (const std::optional<QString> topic = topicFor(candidate, topics))
            named.insert(*topic);
    }
    QStringList empty;
    for (const QString &topic : topics) {
        if (!named.contains(topic))
            empty.append(topic);
    }
    return empty;
}

} // namespace Pipeline

} // namespace pelko
