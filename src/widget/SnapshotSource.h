#pragma once

#include "model/WidgetSnapshot.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <optional>

namespace pelko {
class Clock;
namespace base {
class AppGroup;
class AppGroupWatcher;
} // namespace base
} // namespace pelko

namespace pelko::widget {

// The widget's copy of what the application published: reads "widget.json" of the group at
// once, again whenever the file changes, and on its own at the reload times (every 15 minutes
// and at local midnight). A file that is missing or does not decode gives no snapshot.
class SnapshotSource final : public QObject {
    Q_OBJECT

public:
    SnapshotSource(const base::AppGroup &group, const Clock &clock, QObject *parent = nullptr);

    // The last snapshot read; nothing while no file could be read.
    const std::optional<WidgetSnapshot> &snapshot() const { return m_snapshot; }
    // When the next reload on the clock is due.
    QDateTime nextReload() const { return m_nextReload; }
    // How long until that reload, by the timer.
    int msUntilReload() const { return m_timer.remainingTime(); }
    // How many times the file was read (tests).
    int reads() const { return m_reads; }

    // Reads the file now and arms the next timed reload.
    void reload();

signals:
    // After every read, whether or not the snapshot changed.
    void reloaded();

private:
    const base::AppGroup &m_group;
    const Clock &m_clock;
    base::AppGroupWatcher *m_watcher;
    QTimer m_timer;
    std::optional<WidgetSnapshot> m_snapshot;
    QDateTime m_nextReload;
    int m_reads = 0;
};

} // namespace pelko::widget
