#pragma once

namespace pelko::platform {

// Start-up measured from outside (the start-up benchmark): with PELKO_TRACE_STARTUP set in the
// environment, the first call for `what` writes "pelko: startup: <what> painted with <count>
// topics" on standard error once the paint that made the call has reached the screen. Without
// the variable it does nothing.
void tracePainted(const char *what, long long count);

// Frames measured from outside (the panel benchmark): with PELKO_TRACE_FRAMES set, a timer on the
// interface thread ticks every few milliseconds and, each second, "pelko: frames: longest <ms> ms"
// on standard error says the longest time the thread went without ticking (what a person meets as
// the longest frame). Without the variable it does nothing.
void traceFrames();

} // namespace pelko::platform
