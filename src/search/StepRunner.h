#pragma once

#include "agent/EngineAgent.h"
#include "agent/PipelineResource.h"
#include "model/Json.h"
#include "search/PipelineRecords.h"
#include "search/PipelineServices.h"

#include <QDebug>

#include <QCoro/QCoroTask>

#include <exception>
#include <utility>

namespace pelko::Pipeline {

// An agent answer that is not the record its step expects.
class AnswerError : public AgentError {
public:
    explicit AnswerError(JsonError error);
    const JsonError &error() const { return m_error; }
    // "réponse du moteur illisible"; where the answer went wrong is for the log only.
    QString description() const override;
    QString logDetail() const override;

private:
    JsonError m_error;
};

// The model asked of each agent: "sonnet" for claude, the tool's own default for codex.
std::optional<QString> modelFor(EngineAgent agent);

// Writes the retry line of a failed step.
void logRetry(const QString &schema, const QString &description);

// The agent call of every pipeline step. Takes the agent for the run (its error is thrown at
// once), loads the answer schema by name (its error is thrown at once), calls the agent and
// decodes its answer into the step's Output record. A failed call or an answer that does not
// decode is tried once more after the pause, with one log line. Never retried: an agent that is
// not installed or not signed in, and a call that timed out (a service that does not answer
// would only make the person wait out a second time-out). The second failure is thrown unchanged. Returns the output
// and the cost the agent reported for every attempt, the failed one included (0 when none).
template <typename Output>
QCoro::Task<std::pair<Output, double>> runStep(Services services, QString prompt, QString schema, bool search)
{
    const EngineAgent agent = services.requireReady(services.context);
    const QString schemaText = resource(schema, QStringLiteral("json"));

    double cost = 0.0;
    for (int attempt = 1;; ++attempt) {
        std::exception_ptr failure;
        QString description;
        try {
            AgentRequest request;
            request.prompt = prompt;
            request.schema = schemaText;
            request.search = search;
            request.model = modelFor(agent);
            request.agent = agent;
            const AgentAnswer answer = co_await services.ask(std::move(request));
            cost += answer.cost.value_or(0.0);
            Decoded<Output> decoded = decodeAnswer<Output>(answer.answer);
            if (!decoded)
                throw AnswerError(decoded.error());
            co_return std::pair<Output, double>(std::move(decoded).value(), cost);
        } catch (const EngineAgent::CallError &error) {
            if (error.kind() == EngineAgent::CallError::Kind::NotInstalled ||
                error.kind() == EngineAgent::CallError::Kind::NotSignedIn ||
                error.kind() == EngineAgent::CallError::Kind::TimedOut)
                throw;
            failure = std::current_exception();
            description = error.logDetail();
        } catch (const AgentError &error) {
            failure = std::current_exception();
            description = error.logDetail();
        } catch (const std::exception &error) {
            failure = std::current_exception();
            description = QString::fromUtf8(error.what());
        }
        if (attempt >= 2)
            std::rethrow_exception(failure);
        logRetry(schema, description);
        co_await services.pause(services.retryPause);
    }
}

} // namespace pelko::Pipeline
