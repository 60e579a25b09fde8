#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <map>

namespace pelko::test {

// A throw-away home: HOME, PELKO_HOME and the XDG folders point into a private temporary
// folder for the life of the object; the previous values come back when it dies.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }
    // Writes a file under the home, creating its folders; returns its absolute path.
    QString write(const QString &relative, const QByteArray &content) const;
    // The environment of a program a test starts in this home: the process's own, with HOME,
    // PELKO_HOME and the XDG data, config, cache and runtime folders (the runtime one made,
    // private) under the home.
    QProcessEnvironment programEnvironment() const;
    // Sets an environment variable until the home dies.
    void setEnv(const char *name, const QByteArray &value);

private:
    QTemporaryDir m_dir;
    std::map<QByteArray, std::pair<bool, QByteArray>> m_saved;
};

// Sets (or with unset() removes) one environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value);
    static ScopedEnv unset(const char *name);
    ~ScopedEnv();
    ScopedEnv(ScopedEnv &&other) noexcept;
    ScopedEnv(const ScopedEnv &) = delete;

private:
    ScopedEnv() = default;
    QByteArray m_name;
    bool m_had = false;
    QByteArray m_old;
};

// A UTC date from its ISO text, for fixtures ("2026-10-26T08:00:00Z").
QDateTime utc(const char *iso);

// The path of a file under the project's tests/fixtures folder.
QString fixture(const QString &relative);

} // namespace pelko::test
