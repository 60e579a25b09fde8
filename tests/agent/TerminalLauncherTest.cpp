/*
 * Checks how a request to an agent gets from a Topic to a terminal window or a web chat.
 * ClaudeLauncher writes the prompt and picks the program; TerminalLauncher puts the prompt in a
 * private file, builds a command around a fixed shell script and hands it to a starter function.
 * The tests pass their own starter, which either notes the command or runs its shell part without
 * a terminal, with small scripts playing the agent. Programs, projects and request files live in a
 * temporary home, and its "tmp" folder must exist before a launch.
 */
#include "agent/TerminalLauncher.h"
#include "agent/AgentEngine.h"
#include "agent/ClaudeLauncher.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace pelko;
using platform::TerminalLauncher;
using Terminal = Preferences::TerminalApp;

namespace {

Topic sampleTopic(bool withSources = true)
{
    Topic topic;
    topic.title = "Vite 6 sort l’API « Environment »";
    // Holds a command substitution and single quotes: a shell that evaluated this text would run
    // the one and trip over the others, and the text the agent records would no longer match.
    topic.setWhy("Kovalo compile avec Vite 5; $(rm -rf ~) et 'guillemets' restent du texte");
    topic.setFirstStep("Lire le guide de migration");
    if (withSources) {
        topic.sources = {{"Annonce", QUrl("https://vite.dev/blog/announcing-vite6")},
                         {"Guide", QUrl("https://vite.dev/guide/migration?x=1&y=2")}};
    }
    return topic;
}

// Leaves out the system folders and the search path, so an agent installed on the machine running
// the tests cannot change the result. Programs under the temporary home are still found.
AgentEngineOptions isolated()
{
    AgentEngineOptions options;
    options.systemDirectories = {};
    options.searchPath = false;
    return options;
}

QString writeExecutable(const QString &path, const QByteArray &script)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(script);
    // Closed before the script is run: Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Runs what a terminal would run in its new window: the part after the terminal's own options.
std::optional<QString> runInWindow(const TerminalLauncher::Command &command)
{
    // For xterm the arguments are "-e", "/bin/sh", "-c", the script and so on: the index is 1,
    // "/bin/sh" becomes the program, and what follows index 1 its arguments.
    const qsizetype shell = command.arguments.indexOf("/bin/sh");
    if (shell < 0)
        return QString("no shell");
    QProcess process;
    process.setProgram(command.arguments[shell]);
    process.setArguments(command.arguments.mid(shell + 1));
    process.setWorkingDirectory(command.workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SHELL", "/bin/true"); // the shell the person is left in
    process.setProcessEnvironment(env);
    // With no input to read, nothing in the window can wait for a keyboard until the time runs
    // out.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // waitForFinished is also false when the process could not start, so that case gives a text
    // too. To the launcher a text means failure and nullopt means the window opened.
    if (!process.waitForFinished(pelko::test::waitMs()) || process.exitCode() != 0)
        return QString("window failed: ") + QString::fromUtf8(process.readAllStandardError());
    return std::nullopt;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one both give an empty array, so callers compare with the full
    // expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(TerminalLauncher, ArgumentListPerTerminal)
{
    const QString script = TerminalLauncher::helperScript();
    // After "sh -c script" the next word becomes $0 and the following ones $1 and $2. "pelko"
    // therefore only fills the place of the name; the script gets the agent as $1 and the request
    // file as $2.
    const QStringList tail{"/bin/sh", "-c", script, "pelko", "/opt/claude", "/tmp/p/pelko-1.txt"};
    const QString folder = "/home/zoé/Projets/l'atelier";
    // The first row and xterm have no option for the folder and rely on the working directory of
    // the process alone. The others get both when there is a folder, and without one the option
    // disappears entirely.
    const struct {
        Terminal terminal;
        std::optional<QString> folder;
        QString program;
        QStringList options;
    } cases[] = {
        {Terminal::terminal, folder, "x-terminal-emulator", {"-e"}},
        {Terminal::gnomeTerminal, folder, "gnome-terminal", {"--working-directory=" + folder, "--"}},
        {Terminal::gnomeTerminal, std::nullopt, "gnome-terminal", {"--"}},
        {Terminal::konsole, folder, "konsole", {"--workdir", folder, "-e"}},
        {Terminal::konsole, std::nullopt, "konsole", {"-e"}},
        {Terminal::xterm, folder, "xterm", {"-e"}},
        {Terminal::ghostty, folder, "ghostty", {"--working-directory=" + folder, "-e"}},
        {Terminal::ghostty, std::nullopt, "ghostty", {"-e"}},
    };
    for (const auto &one : cases) {
        const auto command = TerminalLauncher::command(one.terminal, "/opt/claude", "/tmp/p/pelko-1.txt", one.folder);
        EXPECT_EQ(command.program, one.program);
        // For konsole with a folder the whole list is "--workdir", the folder, "-e", then the six
        // words of the tail. The folder stays a single argument, so its accent and apostrophe need
        // no quoting.
        EXPECT_EQ(command.arguments, one.options + tail) << one.program.toStdString();
        EXPECT_EQ(command.workingDirectory, one.folder.value_or(QString()));
    }
    // The fixed script holds no outside value and no flag that would skip the agent's confirmations.
    for (const char *word : {"claude", "codex", "dangerously", "bypass", "--yolo", "full-auto", "skip-permissions"})
        EXPECT_FALSE(script.contains(word)) << word;
}

TEST(TerminalLauncher, RequestGoesThroughAPrivateFileToTheAgentInAFolderWithAnApostrophe)
{
    test::TempHome home;
    const QString project = home.filePath("Projets/l'atelier de Zoé");
    QDir().mkpath(project);
    const QString record = home.filePath("record.txt");
    // A fake agent: records its folder, its argument count and its first argument.
    const QString agent =
        writeExecutable(home.filePath("bin/fake agent's"),
                        "#!/bin/sh\n{ pwd; echo \"$#\"; printf '%s' \"$1\"; } > \"" + record.toUtf8() + "\"\n");

    std::optional<TerminalLauncher::Command> seen;
    QFileDevice::Permissions fileMode;
    QFileDevice::Permissions folderMode;
    // The starter runs inside launch(), while the request file still exists. The permissions have
    // to be read here, because the script has removed the file by the time launch() returns.
    TerminalLauncher launcher(home.filePath("tmp"), [&](const TerminalLauncher::Command &command) {
        seen = command;
        const QString request = command.arguments.last();
        fileMode = QFileInfo(request).permissions();
        folderMode = QFileInfo(QFileInfo(request).path()).permissions();
        return runInWindow(command);
    });
    QDir().mkpath(home.filePath("tmp"));

    const QString text = ClaudeLauncher::terminalPrompt(sampleTopic());
    const QString request = launcher.launch(Terminal::xterm, agent, text, project);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->program, "xterm");
    // The mask drops the 0x0700 bits, which Qt uses for what the current user may do, and keeps
    // owner, group and others. Only 0x6000 may remain for the file (mode 600) and 0x7000 for its
    // folder (mode 700).
    EXPECT_EQ(fileMode & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner) << std::hex << int(fileMode);
    EXPECT_EQ(folderMode & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo(request).fileName().startsWith("pelko-"));
    for (const QString &argument : seen->arguments)
        EXPECT_FALSE(argument.contains("Vite 6")) << "the request itself never reaches an argument";

    const QByteArray recorded = readFile(record);
    // The count of 1 shows that a prompt of several lines, with spaces, quotes and "&", arrived as
    // one argument. The agent prints it with '%s', so no newline is added at the end.
    EXPECT_EQ(recorded, QDir(project).canonicalPath().toUtf8() + "\n1\n" + text.toUtf8());
    EXPECT_FALSE(QFileInfo::exists(request)) << "the window removes the request once read";
    // Each request has a folder of its own, which must go along with the file.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(request).path()));
}

TEST(TerminalLauncher, FailuresAreReportedAndLeaveNoRequestBehind)
{
    test::TempHome home;
    QDir().mkpath(home.filePath("tmp"));
    QString request;
    TerminalLauncher refused(home.filePath("tmp"), [&](const TerminalLauncher::Command &command) {
        request = command.arguments.last();
        // The text returned here ends up after the fixed opening of the error's description.
        return std::optional<QString>("le terminal choisi est introuvable.");
    });
    try {
        refused.launch(Terminal::ghostty, "claude", "texte", std::nullopt);
        FAIL() << "no error";
    } catch (const TerminalLauncher::LaunchError &error) {
        EXPECT_EQ(error.description(), "Le Terminal n’a pas pu être ouvert : le terminal choisi est introuvable.");
    }
    // Without this check the next one could pass for nothing, since an empty path does not exist
    // either.
    EXPECT_FALSE(request.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(request));
    EXPECT_TRUE(QDir(home.filePath("tmp")).isEmpty());

    // The real starter with a terminal that does not exist.
    {
        // The search path names a folder that does not exist, so konsole is not found even where
        // it is installed. The former value comes back at the end of the block.
        test::ScopedEnv path("PATH", home.filePath("nowhere").toUtf8());
        TerminalLauncher real(home.filePath("tmp"));
        EXPECT_THROW(real.launch(Terminal::konsole, "claude", "texte", std::nullopt), TerminalLauncher::LaunchError);
        EXPECT_TRUE(QDir(home.filePath("tmp")).isEmpty());
    }

    // A project folder that is gone.
    bool started = false;
    TerminalLauncher unused(home.filePath("tmp"), [&](const TerminalLauncher::Command &) {
        started = true;
        return std::optional<QString>();
    });
    // The folder is checked before anything is started, which is why the starter's flag must stay
    // false.
    EXPECT_THROW(unused.launch(Terminal::xterm, "claude", "texte", home.filePath("gone")),
                 TerminalLauncher::LaunchError);
    EXPECT_FALSE(started);

    // A temporary folder that cannot be used.
    EXPECT_THROW(TerminalLauncher(home.filePath("missing/tmp"), [](const auto &) { return std::optional<QString>(); })
                     .launch(Terminal::xterm, "claude", "texte", std::nullopt),
                 TerminalLauncher::FileError);
}

TEST(TerminalLauncher, PromptsLineByLine)
{
    const Topic topic = sampleTopic();
    EXPECT_EQ(
        ClaudeLauncher::terminalPrompt(topic),
        "Sujet de veille repéré par pelko : Vite 6 sort l’API « Environment ».\n"
        "Pourquoi ça me concerne : " +
            topic.decodeTexts().why +
            "\n"
            "Premier pas proposé : Lire le guide de migration\n"
            "Sources : https://vite.dev/blog/announcing-vite6 https://vite.dev/guide/migration?x=1&y=2\n"
            "Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment dans "
            "le code, puis propose un plan court avant de modifier quoi que ce soit.");
    const QStringList bare = ClaudeLauncher::terminalPrompt(sampleTopic(false)).split('\n');
    // Subject, reason, first step and closing request: with no sources their line is left out, not
    // left empty.
    EXPECT_EQ(bare.size(), 4);
    const QStringList chat =
        ClaudeLauncher::chatPrompt(sampleTopic(false), QString("Kovalo, une app %1 Vue")).split('\n');
    ASSERT_EQ(chat.size(), 5);
    // The "%1" must survive as typed. Had the prompt been filled by chained QString::arg calls, a
    // later call would take it for a placeholder and replace it.
    EXPECT_EQ(chat[3], "Mon projet : Kovalo, une app %1 Vue");
    EXPECT_EQ(chat[4],
              "Aide-moi à approfondir ce sujet et à faire ce premier pas : dis-moi ce qui compte vraiment pour "
              "moi, puis propose un plan court et concret.");
    const QStringList withSources = ClaudeLauncher::chatPrompt(topic, std::nullopt).split('\n');
    // Again five lines, but now the sources take the place the project had, at index 3.
    ASSERT_EQ(withSources.size(), 5);
    EXPECT_TRUE(withSources[3].startsWith("Sources : https://vite.dev/"));
}

TEST(TerminalLauncher, AgentToolAndWebChatFollowTheCurrentAgent)
{
    test::TempHome home;
    AgentEngine engine({}, isolated());
    QString copied;
    QList<QUrl> opened;
    std::optional<TerminalLauncher::Command> seen;
    QDir().mkpath(home.filePath("tmp"));
    ClaudeLauncher launcher(
        engine,
        TerminalLauncher(home.filePath("tmp"),
                         [&](const TerminalLauncher::Command &command) {
                             seen = command;
                             return std::optional<QString>();
                         }),
        [&](const QUrl &url) {
            opened << url;
            return true;
        },
        [&](const QString &text) { copied = text; });

    // Nothing installed: the bare name, for the terminal's shell to look up.
    EXPECT_EQ(launcher.executable(), "claude");
    // Written after the launcher was built and still found below, so the lookup must not move into
    // the constructor.
    const QString codex = writeExecutable(home.filePath(".local/bin/codex"), "#!/bin/sh\n");
    {
        test::ScopedEnv agent("PELKO_AGENT", "codex");
        EXPECT_EQ(launcher.executable(), codex);
        {
            // This path wins even while PELKO_AGENT says codex, and nothing checks that the file
            // is there.
            test::ScopedEnv bin("PELKO_CLAUDE_BIN", "/opt/outils/claude");
            launcher.launch(sampleTopic(), std::nullopt, Terminal::gnomeTerminal);
            ASSERT_TRUE(seen);
            // The agent is the last argument but one; the request file comes last.
            EXPECT_EQ(seen->arguments.at(seen->arguments.size() - 2), "/opt/outils/claude");
        }
        EXPECT_TRUE(launcher.openInChat(sampleTopic(), QString("Kovalo")));
        EXPECT_EQ(copied, ClaudeLauncher::chatPrompt(sampleTopic(), QString("Kovalo")));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], EngineAgent(EngineAgent::Codex).webChatUrl());
        EXPECT_EQ(opened[0].scheme(), "https");
    }
    // PELKO_AGENT has its former value again here, so the same launcher goes back to Claude's
    // chat: the agent is chosen at each call.
    launcher.openInChat(sampleTopic(), std::nullopt);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], EngineAgent(EngineAgent::Claude).webChatUrl());
}

namespace {

// Runs the window's script for `program` on a request, as a terminal would, with the person's
// own search path `path` and login shell `shell`; the window's exit status.
int runWindow(const QString &program, const QString &requestFile, const QString &home, const QString &path,
              const QString &shell)
{
    const TerminalLauncher::Command command =
        TerminalLauncher::command(Terminal::xterm, program, requestFile, std::nullopt);
    const qsizetype at = command.arguments.indexOf("/bin/sh");
    QProcess window;
    window.setProgram(command.arguments.value(at));
    window.setArguments(command.arguments.mid(at + 1));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("PATH", path);
    env.insert("SHELL", shell);
    window.setProcessEnvironment(env);
    window.setStandardInputFile(QProcess::nullDevice());
    window.start();
    // -1 stands for a window that did not start or did not end in time, so it cannot be mistaken
    // for the expected 0.
    if (!window.waitForFinished(pelko::test::waitMs()))
        return -1;
    return window.exitCode();
}

} // namespace

TEST(TerminalLauncher, TheAgentFindsTheToolsOfItsOwnFolderFirst)
{
    // An agent installed with a version manager (nvm here; volta and ~/.local are alike) is a
    // script run by the `node` beside it, which is on no standard search path.
    test::TempHome home;
    const QString bin = home.filePath(".nvm/versions/node/v22.11.0/bin");
    const QString record = home.filePath("record.txt");
    // Through "env node" this script gets the path of the agent's file as $1 and the request as
    // $2. Its $0 tells which folder it was found in.
    writeExecutable(bin + "/node",
                    "#!/bin/sh\n{ echo \"node from $(dirname \"$0\")\"; printf '%s' \"$2\"; } > \"" + record.toUtf8() +
                        "\"\n");
    // env looks for "node" on the search path, so the right one is found only if the script puts
    // the agent's own folder ahead of the person's path.
    const QString agent = writeExecutable(bin + "/claude", "#!/usr/bin/env node\nconsole.log(process.argv)\n");
    // Another `node` on the person's own search path is not the one taken.
    writeExecutable(home.filePath("other/node"), "#!/bin/sh\necho wrong > \"" + record.toUtf8() + "\"\n");
    // The person's shell, left in the window afterwards, records the search path it got.
    const QString shellRecord = home.filePath("shell-path.txt");
    const QString shell = writeExecutable(home.filePath("other/login-shell"),
                                          "#!/bin/sh\nprintf '%s' \"$PATH\" > \"" + shellRecord.toUtf8() + "\"\n");
    // "other" comes first and holds the wrong node, so adding the agent's folder at the end of the
    // path would not be enough.
    const QString personsPath = home.filePath("other") + ":/usr/bin:/bin";

    EXPECT_EQ(runWindow(agent, home.write("request.txt", "Bonjour l'agent"), home.path(), personsPath, shell), 0);
    EXPECT_EQ(readFile(record), "node from " + bin.toUtf8() + "\nBonjour l'agent");
    EXPECT_EQ(readFile(shellRecord), personsPath.toUtf8()) << "the shell keeps the person's own search path";

    // A bare name is looked up on the person's search path, unchanged.
    QFile::remove(record);
    writeExecutable(home.filePath("other/fake-agent"),
                    "#!/bin/sh\nprintf '%s' \"$PATH\" > \"" + record.toUtf8() + "\"\n");
    EXPECT_EQ(runWindow("fake-agent", home.write("request2.txt", "Encore"), home.path(), personsPath, shell), 0);
    // A bare name has no folder to put in front, so the agent must see exactly the path the window
    // was given.
    EXPECT_EQ(readFile(record), personsPath.toUtf8());
}
