#pragma once

class QThreadPool;

namespace pelko::base {

// The threads Pelko's own computations run on (a list sorted and filtered again, the report's
// figures), apart from Qt's global pool. Qt's raster engine splits a large fill across the global
// pool and waits for every part: a frame painted while a computation of ours held those threads
// waited for it, for milliseconds, right after each decision.
QThreadPool &workPool();

} // namespace pelko::base
