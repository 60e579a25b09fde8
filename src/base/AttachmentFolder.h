#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelko::base {

// The private folder where files handed to a mail client wait ("pelko-retour"): under
// $XDG_RUNTIME_DIR when the session has one, else under the cache folder. The folder is made
// 0700 and its files 0600; a folder that is a symbolic link, not a folder, or owned by someone
// else is refused, so nothing is ever written where another account could read or swap it.
// Files are never removed by Pelko: the mail client may read them long after.
class AttachmentFolder {
public:
    // `path`: the folder itself (empty: the session's, see sessionPath()).
    explicit AttachmentFolder(QString path = {});

    // $XDG_RUNTIME_DIR/pelko-retour, else $XDG_CACHE_HOME (or ~/.cache)/pelko/pelko-retour.
    static QString sessionPath();

    QString path() const { return m_path; }

    // Makes the folder when missing and checks that it is ours and private. Nothing when it is,
    // else a French sentence saying why not.
    std::optional<QString> prepare() const;

    // Writes `bytes` to a new file `name` in the folder (0600, never over an existing file nor
    // through a link). The file's path, or nothing when it could not be written.
    std::optional<QString> write(const QString &name, const QByteArray &bytes) const;
    // Copies the regular file `source` (at most `maxBytes`) to a new file `name` in the folder.
    std::optional<QString> copy(const QString &source, const QString &name, qint64 maxBytes = 64 << 20) const;

private:
    QString m_path;
};

} // namespace pelko::base
