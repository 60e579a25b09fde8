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

// Brings the pages shared through pelko-share into the store: each item file of the group's
// inbox becomes a pending topic (to be studied at the next search), all of a drain in one store
// change. The files are deleted only once the store has saved that change; until then (or when
// the save fails) they stay, and are not read twice. While the demonstration is shown the inbox
// is left alone, and drained when it ends.
class ShareImport final : public QObject {
    Q_OBJECT

public:
    ShareImport(ShareInbox &inbox, TopicList &store, TopicFileSync &storeFile, QObject *parent = nullptr);

    // Drains the inbox now; the number of topics added.
    int importShared();

    // The pending topic an item becomes.
    static Topic topicFrom(const ShareInbox::Item &item);

    // Batches added to the store and waiting for their save.
    qsizetype waitingForSave() const { return m_waiting.size(); }

signals:
    // Topics were added (the icon flashes).
    void imported(int count);

private:
    void onSaved(quint64 sequence);

    ShareInbox &m_inbox;
    TopicList &m_store;
    TopicFileSync &m_storeFile;
    // Each batch with the number of the write that holds it.
    QList<std::pair<quint64, ShareInbox::Batch>> m_waiting;
};

} // namespace pelko::app
