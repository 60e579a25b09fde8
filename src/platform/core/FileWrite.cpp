/*
 * Writes bytes to files and turns a failure into a message plus a flag that marks a full disk. An
 * empty result means success.
 */
#include "platform/core/FileWrite.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QSaveFile>

#include <cerrno>

namespace pelko::platform::FileWrite {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(pelko::platform::FileWrite)
};

} // namespace

Failure failureOf(const QFileDevice &file)
{
    const QString text = file.errorString();
    // The error is recognised by its text, compared with the system's own for a full disk and an
    // exceeded quota.
    if (text == qt_error_string(ENOSPC) || text == qt_error_string(EDQUOT))
        return {Strings::tr("Plus de place sur le disque"), true};
    if (file.error() == QFileDevice::NoError)
        return {Strings::tr("Écriture interrompue sans raison donnée par le système"), false};
    return {text, false};
}

std::optional<Failure> writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as failure too, or the loop would never end.
        if (n <= 0)
            return failureOf(file);
        // A short write goes on from here: 6 of 10 bytes taken leaves 4, from offset 6.
        written += n;
    }
    return std::nullopt;
}

std::optional<Failure> replace(const QString &path, const QByteArray &bytes)
{
    // The bytes go to a temporary file; the target keeps its old content until commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failureOf(file);
    if (auto failure = writeAll(file, bytes)) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return failureOf(file);
    return std::nullopt;
}

} // namespace pelko::platform::FileWrite
