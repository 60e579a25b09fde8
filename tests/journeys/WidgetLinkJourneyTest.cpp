// Journey 9: the desktop widget's rows open their topic in Pelko. With no Pelko running, the
// widget's link goes through the system's opener (xdg-open and the desktop entry that run.sh
// installs), which starts Pelko on that topic; once Pelko runs, a row reaches it directly.

#include "Journey.h"

#include "support/Topics.h"
#include "support/Waits.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace pelko;
using namespace pelko::journeys;

namespace {

bool hasShown(test::AccessibleTree &tree, const QString &name)
{
    for (const test::AccessibleNode &node : tree.shown())
        if (node.name == name || node.description == name)
            return true;
    return false;
}

// A Pelko that the system's opener started: the test did not start it, so it ends it by its
// process identifier (found from its window) when it is done.
struct StartedElsewhere {
    qint64 pid = 0;
    ~StartedElsewhere()
    {
        if (pid <= 0)
            return;
        ::kill(pid_t(pid), SIGTERM);
        if (!QTest::qWaitFor([&] { return ::kill(pid_t(pid), 0) != 0; }, pelko::test::waitMs()))
            ::kill(pid_t(pid), SIGKILL);
    }
};

} // namespace

TEST(WidgetLinkJourney, AWidgetRowOpensItsTopicThroughTheSystemOpenerThenThroughTheRunningPelko)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        GTEST_SKIP() << "xdg-open is not installed (tools/setup.sh installs it)";
    journey.seedOnboarded();
    const QString first = QStringLiteral("Migrer vers Qt 6.8");
    const QString second = QStringLiteral("Essayer le nouveau débogueur");
    // Nothing waits to be sorted: the widget lists the week's program.
    journey.seedTopics({test::topic(first, 9, TopicStatus::program), test::topic(second, 7, TopicStatus::program)});

    // What run.sh does: the desktop entry that takes pelko:// links, for this build.
    {
        QProcess install;
        install.setProcessEnvironment(journey.environment());
        install.start(QStringLiteral("bash"),
                      {QStringLiteral("-c"),
                       QStringLiteral("source \"$0/tools/setup.sh\" && "
                                      "pelko_install_desktop_entry \"$1\""),
                       QStringLiteral(PELKO_SOURCE_DIR), pelkoProgram()});
        ASSERT_TRUE(install.waitForFinished(pelko::test::waitMs()));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }

    // A Pelko of an earlier moment published the week for the widget, and was closed.
    {
        auto earlier = journey.startPelko();
        ASSERT_TRUE(earlier->waitForLog("ready")) << earlier->log().toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QFile file(journey.widgetFile());
                return file.open(QIODevice::ReadOnly) &&
                    QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("programCount")).toInt() == 2;
            },
            kWaitMs));
        ASSERT_TRUE(earlier->stop());
    }

    auto widget = journey.start(widgetProgram(), {QStringLiteral("--family"), QStringLiteral("medium")});
    test::AccessibleTree widgetScreen = journey.desktop.accessible(widget->pid());
    ASSERT_TRUE(widgetScreen.waitFor(second, {}, kWaitMs)) << widgetScreen.describe().toStdString();

    // 1. No Pelko runs: the row's link goes to xdg-open, which starts Pelko on that topic. What
    // that Pelko writes lands in the widget's log (it inherits its output).
    ASSERT_TRUE(journey.desktop.clickOn(widget->pid(), second));
    ASSERT_TRUE(widget->waitForLog("shell: ready", kWaitMs)) << widget->log().toStdString();
    StartedElsewhere pelko;
    QString pelkoWindow;
    // Its main window is titled "pelko" (the widget's window has a name of its own).
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto windows = journey.desktop.xdotool({"search", "--onlyvisible", "--name", "^pelko$"});
            for (const QString &id : windows.value_or(QString()).split(u'\n', Qt::SkipEmptyParts)) {
                const qint64 pid = journey.desktop.xdotool({"getwindowpid", id}).value_or(QString()).toLongLong();
                if (pid > 0 && pid != widget->pid()) {
                    pelko.pid = pid;
                    pelkoWindow = id;
                }
            }
            return pelko.pid > 0;
        },
        kWaitMs))
        << widget->log().toStdString();
    ASSERT_TRUE(widget->waitForLog("main window shows Programme", kWaitMs)) << widget->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko.pid);
    // The program shows that topic: its summary, which only the selected topic's inspector shows.
    ASSERT_TRUE(screen.waitFor(second + QStringLiteral(" en bref"), {}, kWaitMs)) << screen.describe().toStdString();
    EXPECT_FALSE(hasShown(screen, first + QStringLiteral(" en bref"))) << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("widget-row-through-xdg-open"));

    // 2. Pelko runs: the other row reaches it over its own channel; it shows that topic, and no
    // second Pelko starts.
    // The person puts the main window away to reach the widget on the desktop.
    ASSERT_TRUE(journey.desktop.xdotool({"windowminimize", "--sync", pelkoWindow}));
    const qsizetype mark = widget->log().size();
    ASSERT_TRUE(journey.desktop.clickOn(widget->pid(), first));
    ASSERT_TRUE(screen.waitFor(first + QStringLiteral(" en bref"), {}, kWaitMs)) << screen.describe().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hasShown(screen, second + QStringLiteral(" en bref")); }, kWaitMs))
        << screen.describe().toStdString();
    EXPECT_EQ(widget->log().indexOf("shell: ready", mark), -1) << widget->log().toStdString();
    // Its main window comes back from where the person put it, in front.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.inFront(); }, kWaitMs)) << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("widget-row-through-channel"));
}
