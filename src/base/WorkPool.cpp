/*
 * Keeps one process-wide thread pool, created at the first call.
 */
#include "base/WorkPool.h"

#include <QThreadPool>

namespace pelko::base {

QThreadPool &workPool()
{
    static QThreadPool pool;
    return pool;
}

} // namespace pelko::base
