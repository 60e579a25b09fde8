#pragma once

#include "model/Json.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace pelko {

namespace base {
class AppGroup;
class DropNotifier;
} // namespace base

// The hand-over of shared pages from the share helper (pelko-share, its own process) to the
// application: one small JSON file per shared page in the group's Inbox folder.
//
// Item file: one compact JSON object, keys "title" and "sharedAt" (ISO-8601 UTC, whole seconds)
// required, "url", "note", "project" and "pageText" optional and left out when absent. File
// name: a fresh upper-case UUID followed by ".json", written atomically.
class ShareInbox {
public:
    struct Item {
        QString title;
        std::optional<QUrl> url;
        std::optional<QString> note;
        std::optional<QString> project;
        std::optional<QString> pageText;
        QDateTime sharedAt;

        static Decoded<Item> fromJson(const QJsonValue &value);
        QJsonObject toJson() const;
        bool operator==(const Item &) const = default;
    };

    // What one drain found: the items, oldest `sharedAt` first, and the files they came from.
    // The files stay in the inbox until confirm() is called with the batch.
    struct Batch {
        QList<Item> items;
        QStringList files;
        bool isEmpty() const { return items.isEmpty() && files.isEmpty(); }
    };

    // Item files larger than this are not read: they go to the rejected folder.
    static constexpr qint64 maxItemFileSize = qint64(8) * 1024 * 1024;

    explicit ShareInbox(const base::AppGroup &group);

    // The D-Bus signal member and the notification name of a drop.
    static QString droppedNotificationName();

    // ---- Share helper ---------------------------------------------------------------------

    // Why an item could not be written.
    struct WriteFailure {
        enum class Kind {
            noInbox,  // the inbox folder cannot be made
            tooLarge, // the item file would be over maxItemFileSize: the application would refuse it
            noSpace,  // the disk (or the person's quota) is full
            other,
        } kind = Kind::other;
        QString detail; // for the log
    };

    // Writes the item as a new file in the inbox (created private when missing), then tells
    // `notifier` when one is given. Nothing on success; on failure no file is left and nothing
    // is told. An item the application would refuse for its size is refused here, before it is
    // taken.
    std::optional<WriteFailure> write(const Item &item, base::DropNotifier *notifier = nullptr) const;

    // The project names the application published; empty when none.
    QStringList sharedProjects() const;

    // ---- Application ----------------------------------------------------------------------

    // Reads every ".json" file of the inbox (other names are left alone) that this inbox has
    // not already handed out. A file that cannot be decoded is moved to "Inbox/rejected"; a
    // file that cannot be read at all stays for a later drain. Never fails: a missing inbox
    // gives an empty batch and creates nothing.
    //
    // A link is kept only when it is an http/https link with a host, or a `file:` link naming
    // a local file that exists (a file the person shared); any other link is dropped from the
    // item, which is kept.
    Batch drain();
    // The topic file saved the batch's items: their files are deleted.
    void confirm(const Batch &batch);
    // The items were not saved: the next drain reads their files again.
    void release(const Batch &batch);

    // Publishes the person's project names for the share helper's chips.
    void publishProjects(const QStringList &names) const;

    // The link an item may carry: see drain().
    static std::optional<QUrl> acceptedLink(const QUrl &url);

private:
    const base::AppGroup &m_group;
    QSet<QString> m_handedOut;
};

} // namespace pelko
