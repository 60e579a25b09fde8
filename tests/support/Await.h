#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTest>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace pelko::test {

// Every wait of a test is for a state (a window, a text, a file, a spoken line), under this one
// deadline: generous, since the suite runs on machines doing other work (compilers, other X
// servers, a screen reader), and a wait ends as soon as its state comes, so a quiet machine
// never pays for it. PELKO_TEST_TIME_SCALE (a number, 1 when unset) stretches every duration of
// the tests for a machine slower still.
constexpr int kDeadlineMs = 90'000;

// The factor PELKO_TEST_TIME_SCALE gives, read once; 1 when it is unset or no positive number.
inline double timeScale()
{
    static const double scale = [] {
        bool ok = false;
        const double read = qEnvironmentVariable("PELKO_TEST_TIME_SCALE").toDouble(&ok);
        return ok && read > 0 ? read : 1.0;
    }();
    return scale;
}

// `ms` stretched by the time scale.
inline int scaled(int ms)
{
    return int(std::min<double>(double(ms) * timeScale(), INT_MAX));
}

// The deadline of a wait for a state.
inline int deadline()
{
    return scaled(kDeadlineMs);
}

// Lets events run until the condition holds (true) or the deadline passes (false).
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = deadline())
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
