#pragma once

class QWidget;

namespace pelko::platform {

// Keeps a top-level window out of the task bar and the pager. On X11 the window is created and
// given _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER before it is first shown (the
// states Qt adds when it maps the window are kept beside them). Elsewhere there is no such hint
// to give. Returns whether the hint was given; call it before the window is shown.
bool keepOffTaskbar(QWidget &window);

} // namespace pelko::platform
