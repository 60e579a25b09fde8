#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>

using namespace pelko;

// run.sh makes the build the person's Pelko: a desktop entry in their own data folder that
// takes pelko:// links, without root and without touching anything outside their home.
TEST(DesktopEntryInstall, TheUsersEntryStartsThisBuildWithTheLinkAndHandlesTheScheme)
{
    test::TempHome home;
    QProcess bash;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("PATH", "/usr/bin:/bin"); // xdg-mime, when present, writes under the same home
    bash.setProcessEnvironment(env);
    const QString program = home.filePath("my builds/pelko");
    bash.start("bash",
               {"-c",
                QString("source '%1/tools/setup.sh' && pelko_install_desktop_entry \"$0\" && "
                        "pelko_install_desktop_entry \"$0\"")
                    .arg(PELKO_SOURCE_DIR),
                program});
    ASSERT_TRUE(bash.waitForFinished(pelko::test::waitMs()));
    ASSERT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();

    QFile entry(home.filePath("data/applications/pelko.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    // The folder's name needs quoting, which Debian's xdg-open cannot read: a link of plain form.
    const QString link = home.filePath("data/pelko/bin/pelko");
    EXPECT_TRUE(text.contains("\nExec=" + link + " %u\n")) << text.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), program);
    EXPECT_TRUE(text.contains("MimeType=x-scheme-handler/pelko;"));
    EXPECT_TRUE(text.startsWith("[Desktop Entry]"));

    QFile list(home.filePath("config/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QString mime = QString::fromUtf8(list.readAll());
    EXPECT_EQ(mime.count("x-scheme-handler/pelko=pelko.desktop"), 1) << mime.toStdString();
}
