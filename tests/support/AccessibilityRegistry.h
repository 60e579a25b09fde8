#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace pelko::test {

class Desktop;
class TempHome;

// The accessibility registry of a test's desktop (at-spi2-registryd on the desktop's bus), as a
// desktop with assistive tools runs it: programs register with it as they start, and send the
// events a listener asked it for. Made before the programs it serves.
class AccessibilityRegistry {
public:
    // On `desktop`, for programs started in `home`.
    AccessibilityRegistry(const Desktop &desktop, const TempHome &home);
    ~AccessibilityRegistry();
    AccessibilityRegistry(const AccessibilityRegistry &) = delete;
    AccessibilityRegistry &operator=(const AccessibilityRegistry &) = delete;

    // Why the registry cannot run here (not installed, did not start), or nothing.
    QString unavailable() const { return m_unavailable; }
    // The environment of a tool of the desktop's (the reader, the speech server): the session,
    // its accessibility bus named outright.
    const QProcessEnvironment &environment() const { return m_environment; }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    QProcess m_process;
    QString m_unavailable;
};

} // namespace pelko::test
