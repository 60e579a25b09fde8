#pragma once

#include <QFuture>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace pelko::app {

// Runs computations over a snapshot of the topics on the thread pool and hands back only the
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
        // A computation over before the continuation is attached runs it at once: it lands on the
        // next turn of the owner's loop instead, never inside this call.
        m_starting = true;
        QtConcurrent::run(std::move(work)).then(m_owner, [this, generation, landed](T result) {
            auto land = [this, generation, landed, result = std::move(result)]() mutable {
                if (generation != m_generation)
                    return;
                m_running = false;
                landed(std::move(result));
            };
            if (m_starting)
                QMetaObject::invokeMethod(m_owner, std::move(land), Qt::QueuedConnection);
            else
                land();
        });
        m_starting = false;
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
    bool m_starting = false;
};

} // namespace pelko::app
