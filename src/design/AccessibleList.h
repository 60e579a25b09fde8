#pragma once

#include <functional>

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

// Tells assistive tools of `row`, a widget standing for one item of a list that another widget
// walks with its keys (a row of a time line), as a list item: selected while `selected()` says
// so, and focused while it is selected and `keyboardHere()` (the walking widget holds the
// keyboard).
void tellAsListItem(QWidget *row, std::function<bool()> selected, std::function<bool()> keyboardHere);

// Tells assistive tools that `item`, the current item of what `holder` walks, holds the keyboard,
// once the current turn ends (the screen has settled: what is told is what the next key acts on)
// and only while `holder` has the keyboard; an item already told is not told again.
void tellCurrentItem(QWidget *holder, QWidget *item);

} // namespace pelko::design
