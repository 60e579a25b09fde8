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

// A piece of work handed to another thread through Qt (a queued call, QtConcurrent::run), as one
// hand-over: it is sent once the work and all it holds are written where Qt keeps it (the mark,
// declared after the work, is moved in after it: every move of the mark sends it afresh), and
// taken on the thread that runs it before the work reads anything it holds. `key` names the
// hand-over: the receiving object of a queued call, the object starting a background task.
template <typename Work>
class HandedOver {
public:
    HandedOver(const void *key, Work work) : m_work(std::move(work)), m_mark(key) {}

    decltype(auto) operator()()
    {
        handOverTaken(m_mark.key);
        return m_work();
    }

private:
    struct Mark {
        explicit Mark(const void *k) : key(k) { handOverSent(key); }
        Mark(const Mark &other) : key(other.key) { handOverSent(key); }
        Mark(Mark &&other) noexcept : key(other.key) { handOverSent(key); }
        Mark &operator=(const Mark &) = delete;
        Mark &operator=(Mark &&) = delete;
        ~Mark() = default;
        const void *key;
    };

    Work m_work;
    Mark m_mark; // after the work: constructed, copied and moved after it
};

template <typename Work>
HandedOver<Work> handedOver(const void *key, Work work)
{
    return HandedOver<Work>(key, std::move(work));
}

} // namespace pelko::base
