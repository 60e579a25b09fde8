#include "app/ShareImport.h"

#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"

namespace pelko::app {

ShareImport::ShareImport(ShareInbox &inbox, TopicList &store, TopicFileSync &storeFile, QObject *parent)
    : QObject(parent), m_inbox(inbox), m_store(store), m_storeFile(storeFile)
{
    connect(&m_storeFile, &TopicFileSync::saved, this, &ShareImport::onSaved);
    connect(&m_storeFile, &TopicFileSync::isDemoChanged, this, [this] {
        if (!m_storeFile.isDemo())
            importShared();
    });
}

Topic ShareImport::topicFrom(const ShareInbox::Item &item)
{
    Topic topic;
    topic.id = QUuid::createUuid();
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
    if (m_storeFile.isDemo())
        return 0;
    ShareInbox::Batch batch = m_inbox.drain();
    if (batch.isEmpty())
        return 0;
    QList<Topic> topics;
    topics.reserve(batch.items.size());
    for (const ShareInbox::Item &item : std::as_const(batch.items))
        topics << topicFrom(item);
    if (topics.isEmpty()) { // only files that were set aside
        m_inbox.confirm(batch);
        return 0;
    }
    m_store.add(topics);
    m_waiting.append({m_storeFile.lastSaveRequest(), batch});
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
