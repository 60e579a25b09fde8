#pragma once

namespace pelko::test {

// The desktop session ends: the session manager asks the application for its data, as at a
// logout (QGuiApplication::commitDataRequest, emitted as Qt emits it, on this turn). False when
// the application has no session manager to ask it.
bool endSession();

} // namespace pelko::test
