#pragma once

#include "model/file/TopicFileSync.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace pelko::test {

// Holds a topic file's read of its whole file (TopicFileSync::BeforeRead) until the test releases it, so
// that the test acts while the read is on its way. `onRead` runs on the reading thread once
// released, before the read (another program writing the file at that moment). Should the
// interface thread wait for the read, the hold gives way after a minute: the test then finds the
// list in, and fails, rather than hanging.
class HeldRead {
public:
    HeldRead() = default;
    HeldRead(const HeldRead &) = delete;
    HeldRead &operator=(const HeldRead &) = delete;
    ~HeldRead() { release(); }

    TopicFileSync::BeforeRead gate()
    {
        return [this] {
            std::unique_lock lock(m_mutex);
            m_reached = true;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return m_released; });
            m_passed = true;
            if (m_onRead)
                m_onRead();
        };
    }
    void onRead(std::function<void()> action)
    {
        std::lock_guard lock(m_mutex);
        m_onRead = std::move(action);
    }
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    // Whether the read came to the hold and still waits there.
    bool holding()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return m_reached; });
        return m_reached && !m_passed;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_reached = false;
    bool m_released = false;
    bool m_passed = false;
    std::function<void()> m_onRead;
};

} // namespace pelko::test
