#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A person's desktop as Debian sets it up: a browser and an editor installed system-wide, listed
// for their types, and no default chosen by the person (the first entry found wins). Their
// programs must exist for GLib to list them: both are `true`. No desktop
// environment is named, so xdg-utils decides by its own rules, as on a plain X session.
struct FakeDesktop {
    test::TempHome home;
    QProcessEnvironment env;

    FakeDesktop()
    {
        home.write("system/applications/browser.desktop",
                   "[Desktop Entry]\nType=Application\nName=Browser\nExec=true %u\n"
                   "MimeType=x-scheme-handler/http;x-scheme-handler/https;text/html;\n");
        home.write("system/applications/editor.desktop",
                   "[Desktop Entry]\nType=Application\nName=Editor\nExec=true %F\nMimeType=text/plain;\n");
        QDir().mkpath(home.filePath("sysconfig"));
        env = home.programEnvironment();
        env.insert("XDG_DATA_DIRS", home.filePath("system"));
        env.insert("XDG_CONFIG_DIRS", home.filePath("sysconfig"));
        for (const char *name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS",
                                 "WAYLAND_DISPLAY", "BROWSER"})
            env.remove(name);
        // xdg-open looks for a handler only with a display named; none is reached here.
        env.insert("DISPLAY", ":65000");
        run("update-desktop-database", {home.filePath("system/applications")});
    }

    // Runs a program in this desktop; its standard output, trimmed, or nothing when it failed.
    std::optional<QString> run(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(pelko::test::waitMs()) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
            return std::nullopt;
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString defaultFor(const QString &type) const
    {
        return run("xdg-mime", {"query", "default", type}).value_or("(failed)");
    }

    // What run.sh does after building: the three entries, for programs in `build`.
    bool install(const QString &build) const
    {
        return run("bash",
                   {"-c",
                    "source \"$0/tools/setup.sh\" && pelko_install_desktop_entry \"$1/pelko\" && "
                    "pelko_install_share_entry \"$1\" && pelko_install_widget_entry \"$0\"",
                    PELKO_SOURCE_DIR, build})
            .has_value();
    }
};

QString missingTool()
{
    for (const char *tool : {"xdg-mime", "xdg-open", "update-desktop-database"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QString("%1 is not installed (tools/setup.sh installs it)").arg(tool);
    return {};
}

} // namespace

TEST(DesktopDefaults, InstallingPelkoChangesNoDefaultOpenerAndTakesItsOwnScheme)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    FakeDesktop desktop;
    const QStringList types{"x-scheme-handler/http", "x-scheme-handler/https", "text/html", "text/plain"};
    QStringList before;
    for (const QString &type : types)
        before << desktop.defaultFor(type);
    ASSERT_EQ(before, QStringList({"browser.desktop", "browser.desktop", "browser.desktop", "editor.desktop"}));

    ASSERT_TRUE(desktop.install(desktop.home.filePath("build")));
    ASSERT_TRUE(QFile::exists(desktop.home.filePath("data/applications/pelko-share.desktop")));
    for (int i = 0; i < types.size(); ++i)
        EXPECT_EQ(desktop.defaultFor(types[i]), before[i]) << types[i].toStdString();
    EXPECT_EQ(desktop.defaultFor("x-scheme-handler/pelko"), "pelko.desktop");

    // GLib's answer too, where it is there: the share entry is no opener of those types at all.
    if (!QStandardPaths::findExecutable("gio").isEmpty()) {
        for (const QString &type : types) {
            const QString answer = desktop.run("gio", {"mime", type}).value_or(QString());
            EXPECT_TRUE(answer.contains(before[types.indexOf(type)])) << answer.toStdString();
            EXPECT_FALSE(answer.contains("pelko")) << answer.toStdString();
        }
    }
}

TEST(DesktopDefaults, APelkoLinkReachesTheProgramThroughXdgOpenWhereverTheBuildIs)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    // A build in a folder whose name needs quoting; its "pelko" writes down what it was given.
    for (const QString &folder : {QString("build"), QString("my builds/it's $HOME")}) {
        SCOPED_TRACE(folder.toStdString());
        FakeDesktop desktop;
        const QString received = desktop.home.filePath("received");
        const QString program = desktop.home.write(
            folder + "/pelko", QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(received).toUtf8());
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        ASSERT_TRUE(desktop.install(QFileInfo(program).path()));

        ASSERT_TRUE(desktop.run("xdg-open", {"pelko://topic/0b7c5a6e-4b0f-4bfb-9c0e-6f0a1d2b3c4d"}));
        const QByteArray expected = "pelko://topic/0b7c5a6e-4b0f-4bfb-9c0e-6f0a1d2b3c4d\n";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QFile file(received);
                return file.open(QIODevice::ReadOnly) && file.readAll() == expected;
            },
            pelko::test::waitMs()));
    }
}
