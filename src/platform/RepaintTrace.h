#pragma once

namespace pelko::platform {

// Painting checked from outside (the live tour): with PELKO_TRACE_REPAINT set in the environment,
// the signal SIGUSR1 makes every window on show paint itself again whole, at once, and then
// "pelko: repaint: whole" on standard error says the new picture was handed to the screen. What a
// window shows can then be compared with what it shows painted whole: a part a paint forgot stands
// out. Without the variable it does nothing (and the signal keeps its usual effect).
void traceRepaint();

} // namespace pelko::platform
