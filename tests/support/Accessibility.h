#pragma once

#include "support/Waits.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

namespace pelko::test {

// The accessibility bus that a screen reader finds through the session bus, played on a test
// bus: a Qt program started on that bus with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 publishes its
// widgets there (AT-SPI), so a test finds a control by its name as a screen reader would, and
// clicks where it is on screen.
class AccessibilityBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")

public:
    // Registers "org.a11y.Bus" on `bus`; the accessibility traffic goes on the same bus (`address`).
    AccessibilityBus(QDBusConnection bus, QString address);
    ~AccessibilityBus() override;

    bool isRegistered() const { return m_registered; }

public slots:
    QString GetAddress() const { return m_address; }

private:
    QDBusConnection m_bus;
    QString m_address;
    bool m_registered = false;
};

// The accessibility switches a screen reader reads and sets on the bus (org.a11y.Status): on from
// the start, as on a desktop where assistive tools run.
class AccessibilityStatus : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReaderEnabled WRITE setScreenReaderEnabled)

public:
    explicit AccessibilityStatus(QObject *bus) : QDBusAbstractAdaptor(bus) {}
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool screenReaderEnabled() const { return m_screenReader; }
    void setScreenReaderEnabled(bool enabled) { m_screenReader = enabled; }

private:
    bool m_enabled = true;
    bool m_screenReader = false;
};

// One accessible object of a program: its name, role ("push button", "text", "list item"…) and
// place on screen.
struct AccessibleNode {
    QString service;
    QString path;
    QString name;
    QString description; // a field's placeholder, for one
    QString role;
    QRect extents;
    bool active = false; // a window in front
    bool focused = false;
    bool checked = false; // a check box, a radio or a toggle button that is on
    bool focusable = false;
    bool editable = false;  // a field one types in
    bool sensitive = false; // enabled
    bool showing = false;   // said to be on screen
    bool visible = false;
    bool selectable = false; // an item of a list, a tab of a tab list
    bool selected = false;
    bool hiddenAbove = false;    // an object it belongs to is neither showing nor visible
    QString parentPath;          // the object it belongs to (siblings share it)
    std::optional<double> value; // the current value of a slider, a spin box, a progress bar

    QPoint centre() const { return extents.center(); }
};

// The accessible objects that a running program shows, read over the bus. Every call lets the
// test's event loop run (services the test plays on the bus keep answering meanwhile).
class AccessibleTree {
public:
    // `pid`: the program's process.
    AccessibleTree(QDBusConnection bus, qint64 pid);

    // Everything shown on screen, depth first (windows, then their contents).
    QList<AccessibleNode> shown();
    // Every object, shown or not, depth first: what a screen reader could be told of, hidden
    // parts included.
    QList<AccessibleNode> everything();
    // The first shown object whose name (or description) is `name` (and role `role`, when
    // given), waiting for it
    // as long as `timeoutMs`.
    std::optional<AccessibleNode> waitFor(const QString &name, const QString &role = {}, int timeoutMs = waitMs());
    // Whether one of the program's windows is in front (has the keyboard).
    bool inFront();
    // The shown objects as indented lines, for failure messages.
    QString describe();

private:
    bool findRoot();
    void walk(const QString &service, const QString &path, const QString &parent, int depth, QList<AccessibleNode> &out,
              QList<int> *depths, bool all = false, bool hiddenAbove = false);

    QDBusConnection m_bus;
    qint64 m_pid;
    QString m_service;
};

} // namespace pelko::test
