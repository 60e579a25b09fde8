#include "reading/ClosedFolders.h"

#include <QDir>
#include <QFileInfo>

namespace pelko {

namespace {

QString expandTilde(const QString &entry, const QString &home)
{
    if (entry == QLatin1String("~"))
        return home;
    if (entry.startsWith(QLatin1String("~/")))
        return home + entry.mid(1);
    return entry;
}

bool insideCanonical(const QString &path, const QString &folder)
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    if (path == folder)
        return true;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

} // namespace

ClosedFolders::ClosedFolders(const QStringList &exclusions, const QString &home)
{
    for (const QString &entry : exclusions) {
        if (!entry.startsWith(QLatin1Char('/')) && !entry.startsWith(QLatin1Char('~')))
            continue;
        m_folders.append(expandTilde(entry, home));
    }
}

QString ClosedFolders::canonical(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    QString resolved = info.canonicalFilePath();
    if (!resolved.isEmpty())
        return resolved;
    return QDir::cleanPath(info.absoluteFilePath());
}

bool ClosedFolders::isInside(const QString &path, const QString &folder)
{
    return insideCanonical(canonical(path), canonical(folder));
}

bool ClosedFolders::closes(const QString &path) const
{
    const QString target = canonical(path);
    for (const QString &folder : m_folders) {
        if (insideCanonical(target, canonical(folder)))
            return true;
    }
    return false;
}

} // namespace pelko
