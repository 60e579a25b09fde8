#pragma once

#include "agent/AgentSetup.h"
#include "agent/EngineAgent.h"
#include "design/Color.h"

#include <QString>

#include <optional>

namespace pelko::ui::common {

// What an agent's set-up tile shows, from the agent, its set-up phase (none: nothing happened
// yet), its status (none: not probed yet) and whether the screen has it chosen. The phase wins
// over the status.
struct AgentTileLook {
    enum class Area {
        installingUnknown, // indeterminate bar over "Installation…"
        installing,        // bar at `fraction` over the percentage
        retry,             // "Réessayer"
        signingIn,         // "En attente…", "Rouvrir la page", "Annuler"
        probing,           // a small spinner alone
        ready,             // green dot and "Connecté"
        authorize,         // "Autoriser pelko"
        install,           // "Installer"
    };

    Area area = Area::probing;
    QString subtitle;
    bool amber = false;    // the subtitle reports a failure
    bool detailed = false; // the subtitle is a long message to act on (npm missing)
    std::optional<double> fraction;
    QString progressText;  // installing: "Installation…" or "Installation… 42 %"
    bool pickable = false; // a tap picks the agent (status ready, whatever the phase)
    bool mark = false;     // the choice mark shows (status ready)

    static AgentTileLook of(EngineAgent agent, const std::optional<AgentSetup::Phase> &phase,
                            const std::optional<EngineAgent::Status> &status, bool chosen);

    // "Installation…" alone, or followed by the truncated percentage ("Installation… 42 %").
    static QString progressTextFor(std::optional<double> fraction);
    // The monogram ("CC", "Cx").
    static QString monogram(EngineAgent agent);
    // The monogram's square: the agent's own colour.
    static design::DynamicColor monogramFill(EngineAgent agent);
    // The commands the person runs when npm is missing.
    static QString manualCommands(EngineAgent agent);
};

} // namespace pelko::ui::common
