/*
 * Composes the widget's snapshot and hands its bytes to the group folder; m_lastWritten links the
 * two paths, since publish() compares with it and sets it while rewrite() only replays it.
 */
#include "app/WidgetPublisher.h"

#include "base/AppGroup.h"
#include "base/Log.h"
#include "model/Clock.h"
#include "model/NextSearch.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WidgetSnapshot.h"

#include <QDebug>

namespace pelko::app {

WidgetPublisher::WidgetPublisher(const base::AppGroup &group, const Clock &clock) : m_group(group), m_clock(clock) {}

bool WidgetPublisher::publish(const TopicList &topics, const Preferences &preferences, bool searching,
                              const std::optional<QDateTime> &lastSearch)
{
    // One reading of the clock serves both the next search and the snapshot, so the two agree on
    // what "now" is.
    const QDateTime now = m_clock.now();
    const NextSearch next = nextSearch(preferences.schedule(), lastSearch, now);
    const QByteArray bytes = WidgetSnapshot::compose(topics, preferences, searching, now, next).toBytes();
    // An optional without a value equals no byte array, so the first publish of this object goes
    // on to the write whatever the file already holds.
    if (m_lastWritten == bytes)
        return false;
    if (!m_group.writeWidget(bytes)) {
        qCWarning(lcWidget).noquote() << "widget: cannot write" << m_group.widgetFile();
        return false;
    }
    m_lastWritten = bytes;
    return true;
}

bool WidgetPublisher::rewrite()
{
    if (!m_lastWritten)
        return false;
    if (!m_group.writeWidget(*m_lastWritten)) {
        qCWarning(lcWidget).noquote() << "widget: cannot write" << m_group.widgetFile();
        return false;
    }
    return true;
}

} // namespace pelko::app
