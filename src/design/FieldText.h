#pragma once

namespace pelko::design {

// Makes every text field of the application (a QLineEdit) read whole by assistive tools. The
// toolkit's own accessible text of a field tells an empty run of text attributes at each offset;
// a screen reader that cuts a text where its runs end (Orca splits what it says by language so)
// then says the field one character short: "Développeu" for "Développeur", alone or selected.
// Here a field tells its text as one run, from its start to its end, and is otherwise read as
// the toolkit reads it (its name, its value, its caret, its selection, its editing). Installed
// once, by the first call; fields read before keep what they were read with, so the application
// calls it before it makes any window.
void readFieldsWhole();

} // namespace pelko::design
