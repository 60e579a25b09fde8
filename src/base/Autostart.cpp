/*
 * Turns opening at login on and off by writing or removing one desktop entry, and reads that entry
 * back to tell the current state. setEnabled() builds the text with entry(), which passes the
 * program through execArgument(); isEnabled() looks in the same file for the lines that switch it
 * off. No state is cached between calls, so changes made by other programs are seen at the next
 * one.
 */
#include "base/Autostart.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>

namespace pelko::base {

namespace {

// Gives the free functions and static methods here a tr() with the context "Autostart", without a
// QObject.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(Autostart)
};

std::optional<QString> failed(const QString &message)
{
    qCWarning(lcPlatform).noquote() << "open at login: " + message;
    return message;
}

} // namespace

// The default program comes from QCoreApplication, so the application object must exist before an
// Autostart is built without one.
Autostart::Autostart(QString folder, QString program)
    : m_folder(folder.isEmpty() ? sessionFolder() : std::move(folder)),
      m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program))
{}

QString Autostart::sessionFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString Autostart::entryPath() const
{
    return m_folder + QStringLiteral("/pelko.desktop");
}

bool Autostart::isEnabled() const
{
    QFile file(entryPath());
    // The type is tested before opening, since opening something like a FIFO could block.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 64 KiB are looked at, which bounds the memory used whatever the file's size.
    const QList<QByteArray> lines = file.read(qint64(64) * 1024).split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return true;
}

std::optional<QString> Autostart::setEnabled(bool on) const
{
    const QString path = entryPath();
    if (!on) {
        // exists() follows links and is false for a dangling one; isSymLink() catches that case,
        // so the link is removed too.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return std::nullopt;
        QFile file(path);
        if (!file.remove())
            return failed(Strings::tr("Impossible de retirer %1 : %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    if (!QDir().mkpath(m_folder))
        return failed(Strings::tr("Impossible de créer le dossier %1.").arg(m_folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(Strings::tr("Impossible d’écrire %1 : %2").arg(path, file.errorString()));
    // The result needs no test here: QSaveFile remembers a write error and commit() then fails,
    // leaving any earlier entry as it was.
    file.write(entry(m_program));
    if (!file.commit())
        return failed(Strings::tr("Impossible d’écrire %1 : %2").arg(path, file.errorString()));
    return std::nullopt;
}

QString Autostart::execArgument(const QString &program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = program.isEmpty();
    for (QChar c : program)
        quote = quote || reserved.contains(c);
    QString escaped;
    for (QChar c : program) {
        // '%' starts a field code in an Exec line, so it is doubled whether or not the argument is
        // quoted: "/opt/a%b" gives "/opt/a%%b" without quotes.
        if (c == u'%') {
            escaped += QStringLiteral("%%");
            continue;
        }
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            escaped += u'\\';
        escaped += c;
    }
    if (!quote)
        return escaped;
    // Inside a desktop entry's string value a backslash is itself escaped once more.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    // Both levels add up: for "/opt/a $b" the loop gives "/opt/a \$b", the replacement "/opt/a
    // \\$b", and the quotes go around that. Doubling after the loop is needed, as it must also
    // cover the backslashes the loop added.
    return u'"' + escaped + u'"';
}

QByteArray Autostart::entry(const QString &program)
{
    // Both values go into one arg() call, which replaces the markers in a single pass; with
    // chained calls, a "%2" inside the first value would be taken for a marker.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=pelko\n"
                                  "Comment=%1\n"
                                  "Exec=%2\n"
                                  "Icon=pelko\n"
                                  "Terminal=false\n"
                                  "X-GNOME-Autostart-enabled=true\n")
                       .arg(Strings::tr("Ta veille technologique, chaque semaine"), execArgument(program));
    return text.toUtf8();
}

} // namespace pelko::base
