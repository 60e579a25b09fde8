#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <memory>
#include <utility>

namespace pelko::base {

// `co_await nextSignal(sender, &Sender::signal)`: waits for the next emission of a signal, once.
// The coroutine resumes from the event loop, never inside the emission. However often the signal
// fires before that, the coroutine resumes once, and nothing reaches it after it moved on (QCoro's
// own signal awaiter queues one resumption per emission, the second into a finished coroutine).
// The wait also ends when the sender is destroyed, and at once when it is already gone. A
// coroutine destroyed while it waits leaves nothing behind.
template <typename Sender, typename Signal>
class NextSignal {
public:
    NextSignal(Sender *sender, Signal signal) : m_sender(sender), m_signal(signal) {}

    bool await_ready() const noexcept { return m_sender.isNull(); }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_state = std::make_shared<State>();
        m_state->waiting = waiting;
        const std::weak_ptr<State> weak = m_state;
        const auto resume = [weak] {
            const std::shared_ptr<State> state = weak.lock();
            if (!state || !state->waiting)
                return;
            QObject::disconnect(state->emitted);
            QObject::disconnect(state->gone);
            std::exchange(state->waiting, {}).resume();
        };
        // Delivered through the event loop to a receiver of the wait's own, which outlives the
        // sender and goes with the wait.
        QObject *receiver = m_state->receiver.get();
        m_state->emitted = QObject::connect(m_sender.data(), m_signal, receiver, resume, Qt::QueuedConnection);
        m_state->gone = QObject::connect(m_sender.data(), &QObject::destroyed, receiver, resume, Qt::QueuedConnection);
    }

    void await_resume() const noexcept {}

private:
    struct Later {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    struct State {
        std::unique_ptr<QObject, Later> receiver{new QObject};
        std::coroutine_handle<> waiting;
        QMetaObject::Connection emitted;
        QMetaObject::Connection gone;

        ~State()
        {
            QObject::disconnect(emitted);
            QObject::disconnect(gone);
        }
    };

    QPointer<Sender> m_sender;
    Signal m_signal;
    std::shared_ptr<State> m_state;
};

template <typename Sender, typename Signal>
NextSignal<Sender, Signal> nextSignal(Sender *sender, Signal signal)
{
    return NextSignal<Sender, Signal>(sender, signal);
}

} // namespace pelko::base
