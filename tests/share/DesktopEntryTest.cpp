/*
 * Runs the shell function that installs the share entry, inside a temporary home, and checks the
 * desktop file and the link it leaves behind. XDG_DATA_HOME must be set before the function runs,
 * because the child shell inherits it and the target folder depends on it.
 */
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// Runs the set-up function that run.sh calls, with the home of the test.
bool installEntry(const QString &build)
{
    QProcess shell;
    // After the script, bash -c takes the next argument as $0 and the one after it as $1. Both
    // paths thus arrive as arguments and are not parsed as shell code.
    shell.start("bash",
                {"-c", "source \"$0/tools/setup.sh\" && pelko_install_share_entry \"$1\"", PELKO_SOURCE_DIR, build});
    return shell.waitForFinished(pelko::test::waitMs()) && shell.exitStatus() == QProcess::NormalExit &&
        shell.exitCode() == 0;
}

TEST(ShareDesktopEntry, IsInstalledForThePersonAndOpensNoTypeByItself)
{
    test::TempHome home;
    home.setEnv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    // The space and the literal $1 in this path show that it is neither split nor expanded on its
    // way to the link.
    ASSERT_TRUE(installEntry("/opt/pelko build/$1"));
    QFile entry(home.filePath("data/applications/pelko-share.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    EXPECT_EQ(lines.first(), "[Desktop Entry]");
    EXPECT_TRUE(lines.contains("Type=Application"));
    // A folder that needs quoting is reached through a link of plain form (the first word of Exec
    // is all Debian's xdg-open reads).
    const QString link = home.filePath("data/pelko/bin/pelko-share");
    EXPECT_TRUE(lines.contains("Exec=" + link + " %U")) << lines.join('\n').toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), "/opt/pelko build/$1/pelko-share");
    EXPECT_TRUE(lines.filter(QRegularExpression("^MimeType")).isEmpty())
        << "it lists no type it could become the opener of";
    EXPECT_TRUE(lines.contains("Name[en]=Add to pelko"));
    EXPECT_FALSE(QFile::exists(home.filePath(".local/share/applications/pelko-share.desktop")))
        << "XDG_DATA_HOME decides where it goes";

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {entry.fileName()});
        ASSERT_TRUE(validate.waitForFinished(pelko::test::waitMs()));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }
}

} // namespace
