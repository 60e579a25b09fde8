#pragma once

#include "agent/EngineAgent.h"

#include <optional>

namespace pelko {

// What one search hands down to every agent call it makes: the agent pinned at its start, so that
// all its calls use the same agent even if the person changes the setting meanwhile. Work outside
// a search passes an empty context and gets the current agent.
struct RunContext {
    std::optional<EngineAgent> pinnedAgent;
};

} // namespace pelko
