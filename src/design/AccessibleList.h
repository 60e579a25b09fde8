#pragma once

class QListView;
class QWidget;

namespace pelko::design {

// Tells assistive tools of `list`'s rows as list items whose current one says "focused" only
// while the keyboard is really there: in the list itself, or in `keyboardHolder`, the widget that
// walks a list that never takes the keyboard (a screen whose arrows move through its topics).
// Qt's own items say it of the current row wherever the keyboard is, so a screen reader would
// hear two objects holding it. While the holder has the keyboard, the list is told as focused
// too and each new current row is announced. Each row keeps its name (the model's accessible text,
// else its display text), its selected state and its place; a hidden list's rows are neither
// visible nor focusable. Call it once the list has its model.
void tellRowsByRealFocus(QListView *list, QWidget *keyboardHolder = nullptr);

} // namespace pelko::design
