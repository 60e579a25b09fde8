/*
 * Keeps files for another program in one private folder, choosing the folder from the environment
 * when no path is given. copy() reads its source into memory and passes the bytes to write(),
 * which runs prepare() before each file it creates, so the folder is checked again each time. The
 * object holds only the path: what is on disk decides, and no call has to come first.
 */
#include "base/AttachmentFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko::base {

namespace {

constexpr char folderName[] = "pelko-retour";

} // namespace

AttachmentFolder::AttachmentFolder(QString path) : m_path(path.isEmpty() ? sessionPath() : std::move(path)) {}

QString AttachmentFolder::sessionPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative path or one that is not an existing folder counts as unset, and the cache folder
    // is used instead.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QLatin1String(folderName));
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::home().filePath(QStringLiteral(".cache"));
    return QDir(cache).filePath(QStringLiteral("pelko/") + QLatin1String(folderName));
}

std::optional<QString> AttachmentFolder::prepare() const
{
    const QByteArray native = QFile::encodeName(m_path);
    struct stat info {};
    // lstat describes a symbolic link itself rather than its target, which is what lets the
    // S_ISLNK test below refuse it.
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT)
            return QStringLiteral("le dossier %1 est illisible").arg(m_path);
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // EEXIST is no failure here: something else may have made the entry since the first lstat.
        // The second lstat then fills `info` for the checks below, whoever made it.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return QStringLiteral("le dossier %1 n’a pas pu être créé").arg(m_path);
        if (::lstat(native.constData(), &info) != 0)
            return QStringLiteral("le dossier %1 n’a pas pu être créé").arg(m_path);
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode))
        return QStringLiteral("%1 n’est pas un dossier").arg(m_path);
    if (info.st_uid != ::geteuid())
        return QStringLiteral("le dossier %1 appartient à un autre compte").arg(m_path);
    // Only the nine permission bits count: 0755 is changed to 0700, while 0700 needs no call.
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return QStringLiteral("le dossier %1 ne peut pas être rendu privé").arg(m_path);
    return std::nullopt;
}

std::optional<QString> AttachmentFolder::write(const QString &name, const QByteArray &bytes) const
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    // prepare() returns a value when it refuses, so a true result here means failure.
    if (prepare())
        return std::nullopt;
    const QString target = QDir(m_path).filePath(name);
    const int fd =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // The unfinished file is removed, which also frees its name: with O_EXCL a leftover would
        // make a later write of the same name fail.
        if (n <= 0) {
            ::close(fd);
            ::unlink(QFile::encodeName(target).constData());
            return std::nullopt;
        }
        written += n;
    }
    // Some file systems report a failed write only at close, so the file counts as written only
    // after this succeeds.
    if (::close(fd) != 0) {
        ::unlink(QFile::encodeName(target).constData());
        return std::nullopt;
    }
    return target;
}

std::optional<QString> AttachmentFolder::copy(const QString &source, const QString &name, qint64 maxBytes) const
{
    const QFileInfo info(source);
    if (!info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The size is tested again on the bytes read, because the file may have grown since the first
    // test. Exactly `maxBytes` is accepted.
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return write(name, bytes);
}

} // namespace pelko::base
