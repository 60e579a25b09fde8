/*
 * Tests the button that hands a topic to an AI agent, either by copying a request and opening a
 * web chat or by starting the agent in a terminal. Look and mode are first checked as plain
 * functions, then a table of project folders shows how the mode settles, and the remaining tests
 * press the button and follow each path through success and failure. A button starts with a
 * provisional mode and emits codeChecked once its project folder has been examined, so tests of
 * the terminal path wait for that signal before they click. Environment variables are set before
 * the TestContext is built, and projects and programs are real files in a temporary home.
 */
#include "ui/common/topic/DeepenButton.h"
#include "agent/TerminalLauncher.h"
#include "design/KeyText.h"
#include "model/Preferences.h"
#include "support/Await.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;
using Mode = DeepenButton::Mode;

namespace {

TEST(DeepenButtonLook, titleAndSymbolForEachState)
{
    // The copied state wins over everything else: the first two rows differ in mode and agent, yet
    // expect the same title and symbol. Otherwise the mode alone picks the symbol, and mode and
    // agent together pick the title, so Codex reads "ChatGPT" for the chat and "Codex" for the
    // terminal.
    const struct {
        bool copied;
        Mode mode;
        EngineAgent agent;
        QString title;
        QString symbol;
    } cases[] = {
        {true, Mode::chat, EngineAgent::Claude, QStringLiteral("Copié · colle-le avec Ctrl+V"),
         QStringLiteral("checkmark")},
        {true, Mode::terminal, EngineAgent::Codex, QStringLiteral("Copié · colle-le avec Ctrl+V"),
         QStringLiteral("checkmark")},
        {false, Mode::chat, EngineAgent::Claude, QStringLiteral("Approfondir avec Claude"),
         QStringLiteral("bubble.left.and.text.bubble.right")},
        {false, Mode::chat, EngineAgent::Codex, QStringLiteral("Approfondir avec ChatGPT"),
         QStringLiteral("bubble.left.and.text.bubble.right")},
        {false, Mode::terminal, EngineAgent::Claude, QStringLiteral("Lancer dans Claude Code"),
         QStringLiteral("terminal")},
        {false, Mode::terminal, EngineAgent::Codex, QStringLiteral("Lancer dans Codex"), QStringLiteral("terminal")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DeepenButton::lookFor(c.copied, c.mode, c.agent), (DeepenButton::Look{c.title, c.symbol}))
            << c.title.toStdString();

    // The first argument can rule the terminal out: when it is false the answer is chat, even for
    // a project with code. When it is true, only a check that answered false leads back to chat.
    EXPECT_EQ(DeepenButton::modeFor(false, std::nullopt), Mode::chat);
    EXPECT_EQ(DeepenButton::modeFor(false, true), Mode::chat);
    EXPECT_EQ(DeepenButton::modeFor(true, std::nullopt), Mode::terminal) << "until the check answers";
    EXPECT_EQ(DeepenButton::modeFor(true, true), Mode::terminal);
    EXPECT_EQ(DeepenButton::modeFor(true, false), Mode::chat);
}

// How the topic's project stands: no project on the topic, a description without a folder, a
// registered folder with or without code, a registered path that does not exist, or a folder with
// code that is also on the exclusion list.
enum class Folder { none, describedOnly, withCode, withoutCode, missing, closed };

// One row of the table: the setup, then the mode expected at once and after the folder check. The
// title is the label once the check has answered, so it goes with the second mode.
struct ModeCase {
    const char *name;
    // Given to the button through PELKO_AGENT.
    const char *agent;
    Folder folder;
    Mode before; // before the check answers
    Mode after;
    QString title;
};

class DeepenButtonMode : public testing::TestWithParam<ModeCase> {};

TEST_P(DeepenButtonMode, followsTheAgentAndTheProjectFolder)
{
    const ModeCase &c = GetParam();
    // Declared before the context so that the home and the variable are in place when it is built
    // and outlive it.
    test::TempHome home;
    test::ScopedEnv agent("PELKO_AGENT", c.agent);
    test::TestContext ctx;
    const QString folder = home.filePath(QStringLiteral("Projets/kovalo"));
    // The folder exists in every case. What tells the cases apart is what it contains and what the
    // preferences say about it.
    QDir().mkpath(folder);
    if (c.folder == Folder::withCode || c.folder == Folder::closed)
        home.write(QStringLiteral("Projets/kovalo/package.json"), R"({"dependencies": {"vite": "^5.0.0"}})");
    switch (c.folder) {
    case Folder::none: break;
    // The project is known by name only. With no folder to look into, the button starts in chat
    // and stays there.
    case Folder::describedOnly:
        ctx.preferences.setProjectDescriptions({{QStringLiteral("kovalo"), QStringLiteral("un outil de facturation")}});
        break;
    // Registers a path that is never created, next to the folder made above.
    case Folder::missing:
        ctx.preferences.setProjects(
            {{QStringLiteral("kovalo"), QUrl::fromLocalFile(home.filePath(QStringLiteral("Projets/parti")))}});
        break;
    // Excludes the folder, then falls through to register that same folder. It contains code, so
    // only the exclusion can explain the chat mode expected afterwards.
    case Folder::closed: ctx.preferences.setExclusions({folder}); [[fallthrough]];
    case Folder::withCode:
    case Folder::withoutCode:
        ctx.preferences.setProjects({{QStringLiteral("kovalo"), QUrl::fromLocalFile(folder)}});
        break;
    }
    Topic topic = test::judgedTopic(QStringLiteral("Vite 6"), 8, TopicStatus::program);
    // The topic comes with the project "kovalo", the name used in the preferences above, so the
    // case without a project has to remove it.
    if (c.folder == Folder::none)
        topic.project.reset();

    DeepenButton button(ctx, topic, true);
    QSignalSpy checked(&button, &DeepenButton::codeChecked);
    // Must be read before the wait below, which runs the event loop and may let the answer in.
    EXPECT_EQ(button.mode(), c.before) << c.name;
    // Waits only while there is no answer. An answer that came before the spy was connected would
    // never reach it, and the wait would run out.
    if (!button.codeProject()) {
        ASSERT_TRUE(checked.wait(pelko::test::waitMs())) << c.name;
    }
    EXPECT_EQ(button.mode(), c.after) << c.name;
    EXPECT_EQ(button.label(), c.title) << c.name;
    EXPECT_EQ(button.toolTip(), DeepenButton::tooltipFor(c.after));
}

// A registered folder starts as terminal on trust and may drop to chat: "folder without code" goes
// from terminal to chat and ends as "Approfondir avec Claude". No row goes the other way, from
// chat to terminal.
INSTANTIATE_TEST_SUITE_P(Table, DeepenButtonMode,
                         testing::Values(ModeCase{"no project, claude", "claude", Folder::none, Mode::chat, Mode::chat,
                                                  QStringLiteral("Approfondir avec Claude")},
                                         ModeCase{"no project, codex", "codex", Folder::none, Mode::chat, Mode::chat,
                                                  QStringLiteral("Approfondir avec ChatGPT")},
                                         ModeCase{"description only", "claude", Folder::describedOnly, Mode::chat,
                                                  Mode::chat, QStringLiteral("Approfondir avec Claude")},
                                         ModeCase{"folder with code, claude", "claude", Folder::withCode,
                                                  Mode::terminal, Mode::terminal,
                                                  QStringLiteral("Lancer dans Claude Code")},
                                         ModeCase{"folder with code, codex", "codex", Folder::withCode, Mode::terminal,
                                                  Mode::terminal, QStringLiteral("Lancer dans Codex")},
                                         ModeCase{"folder without code", "claude", Folder::withoutCode, Mode::terminal,
                                                  Mode::chat, QStringLiteral("Approfondir avec Claude")},
                                         ModeCase{"missing folder", "codex", Folder::missing, Mode::terminal,
                                                  Mode::chat, QStringLiteral("Approfondir avec ChatGPT")},
                                         ModeCase{"closed folder with code", "claude", Folder::closed, Mode::terminal,
                                                  Mode::chat, QStringLiteral("Approfondir avec Claude")}));

TEST(DeepenButton, chatCopiesTheRequestOpensTheChatAndSaysSoForAWhile)
{
    test::ScopedEnv agent("PELKO_AGENT", "claude");
    test::TestContext ctx;
    ctx.preferences.setProjectDescriptions({{QStringLiteral("kovalo"), QStringLiteral("un outil de facturation")}});
    const Topic topic = test::judgedTopic(QStringLiteral("Vite 6"), 8, TopicStatus::program);
    QWidget window;
    // The window owns the button, so the test never deletes it.
    auto *button = new DeepenButton(ctx, topic, false, &window);
    (new QVBoxLayout(&window))->addWidget(button);
    QStringList copied;
    QList<QUrl> opened;
    // Replaces the opening of the page and the copying of the text with recorders. The first hook
    // returns whether the page opened; true here means that no alert is due.
    button->setChatHooks(
        [&](const QUrl &url) {
            opened << url;
            return true;
        },
        [&](const QString &text) { copied << text; });
    // Short, so that the wait further down soon sees the copied state end.
    button->setCopiedDuration(60);
    window.resize(420, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    // The shortcut works only in the active window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // It takes no keyboard focus: assistive tools hear the key that presses it.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("Touche ") + design::keyText(DeepenButton::keys));
    // Sent to the window, not to the button: the button never has the focus and must react through
    // its shortcut.
    QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(copied.size(), 1);
    EXPECT_TRUE(copied.first().contains(QStringLiteral("Mon projet : kovalo, un outil de facturation")));
    EXPECT_TRUE(copied.first().startsWith(QStringLiteral("Sujet de veille repéré par pelko : Vite 6.")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), EngineAgent(EngineAgent::Claude).webChatUrl());
    // Read before waitFor, which lets the copied state run out. Only the label changes meanwhile;
    // the tooltip stays that of the chat mode.
    EXPECT_TRUE(button->isCopied());
    EXPECT_EQ(button->label(), QStringLiteral("Copié · colle-le avec Ctrl+V"));
    EXPECT_EQ(button->toolTip(), DeepenButton::tooltipFor(Mode::chat));
    EXPECT_TRUE(test::waitFor([&] { return !button->isCopied(); }));
    EXPECT_EQ(button->label(), QStringLiteral("Approfondir avec Claude"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(copied.size(), 2) << "a click does what the keys do";
    EXPECT_EQ(button->alert(), nullptr) << "the chat opened: nothing more to say";
}

// With no browser to open the chat, the button says what happened and what to do: the request is
// copied, and where to paste it; the alert stays until "OK".
TEST(DeepenButton, aChatNoBrowserOpensSaysWhereToPasteTheRequest)
{
    // The page is written as the message shows it, without a scheme.
    const struct {
        const char *agent;
        const char *page;
    } agents[] = {{"claude", "claude.ai/new"}, {"codex", "chatgpt.com"}};
    for (const auto &row : agents) {
        SCOPED_TRACE(row.agent);
        // Set inside the loop, so each pass builds its context and button under its own agent.
        test::ScopedEnv agent("PELKO_AGENT", row.agent);
        test::TestContext ctx;
        QWidget window;
        auto *button =
            new DeepenButton(ctx, test::judgedTopic(QStringLiteral("Vite 6"), 8, TopicStatus::program), false, &window);
        (new QVBoxLayout(&window))->addWidget(button);
        QStringList copied;
        // Returning false plays a system that cannot open the page. The text must be copied all
        // the same, since the message tells the reader to paste it.
        button->setChatHooks([](const QUrl &) { return false; }, [&](const QString &text) { copied << text; });
        window.resize(420, 80);
        window.show();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(copied.size(), 1);
        EXPECT_TRUE(button->isCopied());
        ASSERT_NE(button->alert(), nullptr);
        // For the first row, %1 becomes "claude.ai/new".
        EXPECT_EQ(button->error(),
                  QStringLiteral("Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le "
                                 "avec Ctrl+V.")
                      .arg(QString::fromLatin1(row.page)));
        EXPECT_TRUE(button->alert()->isVisible());
    }
}

// Writes a script that its owner can run, creating the folders above it, and returns the path so
// that the call can be used inline.
QString executable(const QString &path, const QByteArray &script)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(script);
    // Closed before anyone runs it: Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// A file that does not exist reads as empty, so the polling below can call this before the scripts
// have written anything.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DeepenButton, launchesAFakeTerminalWithAnArgumentListAndAPrivateRequest)
{
    test::TempHome home;
    // The apostrophe would break a shell command made by pasting the path between single quotes.
    const QString project = home.filePath(QStringLiteral("Projets/l'atelier"));
    home.write(QStringLiteral("Projets/l'atelier/Cargo.toml"), "[dependencies]\nserde = \"1\"\n");
    const QString records = home.filePath(QStringLiteral("records"));
    QDir().mkpath(records);
    // The terminal: records each argument (NUL-ended) and the request file's modes, then runs
    // what follows "-e" as a terminal would in its new window.
    const QString bin = home.filePath(QStringLiteral("bin"));
    executable(bin + QStringLiteral("/xterm"),
               "#!/bin/sh\n"
               "for a in \"$@\"; do printf '%s\\0' \"$a\"; last=$a; done > '" +
                   records.toUtf8() +
                   "/args'\n"
                   "stat -c '%a' \"$last\" > '" +
                   records.toUtf8() +
                   "/file-mode'\n"
                   "stat -c '%a' \"${last%/*}\" > '" +
                   records.toUtf8() +
                   "/folder-mode'\n"
                   "shift\nexec \"$@\"\n");
    // The agent: records its folder, its argument count and its request.
    const QString agent =
        executable(home.filePath(QStringLiteral("tools/claude")),
                   "#!/bin/sh\n{ pwd; echo \"$#\"; printf '%s' \"$1\"; } > '" + records.toUtf8() + "/agent'\n");
    // The fake xterm comes first and so hides an installed one; the system folders stay for the
    // tools that the scripts call, such as stat.
    test::ScopedEnv path("PATH", (bin + QStringLiteral(":/usr/bin:/bin")).toUtf8());
    // A shell that ends at once, so nothing started through SHELL can wait for input.
    test::ScopedEnv shell("SHELL", "/bin/true");
    test::ScopedEnv tool("PELKO_CLAUDE_BIN", agent.toUtf8());
    test::ScopedEnv which("PELKO_AGENT", "claude");

    test::TestContext ctx;
    ctx.preferences.setTerminal(Preferences::TerminalApp::xterm);
    ctx.preferences.setProjects({{QStringLiteral("kovalo"), QUrl::fromLocalFile(project)}});
    // A folder for the launcher alone, which lets the end of the test check that nothing is left
    // in it.
    const QString temp = home.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    // "Serde" is the word searched for in the recorded arguments below.
    const Topic topic = test::judgedTopic(QStringLiteral("Serde 2 : « derive » change"), 8, TopicStatus::program);

    DeepenButton button(ctx, topic, true);
    // Has to be in place before the click, or the request would not be written under temp.
    button.setTerminalLauncher(platform::TerminalLauncher(temp));
    QSignalSpy checked(&button, &DeepenButton::codeChecked);
    ASSERT_TRUE(checked.wait(pelko::test::waitMs()));
    ASSERT_EQ(button.mode(), Mode::terminal);
    EXPECT_EQ(button.label(), QStringLiteral("Lancer dans Claude Code"));

    // Connected before the click, so the signal cannot be missed.
    QSignalSpy finished(&button, &DeepenButton::launchFinished);
    button.click();
    EXPECT_TRUE(button.isLaunching()) << "the start runs off the interface thread";
    ASSERT_TRUE(finished.wait(pelko::test::waitMs()));
    // The signal carries an error text; an empty one means that the terminal started.
    EXPECT_EQ(finished.first().first().toString(), QString());
    // A started terminal does not mean that the agent has run, so its record is polled. The shell
    // creates the file before the first command writes to it, hence the second wait for content.
    ASSERT_TRUE(test::waitFor([&] { return QFileInfo::exists(records + QStringLiteral("/agent")); }));
    ASSERT_TRUE(test::waitFor([&] { return !readAll(records + QStringLiteral("/agent")).isEmpty(); }));

    // Each argument ends with NUL, so the split adds an empty last piece: seven arguments give
    // eight pieces.
    const QList<QByteArray> args = readAll(records + QStringLiteral("/args")).split('\0');
    ASSERT_GE(args.size(), 7);
    const QString request = QString::fromUtf8(args[6]);
    // The shape of an "sh -c" call: after the script, "pelko" becomes $0, the agent $1 and the
    // request path $2. Paths travel as arguments of their own and are never pasted into the
    // script.
    EXPECT_EQ(args[0], "-e");
    EXPECT_EQ(args[1], "/bin/sh");
    EXPECT_EQ(args[2], "-c");
    EXPECT_EQ(QString::fromUtf8(args[3]), platform::TerminalLauncher::helperScript());
    EXPECT_EQ(args[4], "pelko");
    EXPECT_EQ(QString::fromUtf8(args[5]), agent);
    EXPECT_TRUE(request.startsWith(temp)) << request.toStdString();
    for (const QByteArray &argument : args)
        EXPECT_FALSE(argument.contains("Serde")) << "the request itself is never an argument";
    // Only the owner can read the request file or enter its folder.
    EXPECT_EQ(readAll(records + QStringLiteral("/file-mode")).trimmed(), "600");
    EXPECT_EQ(readAll(records + QStringLiteral("/folder-mode")).trimmed(), "700");

    const QByteArray ran = readAll(records + QStringLiteral("/agent"));
    const QString prompt = ClaudeLauncher::terminalPrompt(topic);
    // The record is the folder, the argument count 1 and the whole prompt, with no line end after
    // it because printf '%s' adds none. canonicalPath() resolves links, so a temporary home
    // reached through one still matches what pwd prints.
    EXPECT_EQ(ran, QDir(project).canonicalPath().toUtf8() + "\n1\n" + prompt.toUtf8());
    // The removal happens in another process, so it is polled too. The folder made for the request
    // has to go as well, not just the file.
    EXPECT_TRUE(test::waitFor([&] { return !QFileInfo::exists(request); })) << "removed once read";
    EXPECT_TRUE(test::waitFor([&] { return QDir(temp).isEmpty(); }));
}

TEST(DeepenButton, aTerminalThatCannotStartShowsTheAlertUntilOk)
{
    test::TempHome home;
    // An empty package.json is enough for the folder to count as code, which keeps the button in
    // terminal mode.
    home.write(QStringLiteral("Projets/kovalo/package.json"), "{}");
    // Points PATH at a folder that is never created, so konsole is not found even on a machine
    // that has it.
    test::ScopedEnv path("PATH", home.filePath(QStringLiteral("nowhere")).toUtf8());
    test::TestContext ctx;
    ctx.preferences.setTerminal(Preferences::TerminalApp::konsole);
    ctx.preferences.setProjects(
        {{QStringLiteral("kovalo"), QUrl::fromLocalFile(home.filePath(QStringLiteral("Projets/kovalo")))}});
    QWidget window;
    auto *button =
        new DeepenButton(ctx, test::judgedTopic(QStringLiteral("Vite 6"), 8, TopicStatus::program), true, &window);
    window.resize(400, 80);
    window.show();
    QSignalSpy checked(button, &DeepenButton::codeChecked);
    ASSERT_TRUE(checked.wait(pelko::test::waitMs()));
    button->setTerminalLauncher(platform::TerminalLauncher(home.path()));
    QSignalSpy finished(button, &DeepenButton::launchFinished);
    button->click();
    ASSERT_TRUE(finished.wait(pelko::test::waitMs()));
    const QString message = QStringLiteral("Le Terminal n’a pas pu être ouvert : le terminal choisi est introuvable.");
    // The same text must reach the signal, the alert and error().
    EXPECT_EQ(finished.first().first().toString(), message);
    ASSERT_NE(button->alert(), nullptr);
    EXPECT_EQ(button->alert()->title(), QStringLiteral("Lancement impossible"));
    EXPECT_EQ(button->alert()->message(), message);
    EXPECT_EQ(button->error(), message);
    // Exactly one button, so first() below can only be the one that dismisses the alert.
    ASSERT_EQ(button->alert()->buttons().size(), 1);
    QTest::mouseClick(button->alert()->buttons().first(), Qt::LeftButton);
    // The error text is cleared by the click itself, while the alert may take a turn of the event
    // loop to go, hence the wait.
    EXPECT_TRUE(button->error().isEmpty());
    EXPECT_TRUE(test::waitFor([&] { return button->alert() == nullptr; }));
}

} // namespace
