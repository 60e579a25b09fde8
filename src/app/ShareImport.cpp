#include "app/ShareImport.h"

#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "model/file/TopicFileSync.h"

#include <QFileInfo>

namespace pelko::app {

ShareImport::ShareImport(ShareInbox &inbox, TopicList &topics, TopicFileSync &topicFile, QObject *parent)
    : QObject(parent), m_inbox(inbox), m_topics(topics), m_topicFile(topicFile)
{
    connect(&m_topicFile, &TopicFileSync::saved, this, &ShareImport::onSaved);
    connect(&m_topicFile, &TopicFileSync::isDemoChanged, this, [this] {
        if (!m_topicFile.isDemo())
            importShared();
    });
}

ShareImport::~ShareImport()
{
    // Quitting: the writes holding shared items are waited for now, while their files can still
    // be deleted (the topic file would wait for them on its own, but nobody would delete the files).
    if (!m_waiting.isEmpty())
        m_topicFile.flush();
}

QUuid ShareImport::topicIdFor(const QString &file)
{
    const QUuid named = QUuid::fromString(QFileInfo(file).completeBaseName());
    return named.isNull() ? QUuid::createUuid() : named;
}

Topic ShareImport::topicFrom(const ShareInbox::Item &item, const QUuid &id)
{
    Topic topic;
    topic.id = id.isNull() ? QUuid::createUuid() : id;
    topic.title = item.title;
    topic.score = 0;
    topic.gallery = Gallery::list;
    topic.project = item.project;
    topic.minutes = 30;
    topic.setWhy(item.note.value_or(QString()));
    if (item.url)
        topic.sources = {TopicSource{item.title, *item.url}};
    topic.status = TopicStatus::pending;
    topic.postponedCount = 0;
    topic.foundAt = item.sharedAt;
    topic.capturedURL = item.url;
    topic.note = item.note;
    topic.setSeenText(item.pageText);
    return topic;
}

int ShareImport::importShared()
{
    if (m_topicFile.isDemo())
        return 0;
    // Whether an item's topic is in already can only be told from the whole list.
    if (m_drainWaits)
        return 0;
    if (WholeListWait::onArrival(m_topics, WholeListWait::everyTopic, this, [this] {
            m_drainWaits = false;
            importShared();
        })) {
        m_drainWaits = true;
        return 0;
    }
    const ShareInbox::Batch drained = m_inbox.drain();
    if (drained.isEmpty())
        return 0;
    // The items whose topic a save made before the last end already holds: only their files go.
    ShareInbox::Batch batch;
    ShareInbox::Batch inAlready;
    QList<Topic> topics;
    for (qsizetype i = 0; i < drained.items.size(); ++i) {
        const QString &file = drained.files.at(i);
        const QUuid id = topicIdFor(file);
        if (m_topics.topic(id)) {
            inAlready.files.append(file);
            continue;
        }
        batch.items.append(drained.items.at(i));
        batch.files.append(file);
        topics << topicFrom(drained.items.at(i), id);
    }
    if (!inAlready.files.isEmpty())
        m_inbox.confirm(inAlready);
    if (topics.isEmpty())
        return 0;
    m_topics.add(topics);
    m_waiting.append({m_topicFile.lastSaveRequest(), batch});
    emit imported(int(topics.size()));
    return int(topics.size());
}

void ShareImport::onSaved(quint64 sequence)
{
    // Writes reach the disk in order: the write numbered `sequence` holds every change before it.
    for (qsizetype i = 0; i < m_waiting.size();) {
        if (m_waiting[i].first <= sequence) {
            m_inbox.confirm(m_waiting[i].second);
            m_waiting.removeAt(i);
        } else {
            ++i;
        }
    }
}

} // namespace pelko::app
