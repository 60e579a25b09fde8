#pragma once

#include <QEvent>

class QWidget;

namespace pelko::platform {

// Shows a top-level window that is not on screen with its picture already in it. A window maps
// the moment it is asked to, but the program paints it only when its event loop comes to it: a
// start busy with other work (thousands of topics coming in) leaves the window's place empty, the
// desktop showing through, until then. On X11 the window is drawn once before it maps (band by
// band, straight into a pixmap of the server: the program never holds the whole picture), and the
// drawing is made the window's background on the server, which the server itself shows as the
// window maps; once the program's own first paint has reached the window, the background goes
// back to none (as Qt makes its windows: nothing drawn by the server under the program's
// pictures). Elsewhere (offscreen, Wayland), for a window already shown and for a translucent
// one, it is show().
//
// Before the picture is drawn, the window and every widget in it receive an event of
// firstPictureEvent()'s type: what a widget leaves for its next turns so as not to hold up a frame
// (a detail made after the rows) is made now, there being no frame on screen yet to hold up, and
// the window maps with it rather than showing it a moment later.
void showWithFirstPicture(QWidget &window);
QEvent::Type firstPictureEvent();

} // namespace pelko::platform
