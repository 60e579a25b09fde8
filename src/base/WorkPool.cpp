#include "base/WorkPool.h"

#include <QString>
#include <QThreadPool>

namespace pelko::base {

QThreadPool &workPool()
{
    static QThreadPool pool;
    static const bool named = [] {
        pool.setObjectName(QStringLiteral("pelko work"));
        return true;
    }();
    Q_UNUSED(named);
    return pool;
}

} // namespace pelko::base
