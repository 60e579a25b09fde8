// The built pelko-share refusing what it cannot share, before it takes anything: a message on
// standard error and a status that is not success.

#include "share/ShareRequest.h"
#include "share/StandardInput.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pelko;

namespace {

struct ShareRun {
    int status = -1;
    QString error;
    bool finished = false;
};

// Runs the real program in the temporary home and collects how it ended. The platform plugin is
// offscreen and the language is fixed to French, because the caller compares French messages; the
// session bus and display of the machine are taken out of the environment.
ShareRun runShare(const test::TempHome &home, const QStringList &arguments, const QString &input)
{
    QProcess share;
    QProcessEnvironment env = home.programEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LANGUAGE", "fr");
    env.insert("LANG", "fr_FR.UTF-8");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    share.setProcessEnvironment(env);
    share.setWorkingDirectory(home.path());
    // An input path is connected directly as standard input, so the program reads /dev/zero or the
    // large file itself and the test does not feed it.
    if (!input.isEmpty())
        share.setStandardInputFile(input);
    share.start(QStringLiteral(PELKO_SHARE_BINARY), arguments);
    ShareRun run;
    run.finished = share.waitForFinished(pelko::test::waitMs());
    if (!run.finished)
        share.kill();
    // A crash gives -1, which cannot be confused with an exit code. The value is meaningful once
    // finished is true, so callers check that first.
    run.status = share.exitStatus() == QProcess::NormalExit ? share.exitCode() : -1;
    run.error = QString::fromLocal8Bit(share.readAllStandardError());
    return run;
}

} // namespace

TEST(ShareRefusal, AnEndlessOrOversizedInputAndANamedPipeAreRefusedWithAReason)
{
    if (!QFile::exists(QStringLiteral(PELKO_SHARE_BINARY)))
        GTEST_SKIP() << "pelko-share is not built";
    test::TempHome home;
    // One byte past maxBytes is the smallest input that exceeds it, so a limit check that is off
    // by one shows up here.
    const QString oversized = home.write("oversized.txt", QByteArray(share::StandardInput::maxBytes + 1, 'y'));
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.filePath("pipe")).constData(), 0600), 0);

    const struct {
        const char *name;
        QStringList arguments;
        QString input;
        QString says;
    } cases[] = {
        {"pelko-share < /dev/zero", {}, "/dev/zero", "dépasse 8 Mo"},
        {"8 MiB and one byte on standard input", {}, oversized, "dépasse 8 Mo"},
        {"a named pipe", {"pipe"}, {}, "pipe n’est pas un fichier ordinaire"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ShareRun run = runShare(home, c.arguments, c.input);
        // /dev/zero has no end, so a program that waited for the end of its input would run into
        // the time limit and stop here.
        ASSERT_TRUE(run.finished) << "it never ended";
        EXPECT_EQ(run.status, share::ShareCommandLine::refusedStatus) << run.error.toStdString();
        EXPECT_TRUE(run.error.contains(c.says)) << run.error.toStdString();
        // Nothing reached the inbox.
        EXPECT_TRUE(QDir(home.filePath("data/pelko/group/Inbox")).entryList(QDir::Files).isEmpty());
    }
}
