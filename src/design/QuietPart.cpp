#include "design/QuietPart.h"

#include "design/FieldText.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QList>
#include <QWidget>

#include <cstring>
#include <utility>

namespace pelko::design {

namespace {

constexpr char kSilent[] = "pelkoSilentWhileAway";
// What a widget off screen did not tell: its name, its description, which states.
struct Held {
    bool name = false;
    bool description = false;
    quint64 states = 0;
};

QHash<const QWidget *, Held> &held()
{
    static QHash<const QWidget *, Held> all;
    return all;
}

QAccessible::UpdateHandler &previousHandler()
{
    static QAccessible::UpdateHandler previous = nullptr;
    return previous;
}

QAccessible::UpdateHandler &tappedHandler()
{
    static QAccessible::UpdateHandler tapped = nullptr;
    return tapped;
}

QList<AccessibleEventHold> &holds()
{
    static QList<AccessibleEventHold> all;
    return all;
}

quint64 bitsOf(const QAccessible::State &state)
{
    quint64 bits = 0;
    static_assert(sizeof(QAccessible::State) == sizeof(bits));
    std::memcpy(&bits, static_cast<const void *>(&state), sizeof(bits));
    return bits;
}

QAccessible::State stateOf(quint64 bits)
{
    QAccessible::State state;
    std::memcpy(static_cast<void *>(&state), &bits, sizeof(bits));
    return state;
}

// Whether the event is a change of an object inside a silent piece, the keyboard being outside it.
bool unheard(const QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::ValueChanged:
    case QAccessible::LocationChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::VisibleDataChanged: break;
    default: return false;
    }
    auto *widget = qobject_cast<QWidget *>(event->object());
    // A widget being made, in no window yet (none of its own, no parent to be in one), is out of
    // every reader's reach: a reader reaches the widgets through the windows on screen.
    if (widget && !widget->parentWidget() && !widget->windowHandle())
        return event->type() != QAccessible::ObjectShow;
    for (QWidget *at = widget; at; at = at->parentWidget()) {
        if (!at->property(kSilent).toBool())
            continue;
        const QWidget *focus = QApplication::focusWidget();
        return !(focus && (focus == at || at->isAncestorOf(focus)));
    }
    return false;
}

// A widget off screen keeps the changes of its own name, description and states until it shows.
bool heldWhileHidden(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if (type != QAccessible::NameChanged && type != QAccessible::DescriptionChanged &&
        type != QAccessible::StateChanged)
        return false;
    auto *widget = qobject_cast<QWidget *>(event->object());
    if (!widget || event->child() >= 0 || widget->isVisible())
        return false;
    if (!held().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { held().remove(widget); });
    Held &kept = held()[widget];
    if (type == QAccessible::StateChanged)
        kept.states |= bitsOf(static_cast<const QAccessibleStateChangeEvent *>(event)->changedStates());
    else if (type == QAccessible::NameChanged)
        kept.name = true;
    else
        kept.description = true;
    return true;
}

// A widget coming on screen tells what it held first: a reader that knew it reads it anew.
void tellHeld(QWidget *widget)
{
    const auto found = held().find(widget);
    if (found == held().end() || (!found->name && !found->description && !found->states))
        return;
    // The widget's record stays, emptied, until the widget goes.
    const Held kept = std::exchange(*found, Held{});
    if (kept.name) {
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (kept.description) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (kept.states) {
        QAccessibleStateChangeEvent event(widget, stateOf(kept.states));
        QAccessible::updateAccessibility(&event);
    }
}

void onwards(QAccessibleEvent *event);

void filter(QAccessibleEvent *event)
{
    if (unheard(event) || heldWhileHidden(event))
        return;
    if (event->type() == QAccessible::ObjectShow)
        if (auto *widget = qobject_cast<QWidget *>(event->object()); widget && event->child() < 0)
            tellHeld(widget);
    for (const AccessibleEventHold hold : std::as_const(holds()))
        if (hold(event))
            return;
    // Qt applied a table's model change to its own caches before asking this filter; told again
    // below, it would apply it twice. The AT-SPI bridge of Qt 6.4 tells nothing of it anyway.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    onwards(event);
}

quint64 &told()
{
    static quint64 count = 0;
    return count;
}

void onwards(QAccessibleEvent *event)
{
    ++told();
    if (QAccessible::UpdateHandler tapped = tappedHandler()) {
        tapped(event);
        return;
    }
    if (QAccessible::UpdateHandler previous = previousHandler()) {
        previous(event);
        return;
    }
    // On to the platform's bridge: told again without this filter in the way.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filter);
}

} // namespace

void filterAccessibleEvents()
{
    static const bool installed = [] {
        readFieldsWhole(); // before any field is read
        previousHandler() = QAccessible::installUpdateHandler(filter);
        return true;
    }();
    Q_UNUSED(installed);
}

void keepSilentWhileAway(QWidget *piece)
{
    filterAccessibleEvents();
    piece->setProperty(kSilent, true);
}

void holdAccessibleEvents(AccessibleEventHold hold)
{
    filterAccessibleEvents();
    if (!holds().contains(hold))
        holds().append(hold);
}

void tellOnwards(QAccessibleEvent *event)
{
    if (QAccessible::isActive())
        onwards(event);
}

quint64 accessibleEventsTold()
{
    return told();
}

void tellFilteredEventsTo(QAccessible::UpdateHandler handler)
{
    filterAccessibleEvents();
    tappedHandler() = handler;
}

} // namespace pelko::design
