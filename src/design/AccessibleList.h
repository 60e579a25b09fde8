#pragma once

#include <QList>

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
// visible nor focusable. With `headingsApart`, the rows that cannot be selected (headings painted
// among the rows) are no items: a reader counts the items alone, and is told nothing of a heading.
// Call it once the list has its model.
void tellRowsByRealFocus(QListView *list, QWidget *keyboardHolder = nullptr, bool headingsApart = false);

// Tells assistive tools of `row`, a widget standing for one item of a list that another widget
// walks with its keys (a row of a time line), as a list item: selected while `selected()` says
// so, and focused while it is selected and `keyboardHere()` (the walking widget holds the
// keyboard).
void tellAsListItem(QWidget *row, std::function<bool()> selected, std::function<bool()> keyboardHere);

// Tells assistive tools of `list`, a widget holding rows told as list items (tellAsListItem) among
// other widgets (a line, a heading, a row's frame), as a list whose items are the rows `items()`
// gives, in order, and nothing else: a reader counts the rows alone ("3 of 6"). Each of them is
// told as an item of the list, whatever widget it stands in. Its other widgets are no part of
// what it tells.
void tellAsItemList(QWidget *list, std::function<QList<QWidget *>()> items);

// Tells assistive tools that `item`, the current item of what `holder` walks, holds the keyboard,
// once the current turn ends (the screen has settled: what is told is what the next key acts on)
// and only while `holder` has the keyboard; an item already told is not told again.
void tellCurrentItem(QWidget *holder, QWidget *item);

} // namespace pelko::design
