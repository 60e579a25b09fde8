/*
 * Works out where the program's files live, from environment variables with defaults under home().
 * xdg() picks the base folder, dataDir() and configDir() add "pelko" to it, and the other paths
 * build on those two. Asking for a path can also make its folder, since ensured() creates a
 * missing one when create is true.
 */
#include "base/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelko::base::Paths {

namespace {

QString ensured(const QString &path, bool create, bool privateMode = false)
{
    if (create && !QFileInfo::exists(path)) {
        QDir().mkpath(path);
        if (privateMode)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return path;
}

// XDG variable when set to an absolute path, else the default under home().
QString xdg(const char *variable, const QString &fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    // A relative value is ignored: XDG_DATA_HOME=data still leads to .local/share under home(),
    // while /srv/data makes dataDir() return /srv/data/pelko.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir(home()).filePath(fallbackUnderHome);
}

} // namespace

QString home()
{
    if (qEnvironmentVariableIsSet("PELKO_HOME"))
        return qEnvironmentVariable("PELKO_HOME");
    return QDir::homePath();
}

QString dataDir(bool create)
{
    return ensured(QDir(xdg("XDG_DATA_HOME", ".local/share")).filePath("pelko"), create);
}

QString configDir(bool create)
{
    return ensured(QDir(xdg("XDG_CONFIG_HOME", ".config")).filePath("pelko"), create);
}

QString settingsFile()
{
    return QDir(configDir()).filePath("pelko.conf");
}

QString groupDir(bool create)
{
    return ensured(QDir(dataDir(create)).filePath("group"), create, true);
}

QString topicsFile()
{
    if (qEnvironmentVariableIsSet("PELKO_STORE"))
        return QFileInfo(qEnvironmentVariable("PELKO_STORE")).absoluteFilePath();
    return QDir(dataDir()).filePath("topics.json");
}

QString demoTopicsFile()
{
    // Passes false, so asking for this path does not create the data folder.
    return QDir(dataDir(false)).filePath("demo-topics.json");
}

QString imagesDir()
{
    return ensured(QDir(dataDir()).filePath("images"), true);
}

} // namespace pelko::base::Paths
