/*
 * Writes byte arrays to files and turns failures into sentences for the person. replace() first
 * settles what to do with a link at the path, then sends the bytes through writeAll() into a
 * QSaveFile and commits it; a failed unlink, open, write or commit returns a Failure at once.
 * failureOf() finds the reason in a Qt file object, failureOfSystem() in a bare errno, and both
 * set noSpace for a full disk or quota.
 */
#include "base/FileWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko::base::FileWrite {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(pelko::base::FileWrite)
};

} // namespace

Failure failureOf(const QFileDevice &file)
{
    const QString text = file.errorString();
    // QFileDevice exposes no errno, so the two full-disk codes are recognised by comparing its
    // text with the one qt_error_string gives for each.
    if (text == qt_error_string(ENOSPC) || text == qt_error_string(EDQUOT))
        return {Strings::tr("Plus de place sur le disque"), true};
    if (file.error() == QFileDevice::NoError)
        return {Strings::tr("Écriture interrompue sans raison donnée par le système"), false};
    return {text, false};
}

Failure failureOfSystem(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return {Strings::tr("Plus de place sur le disque"), true};
    case EACCES:
    case EPERM: return {Strings::tr("Pelko n’a pas le droit d’écrire à cet endroit"), false};
    case EROFS: return {Strings::tr("Le disque est en lecture seule"), false};
    case EIO: return {Strings::tr("Le disque a signalé une erreur de lecture ou d’écriture"), false};
    case ENOENT:
    case ENOTDIR: return {Strings::tr("Le dossier des données n’existe plus à cet endroit"), false};
    case ENAMETOOLONG:
    case ELOOP: return {Strings::tr("Le chemin du fichier n’est pas utilisable"), false};
    case EMFILE:
    case ENFILE:
    case ENOMEM: return {Strings::tr("Le système manque de ressources pour ouvrir le fichier"), false};
    case 0: return {Strings::tr("Écriture interrompue sans raison donnée par le système"), false};
    default: {
        // Gives the symbolic name, such as EBUSY, or null for a number it does not know; the
        // number itself is then shown.
        const char *name = strerrorname_np(error);
        return {Strings::tr("Erreur du système (%1)").arg(name ? QString::fromLatin1(name) : QString::number(error)),
                false};
    }
    }
}

std::optional<Failure> writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as a failure too, otherwise the loop would never end. After a short write of
        // 4 bytes out of 10, the next turn asks for the remaining 6 from offset 4.
        if (n <= 0)
            return failureOf(file);
        written += n;
    }
    return std::nullopt;
}

std::optional<Failure> replace(const QString &path, const QByteArray &bytes)
{
    // A link is written through (a file kept in a synced folder stays there) only when it leads
    // to a regular file of this account: a link to a device, a FIFO, nothing or another account's
    // file is itself replaced, so that nothing is ever written beside what it points to.
    const QByteArray native = QFile::encodeName(path);
    struct stat link {};
    // lstat looks at the link itself; a plain file or a missing path skips this block.
    if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        struct stat target {};
        const bool own =
            ::stat(native.constData(), &target) == 0 && S_ISREG(target.st_mode) && target.st_uid == ::geteuid();
        if (!own && ::unlink(native.constData()) != 0)
            return Failure{QString::fromLocal8Bit(std::strerror(errno))};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failureOf(file);
    if (auto failure = writeAll(file, bytes)) {
        file.cancelWriting();
        return failure;
    }
    // Bytes may still be buffered until here, so a full disk can first show at the commit.
    if (!file.commit())
        return failureOf(file);
    return std::nullopt;
}

} // namespace pelko::base::FileWrite
