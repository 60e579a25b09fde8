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
// where Qt keeps it (the last mark, declared after the work, is moved in after it: every move
// sends it afresh), and taken before anything reads what the work holds: the first mark, declared
// before the work, takes it before each copy or move of the work (QtConcurrent moves the work
// again on the pooled thread before it runs it), and the call takes it before the work runs.
template <typename Work>
class HandedOver {
public:
    explicit HandedOver(Work work) : m_work(std::move(work)) {}
    HandedOver(const HandedOver &) = default;
    HandedOver(HandedOver &&) noexcept = default;
    HandedOver &operator=(const HandedOver &) = delete;
    HandedOver &operator=(HandedOver &&) = delete;
    // Whichever thread lets go of the work last frees it (a queued call's work is counted by its
    // holders inside Qt, the sending thread among them): that thread takes the hand-over first,
    // before what the work holds goes, so the end the call sent back orders the freeing.
    ~HandedOver() { handOverTaken(&qtQueues); }

    // The work's end is sent back too, to whoever waits for it through Qt (a future waited for,
    // its result taken): that side calls `handOverTaken(&qtQueues)` once the wait is over.
    decltype(auto) operator()()
    {
        handOverTaken(&qtQueues);
        const Sent backOnceDone;
        return m_work();
    }

private:
    struct Taken {
        Taken() = default;
        Taken(const Taken &) { handOverTaken(&qtQueues); }
        Taken(Taken &&) noexcept { handOverTaken(&qtQueues); }
        Taken &operator=(const Taken &) = delete;
        Taken &operator=(Taken &&) = delete;
        ~Taken() = default;
    };
    struct Sent {
        Sent() { handOverSent(&qtQueues); }
        ~Sent() { handOverSent(&qtQueues); }
        Sent(const Sent &) { handOverSent(&qtQueues); }
        Sent(Sent &&) noexcept { handOverSent(&qtQueues); }
        Sent &operator=(const Sent &) = delete;
        Sent &operator=(Sent &&) = delete;
    };

    Taken m_taken; // before the work: copied and moved before it
    Work m_work;
    Sent m_sent; // after the work: constructed, copied and moved after it
};

template <typename Work>
HandedOver<Work> handedOver(Work work)
{
    return HandedOver<Work>(std::move(work));
}

} // namespace pelko::base
