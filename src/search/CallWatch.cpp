/*
 * Sorts the errors of failed agent calls to tell a run when to stop: a lost agent stops it at
 * once, time-outs only at their limit, and other failures leave the state as it was.
 */
#include "search/CallWatch.h"

#include "agent/EngineAgent.h"

namespace pelko {

void CallWatch::note(const std::exception_ptr &error)
{
    if (!error)
        return;
    try {
        // Rethrowing gives access to the error's type; the catch-all below keeps other errors from
        // escaping.
        std::rethrow_exception(error);
    } catch (const EngineAgent::CallError &callError) {
        switch (callError.kind()) {
        case EngineAgent::CallError::Kind::NotSignedIn:
        case EngineAgent::CallError::Kind::NotInstalled:
            if (!m_lost)
                m_lost = error;
            break;
        case EngineAgent::CallError::Kind::TimedOut:
            ++m_timeOuts;
            m_lastTimeOut = error;
            break;
        case EngineAgent::CallError::Kind::Failed:
        case EngineAgent::CallError::Kind::Agent: break;
        }
    } catch (...) {
    }
}

std::exception_ptr CallWatch::stopError() const
{
    if (m_lost)
        return m_lost;
    if (outOfTime())
        return m_lastTimeOut;
    return {};
}

} // namespace pelko
