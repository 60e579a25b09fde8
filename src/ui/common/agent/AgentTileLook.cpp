/*
 * Turns an agent's phase, status and choice into the words, flags and area a tile displays,
 * without touching a widget. The phase is looked at first, and installing, signing in and failed
 * each return at once. An idle or absent phase falls through to the status, and an absent status
 * gives the probing look. The sentences that differ by agent come from small helpers in which any
 * agent other than Claude takes the ChatGPT wording.
 */
#include "ui/common/agent/AgentTileLook.h"

#include <QCoreApplication>

#include <cmath>

namespace pelko::ui::common {

namespace {

// Gives these free functions a tr() in the AgentSetupTile translation context; under another name
// the lookups would miss the entries filed there.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(AgentSetupTile)
};

QString chosenSentence(EngineAgent agent)
{
    return agent == EngineAgent::Claude ? Strings::tr("Je fouillerai avec ton abonnement Claude.")
                                        : Strings::tr("Je fouillerai avec ton compte ChatGPT.");
}

QString signInSentence(EngineAgent agent)
{
    return agent == EngineAgent::Claude
        ? Strings::tr("Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus")
        : Strings::tr("Tu autorises pelko à utiliser ton compte ChatGPT, même gratuit");
}

QString accountSentence(EngineAgent agent)
{
    return agent == EngineAgent::Claude ? Strings::tr("Avec un abonnement Claude, Pro ou plus")
                                        : Strings::tr("Avec un compte ChatGPT, même gratuit");
}

} // namespace

QString AgentTileLook::progressTextFor(std::optional<double> fraction)
{
    if (!fraction)
        return Strings::tr("Installation…");
    const double clamped = std::clamp(*fraction, 0.0, 1.0);
    // Truncating keeps 100 for a finished install: 0.999 gives 99, and 1.3, clamped to 1
    // beforehand, gives 100.
    const int percent = static_cast<int>(std::trunc(clamped * 100));
    return Strings::tr("Installation… ") + QString::number(percent) + QStringLiteral(" %");
}

QString AgentTileLook::monogram(EngineAgent agent)
{
    return agent == EngineAgent::Claude ? QStringLiteral("CC") : QStringLiteral("Cx");
}

design::DynamicColor AgentTileLook::monogramFill(EngineAgent agent)
{
    // Claude's clay in both appearances; Codex's near-black, lifted in the dark.
    static const auto claude = design::DynamicColor::of(u"#C9734F", u"#C9734F");
    static const auto codex = design::DynamicColor::of(u"#2E2A33", u"#4A4452");
    return agent == EngineAgent::Claude ? claude : codex;
}

QString AgentTileLook::manualCommands(EngineAgent agent)
{
    // The && runs the second command only if the first succeeds, and the ~/.local prefix lets that
    // one work without sudo. The trailing space separates the prefix from the package name.
    return QStringLiteral("sudo apt install npm && npm install --global --prefix ~/.local ") +
        AgentSetup::package(agent);
}

AgentTileLook AgentTileLook::of(EngineAgent agent, const std::optional<AgentSetup::Phase> &phase,
                                const std::optional<EngineAgent::Status> &status, bool chosen)
{
    using Kind = AgentSetup::Phase::Kind;
    using Status = EngineAgent::Status;
    AgentTileLook look;
    // An empty optional never equals Ready, so an agent not yet probed is neither pickable nor
    // marked. Both flags are set before the switch because its cases return early.
    const bool ready = status == Status::Ready;
    look.pickable = ready;
    look.mark = ready;
    // An absent phase counts as idle, so the other cases can dereference phase without testing it
    // again.
    const Kind kind = phase ? phase->kind : Kind::idle;
    switch (kind) {
    case Kind::installing:
        look.fraction = phase->fraction;
        look.area = phase->fraction ? Area::installing : Area::installingUnknown;
        look.progressText = progressTextFor(phase->fraction);
        look.subtitle = Strings::tr("Environ une minute, rien à faire de ton côté.");
        return look;
    case Kind::signingIn:
        look.area = Area::signingIn;
        look.subtitle = Strings::tr("Valide la connexion dans la page qui vient de s’ouvrir.");
        return look;
    case Kind::failed:
        look.area = Area::retry;
        look.amber = true;
        // An absent or empty message falls back to a general sentence, and detailed stays false.
        // Any failure other than install gets the sign-in sentence.
        if (phase->message && !phase->message->isEmpty()) {
            look.subtitle = *phase->message;
            look.detailed = true;
        } else {
            look.subtitle = phase->failure == AgentSetup::Failure::install
                ? Strings::tr("L’installation n’a pas abouti : vérifie ta connexion à Internet.")
                : Strings::tr("Connexion pas aboutie : la page a été fermée, ou le délai est passé.");
        }
        return look;
    case Kind::idle: break;
    }
    if (!status) {
        look.area = Area::probing;
        look.subtitle = accountSentence(agent);
        return look;
    }
    switch (*status) {
    case Status::Ready:
        look.area = Area::ready;
        // The choice changes the words only here; a chosen agent in any other state reads the same
        // as one not chosen.
        look.subtitle = chosen ? chosenSentence(agent) : agent.subtitle();
        break;
    case Status::NotSignedIn:
        look.area = Area::authorize;
        look.subtitle = signInSentence(agent);
        break;
    case Status::NotInstalled:
        look.area = Area::install;
        look.subtitle = accountSentence(agent);
        break;
    }
    return look;
}

} // namespace pelko::ui::common
