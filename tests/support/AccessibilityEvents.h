#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace pelko::test {

// One accessibility event a program sent on the bus: "object:state-changed:focused" and its
// object's path.
struct AccessibilityEvent {
    QString sender;
    QString path;
    QString kind; // "object:property-change:accessible-name", "focus:", "object:state-changed:showing"…
    int detail1 = 0;
    qint64 atMs = 0; // since the recorder started
    // A focus event: the object took the keyboard.
    bool isFocus() const { return kind == QLatin1String("object:state-changed:focused") && detail1 == 1; }
};

// Listens on a test's accessibility bus to the events the programs send (AT-SPI's Event
// signals), as a screen reader receives them. A Qt program sends only the events some listener
// asked the accessibility registry for: a screen reader running (test::ScreenReader) asks for
// them all.
class AccessibilityEvents : public QObject {
    Q_OBJECT
public:
    explicit AccessibilityEvents(QDBusConnection bus);

    // Asks the desktop's registry (test::AccessibilityRegistry) for every event, as a screen
    // reader does when it starts: the programs then send them. Whether the registry took it.
    bool askForEveryEvent();

    const QList<AccessibilityEvent> &events() const { return m_events; }
    int mark() const { return int(m_events.size()); }
    QList<AccessibilityEvent> since(int mark) const { return m_events.mid(mark); }
    // The last focus event since `mark`, if any.
    std::optional<AccessibilityEvent> lastFocus(int mark = 0) const;

private slots:
    void received(const QDBusMessage &message);

private:
    QDBusConnection m_bus;
    QList<AccessibilityEvent> m_events;
    QElapsedTimer m_clock;
};

} // namespace pelko::test
