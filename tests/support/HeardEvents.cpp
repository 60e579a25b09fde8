/*
 * Keeps a process-wide log of accessibility events and answers questions about it. The constructor
 * empties the log and hands record() to the application's event filter; record() copies name, role
 * and state out of the object at once, because they may differ by the time a test looks. The log,
 * the recording switch and the surroundings of the latest focus are statics, so two HeardEvents
 * objects alive together would share and clear the same log. The queries scan it in order of
 * arrival.
 */
#include "support/HeardEvents.h"

#include "design/QuietPart.h"

#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMetaEnum>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace pelko::test {

namespace {

QList<HeardEvent> &recorded()
{
    static QList<HeardEvent> events;
    return events;
}

bool &recording()
{
    static bool on = false;
    return on;
}

// The objects around the object of the latest focus event, innermost first.
QList<const QObject *> &aroundLastFocus()
{
    static QList<const QObject *> around;
    return around;
}

void record(QAccessibleEvent *event)
{
    if (!recording())
        return;
    HeardEvent heard;
    heard.type = event->type();
    // Kept for identity only: the pointer is compared here and not followed, so an entry may
    // outlast its object.
    heard.object = event->object();
    // Without a valid interface the event is still logged, with its type and object but empty
    // texts and NoRole.
    if (QAccessibleInterface *iface = event->accessibleInterface(); iface && iface->isValid()) {
        heard.name = iface->text(QAccessible::Name);
        heard.description = iface->text(QAccessible::Description);
        heard.value = iface->text(QAccessible::Value);
        heard.role = iface->role();
        heard.state = iface->state();
        if (heard.type == QAccessible::Focus) {
            QList<const QObject *> around;
            // Starts at the parent, so the focused object is not its own region. Ancestors of
            // other roles are skipped as regions but still remembered in `around`.
            for (QAccessibleInterface *at = iface->parent(); at; at = at->parent()) {
                around << at->object();
                if (at->role() != QAccessible::Grouping || at->text(QAccessible::Name).isEmpty())
                    continue;
                if (heard.region.isEmpty())
                    heard.region = at->text(QAccessible::Name);
                // Going from a field in "A" to one in "B" nested in "A" gives region "B" and
                // entered ["B"]; going back gives region "A" and nothing entered. An ancestor
                // without a QObject cannot be matched, so it counts as entered each time.
                if (!at->object() || !aroundLastFocus().contains(at->object()))
                    heard.entered.prepend(at->text(QAccessible::Name));
            }
            // Replaced only after the walk, which compares against the previous focus.
            aroundLastFocus() = around;
        }
    }
    recorded().append(heard);
}

} // namespace

HeardEvents::HeardEvents()
{
    recorded().clear();
    // With no earlier surroundings, the first focus event counts all its named regions as entered.
    aroundLastFocus().clear();
    // Recording and the hook come before activation, so events raised by switching accessibility
    // on are kept.
    recording() = true;
    design::tellFilteredEventsTo(record);
    // Off screen nothing switches it on: the platform's side is told as a screen reader's
    // arrival would tell it.
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility *accessibility = platform->accessibility())
            accessibility->setActive(true);
}

HeardEvents::~HeardEvents()
{
    // Switched off first, so nothing sent during the teardown below is logged.
    recording() = false;
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility *accessibility = platform->accessibility())
            accessibility->setActive(false);
    design::tellFilteredEventsTo(nullptr);
    recorded().clear();
}

const QList<HeardEvent> &HeardEvents::all() const
{
    // This is the live log: later events and clear() change what the reference shows.
    return recorded();
}

void HeardEvents::clear()
{
    // The surroundings of the last focus stay, so the next focus event is still compared with the
    // one before the clearing.
    recorded().clear();
}

std::optional<HeardEvent> HeardEvents::last(QAccessible::Event type) const
{
    const QList<HeardEvent> &events = recorded();
    for (auto at = events.crbegin(); at != events.crend(); ++at)
        if (at->type == type)
            return *at;
    return std::nullopt;
}

QList<HeardEvent> HeardEvents::about(const QObject *object) const
{
    QList<HeardEvent> events;
    for (const HeardEvent &event : recorded())
        if (event.object == object)
            events << event;
    return events;
}

QList<HeardEvent> HeardEvents::textToldBeforeFocus(const QObject *object) const
{
    const QList<HeardEvent> events = about(object);
    // Stays -1 when the object had no focus event, and the second loop then gives an empty list.
    // For caret, focus, inserted, focus, caret it ends at 3, and the caret event at 0 and the
    // insertion at 2 are returned.
    qsizetype lastFocus = -1;
    for (qsizetype i = 0; i < events.size(); ++i)
        if (events[i].type == QAccessible::Focus)
            lastFocus = i;
    QList<HeardEvent> text;
    for (qsizetype i = 0; i < lastFocus; ++i) {
        switch (events[i].type) {
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated: text << events[i]; break;
        default: break;
        }
    }
    return text;
}

QStringList HeardEvents::said() const
{
    QStringList texts;
    for (const HeardEvent &event : recorded())
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            texts << event.name;
    return texts;
}

QString roleName(QAccessible::Role role)
{
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    // valueToKey() gives null for a value the enum does not name; the number is shown instead.
    const char *key = roles.valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(int(role));
}

QString HeardEvents::describe() const
{
    const QMetaEnum types = QMetaEnum::fromType<QAccessible::Event>();
    QStringList lines;
    for (const HeardEvent &event : recorded()) {
        const char *type = types.valueToKey(event.type);
        // One arg() call with all the strings fills the places together, so a "%1" inside an
        // object's name is left as it is.
        lines << QStringLiteral("%1 %2 \"%3\" [%4]%5")
                     .arg(type ? QString::fromLatin1(type) : QString::number(int(event.type)), roleName(event.role),
                          event.name, event.description,
                          event.value.isEmpty() ? QString() : QStringLiteral(" = ") + event.value);
    }
    return lines.join(u'\n');
}

QList<HeardEvent> tabOnto(HeardEvents &heard, QWidget &away, QWidget &field)
{
    // Focus must first be elsewhere: setting it on a field that already has it would send no focus
    // event. The events of this first move are processed, then cleared.
    away.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    heard.clear();
    field.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return heard.about(&field);
}

} // namespace pelko::test
