#pragma once

#include <exception>

namespace pelko {

// What the agent calls of one search have met that makes further calls pointless: a lost sign-in
// (or a tool that is gone), after which no call can succeed, and time-outs, after which a service
// that does not answer would keep the person waiting one time-out per step. One per run, on the
// run's thread; each failed call is noted once, by the code that made it.
class CallWatch {
public:
    // Time-outs after which a run makes no more agent calls.
    static constexpr int kTimeOutLimit = 2;

    // Notes the error of one agent call that failed; errors that are not the agent's are ignored.
    void note(const std::exception_ptr &error);

    // The agent answered that it is not signed in (or could not be found).
    bool agentLost() const { return static_cast<bool>(m_lost); }
    int timeOuts() const { return m_timeOuts; }
    bool outOfTime() const { return m_timeOuts >= kTimeOutLimit; }
    // No further call should be made.
    bool stopped() const { return agentLost() || outOfTime(); }
    // The error that stopped the calls: the sign-in error, else the last time-out; none while
    // calls may go on.
    std::exception_ptr stopError() const;
    // The last time-out, or none.
    std::exception_ptr lastTimeOut() const { return m_lastTimeOut; }

private:
    std::exception_ptr m_lost;
    std::exception_ptr m_lastTimeOut;
    int m_timeOuts = 0;
};

} // namespace pelko
