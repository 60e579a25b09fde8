/*
 * Passes shared items to the application through a folder of JSON files, one per item. write()
 * adds a file under a fresh name; drain() reads the folder and hands out the items, oldest share
 * first, leaving their files in place and their paths in m_handedOut. The batch then goes to
 * confirm(), which deletes the files, or to release(), which lets them be read again; until then
 * later drains skip them. Files that are too large or do not decode are moved to a separate
 * folder.
 */
#include "model/ShareInbox.h"

#include "base/AppGroup.h"
#include "base/FileWrite.h"
#include "base/Log.h"
#include "model/WebLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>

namespace pelko {

Decoded<ShareInbox::Item> ShareInbox::Item::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Item item;
    item.title = in.required<QString>("title");
    // The link is read as text: a link that is not acceptable is dropped, not the item.
    if (auto text = in.optional<QString>("url")) {
        // Decoded apart from `in`, so that a failure here stays out of the result of finish().
        const Decoded<QUrl> url = decodeJson<QUrl>(QJsonValue(*text));
        if (url.ok() && !url->isEmpty())
            item.url = *url;
    }
    item.note = in.optional<QString>("note");
    item.project = in.optional<QString>("project");
    item.pageText = in.optional<QString>("pageText");
    item.sharedAt = in.required<QDateTime>("sharedAt");
    return in.finish(std::move(item));
}

QJsonObject ShareInbox::Item::toJson() const
{
    return JsonWriter()
        .add("title", title)
        .add("url", url)
        .add("note", note)
        .add("project", project)
        .add("pageText", pageText)
        .add("sharedAt", sharedAt)
        .object();
}

ShareInbox::ShareInbox(const base::AppGroup &group) : m_group(group) {}

QString ShareInbox::droppedNotificationName()
{
    static const QString name = QStringLiteral("app.pelko.share.dropped");
    return name;
}

std::optional<ShareInbox::WriteFailure> ShareInbox::write(const Item &item, base::DropNotifier *notifier) const
{
    using Kind = WriteFailure::Kind;
    const QByteArray bytes = QJsonDocument(item.toJson()).toJson(QJsonDocument::Compact);
    // drain() rejects files above this same limit, so an oversized item is refused here, while the
    // caller can still be told and before a folder or file is created. An item of exactly the
    // limit passes both.
    if (bytes.size() > maxItemFileSize)
        return WriteFailure{Kind::tooLarge,
                            QStringLiteral("the item takes %1 bytes, more than the %2 the application reads")
                                .arg(bytes.size())
                                .arg(maxItemFileSize)};
    if (!m_group.ensure())
        return WriteFailure{Kind::noInbox,
                            QStringLiteral("the inbox folder %1 cannot be created").arg(m_group.inboxFolder())};
    // The fresh UUID keeps one item from replacing another; the .json suffix is needed because
    // drain() passes over other files.
    const QString name = json::formatUuid(QUuid::createUuid()) + QStringLiteral(".json");
    if (const auto failure = base::FileWrite::replace(QDir(m_group.inboxFolder()).filePath(name), bytes))
        return WriteFailure{failure->noSpace ? Kind::noSpace : Kind::other, failure->reason};
    // Told only once the file is in place, so that a listener that drains at once finds it.
    if (notifier)
        notifier->notifyDropped();
    return std::nullopt;
}

QStringList ShareInbox::sharedProjects() const
{
    return m_group.projects();
}

void ShareInbox::publishProjects(const QStringList &names) const
{
    m_group.setProjects(names);
}

std::optional<QUrl> ShareInbox::acceptedLink(const QUrl &url)
{
    if (isWebLink(url))
        return url;
    if (url.scheme() != QLatin1String("file") || !url.isValid())
        return std::nullopt;
    // A local file: no host (or the local one), no query or fragment, an absolute path to a
    // regular file that exists.
    const QString host = url.host();
    if (!host.isEmpty() && host != QLatin1String("localhost"))
        return std::nullopt;
    if (url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    // Rebuilt from the cleaned path: /home/a/../b.txt becomes /home/b.txt.
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

namespace {

// Moves an item file that cannot be decoded out of the way, so that it is neither read again
// nor lost.
void reject(const base::AppGroup &group, const QFileInfo &file)
{
    const QString rejected = group.rejectedFolder();
    if (!QFileInfo(rejected).isDir()) {
        QDir().mkpath(rejected);
        QFile::setPermissions(rejected, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString target = QDir(rejected).filePath(file.fileName());
    // QFile::rename does not replace an existing file, so a name already taken gets a new UUID in
    // front.
    if (QFileInfo::exists(target))
        target = QDir(rejected).filePath(json::formatUuid(QUuid::createUuid()) + QLatin1Char('-') + file.fileName());
    // After a failed move the file is still in the inbox, and the next drain() tries it again.
    if (!QFile::rename(file.filePath(), target))
        qCWarning(lcShare).noquote() << "share: an unreadable shared item could not be set aside:" << file.fileName();
    else
        qCInfo(lcShare).noquote() << "share: an unreadable shared item was set aside:" << file.fileName();
}

} // namespace

ShareInbox::Batch ShareInbox::drain()
{
    Batch batch;
    const QDir inbox(m_group.inboxFolder());
    if (!inbox.exists())
        return batch;
    const QFileInfoList entries = inbox.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);

    struct Found {
        Item item;
        QString file;
    };
    QList<Found> found;
    for (const QFileInfo &entry : entries) {
        if (entry.suffix() != QLatin1String("json") || entry.isSymLink())
            continue;
        const QString path = entry.absoluteFilePath();
        // Belongs to a batch neither confirmed nor released: reading it again would hand the item
        // out twice.
        if (m_handedOut.contains(path))
            continue;
        if (entry.size() > maxItemFileSize) {
            reject(m_group, entry);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue; // perhaps readable later: left in place
        // The file may have grown since it was listed. One byte past the limit is enough to notice
        // that below, without loading the rest.
        const QByteArray bytes = file.read(maxItemFileSize + 1);
        file.close();
        Decoded<Item> item = decodeJsonBytes<Item>(bytes);
        if (!item || bytes.size() > maxItemFileSize) {
            reject(m_group, entry);
            continue;
        }
        // An item whose link is no longer accepted, such as a local file deleted since, is still
        // delivered, without the link.
        if (item->url)
            item->url = acceptedLink(*item->url);
        found.append({std::move(item).value(), path});
    }
    // The sort is stable: items with the same sharedAt keep the name order of the listing.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found &a, const Found &b) { return a.item.sharedAt < b.item.sharedAt; });
    for (Found &one : found) {
        m_handedOut.insert(one.file);
        batch.files.append(one.file);
        batch.items.append(std::move(one.item));
    }
    return batch;
}

// Call it once the items are saved, since their files are deleted here. A file that cannot be
// removed is no longer marked as handed out, so a later drain() returns its item again.
void ShareInbox::confirm(const Batch &batch)
{
    for (const QString &file : batch.files) {
        m_handedOut.remove(file);
        if (QFileInfo::exists(file) && !QFile::remove(file))
            qCWarning(lcShare).noquote() << "share: a saved shared item could not be removed:"
                                         << QFileInfo(file).fileName();
    }
}

// For a batch that was not saved: the files are untouched, and the next drain() reads them again.
void ShareInbox::release(const Batch &batch)
{
    for (const QString &file : batch.files)
        m_handedOut.remove(file);
}

} // namespace pelko
