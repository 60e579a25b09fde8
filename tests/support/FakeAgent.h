#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pelko::test {

// A stand-in for `claude` or `codex`: a small shell script that records what it was given and
// plays a scripted ending. Everything lives in a private temporary folder.
//
// Recorded: the arguments ("args", NUL-separated), standard input ("stdin"), the working folder
// ("pwd"), and for `codex` a copy of the schema file ("schema") and the paths it was given.
// Played: "stdout" and "stderr" are printed, "answer" is copied to the answer file named after
// --output-last-message, "script" is run as shell code, then the tool exits with "exit".
class FakeAgent {
public:
    // Writes the executable as `<folder>/<raw>` (raw = "claude" or "codex").
    explicit FakeAgent(const QString &raw);

    QString executable() const { return m_executable; }
    QString folder() const { return m_dir.path(); }

    FakeAgent &printOut(const QByteArray &bytes);
    FakeAgent &printErr(const QByteArray &bytes);
    FakeAgent &answerFile(const QByteArray &bytes);
    FakeAgent &exitWith(int status);
    // Shell code run after printing and before exiting (sleeps, traps, signals…).
    FakeAgent &run(const QByteArray &shell);

    QStringList recordedArguments() const;
    QByteArray recordedInput() const;
    QString recordedWorkingFolder() const;
    QByteArray recordedSchema() const;
    bool wasRun() const;

    // Reads a file of the fake's folder.
    QByteArray read(const QString &name) const;

private:
    void put(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QString m_executable;
};

} // namespace pelko::test
