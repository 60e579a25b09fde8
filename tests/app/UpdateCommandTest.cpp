#include "app/MenuCommands.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "app/Scenes.h"
#include "model/Preferences.h"
#include "platform/DesktopNotifications.h"
#include "platform/core/Updater.h"
#include "support/FakeUpdateFramework.h"
#include "support/TestContext.h"
#include "ui/shell/ShellScenes.h"

#include <QAction>
#include <QDBusConnection>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::app;

TEST(UpdateCommand, TheMenuCommandBringsTheMainWindowAndAsksTheFrameworkForACheck)
{
    test::TestContext tc;
    tc.preferences.setOnboarded(true);
    test::FakeUpdateFramework::Record record;
    platform::Updater updater(std::make_unique<test::FakeUpdateFramework>(record), QStringLiteral("1.4.2"));
    AppContext context = tc.context;
    context.updates = &updater;
    {
        ui::shell::ShellScenes scenes;
        platform::DesktopNotifications desktop(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("pelko-updates-no-bus")));
        Notifier notifier(desktop, tc.clock, [] { return false; });
        PelkoApplication app(context, tc.writers(), scenes, desktop, notifier, QStringLiteral(":4999"));
        EXPECT_FALSE(app.isShown(kMainWindowId));
        app.menus().updates()->trigger();
        EXPECT_EQ(record.checks, 1);
        EXPECT_TRUE(app.isShown(kMainWindowId));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("pelko-updates-no-bus"));
}
