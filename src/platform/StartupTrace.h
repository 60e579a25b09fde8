#pragma once

namespace pelko::platform {

// Start-up measured from outside (the start-up benchmark): with PELKO_TRACE_STARTUP set in the
// environment, the first call for `what` writes "pelko: startup: <what> painted with <count>
// topics" on standard error once the paint that made the call has reached the screen. Without
// the variable it does nothing.
void tracePainted(const char *what, long long count);

} // namespace pelko::platform
