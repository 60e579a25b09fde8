/*
 * Records the AT-SPI event signals seen on a bus, with their sender, path and time, so that a test
 * can look back at what was announced. The kSignals table drives it all: the constructor
 * subscribes to the members it lists, askForEveryEvent registers each family with the registry,
 * and received uses it to name the event. Signals are delivered through the event loop, so the
 * record grows only while the loop runs.
 */
#include "support/AccessibilityEvents.h"

#include <QDBusVariant>

namespace pelko::test {

namespace {

// The AT-SPI event signals, by interface.
const struct {
    const char *interface;
    const char *prefix;
    QStringList members;
} kSignals[] = {
    {"org.a11y.atspi.Event.Object", "object", {"PropertyChange",       "BoundsChanged",     "LinkSelected",
                                               "StateChanged",         "ChildrenChanged",   "VisibleDataChanged",
                                               "SelectionChanged",     "ModelChanged",      "ActiveDescendantChanged",
                                               "Announcement",         "AttributesChanged", "RowInserted",
                                               "RowReordered",         "RowDeleted",        "ColumnInserted",
                                               "ColumnReordered",      "ColumnDeleted",     "TextBoundsChanged",
                                               "TextSelectionChanged", "TextChanged",       "TextAttributesChanged",
                                               "TextCaretMoved"}},
    {"org.a11y.atspi.Event.Window",
     "window",
     {"PropertyChange", "Minimize", "Maximize", "Restore", "Close", "Create", "Reparent", "DesktopCreate",
      "DesktopDestroy", "Destroy", "Activate", "Deactivate", "Raise", "Lower", "Move", "Resize", "Shade", "Unshade",
      "Restyle"}},
    {"org.a11y.atspi.Event.Focus", "focus", {"Focus"}},
};

// "StateChanged" → "state-changed".
QString dashed(const QString &member)
{
    QString out;
    for (const QChar c : member) {
        // The empty test keeps a dash off the front: "TextCaretMoved" gives "text-caret-moved".
        if (c.isUpper() && !out.isEmpty())
            out += u'-';
        out += c.toLower();
    }
    return out;
}

} // namespace

AccessibilityEvents::AccessibilityEvents(QDBusConnection bus) : m_bus(std::move(bus))
{
    m_clock.start();
    // An empty service and path match any sender and any object.
    for (const auto &family : kSignals)
        for (const QString &member : family.members)
            m_bus.connect(QString(), QString(), QString::fromLatin1(family.interface), member, this,
                          SLOT(received(QDBusMessage)));
}

// Sends "object:", "window:" and "focus:" in turn and stops at the first that gets no proper
// reply. Each call blocks for up to 30 s without running the event loop.
bool AccessibilityEvents::askForEveryEvent()
{
    for (const auto &family : kSignals) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        call << QString::fromLatin1(family.prefix) + u':';
        if (m_bus.call(call, QDBus::Block, 30000).type() != QDBusMessage::ReplyMessage)
            return false;
    }
    return true;
}

void AccessibilityEvents::received(const QDBusMessage &message)
{
    AccessibilityEvent event;
    event.sender = message.service();
    event.path = message.path();
    event.atMs = m_clock.elapsed();
    QString prefix;
    for (const auto &family : kSignals)
        if (message.interface() == QLatin1String(family.interface))
            prefix = QString::fromLatin1(family.prefix);
    const QVariantList arguments = message.arguments();
    const QString detail = arguments.isEmpty() ? QString() : arguments.at(0).toString();
    // StateChanged of the Object family with "focused" as first argument gives
    // "object:state-changed:focused"; Activate of the Window family with an empty one gives
    // "window:activate".
    event.kind = prefix + u':' + dashed(message.member()) + (detail.isEmpty() ? QString() : u':' + detail);
    // Built as above, it would read "focus:focus".
    if (prefix == QLatin1String("focus"))
        event.kind = QStringLiteral("focus:");
    event.detail1 = arguments.size() > 1 ? arguments.at(1).toInt() : 0;
    m_events.append(event);
}

// Searches from the newest event back to index mark, inclusive, so a test that notes the event
// count before an action sees only the focus changes after it. A mark past the last event gives
// nullopt; it must not be negative.
std::optional<AccessibilityEvent> AccessibilityEvents::lastFocus(int mark) const
{
    for (qsizetype i = m_events.size() - 1; i >= mark; --i)
        if (m_events[i].isFocus())
            return m_events[i];
    return std::nullopt;
}

} // namespace pelko::test
