// The one main of every test executable: a private home for the whole process (HOME and every
// XDG folder point into a temporary folder, so no test can read or write the person's own files),
// a QApplication on the offscreen platform, a fixed time zone and a neutral locale, then GoogleTest;
// a Qt warning about an invalid colour value fails the test that caused it.
#include "base/Log.h"
#include "design/KeyText.h"
#include "support/FailureScreens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

namespace {

void pointHomeAt(const QString &home)
{
    const QDir dir(home);
    // Kept so a test can prove the real home is never used.
    qputenv("PELKO_TEST_REAL_HOME", qgetenv("HOME"));
    qputenv("HOME", home.toUtf8());
    const std::pair<const char *, const char *> folders[] = {
        {"XDG_CONFIG_HOME", ".config"},     {"XDG_DATA_HOME", ".local/share"}, {"XDG_CACHE_HOME", ".cache"},
        {"XDG_STATE_HOME", ".local/state"}, {"XDG_RUNTIME_DIR", "run"},        {"XDG_DATA_DIRS", "usr/share"},
        {"XDG_CONFIG_DIRS", "etc/xdg"},
    };
    for (const auto &[name, relative] : folders) {
        dir.mkpath(QString::fromUtf8(relative));
        qputenv(name, dir.filePath(QString::fromUtf8(relative)).toUtf8());
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *name : {
             "PELKO_HOME",
             "PELKO_STORE",
             "PELKO_AGENT",
             "PELKO_CLAUDE_BIN",
             "PELKO_SAMPLE_DATA",
             "PELKO_UPDATE_FEED",
             "PELKO_RELAUNCHED_FROM",
             "DBUS_SESSION_BUS_ADDRESS",
         })
        qunsetenv(name);
}

QtMessageHandler shownBefore = nullptr;

// A colour given a value outside 0 to 1 (an opacity carried past its end by a spring), whether
// Qt calls it an invalid value or a parameter out of range, is a fault of whatever painted it:
// Qt only warns, the test that made it fails.
void failOnInvalidColour(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QColor::")) &&
        (message.contains(QLatin1String("invalid value")) || message.contains(QLatin1String("out of range"))))
        ADD_FAILURE() << message.toStdString();
    if (shownBefore)
        shownBefore(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/pelko-test-home-XXXXXX"));
    if (!home.isValid())
        return 2;
    pointHomeAt(home.path());
    // One screen of 1920×1080, roomy enough for every window at the size its content is made
    // for (the platform's own screen is 800×800); tests of smaller work areas give their own.
    {
        QFile screens(QDir(home.path()).filePath(QStringLiteral("offscreen.json")));
        if (!screens.open(QIODevice::WriteOnly) ||
            screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            return 2;
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", "Europe/Paris");
    tzset();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QApplication app(argc, argv);
    QApplication::setApplicationName("pelko-tests");
    // Keys named as the application names them, in whatever language a test installs.
    pelko::design::installKeyNames(app);
    ::testing::InitGoogleTest(&argc, argv);
    // A failed check of a test on a desktop of its own leaves a picture of that desktop.
    ::testing::UnitTest::GetInstance()->listeners().Append(new pelko::test::FailureScreens);
    pelko::log::installLogFormat();
    shownBefore = qInstallMessageHandler(failOnInvalidColour);
    return RUN_ALL_TESTS();
}
