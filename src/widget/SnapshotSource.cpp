/*
 * Keeps a decoded snapshot fresh by sending the timer, the file watcher and the constructor
 * through reload(), which rearms the timer.
 */
#include "widget/SnapshotSource.h"

#include "base/AppGroup.h"
#include "model/Clock.h"
#include "widget/ReloadTimes.h"

#include <algorithm>

namespace pelko::widget {

SnapshotSource::SnapshotSource(const base::AppGroup &group, const Clock &clock, QObject *parent)
    : QObject(parent), m_group(group), m_clock(clock), m_watcher(new base::AppGroupWatcher(group, this))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // midnight is midnight, not a few seconds after
    connect(&m_timer, &QTimer::timeout, this, &SnapshotSource::reload);
    connect(m_watcher, &base::AppGroupWatcher::widgetChanged, this, &SnapshotSource::reload);
    // This first reloaded() goes out before a caller can connect, so the owner must read
    // snapshot() itself.
    reload();
}

void SnapshotSource::reload()
{
    ++m_reads;
    // Cleared first, so a failed read or decode does not leave the previous snapshot.
    m_snapshot.reset();
    if (const std::optional<QByteArray> bytes = m_group.readWidget()) {
        if (Decoded<WidgetSnapshot> decoded = WidgetSnapshot::fromBytes(*bytes))
            m_snapshot = std::move(decoded).value();
    }
    const QDateTime now = m_clock.now();
    m_nextReload = reloadTimes::next(now);
    // Starting a running timer restarts it, so a file change also resets the countdown; a moment
    // already past gives 0.
    m_timer.start(int(std::clamp<qint64>(now.msecsTo(m_nextReload), 0, reloadTimes::periodSeconds * 1000)));
    emit reloaded();
}

} // namespace pelko::widget
