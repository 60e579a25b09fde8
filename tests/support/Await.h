#pragma once

#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTest>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace pelko::test {

// Lets events run until the condition holds (true) or the suite's deadline passes (false).
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = waitMs())
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Runs a task to its end in a nested event loop and gives its result, or rethrows its exception.
// (QCoro::waitFor never returns when the task throws: the loop it runs is never told to stop.)
template <typename T>
T await(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await task;
            else
                result = co_await task;
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    QCoro::Task<> running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace pelko::test
