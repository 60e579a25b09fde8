/*
 * Sends a drop signal from a notifier to a listener over a session bus started just for the test,
 * then tries both on a connection that never opened.
 */
#include "platform/ShareDropSignal.h"
#include "support/Waits.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pelko::platform;

// A private session bus for the test, so that the real desktop is never touched.
TEST(AppGroupBus, DropSignalReachesAListener)
{
    QProcess daemon;
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (!daemon.waitForStarted(pelko::test::waitMs()))
        GTEST_SKIP() << "no dbus-daemon on this machine";
    ASSERT_TRUE(daemon.waitForReadyRead(pelko::test::waitMs()));
    // The line ends in a newline, which must not become part of the address.
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "pelko-test-bus");
        ASSERT_TRUE(bus.isConnected());
        DBusDropListener listener(bus);
        ASSERT_TRUE(listener.isListening());
        QSignalSpy spy(&listener, &DBusDropListener::dropped);
        DBusDropNotifier(bus).notifyDropped();
        // wait() returns true only for a signal that comes while it runs, so the drop must be
        // delivered from the event loop, after notifyDropped() has returned.
        EXPECT_TRUE(spy.wait(pelko::test::waitMs()));
        EXPECT_EQ(spy.count(), 1);
    }
    // Qt holds a named connection open until this call, so the listener and handle go first, with
    // the scope above.
    QDBusConnection::disconnectFromBus("pelko-test-bus");
    daemon.terminate();
    daemon.waitForFinished(5000);

    // Without a bus nothing breaks.
    QDBusConnection none = QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "pelko-no-bus");
    DBusDropListener deaf(none);
    EXPECT_FALSE(deaf.isListening());
    DBusDropNotifier(none).notifyDropped();
    QDBusConnection::disconnectFromBus("pelko-no-bus");
}
