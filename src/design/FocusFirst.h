#pragma once

class QWidget;

namespace pelko::design {

// Tells assistive tools that `field` took the keyboard before it tells them anything else of
// it. A text field coming into focus moves its caret (and, from Tab, selects its text) before
// the toolkit's own focus event: a screen reader then takes the field as its place silently
// from the caret, and says nothing when the focus comes. Told first, the field is said with its
// name, its role and its text; the toolkit's later focus event names the same object again,
// which a reader does not repeat.
void tellFocusFirst(QWidget *field);

} // namespace pelko::design
