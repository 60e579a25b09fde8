#pragma once

#include <QTimer>

#include <coroutine>
#include <utility>

namespace pelko {

// A one-shot event a coroutine can wait for. The waiting coroutine resumes from the event loop,
// never from inside the signal that fired the latch.
class Latch {
public:
    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        if (m_waiter) {
            const std::coroutine_handle<> waiter = std::exchange(m_waiter, {});
            QTimer::singleShot(0, [waiter] { waiter.resume(); });
        }
    }

    // The awaiter only points at the latch: awaitables may be copied on their way to co_await.
    struct Awaiter {
        Latch *latch;
        bool await_ready() const noexcept { return latch->m_fired; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { latch->m_waiter = waiter; }
        void await_resume() const noexcept {}
    };
    Awaiter wait() { return Awaiter{this}; }

private:
    bool m_fired = false;
    std::coroutine_handle<> m_waiter;
};

} // namespace pelko
