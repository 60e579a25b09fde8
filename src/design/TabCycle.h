#pragma once

class QWidget;

namespace pelko::design {

// Tab and Shift+Tab inside a sheet or a panel standing over its window: the keyboard goes round
// the controls of `root` that Tab reaches (shown, enabled), from the last back to the first, and
// never to what stands behind. Returns whether the keyboard moved (false: nothing inside takes it).
bool cycleTab(QWidget *root, bool forward);

} // namespace pelko::design
