#pragma once

class QWidget;

namespace pelko::design {

// Lays a hidden widget out as showing it would: Qt holds a hidden widget's moves and resizes, and
// its layouts, until it shows, so that a widget placed while hidden still lays itself and every
// child out in the turn it shows. Sent ahead, showing it only shows it. Each widget is told its
// place and size again only when they changed since it was last told here. `widget` may be a
// window not shown yet; the windows inside it are left to their own showing.
void layOutHidden(QWidget &widget);

} // namespace pelko::design
