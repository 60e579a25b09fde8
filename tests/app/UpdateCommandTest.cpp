/*
 * Builds the application twice, over an update framework with a feed and over one without, and
 * triggers the updates menu action both times. The fake framework counts the checks it is asked
 * for in a record the test keeps, so the outcome is read from that count, the action's visibility
 * and the main window's state.
 */
#include "app/MenuCommands.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "app/Scenes.h"
#include "base/Updater.h"
#include "model/Preferences.h"
#include "platform/DesktopNotifications.h"
#include "support/FakeUpdateFramework.h"
#include "support/TestContext.h"
#include "ui/shell/ShellScenes.h"

#include <QAction>
#include <QDBusConnection>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::app;

// With a feed, the menu command brings the main window and asks the framework for a check; a
// build without one does not offer the command, and nothing comes of it.
TEST(UpdateCommand, TheMenuCommandChecksWhereThereIsAFeedAndIsNotOfferedElsewhere)
{
    for (const bool hasFeed : {true, false}) {
        SCOPED_TRACE(hasFeed ? "a feed" : "no feed");
        test::TestContext tc;
        tc.preferences.setOnboarded(true);
        test::FakeUpdateFramework::Record record;
        record.hasFeed = hasFeed;
        base::Updater updater(std::make_unique<test::FakeUpdateFramework>(record), QStringLiteral("1.4.2"));
        // A copy, so the updater is set for this turn's application alone; the updater is declared
        // first and outlives it.
        AppContext context = tc.context;
        context.updates = &updater;
        {
            ui::shell::ShellScenes scenes;
            platform::DesktopNotifications desktop(QDBusConnection::connectToBus(
                QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("pelko-updates-no-bus")));
            Notifier notifier(desktop, tc.clock, [] { return false; });
            PelkoApplication app(context, tc.writers(), scenes, desktop, notifier, QStringLiteral(":4999"));
            EXPECT_FALSE(app.isShown(kMainWindowId));
            EXPECT_EQ(app.menus().updates()->isVisible(), hasFeed);
            // Triggered even when not visible: without a feed the count must stay 0 and the window
            // closed.
            app.menus().updates()->trigger();
            EXPECT_EQ(record.checks, hasFeed ? 1 : 0);
            EXPECT_EQ(app.isShown(kMainWindowId), hasFeed);
            EXPECT_FALSE(updater.message().has_value());
        }
        // Done after the inner scope has destroyed what uses the connection. Qt hands back an
        // existing connection for a known name, so the next turn needs this one gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("pelko-updates-no-bus"));
    }
}
