#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace pelko::test {

// One event the program sent to assistive tools, as the object it names was at that moment.
struct HeardEvent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString name;
    QString description;
    QString value; // a slider's, a spin box's: the value as read out
    QAccessible::Role role = QAccessible::NoRole;
    QAccessible::State state;
    const QObject *object = nullptr;
    // For a focus event: the nearest named region around the object as it was then (what a
    // reader names as the keyboard comes into it), empty when none.
    QString region;
    // For a focus event: the named regions around the object that were not around the object
    // of the focus event before, outermost first (what a reader names as the keyboard comes in).
    QStringList entered;
};

// Records every accessibility event the program sends while it lives (a screen reader acts on
// these, not on the tree read afterwards), as they come out of the application's filter
// (design::filterAccessibleEvents). Accessibility is switched on meanwhile; the events go to this
// record in place of the platform's bridge.
class HeardEvents {
public:
    HeardEvents();
    ~HeardEvents();
    HeardEvents(const HeardEvents &) = delete;
    HeardEvents &operator=(const HeardEvents &) = delete;

    const QList<HeardEvent> &all() const;
    void clear();
    // The last event of `type`, if any came.
    std::optional<HeardEvent> last(QAccessible::Event type) const;
    // The events about `object`, in order.
    QList<HeardEvent> about(const QObject *object) const;
    // What was told of `object`'s text (its caret, its selection, text put in) before its last
    // focus event: a reader working through its events late takes the object from these
    // silently, and then says nothing of the focus.
    QList<HeardEvent> textToldBeforeFocus(const QObject *object) const;
    // The last focus event: what a screen reader takes as holding the keyboard.
    std::optional<HeardEvent> lastFocus() const { return last(QAccessible::Focus); }
    // The texts said aloud on their own (what a reader speaks of a notification shown), in order.
    QStringList said() const;
    // Every event, one a line, for failure messages.
    QString describe() const;
};

// Moves the keyboard from `away` onto `field` as Tab does, and gives what was told of the field
// meanwhile, in order (the field's events of the turns that follow included).
QList<HeardEvent> tabOnto(HeardEvents &heard, QWidget &away, QWidget &field);

// "push button", "radio button"…: a role as a reader names it, for messages.
QString roleName(QAccessible::Role role);

} // namespace pelko::test
