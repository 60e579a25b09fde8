/*
 * Runs the set-up script's widget function in bash with the home and data folders pointed at a
 * temporary place, then reads the desktop entry it wrote. A second run over the same folder checks
 * that installing again leaves a single file.
 */
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>

using namespace pelko;

// The set-up script's entry for the widget lands in the user's own applications folder (a
// temporary one here) and starts the built widget.
TEST(WidgetDesktopEntry, InstalledForTheUser)
{
    test::TempHome home;
    QProcess shell;
    // Starts from the real environment, so bash and the tools it calls are still found, and
    // replaces just the two folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    shell.setProcessEnvironment(environment);
    // After -c and the script, "setup" becomes $0 and the source folder $1. The && makes a failure
    // to load the script show in the exit code.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("source \"$1/tools/setup.sh\" && pelko_install_widget_entry \"$1\""),
                 QStringLiteral("setup"), QStringLiteral(PELKO_SOURCE_DIR)});
    ASSERT_TRUE(shell.waitForFinished(pelko::test::waitMs()));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

    const QString entry = home.filePath(QStringLiteral("data/applications/pelko-widget.desktop"));
    ASSERT_TRUE(QFile::exists(entry));
    // A desktop entry has the group and key form of an INI file, so QSettings can read it.
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral(PELKO_SOURCE_DIR "/build/pelko-widget"));
    EXPECT_EQ(desktop.value(QStringLiteral("Terminal")).toString(), QStringLiteral("false"));

    // Run again: replaced in place, nothing else left in the folder.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("bash"),
                          {QStringLiteral("-c"),
                           QStringLiteral("HOME=\"$2\" XDG_DATA_HOME=\"$2/data\"; source \"$1/tools/setup.sh\" && "
                                          "XDG_DATA_HOME=\"$2/data\" pelko_install_widget_entry \"$1\""),
                           QStringLiteral("setup"), QStringLiteral(PELKO_SOURCE_DIR), home.path()}),
        0);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("data/applications"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("pelko-widget.desktop")});
}
