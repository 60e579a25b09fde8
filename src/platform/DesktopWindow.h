#pragma once

class QWidget;

namespace pelko::platform {

// Keeps a top-level window out of the task bar and the pager. On X11 the window is created and
// given _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER before it is first shown (the
// states Qt adds when it maps the window are kept beside them). Elsewhere there is no such hint
// to give. Returns whether the hint was given; call it before the window is shown.
bool keepOffTaskbar(QWidget &window);

// Whether a mouse button is held down anywhere on the desktop, in any program's window: the
// person may be dragging something from another program. On X11 the server is asked; where a
// program cannot know (Wayland, offscreen), the answer is no.
bool pointerButtonHeld();

// Whether a top-level window is put away (minimized) as the desktop has it now. On X11 the
// window manager's mark on the window is read from the server: Qt learns of a minimizing only
// when its events come in, so its own flag may still say otherwise a moment after it.
bool isIconified(const QWidget &window);

} // namespace pelko::platform
