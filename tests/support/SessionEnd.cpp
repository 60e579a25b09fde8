/*
 * Calls commitData on Qt's private application object, but only when a session manager exists, and
 * reports which case applied.
 */
#include "support/SessionEnd.h"

#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>

namespace pelko::test {

bool endSession()
{
    auto *application = static_cast<QGuiApplicationPrivate *>(QObjectPrivate::get(qApp));
    if (!application->session_manager)
        return false;
    application->commitData();
    return true;
}

} // namespace pelko::test
