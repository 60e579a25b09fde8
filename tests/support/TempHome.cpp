/*
 * Points environment variables at a temporary home or a given value and puts the earlier state
 * back on destruction. TempHome keeps that state in one map, filled by its constructor and setEnv;
 * ScopedEnv keeps it for a single variable. The environment belongs to the whole process, so
 * objects that change the same variable must end in reverse order of creation.
 */
#include "support/TempHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelko::test {

TempHome::TempHome()
{
    setEnv("HOME", m_dir.path().toUtf8());
    setEnv("PELKO_HOME", m_dir.path().toUtf8());
    setEnv("XDG_DATA_HOME", m_dir.filePath(".local/share").toUtf8());
    setEnv("XDG_CONFIG_HOME", m_dir.filePath(".config").toUtf8());
    setEnv("XDG_CACHE_HOME", m_dir.filePath(".cache").toUtf8());
    setEnv("XDG_DATA_DIRS", m_dir.filePath("usr/share").toUtf8());
    // Removed rather than redirected, so values inherited from the surrounding shell do not reach
    // the tests.
    for (const char *name :
         {"PELKO_STORE", "PELKO_AGENT", "PELKO_CLAUDE_BIN", "PELKO_SAMPLE_DATA", "PELKO_UPDATE_FEED"}) {
        // The flag separates an unset variable from one set to empty text, since qgetenv returns
        // an empty array for both.
        m_saved.emplace(name, std::pair{qEnvironmentVariableIsSet(name), qgetenv(name)});
        qunsetenv(name);
    }
}

TempHome::~TempHome()
{
    for (const auto &[name, old] : m_saved) {
        if (old.first)
            qputenv(name.constData(), old.second);
        else
            qunsetenv(name.constData());
    }
}

QString TempHome::write(const QString &relative, const QByteArray &content) const
{
    QString path = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

QProcessEnvironment TempHome::programEnvironment() const
{
    const QString runtime = m_dir.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", path());
    env.insert("PELKO_HOME", path());
    // These folders differ from the constructor's: a started program gets data where this process
    // was given .local/share.
    env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    env.insert("XDG_CACHE_HOME", m_dir.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", runtime);
    return env;
}

void TempHome::setEnv(const char *name, const QByteArray &value)
{
    // Only the first state is kept: with X originally, setting A and then B still restores X.
    if (!m_saved.count(name))
        m_saved.emplace(name, std::pair{qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv(name, value);
}

ScopedEnv::ScopedEnv(const char *name, const QByteArray &value)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnv ScopedEnv::unset(const char *name)
{
    ScopedEnv env;
    env.m_name = name;
    env.m_had = qEnvironmentVariableIsSet(name);
    env.m_old = qgetenv(name);
    qunsetenv(name);
    return env;
}

ScopedEnv::ScopedEnv(ScopedEnv &&other) noexcept
    : m_name(std::move(other.m_name)), m_had(other.m_had), m_old(std::move(other.m_old))
{
    // The empty name makes the moved-from object's destructor do nothing, so only the new owner
    // restores the variable.
    other.m_name.clear();
}

ScopedEnv::~ScopedEnv()
{
    if (m_name.isEmpty())
        return;
    if (m_had)
        qputenv(m_name.constData(), m_old);
    else
        qunsetenv(m_name.constData());
}

QDateTime utc(const char *iso)
{
    // Text ending in Z is read as UTC; without an offset it is taken as local time and then
    // converted.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

QString fixture(const QString &relative)
{
    return QDir(QStringLiteral(PELKO_SOURCE_DIR "/tests/fixtures")).filePath(relative);
}

} // namespace pelko::test
