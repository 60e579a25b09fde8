#include "platform/StartupTrace.h"

#include <QByteArray>
#include <QSet>
#include <QTimer>

#include <cstdio>

namespace pelko::platform {

void tracePainted(const char *what, long long count)
{
    static const bool enabled = qEnvironmentVariableIsSet("PELKO_TRACE_STARTUP");
    static QSet<QByteArray> traced;
    if (!enabled || traced.contains(what))
        return;
    traced.insert(what);
    // After this paint pass: the window's picture is flushed to the screen at its end.
    QTimer::singleShot(0, [name = QByteArray(what), count] {
        std::fprintf(stderr, "pelko: startup: %s painted with %lld topics\n", name.constData(), count);
        std::fflush(stderr);
    });
}

} // namespace pelko::platform
