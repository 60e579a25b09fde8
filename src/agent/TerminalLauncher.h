#pragma once

#include "model/Preferences.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

namespace pelko::platform {

// Starts a program in a new window of the person's terminal.
//
// Nothing is ever put together as shell text from outside values: the terminal receives an
// argument list. The program's one text argument (the agent's request) is written to a file
// readable by the person only (0600), in a private folder (0700), and only its path is passed;
// a fixed helper script, which holds no outside text, reads the file, removes it and its
// folder, starts the program with the text as its argument, and leaves the person in their
// own shell when the program exits.
class TerminalLauncher {
public:
    // A terminal that could not be started; `message` is already in French.
    class LaunchError : public std::exception {
    public:
        explicit LaunchError(QString message);
        QString message() const { return m_message; }
        // "Le Terminal n’a pas pu être ouvert : " followed by the message.
        QString description() const;
        const char *what() const noexcept override { return m_what.constData(); }

    private:
        QString m_message;
        QByteArray m_what;
    };

    // A file that could not be written (the French description of the failure).
    class FileError : public std::exception {
    public:
        explicit FileError(QString description);
        QString description() const { return m_description; }
        const char *what() const noexcept override { return m_what.constData(); }

    private:
        QString m_description;
        QByteArray m_what;
    };

    // One program to start, detached, in a working folder (empty: the current one).
    struct Command {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        bool operator==(const Command &) const = default;
    };

    // Starts a command detached; returns the error text, or nothing when it started.
    using Starter = std::function<std::optional<QString>(const Command &command)>;

    // `tempRoot`: where the private folders of the requests are made (the temporary folder by
    // default). `starter`: how commands start (QProcess::startDetached by default).
    explicit TerminalLauncher(QString tempRoot = {}, Starter starter = {});

    // Writes `text` to a private request file and opens `terminal` running `program` with the
    // file's text as its single argument, in `folder` when one is given. Returns the request
    // file's path. Throws FileError when the request cannot be written, LaunchError when the
    // terminal does not start (the request file is then removed).
    QString launch(Preferences::TerminalApp terminal, const QString &program, const QString &text,
                   const std::optional<QString> &folder) const;

    // The command that opens `terminal` on `program` and the request file, in `folder`.
    static Command command(Preferences::TerminalApp terminal, const QString &program, const QString &requestFile,
                           const std::optional<QString> &folder);

    // The fixed helper script run by "/bin/sh -c" in the new window; its arguments are the
    // program ($1) and the request file ($2).
    static QString helperScript();

private:
    QString m_tempRoot;
    Starter m_starter;
};

} // namespace pelko::platform
