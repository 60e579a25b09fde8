#pragma once

#include <QString>

namespace pelko::platform {

// Whether windows with see-through parts (rounded corners, a shadow around them) show as such on
// this desktop: always under Wayland; on X11 only while a compositing manager runs (it owns the
// _NET_WM_CM_S<screen> selection); never on the offscreen platform. Without one, a translucent
// window shows black where it should be clear, so windows stay opaque there.
bool windowsCanBeTranslucent();

// The X11 check alone, on the given display (empty: the session's).
bool x11CompositorRuns(const QString &display = {});

} // namespace pelko::platform
