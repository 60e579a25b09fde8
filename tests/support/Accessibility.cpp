/*
 * Plays the accessibility bus for a program under test and reads that program's widgets back over
 * D-Bus. AccessibleTree first finds which bus connection belongs to the process and keeps its
 * name, then walk goes down from the root object, asking for states, names, roles, places and
 * children. The public queries are all views of such a walk, made afresh each time, so a node is a
 * snapshot that doesn't follow later changes. Requests go through call, and a failed one reads as
 * an empty value through firstArgument.
 */
#include "support/Accessibility.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace pelko::test {

namespace {

constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";
constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr int kCallMs = 15000;
// AT-SPI state bits (of the first word): active (a window in front), checked, focused, showing.
constexpr uint kActive = 1u << 1;
constexpr uint kChecked = 1u << 4;
constexpr uint kEditable = 1u << 7;
constexpr uint kFocusable = 1u << 11;
constexpr uint kFocused = 1u << 12;
constexpr uint kSelectable = 1u << 22;
constexpr uint kSelected = 1u << 23;
constexpr uint kSensitive = 1u << 24;
constexpr uint kShowing = 1u << 25;
constexpr uint kVisible = 1u << 30;

// A call that lets the event loop run while it waits.
QDBusMessage call(QDBusConnection &bus, const QDBusMessage &message)
{
    QDBusPendingCall pending = bus.asyncCall(message, kCallMs);
    if (!pending.isFinished()) {
        QDBusPendingCallWatcher watcher(pending);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // A second beyond the call's own limit, 16 s in all, so the loop ends even if the watcher
        // never reports. The loop is the timer's context object: once it is destroyed, a pending
        // timer does nothing.
        QTimer::singleShot(kCallMs + 1000, &loop, &QEventLoop::quit);
        if (!pending.isFinished())
            loop.exec();
    }
    return pending.isFinished() ? pending.reply() : QDBusMessage();
}

QDBusMessage method(const QString &service, const QString &path, const QString &interface, const QString &name,
                    const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, name);
    message.setArguments(arguments);
    return message;
}

// An error, a timeout or a reply with no arguments gives an invalid QVariant, which converts to an
// empty string, a zero or an empty list; callers rely on this rather than test each reply.
QVariant firstArgument(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first();
}

} // namespace

AccessibilityBus::AccessibilityBus(QDBusConnection bus, QString address)
    : m_bus(std::move(bus)), m_address(std::move(address))
{
    // Owned by this object as its child. ExportAdaptors below puts its org.a11y.Status interface
    // on the same path as GetAddress.
    new AccessibilityStatus(this);
    // The object comes before the name, so whoever sees org.a11y.Bus appear finds it there; if the
    // path can't be registered, the name isn't requested.
    m_registered = m_bus.registerObject(QStringLiteral("/org/a11y/bus"), this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAdaptors) &&
        m_bus.registerService(QStringLiteral("org.a11y.Bus"));
}

AccessibilityBus::~AccessibilityBus()
{
    m_bus.unregisterService(QStringLiteral("org.a11y.Bus"));
    m_bus.unregisterObject(QStringLiteral("/org/a11y/bus"));
}

AccessibleTree::AccessibleTree(QDBusConnection bus, qint64 pid) : m_bus(std::move(bus)), m_pid(pid) {}

// After a success the stored name is used for good; after a failure the next call searches again.
bool AccessibleTree::findRoot()
{
    if (!m_service.isEmpty())
        return true;
    const QDBusMessage names =
        call(m_bus, method("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames"));
    for (const QString &name : firstArgument(names).toStringList()) {
        if (!name.startsWith(u':'))
            continue;
        const QDBusMessage pid = call(m_bus,
                                      method("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                             "GetConnectionUnixProcessID", {name}));
        // A connection that has gone since ListNames answers with an error, read as 0, and is
        // passed over.
        if (firstArgument(pid).toLongLong() != m_pid)
            continue;
        // The program's accessibility connection is the one with a root object.
        const QDBusMessage role = call(m_bus, method(name, kRootPath, kAccessible, "GetRoleName"));
        if (role.type() == QDBusMessage::ReplyMessage) {
            m_service = name;
            return true;
        }
    }
    return false;
}

// Adds an object, then its children, to out; depths, when given, grows in step so that both share
// indexes. The root itself is never added nor asked for its state. Without all, an object that
// isn't showing is dropped with everything under it.
void AccessibleTree::walk(const QString &service, const QString &path, const QString &parent, int depth,
                          QList<AccessibleNode> &out, QList<int> *depths, bool all, bool hiddenAbove)
{
    // Bounds the recursion, should objects ever name each other as children.
    if (depth > 40)
        return;
    AccessibleNode node;
    node.service = service;
    node.path = path;
    node.parentPath = parent;
    if (path != QLatin1String(kRootPath)) {
        const QDBusMessage state = call(m_bus, method(service, path, kAccessible, "GetState"));
        QList<uint> bits;
        const QVariant value = firstArgument(state);
        if (value.canConvert<QDBusArgument>())
            value.value<QDBusArgument>() >> bits;
        else
            bits = value.value<QList<uint>>();
        // Without a state the object and its children are left out. With a first word of
        // 0x40000000 (visible, not showing) shown drops the object while everything keeps it;
        // 0x42000000 has both bits and passes either way.
        if (bits.isEmpty() || (!all && !(bits[0] & kShowing)))
            return;
        node.showing = bits[0] & kShowing;
        node.visible = bits[0] & kVisible;
        node.selectable = bits[0] & kSelectable;
        node.selected = bits[0] & kSelected;
        node.hiddenAbove = hiddenAbove;
        node.active = bits[0] & kActive;
        node.focused = bits[0] & kFocused;
        node.checked = bits[0] & kChecked;
        node.focusable = bits[0] & kFocusable;
        node.editable = bits[0] & kEditable;
        node.sensitive = bits[0] & kSensitive;
        if (!node.showing && !node.visible) {
            // A hidden object (walking everything): its role tells where a fault below it stands.
            node.role = firstArgument(call(m_bus, method(service, path, kAccessible, "GetRoleName"))).toString();
            out << node;
            if (depths)
                *depths << depth;
        } else {
            const QDBusMessage name = call(m_bus,
                                           method(service, path, "org.freedesktop.DBus.Properties", "Get",
                                                  {QString::fromLatin1(kAccessible), QStringLiteral("Name")}));
            // Properties.Get wraps its result in a variant, hence the two steps; a failed call
            // gives an empty name.
            node.name = qvariant_cast<QDBusVariant>(firstArgument(name)).variant().toString();
            const QDBusMessage description =
                call(m_bus,
                     method(service, path, "org.freedesktop.DBus.Properties", "Get",
                            {QString::fromLatin1(kAccessible), QStringLiteral("Description")}));
            node.description = qvariant_cast<QDBusVariant>(firstArgument(description)).variant().toString();
            node.role = firstArgument(call(m_bus, method(service, path, kAccessible, "GetRoleName"))).toString();
            // Only these roles are asked for a number. Elsewhere, or when the call fails, value
            // stays nullopt rather than 0.
            if (node.role == QLatin1String("slider") || node.role == QLatin1String("spin button") ||
                node.role == QLatin1String("progress bar") || node.role == QLatin1String("scroll bar")) {
                const QDBusMessage current =
                    call(m_bus,
                         method(service, path, "org.freedesktop.DBus.Properties", "Get",
                                {QStringLiteral("org.a11y.atspi.Value"), QStringLiteral("CurrentValue")}));
                if (current.type() == QDBusMessage::ReplyMessage && !current.arguments().isEmpty())
                    node.value = qvariant_cast<QDBusVariant>(firstArgument(current)).variant().toDouble();
            }
            const QDBusMessage extents = call(
                m_bus, method(service, path, "org.a11y.atspi.Component", "GetExtents", {QVariant::fromValue(uint(0))}));
            const QVariant box = firstArgument(extents);
            // With no usable answer extents stays empty, and waitFor passes over such a node.
            if (box.canConvert<QDBusArgument>()) {
                int x = 0, y = 0, w = 0, h = 0;
                const QDBusArgument arg = box.value<QDBusArgument>();
                arg.beginStructure();
                arg >> x >> y >> w >> h;
                arg.endStructure();
                node.extents = QRect(x, y, w, h);
            }
            out << node;
            if (depths)
                *depths << depth;
        }
    }
    const QVariant children = firstArgument(call(m_bus, method(service, path, kAccessible, "GetChildren")));
    if (!children.canConvert<QDBusArgument>())
        return;
    QList<std::pair<QString, QString>> list;
    const QDBusArgument arg = children.value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        arg.beginStructure();
        // A child comes as a bus name and a path, as it may live on another connection than its
        // parent.
        arg >> childService >> childPath;
        arg.endStructure();
        list.append({childService, childPath.path()});
    }
    arg.endArray();
    // Once true it holds for everything below. The root is left out because its flags were never
    // read: both are false here and would mark the whole tree as hidden.
    const bool hidden = hiddenAbove || (path != QLatin1String(kRootPath) && !node.showing && !node.visible);
    for (const auto &[childService, childPath] : list)
        walk(childService.isEmpty() ? service : childService, childPath, path, depth + 1, out, depths, all, hidden);
}

QList<AccessibleNode> AccessibleTree::shown()
{
    QList<AccessibleNode> nodes;
    if (findRoot())
        walk(m_service, kRootPath, QString(), 0, nodes, nullptr);
    return nodes;
}

QList<AccessibleNode> AccessibleTree::everything()
{
    QList<AccessibleNode> nodes;
    if (findRoot())
        walk(m_service, kRootPath, QString(), 0, nodes, nullptr, true);
    return nodes;
}

// Each try walks the tree again and takes the first match in depth-first order, so a matching
// description early on wins over a name further down. A walk under way isn't cut short, so the
// wait can outlast timeoutMs.
std::optional<AccessibleNode> AccessibleTree::waitFor(const QString &name, const QString &role, int timeoutMs)
{
    std::optional<AccessibleNode> found;
    (void)QTest::qWaitFor(
        [&] {
            for (const AccessibleNode &node : shown())
                if ((node.name == name || node.description == name) && (role.isEmpty() || node.role == role) &&
                    !node.extents.isEmpty()) {
                    found = node;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return found;
}

// Any showing object with the active bit counts; the answer is also false while the program has no
// root on the bus.
bool AccessibleTree::inFront()
{
    const QList<AccessibleNode> nodes = shown();
    return std::any_of(nodes.begin(), nodes.end(), [](const AccessibleNode &node) { return node.active; });
}

QString AccessibleTree::describe()
{
    QList<AccessibleNode> nodes;
    QList<int> depths;
    if (findRoot())
        walk(m_service, kRootPath, QString(), 0, nodes, &depths);
    QString text;
    // The root's children are at depth 1, so they start two spaces in. A focused button at depth 2
    // gives four spaces, then: push button "Save" 10,20 80x24 (focused)
    for (int i = 0; i < nodes.size(); ++i)
        text += QString(qsizetype(depths[i]) * 2, u' ') +
            QStringLiteral("%1 \"%2\" %3,%4 %5x%6%7%8\n")
                .arg(nodes[i].role, nodes[i].name)
                .arg(nodes[i].extents.x())
                .arg(nodes[i].extents.y())
                .arg(nodes[i].extents.width())
                .arg(nodes[i].extents.height())
                .arg(nodes[i].focused ? QStringLiteral(" (focused)") : QString())
                .arg(nodes[i].active ? QStringLiteral(" (active)") : QString());
    return text;
}

} // namespace pelko::test
