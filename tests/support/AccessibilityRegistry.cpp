/*
 * Runs the accessibility registry daemon on a test desktop's session bus for as long as the object
 * lives. The constructor goes in order: check the executable and the desktop, build the
 * environment, start the process, wait for its bus name. A step that fails leaves its reason in
 * m_unavailable, so callers ask unavailable() before they rely on the registry.
 */
#include "support/AccessibilityRegistry.h"

#include "support/Desktop.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QTest>

namespace pelko::test {

namespace {

constexpr char kRegistry[] = "/usr/libexec/at-spi2-registryd";

} // namespace

AccessibilityRegistry::AccessibilityRegistry(const Desktop &desktop, const TempHome &home)
{
    if (!QFileInfo(QString::fromLatin1(kRegistry)).isExecutable()) {
        m_unavailable = QStringLiteral("%1 is not installed (see tools/setup.sh)").arg(QString::fromLatin1(kRegistry));
        return;
    }
    if (!desktop.unavailable().isEmpty()) {
        m_unavailable = desktop.unavailable();
        return;
    }
    m_environment = desktop.environment(home);
    const QString bus = m_environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The session bus also serves as the accessibility bus, so both variables carry one address.
    m_environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), bus);
    m_environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    m_environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    m_process.setProcessEnvironment(m_environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (m_folder.isValid())
        m_process.setStandardOutputFile(m_folder.filePath(QStringLiteral("registry.out")));
    m_process.start(QString::fromLatin1(kRegistry), {});
    if (!m_process.waitForStarted(waitMs())) {
        m_unavailable = QStringLiteral("the accessibility registry did not start");
        return;
    }
    // Ready once it holds its name on the bus: a program starting then finds it.
    QDBusConnection watch = QDBusConnection::connectToBus(bus, QStringLiteral("registry-watch"));
    // A process that dies ends the wait at once, which also gives true; its state is therefore
    // tested again below.
    const bool named = QTest::qWaitFor(
        [&] {
            return m_process.state() != QProcess::Running ||
                watch.interface()->isServiceRegistered(QStringLiteral("org.a11y.atspi.Registry")).value();
        },
        waitMs());
    // Qt keeps connections by name for the whole process: a later registry reusing this name would
    // otherwise get the old bus.
    QDBusConnection::disconnectFromBus(QStringLiteral("registry-watch"));
    if (!named || m_process.state() != QProcess::Running)
        m_unavailable = QStringLiteral("the accessibility registry did not take its name on the bus");
}

AccessibilityRegistry::~AccessibilityRegistry()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace pelko::test
