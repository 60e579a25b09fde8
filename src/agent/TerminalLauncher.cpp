/*
 * Opens a terminal window that runs a program on a long text. The text travels through a private
 * temporary file, and a small shell script in the window reads that file, deletes it, runs the
 * program and then becomes a login shell. Launching checks the folder, writes the file, builds the
 * command line for the chosen terminal and passes it to the starter. Until the starter succeeds,
 * cleanup is done here; afterwards it is left to the script.
 */
#include "agent/TerminalLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace pelko::platform {

namespace {

// Returns nothing on success and a message on failure. Success means only that the terminal
// process started; what happens in the window later is not reported.
std::optional<QString> startDetached(const TerminalLauncher::Command &command)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!command.workingDirectory.isEmpty())
        process.setWorkingDirectory(command.workingDirectory);
    // The terminal outlives this call, so it is detached from the application's own standard
    // streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        return QCoreApplication::translate("TerminalLauncher", "le terminal choisi est introuvable.");
    return std::nullopt;
}

} // namespace

TerminalLauncher::LaunchError::LaunchError(QString message) : m_message(std::move(message))
{
    m_what = description().toUtf8();
}

QString TerminalLauncher::LaunchError::description() const
{
    return QCoreApplication::translate("TerminalLauncher", "Le Terminal n’a pas pu être ouvert : %1").arg(m_message);
}

TerminalLauncher::FileError::FileError(QString description) : m_description(std::move(description))
{
    m_what = m_description.toUtf8();
}

// An empty root means the system's temporary folder, and an empty starter means the real detached
// start; passing a starter replaces the process launch.
TerminalLauncher::TerminalLauncher(QString tempRoot, Starter starter)
    : m_tempRoot(tempRoot.isEmpty() ? QDir::tempPath() : std::move(tempRoot)),
      m_starter(starter ? std::move(starter) : Starter(startDetached))
{}

QString TerminalLauncher::helperScript()
{
    // $1: the program, $2: the request file. Reads the request, removes it and its private
    // folder, runs the program on it, then hands the window over to the person's shell.
    // A program given by its path finds the tools of its own folder first: an agent installed
    // with a version manager (~/.nvm/versions/node/<v>/bin, volta, ~/.local/bin) is a script run
    // by the `node` beside it. Only the program's search path changes, not the shell's after it;
    // a bare name changes nothing (the working folder never joins the search path).
    return QStringLiteral(
        "request=$(cat -- \"$2\"); rm -f -- \"$2\"; rmdir -- \"${2%/*}\" 2>/dev/null; "
        "case $1 in ?*/*) PATH=\"${1%/*}:$PATH\" \"$1\" \"$request\" ;; *) \"$1\" \"$request\" ;; esac; "
        "exec \"${SHELL:-/bin/sh}\" -l");
}

TerminalLauncher::Command TerminalLauncher::command(Preferences::TerminalApp terminal, const QString &program,
                                                    const QString &requestFile, const std::optional<QString> &folder)
{
    // With sh -c, the first word after the script becomes $0. "pelko" fills that place, so the
    // program is $1 and the request file $2.
    const QStringList inWindow{
        QStringLiteral("/bin/sh"), QStringLiteral("-c"), helperScript(), QStringLiteral("pelko"), program, requestFile};
    Command command;
    command.program = Preferences::terminalProgram(terminal);
    // Set for every terminal, whether or not it also takes a folder option below.
    command.workingDirectory = folder.value_or(QString());
    switch (terminal) {
    case Preferences::TerminalApp::gnomeTerminal:
        if (folder)
            command.arguments << QStringLiteral("--working-directory=") + *folder;
        command.arguments << QStringLiteral("--");
        break;
    case Preferences::TerminalApp::konsole:
        if (folder)
            command.arguments << QStringLiteral("--workdir") << *folder;
        command.arguments << QStringLiteral("-e");
        break;
    case Preferences::TerminalApp::ghostty:
        if (folder)
            command.arguments << QStringLiteral("--working-directory=") + *folder;
        command.arguments << QStringLiteral("-e");
        break;
    // No folder option is passed for these two; the folder reaches them only as the working
    // directory of the process.
    case Preferences::TerminalApp::terminal:
    case Preferences::TerminalApp::xterm: command.arguments << QStringLiteral("-e"); break;
    }
    // Must stay last: what follows "--" or "-e" is the command to run in the window, so a terminal
    // option added after it would go to the shell.
    command.arguments << inWindow;
    return command;
}

QString TerminalLauncher::launch(Preferences::TerminalApp terminal, const QString &program, const QString &text,
                                 const std::optional<QString> &folder) const
{
    // Checked before anything is written, so this failure leaves nothing to clean up.
    if (folder && !QFileInfo(*folder).isDir())
        throw LaunchError(QCoreApplication::translate("TerminalLauncher", "le dossier du projet est introuvable."));

    QTemporaryDir dir(QDir(m_tempRoot).filePath(QStringLiteral("pelko-launch-XXXXXX"))); // 0700
    if (!dir.isValid())
        throw FileError(dir.errorString());
    // Otherwise the folder would vanish when this function returns, possibly before the window's
    // shell has read the request. From here on, each failure has to remove the file and folder
    // itself.
    dir.setAutoRemove(false);
    QString path =
        dir.filePath(QStringLiteral("pelko-%1.txt").arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
    QFile file(path);
    // NewOnly refuses a file that already exists, and only the owner may read or write it. The
    // flush makes a failed write, such as on a full disk, show up here and not unnoticed at close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(text.toUtf8()) < 0 || !file.flush()) {
        // Copied before the close and removal, which could replace the message.
        const QString error = file.errorString();
        file.close();
        QFile::remove(path);
        QDir().rmdir(dir.path());
        throw FileError(error);
    }
    file.close();

    // On an error no script will run to delete the request, so it is removed here before throwing.
    if (const auto error = m_starter(command(terminal, program, path, folder))) {
        QFile::remove(path);
        QDir().rmdir(dir.path());
        throw LaunchError(*error);
    }
    // The script may already have deleted the file by the time the caller gets this path.
    return path;
}

} // namespace pelko::platform
