#pragma once

#include <QString>

namespace pelko::Pipeline {

// The text of one of the application's prompt templates or answer schemas, read as UTF-8:
// ("candidates-prompt", "md") is ":/prompts/candidates-prompt.md", ("judge-schema", "json") is
// ":/schemas/judge-schema.json". Nothing is cached: every call reads the resource again.
// Throws EngineAgent::CallError (Agent, "Consigne du moteur absente de l’app.") when there is no
// such resource, and AgentSystemError (FileSystem) when it cannot be read as UTF-8 text.
// `root` is the folder that holds "prompts/" and "schemas/": the application's resources unless
// a test points elsewhere.
QString resource(const QString &name, const QString &extension, const QString &root = QStringLiteral(":"));

} // namespace pelko::Pipeline
