#pragma once

#include "model/ShareInbox.h"
#include "model/Topic.h"

#include <QList>
#include <QObject>

namespace pelko {
class TopicFileSync;
class TopicList;
} // namespace pelko

namespace pelko::app {

// Brings the pages shared through pelko-share into the topic list: each item file of the group's
// inbox becomes a pending topic (to be studied at the next search), all of a drain in one change of the
// topic list. The files are deleted only once the topic file has saved that change; until then (or when
// the save fails) they stay, and are not read twice. While the demonstration is shown the inbox
// is left alone, and drained when it ends.
//
// A process may end between the save and the deletion (killed, the power gone): the files are
// then read again at the next start. Each topic takes its id from its item file's name (the
// fresh UUID pelko-share gives it), so an item whose topic the list already holds is not added
// twice: its file only goes. That needs the whole list: until it is in, the drain waits.
class ShareImport final : public QObject {
    Q_OBJECT

public:
    ShareImport(ShareInbox &inbox, TopicList &topics, TopicFileSync &topicFile, QObject *parent = nullptr);
    // Waits for the topic file's writes still holding a batch, so that their files go with them.
    ~ShareImport() override;

    // Drains the inbox now (once the whole list is in, when it is not yet); the number of topics
    // added now.
    int importShared();

    // The pending topic an item becomes; its id is `id` (a new one when none is given).
    static Topic topicFrom(const ShareInbox::Item &item, const QUuid &id = {});
    // The id of the topic the item file `file` becomes: the UUID that names it, or, for a file
    // not named so (not written by pelko-share), a new one each time.
    static QUuid topicIdFor(const QString &file);

    // Batches added to the topic list and waiting for their save.
    qsizetype waitingForSave() const { return m_waiting.size(); }

signals:
    // Topics were added (the icon flashes).
    void imported(int count);

private:
    void onSaved(quint64 sequence);

    ShareInbox &m_inbox;
    TopicList &m_topics;
    TopicFileSync &m_topicFile;
    // Each batch with the number of the write that holds it.
    QList<std::pair<quint64, ShareInbox::Batch>> m_waiting;
    // A drain waits for the whole list.
    bool m_drainWaits = false;
};

} // namespace pelko::app
