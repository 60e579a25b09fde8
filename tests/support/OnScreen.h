#pragma once

#include <QImage>
#include <QRect>

class QWidget;

namespace pelko::test {

// What a window shows as it stands: the picture its paints left in its backing store, with every
// region it did not paint again since as it was. (QWidget::grab draws the window anew, which
// shows no stale part.) Null when the window has no backing store yet (never exposed).
QImage onScreen(QWidget &window);
// The same window once it is painted again whole, at once.
QImage repaintedWhole(QWidget &window);
// The bounding box of the pixels that differ between two pictures of one size (the whole of
// `a` when their sizes differ); empty when they are alike.
QRect differingArea(const QImage &a, const QImage &b);

} // namespace pelko::test
