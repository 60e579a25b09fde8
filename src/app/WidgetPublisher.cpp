#include "app/WidgetPublisher.h"

#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/Schedule.h"
#include "model/TopicStore.h"
#include "model/WidgetSnapshot.h"
#include "platform/core/AppGroup.h"

#include <QDebug>

namespace pelko::app {

namespace {

// NEXT-DUE SWITCH-OVER: the next search shown by the widget must come from the core's one
// next-due-time function (shared with the automatic-search loop and every display). Until it is
// on main, the schedule's own next occurrence after now stands here; replace this call with it.
QDateTime nextSearchAt(const Preferences &preferences, const QDateTime &now)
{
    return preferences.schedule().nextDate(now);
}

} // namespace

WidgetPublisher::WidgetPublisher(const platform::AppGroup &group, const Clock &clock)
    : m_group(group), m_clock(clock)
{
}

bool WidgetPublisher::publish(const TopicStore &store, const Preferences &preferences, bool searching)
{
    const QDateTime now = m_clock.now();
    const QByteArray bytes =
        WidgetSnapshot::compose(store, preferences, searching, now, nextSearchAt(preferences, now)).toBytes();
    if (m_lastWritten == bytes)
        return false;
    if (!m_group.writeWidget(bytes)) {
        qWarning().noquote() << "pelko: widget: cannot write" << m_group.widgetFile();
        return false;
    }
    m_lastWritten = bytes;
    return true;
}

} // namespace pelko::app
