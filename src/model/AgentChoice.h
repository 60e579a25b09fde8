#pragma once

#include "model/Json.h"

namespace pelko {

// The agent the person chose to search and judge with, stored by its tool's name ("claude",
// "codex"). The agent layer turns it into the agent it runs (EngineAgent).
enum class AgentChoice { claude, codex };

template <>
struct EnumTable<AgentChoice> {
    static constexpr std::array entries{
        EnumEntry<AgentChoice>{AgentChoice::claude, "claude"},
        EnumEntry<AgentChoice>{AgentChoice::codex, "codex"},
    };
};

} // namespace pelko
