#pragma once

#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace pelko::base {

// What one thread hands another through Qt is ordered by a lock inside Qt's own library (the
// event queue a queued call goes through, the thread pool's queue, a future's results). Debian's
// Qt is not built with the thread sanitizer: it sees none of those locks, and takes everything
// handed over that way for a race. A hand-over of Pelko's own tells it what those locks order:
// the thread handing over calls `handOverSent(key)` once all it hands over is written, the thread
// receiving calls `handOverTaken(key)` before it reads any of it, with the same key. Outside the
// sanitizer's build both are nothing.
inline void handOverSent(const void *key)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void *>(key));
#else
    (void)key;
#endif
}

inline void handOverTaken(const void *key)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void *>(key));
#else
    (void)key;
#endif
}

// What Qt's queues order: a queued call is taken by its receiver's thread after everything the
// sending thread did before it posted, a task by a pooled thread after everything the starting
// thread did before it started it (Qt takes one lock in both). One key stands for them all.
inline char qtQueues;

// A piece of work handed to another thread through one of Qt's queues (a queued call,
// QtConcurrent::run), as one hand-over: it is sent once the work and all it holds are written
// where Qt keeps it (the mark, declared after the work, is moved in after it: every move of the
// mark sends it afresh), and taken on the thread that runs it before the work reads anything it
// holds.
template <typename Work>
class HandedOver {
public:
    explicit HandedOver(Work work) : m_work(std::move(work)) {}

    decltype(auto) operator()()
    {
        handOverTaken(&qtQueues);
        return m_work();
    }

private:
    struct Mark {
        Mark() { handOverSent(&qtQueues); }
        Mark(const Mark &) { handOverSent(&qtQueues); }
        Mark(Mark &&) noexcept { handOverSent(&qtQueues); }
        Mark &operator=(const Mark &) = delete;
        Mark &operator=(Mark &&) = delete;
        ~Mark() = default;
    };

    Work m_work;
    Mark m_mark; // after the work: constructed, copied and moved after it
};

template <typename Work>
HandedOver<Work> handedOver(Work work)
{
    return HandedOver<Work>(std::move(work));
}

} // namespace pelko::base
