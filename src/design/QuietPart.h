#pragma once

class QWidget;

namespace pelko::design {

// Keeps `part` of a window (a card refilled at each arrow key, its picture fading in and out)
// from flooding a screen reader while the keyboard is elsewhere: the changes of its objects
// (shown, hidden, renamed, redescribed, their states and texts) are not told then, so that what
// the key moved the keyboard to is said at once. Made and gone objects are still told (the tree
// a reader keeps stays right), and so is everything while the keyboard is inside the part. The
// first call also keeps quiet the changes of widgets still being made (no window, never shown):
// no reader can reach them yet.
void keepQuietWhileAway(QWidget *part);

} // namespace pelko::design
