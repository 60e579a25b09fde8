/*
 * Holds the parts of a pipeline step that do not depend on its output type: the error for an
 * undecodable answer, the model for each agent and the retry log line.
 */
#include "search/StepRunner.h"

#include "base/Log.h"

#include <QCoreApplication>

namespace pelko::Pipeline {

AnswerError::AnswerError(JsonError error) : m_error(std::move(error))
{
    // The object is still under construction, so this virtual call runs this class's own
    // description().
    setWhat(description());
}

QString AnswerError::description() const
{
    return QCoreApplication::translate("Pipeline", "réponse du moteur illisible");
}

QString AnswerError::logDetail() const
{
    return description() + QStringLiteral(" (") + m_error.text() + QLatin1Char(')');
}

std::optional<QString> modelFor(EngineAgent agent)
{
    if (agent.kind() == EngineAgent::Claude)
        return QStringLiteral("sonnet");
    return std::nullopt;
}

void logRetry(const QString &schema, const QString &description)
{
    qCInfo(lcSearch).noquote() << schema + QStringLiteral(" failed, trying again: ") + log::excerpt(description);
}

} // namespace pelko::Pipeline
