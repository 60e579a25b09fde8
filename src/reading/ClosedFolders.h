#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

// The folders the person closed to Pelko (the exclusions that are paths), and the one check
// every reader of the disk asks before it looks into a folder.
//
// Paths are compared canonically and component by component: "/home/me/work" closes
// "/home/me/work" and "/home/me/work/app", never "/home/me/workshop". Symbolic links are
// resolved when the path exists, so a link into a closed folder is closed too. Nothing is read
// from the disk until closes() is asked, and then the folders are resolved as they are at that
// moment.
class ClosedFolders {
public:
    ClosedFolders() = default;
    // The entries of `exclusions` that begin with "/" or "~", in order; a leading "~" (alone or
    // followed by "/") stands for `home`. Site addresses among the exclusions are ignored.
    ClosedFolders(const QStringList &exclusions, const QString &home);

    // The closed folders, tilde expanded, as given (not canonical).
    const QStringList &folders() const { return m_folders; }

    // Whether `path` is one of the closed folders or lies inside one.
    bool closes(const QString &path) const;

    // The absolute, clean form of a path with symbolic links resolved when it exists.
    static QString canonical(const QString &path);
    // Whether `path` equals `folder` or lies inside it, both taken canonically.
    static bool isInside(const QString &path, const QString &folder);

private:
    QStringList m_folders;
};

} // namespace pelko
