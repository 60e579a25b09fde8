#include "base/AppGroup.h"

#include "base/FileWrite.h"
#include "base/KeyValueStore.h"
#include "base/Log.h"
#include "base/OwnFile.h"
#include "base/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <sys/stat.h>

namespace pelko::base {

namespace {

constexpr auto privateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool ensurePrivate(const QString &path)
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, privateFolder);
}

// What tells one widget.json from the next: its inode (a replacement is a new file), its
// modification time and its size; empty when there is no file.
QByteArray identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QByteArray::number(qulonglong(info.st_ino)) + ':' + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) +
        '.' + QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ':' + QByteArray::number(qlonglong(info.st_size));
}

} // namespace

AppGroup::AppGroup() : AppGroup(Paths::groupDir(false)) {}

AppGroup::AppGroup(const QString &folder) : m_folder(QDir::cleanPath(folder)) {}

AppGroup::~AppGroup() = default;

QString AppGroup::inboxFolder() const
{
    return QDir(m_folder).filePath(QStringLiteral("Inbox"));
}

QString AppGroup::rejectedFolder() const
{
    return QDir(inboxFolder()).filePath(QStringLiteral("rejected"));
}

QString AppGroup::widgetFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("widget.json"));
}

QString AppGroup::configFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("group.conf"));
}

bool AppGroup::ensure() const
{
    return ensurePrivate(m_folder) && ensurePrivate(inboxFolder());
}

KeyValueStore &AppGroup::settings() const
{
    if (!m_settings) {
        ensure();
        m_settings = std::make_unique<IniKeyValueStore>(configFile());
    }
    return *m_settings;
}

QStringList AppGroup::projects() const
{
    return settings().stringList(QStringLiteral("projects")).value_or(QStringList{});
}

void AppGroup::setProjects(const QStringList &names) const
{
    settings().setValue(QStringLiteral("projects"), names);
    settings().sync();
}

std::optional<QString> AppGroup::accent() const
{
    return settings().string(QStringLiteral("accent"));
}

void AppGroup::setAccent(const QString &accent) const
{
    settings().setValue(QStringLiteral("accent"), accent);
    settings().sync();
}

QStringList AppGroup::lastShareTypes() const
{
    return settings().stringList(QStringLiteral("lastShareTypes")).value_or(QStringList{});
}

void AppGroup::setLastShareTypes(const QStringList &types) const
{
    settings().setValue(QStringLiteral("lastShareTypes"), types);
    settings().sync();
}

bool AppGroup::writeWidget(const QByteArray &json) const
{
    if (!ensure())
        return false;
    return !FileWrite::replace(widgetFile(), json);
}

std::optional<QByteArray> AppGroup::readWidget() const
{
    // Only a regular file of the person's own, within its bound: a FIFO or a link to a device
    // put there is never read (the next publication replaces it).
    OwnFile::Read read = OwnFile::read(widgetFile(), OwnFile::kSmallFileBound);
    if (!read.bytes && OwnFile::setsAside(read.refusal))
        qCWarning(lcPlatform).noquote() << "group:" << widgetFile() << "is not read:" << read.reason;
    return std::move(read.bytes);
}

// ---- Watcher ----------------------------------------------------------------------------------

AppGroupWatcher::AppGroupWatcher(const AppGroup &group, QObject *parent)
    : QObject(parent), m_inbox(group.inboxFolder()), m_widget(group.widgetFile()),
      m_watcher(new QFileSystemWatcher(this))
{
    group.ensure();
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        if (path == m_inbox)
            hint();
        else
            rewatch(); // the group folder: widget.json may have been replaced
    });
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &) { rewatch(); });
    rewatch();
}

void AppGroupWatcher::hint()
{
    if (m_inboxPending)
        return;
    m_inboxPending = true;
    QTimer::singleShot(0, this, [this] {
        m_inboxPending = false;
        emit inboxChanged();
    });
}

void AppGroupWatcher::rewatch()
{
    const QString group = QFileInfo(m_inbox).path();
    for (const QString &path : {m_inbox, group}) {
        if (!m_watcher->directories().contains(path) && QFileInfo(path).isDir())
            m_watcher->addPath(path);
    }
    // A replaced widget.json is a new file: watch it again. The folder's event may come before
    // the old file's own (which then never comes), so a change is told by the file's identity.
    const QByteArray identity = identityOf(m_widget);
    if (!identity.isEmpty()) {
        m_watcher->removePath(m_widget);
        m_watcher->addPath(m_widget);
    }
    if (identity != m_widgetIdentity) {
        m_widgetIdentity = identity;
        emit widgetChanged();
    }
}

} // namespace pelko::base
