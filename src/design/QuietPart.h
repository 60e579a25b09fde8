#pragma once

#include <QAccessible>

class QWidget;

namespace pelko::design {

// What the application tells assistive tools goes through one filter, so that a screen reader
// hears what the last key did at once rather than after a flood of changes it has to work
// through first:
// - a widget that is not on screen tells no change of its name, description or states: the
//   changes are held and told just before it shows (a reader may know it from before), so a
//   widget made ahead, hidden, tells nothing until it shows;
// - a silent piece (keepSilentWhileAway) tells nothing of its changes while the keyboard is elsewhere;
// - the holds added with holdAccessibleEvents() keep back what they choose (a list tells its
//   current row before the selection change that came with it).
// Installed by the first call of any of these functions; called again, it stays one filter.
void filterAccessibleEvents();

// Keeps `piece` of a window (a card refilled at each arrow key, its picture fading in and out)
// from flooding a screen reader while the keyboard is elsewhere: the changes of its objects
// (shown, hidden, renamed, redescribed, their states and texts) are not told then, so that what
// the key moved the keyboard to is said at once. Made and gone objects are still told (the tree
// a reader keeps stays right), and so is everything while the keyboard is inside the piece. The
// first call also keeps silent the changes of widgets still being made (no window, never shown):
// no reader can reach them yet.
void keepSilentWhileAway(QWidget *piece);

// A hold: true for an event it keeps back (to drop it, or to tell it later with tellOnwards()).
using AccessibleEventHold = bool (*)(QAccessibleEvent *event);
void holdAccessibleEvents(AccessibleEventHold hold);
// Tells `event` to assistive tools past the filter (an event a hold kept back, told now).
void tellOnwards(QAccessibleEvent *event);
// How many events the filter let through so far: what assistive tools were told.
quint64 accessibleEventsTold();
// Where the events the filter lets through go in place of the platform's bridge (a test's
// record of what a screen reader would be told); none: the bridge again.
void tellFilteredEventsTo(QAccessible::UpdateHandler handler);

} // namespace pelko::design
