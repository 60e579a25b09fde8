#pragma once

class QLineEdit;

namespace pelko::design {

// Tells assistive tools that `field` took the keyboard before anything else of it. A screen
// reader works through its events late and acts on the latest state: a caret move or a selection
// of the field told before the field's focus, worked through once the field holds the keyboard,
// makes the reader take the field silently, and the focus that follows says nothing. Tab onto the
// field selects its text one turn after the focus rather than before it, and whatever the field
// told of its caret before taking the keyboard is told again after, so that the reader's latest
// word on it comes after the focus.
void tellFocusFirst(QLineEdit *field);

} // namespace pelko::design
