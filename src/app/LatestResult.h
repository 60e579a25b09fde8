#pragma once

#include "base/HandOver.h"
#include "base/WorkPool.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace pelko::app {

// Runs computations over a snapshot of the topics on Pelko's work pool and hands back only the
// result of the latest one started: a result that a newer start (or a drop) overtook never lands.
// Results land on the thread of the owner, and never once the owner is gone. The work must hold
// copies of what it reads (an implicitly shared list of topics costs nothing to copy).
template <typename T>
class LatestResult {
public:
    explicit LatestResult(QObject *owner) : m_owner(owner) {}
    LatestResult(const LatestResult &) = delete;
    LatestResult &operator=(const LatestResult &) = delete;

    // Starts `work` on another thread; `landed(T)` runs on the owner's thread with its result
    // unless another start or a drop came meanwhile.
    template <typename Work, typename Landed>
    void start(Work work, Landed landed)
    {
        const quint64 generation = ++m_generation;
        m_running = true;
        // The watcher tells of the end through the owner's queue, even for a computation over
        // before it watches: the result lands on a later turn of the owner's loop, never inside
        // this call, and goes with the owner.
        auto *watcher = new QFutureWatcher<T>(m_owner);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, generation, landed] {
            base::handOverTaken(&base::qtQueues); // the work's end
            watcher->deleteLater();
            if (generation != m_generation)
                return;
            m_running = false;
            landed(watcher->result());
        });
        watcher->setFuture(QtConcurrent::run(&base::workPool(), base::handedOver(std::move(work))));
    }
    // What runs now will not land.
    void drop()
    {
        ++m_generation;
        m_running = false;
    }
    // A result is on its way.
    bool isRunning() const { return m_running; }

private:
    QObject *m_owner;
    quint64 m_generation = 0;
    bool m_running = false;
};

} // namespace pelko::app
