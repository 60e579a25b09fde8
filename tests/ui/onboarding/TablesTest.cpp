/*
 * Checks the decisions and French texts behind the onboarding screens by calling static functions
 * with plain values, without building a widget. Most tests walk a table of inputs and expected
 * results, with the inputs or a case name printed on failure so that the faulty row can be found.
 * The tests share nothing but two constants and can run in any order. Texts are mostly compared in
 * full, so a change of wording, punctuation or apostrophe has to be made here as well.
 */
#include "search/SearchEngine.h"
#include "ui/common/agent/AgentTileLook.h"
#include "ui/common/judgment/CalibrationSummary.h"
#include "ui/onboarding/AiStep.h"
#include "ui/onboarding/FinishSteps.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/OnboardingFlow.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::onboarding;
using namespace pelko::ui::common;
using Phase = AgentSetup::Phase;
using Status = EngineAgent::Status;
using Area = AgentTileLook::Area;

namespace {

constexpr EngineAgent claude = EngineAgent::Claude;
constexpr EngineAgent codex = EngineAgent::Codex;

} // namespace

// The six states of the tile, and the precedence of the phase over the status.
TEST(AgentTileLook, StatesFromPhaseAndStatus)
{
    // `phase` is what the setup is doing and `status` what is known of the agent; either can be
    // absent. An absent status means it has not been probed yet, which differs from NotInstalled.
    struct Case {
        const char *name;
        EngineAgent agent;
        std::optional<Phase> phase;
        std::optional<Status> status;
        bool chosen;
        Area area;
        QString subtitle;
        bool amber;
        bool pickable;
    };
    // The area follows the phase when one is active, and the status otherwise; an idle phase
    // counts as none, as the "not signed in" row shows. `pickable` follows the status alone: a
    // ready agent can be picked even during an install or after a failed sign-in. `amber` is set
    // in the failure rows only.
    const Case cases[] = {
        {"not installed", claude, std::nullopt, Status::NotInstalled, false, Area::install,
         "Avec un abonnement Claude, Pro ou plus", false, false},
        {"no status yet", codex, std::nullopt, std::nullopt, false, Area::probing,
         "Avec un compte ChatGPT, même gratuit", false, false},
        {"installing, no size yet", claude, Phase::installing(), Status::NotInstalled, false, Area::installingUnknown,
         "Environ une minute, rien à faire de ton côté.", false, false},
        {"installing with a fraction", codex, Phase::installing(0.426), Status::NotInstalled, false, Area::installing,
         "Environ une minute, rien à faire de ton côté.", false, false},
        {"phase wins over a ready status", claude, Phase::installing(), Status::Ready, true, Area::installingUnknown,
         "Environ une minute, rien à faire de ton côté.", false, true},
        {"install failed", codex, Phase::failed(AgentSetup::Failure::install), Status::NotInstalled, false, Area::retry,
         "L’installation n’a pas abouti : vérifie ta connexion à Internet.", true, false},
        {"sign-in failed", claude, Phase::failed(AgentSetup::Failure::signIn), Status::NotSignedIn, false, Area::retry,
         "Connexion pas aboutie : la page a été fermée, ou le délai est passé.", true, false},
        {"failed but ready stays pickable", claude, Phase::failed(AgentSetup::Failure::signIn), Status::Ready, false,
         Area::retry, "Connexion pas aboutie : la page a été fermée, ou le délai est passé.", true, true},
        {"not signed in", claude, Phase::idle(), Status::NotSignedIn, false, Area::authorize,
         "Tu autorises pelko à utiliser ton abonnement Claude, Pro ou plus", false, false},
        {"signing in", codex, Phase::signingIn(), Status::NotSignedIn, false, Area::signingIn,
         "Valide la connexion dans la page qui vient de s’ouvrir.", false, false},
        {"ready, not chosen", claude, std::nullopt, Status::Ready, false, Area::ready, "Avec ton abonnement Claude",
         false, true},
        {"ready, chosen", codex, std::nullopt, Status::Ready, true, Area::ready,
         "Je fouillerai avec ton compte ChatGPT.", false, true},
    };
    for (const Case &c : cases) {
        const auto look = AgentTileLook::of(c.agent, c.phase, c.status, c.chosen);
        EXPECT_EQ(look.area, c.area) << c.name;
        EXPECT_EQ(look.subtitle, c.subtitle) << c.name;
        EXPECT_EQ(look.amber, c.amber) << c.name;
        EXPECT_EQ(look.pickable, c.pickable) << c.name;
        // The mark has no column because it depends on the status alone. In "phase wins over a
        // ready status" the tile shows an install, yet the mark stays.
        EXPECT_EQ(look.mark, c.status == Status::Ready) << c.name;
    }
}

TEST(AgentTileLook, PercentageIsTruncatedAndNpmMissingShowsTheCommands)
{
    // With no fraction known, the text has no percentage at all, which is not the same as 0 %.
    EXPECT_EQ(AgentTileLook::progressTextFor(std::nullopt), QStringLiteral("Installation…"));
    EXPECT_EQ(AgentTileLook::progressTextFor(0.426), QStringLiteral("Installation… 42 %"));
    // Cutting off the decimals keeps 100 % for a finished install: 0.999 gives 99.9, shown as 99,
    // where rounding would announce 100 too early.
    EXPECT_EQ(AgentTileLook::progressTextFor(0.999), QStringLiteral("Installation… 99 %"));
    EXPECT_EQ(AgentTileLook::progressTextFor(1.0), QStringLiteral("Installation… 100 %"));
    EXPECT_EQ(AgentTileLook::progressTextFor(0.0), QStringLiteral("Installation… 0 %"));

    // A failure carrying its own message shows that message in place of the general install text,
    // and `detailed` is set. The area is still `retry`, as for any failed install.
    const QString missing = AgentSetup::npmMissingMessage(claude);
    const auto look =
        AgentTileLook::of(claude, Phase::failed(AgentSetup::Failure::install, missing), Status::NotInstalled, false);
    EXPECT_EQ(look.area, Area::retry);
    EXPECT_TRUE(look.detailed);
    EXPECT_EQ(look.subtitle, missing);
    EXPECT_TRUE(look.subtitle.contains(AgentSetup::package(claude)));
    // The package name comes last in the commands, and the same name must appear in the message,
    // so the two cannot drift apart.
    EXPECT_TRUE(AgentTileLook::manualCommands(claude).endsWith(AgentSetup::package(claude)));
}

TEST(AiStep, SelectionSubtitleAndButton)
{
    // Four situations: both agents ready, only Codex ready, neither installed, and one answer
    // still missing. A key absent from the hash means that the agent has no known status yet.
    const QHash<EngineAgent, Status> both{{claude, Status::Ready}, {codex, Status::Ready}};
    const QHash<EngineAgent, Status> codexOnly{{claude, Status::NotSignedIn}, {codex, Status::Ready}};
    const QHash<EngineAgent, Status> none{{claude, Status::NotInstalled}, {codex, Status::NotInstalled}};
    const QHash<EngineAgent, Status> half{{claude, Status::NotInstalled}};
    // An explicit pick holds as long as that agent is ready. Without one, Claude comes before
    // Codex when both are ready, and nothing is selected when none is, or when no status is known.
    EXPECT_EQ(AiStep::selection(std::nullopt, both), claude);
    EXPECT_EQ(AiStep::selection(codex, both), codex);
    EXPECT_EQ(AiStep::selection(claude, codexOnly), codex); // the pick fell back
    EXPECT_EQ(AiStep::selection(std::nullopt, none), std::nullopt);
    EXPECT_EQ(AiStep::selection(std::nullopt, {}), std::nullopt);

    EXPECT_EQ(AiStep::buttonTitle(claude), QStringLiteral("Continuer avec Claude Code"));
    EXPECT_EQ(AiStep::buttonTitle(codex), QStringLiteral("Continuer avec Codex"));
    EXPECT_EQ(AiStep::buttonTitle(std::nullopt), QStringLiteral("Continuer"));

    const QString usual =
        QStringLiteral("Avec laquelle de tes IA ? Je fouille avec ton compte, comme si tu lui parlais toi-même.");
    EXPECT_EQ(AiStep::subtitle({}), usual);
    // Claude is known to be missing but Codex has not answered, so it is too early to say that no
    // AI was found. That sentence needs both agents to be NotInstalled; an agent that is merely
    // not signed in keeps the usual text.
    EXPECT_EQ(AiStep::subtitle(half), usual);
    EXPECT_EQ(AiStep::subtitle(codexOnly), usual);
    EXPECT_TRUE(AiStep::subtitle(none).startsWith(QStringLiteral("Je n’ai trouvé aucune IA sur ton ordi.")));
}

TEST(OnboardingFlow, DotsShowOnlyTheFirstTwoSteps)
{
    using Step = OnboardingFlow::Step;
    // Positions count from 1. The searching and ready steps give no index, as opposed to an index
    // past the last dot.
    EXPECT_EQ(OnboardingFlow::dotIndex(Step::ai), 1);
    EXPECT_EQ(OnboardingFlow::dotIndex(Step::ground), 2);
    EXPECT_EQ(OnboardingFlow::dotIndex(Step::searching), std::nullopt);
    EXPECT_EQ(OnboardingFlow::dotIndex(Step::ready), std::nullopt);
    using Dot = PageDots::Dot;
    // The first argument is the dot, the second the current position: dot 1 at position 2 is done,
    // dot 2 at position 1 is still ahead.
    EXPECT_EQ(PageDots::dot(1, 2), Dot::done);
    EXPECT_EQ(PageDots::dot(2, 2), Dot::current);
    EXPECT_EQ(PageDots::dot(2, 1), Dot::ahead);
}

TEST(GroundModel, DraftTrimmingAndMerging)
{
    struct Trim {
        QString in;
        QString out;
    };
    // Spaces, tabs and Unicode spaces such as the no-break and thin ones go from both ends, while
    // the space inside "Vélo cargo" stays. QString's own `trimmed()` would also remove the line
    // break, so it cannot stand in for this function. A draft made only of spaces becomes empty.
    const Trim trims[] = {
        {"  Rust  ", "Rust"},
        {"\tRust\t", "Rust"},
        {QStringLiteral("\u00A0Vélo cargo\u2009"), QStringLiteral("Vélo cargo")},
        {"Rust\n", "Rust\n"}, // line breaks stay
        {"   ", ""},
    };
    for (const Trim &t : trims)
        EXPECT_EQ(GroundModel::trimmedDraft(t.in), t.out) << t.in.toStdString();

    // Six suggestions and two own entries make eight candidates for a list of six. Own entries
    // keep their place, so only the first four suggestions remain and the own ones follow in their
    // order: "Python" is at index 3, "Rust" at 4 and "Vélo" at 5.
    const QList<QPair<QString, QString>> suggestions{{"Android", "app"},      {"Expo", "app"},
                                                     {"Web front", "site"},   {"Python", "ml"},
                                                     {"Agents IA", "Claude"}, {"IA pour le design", "Figma"}};
    const QList<Interest> own{{"Rust", "ton envie"}, {"Vélo", "ton envie"}};
    const auto merged = GroundModel::merged(suggestions, own);
    // Fatal on purpose: the lines below index up to 5, which is only valid if the size is right.
    ASSERT_EQ(merged.size(), 6);
    EXPECT_EQ(merged[0].topic, "Android");
    EXPECT_EQ(merged[3].topic, "Python");
    EXPECT_EQ(merged[4], own[0]);
    EXPECT_EQ(merged[5], own[1]);

    // A suggestion equal to an own entry is not listed twice; the next suggestion takes its place.
    const QList<Interest> ownPython{{"Python", "ton envie"}};
    // One own entry leaves five places. Skipping the suggested "Python" gives Android, Expo, Web
    // front, Agents IA and IA pour le design, then the own "Python" at the end. The duplicate is
    // found by topic alone, since the second fields differ ("ml" and "ton envie").
    const auto withOwn = GroundModel::merged(suggestions, ownPython);
    EXPECT_EQ(withOwn.size(), 6);
    EXPECT_EQ(std::count_if(withOwn.cbegin(), withOwn.cend(), [](const Interest &i) { return i.topic == "Python"; }),
              1);
    EXPECT_EQ(withOwn.last(), ownPython[0]);
    EXPECT_EQ(withOwn[4].topic, "IA pour le design");
}

TEST(CalibrationSummary, RadiusTable)
{
    using Fit = Calibration::Fit;
    struct Case {
        Fit fit;
        int level;
        int stored;
    };
    // A verdict moves the level by two, up for `tooClose` and down for `tooFar`, and the result
    // stays within 0 to 6. So 3 becomes 5, but 5 stops at 6 and 1 stops at 0. `right` leaves the
    // level as it is.
    const Case cases[] = {{Fit::tooClose, 3, 5}, {Fit::tooClose, 5, 6}, {Fit::tooClose, 6, 6}, {Fit::tooFar, 1, 0},
                          {Fit::tooFar, 4, 2},   {Fit::tooFar, 0, 0},   {Fit::right, 4, 4},    {Fit::right, 0, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(CalibrationSummary::newLevel(c.fit, c.level), c.stored) << int(c.fit) << " at " << c.level;
}

TEST(HintProgress, DotsAndFilled)
{
    struct Case {
        int done, waiting, total, dots, filled;
    };
    // The total is done plus waiting, but at least 1, so an empty queue still has one dot and no
    // division by zero can follow from it. There is one dot per topic up to 12; beyond that the
    // filled part is scaled: 10 of 30 gives 10 × 12 / 30 = 4, and 5 of 14 gives about 4.3, shown
    // as 4.
    const Case cases[] = {{0, 0, 1, 1, 0},   {3, 4, 7, 7, 3}, {10, 20, 30, 12, 4},
                          {5, 9, 14, 12, 4}, {9, 0, 9, 9, 9}, {30, 0, 30, 12, 12}};
    for (const Case &c : cases) {
        const auto p = HintProgress::of(c.done, c.waiting);
        EXPECT_EQ(p.total, c.total) << c.done << "/" << c.waiting;
        EXPECT_EQ(p.dots, c.dots) << c.done << "/" << c.waiting;
        EXPECT_EQ(p.filled, c.filled) << c.done << "/" << c.waiting;
    }
}

TEST(SearchingStep, HeadingClockAndSentence)
{
    // The number of dots cycles through one, two and three, so 3 looks like 0 again. There is
    // never a heading without a dot.
    EXPECT_EQ(SearchingStep::heading(0), QStringLiteral("Je fouille pour toi."));
    EXPECT_EQ(SearchingStep::heading(1), QStringLiteral("Je fouille pour toi.."));
    EXPECT_EQ(SearchingStep::heading(2), QStringLiteral("Je fouille pour toi..."));
    EXPECT_EQ(SearchingStep::heading(3), QStringLiteral("Je fouille pour toi."));
    // The argument is in seconds. Minutes are not padded and never roll over into hours: 5400
    // seconds read 90:00.
    EXPECT_EQ(SearchingStep::clockText(0), QStringLiteral("0:00"));
    EXPECT_EQ(SearchingStep::clockText(61), QStringLiteral("1:01"));
    EXPECT_EQ(SearchingStep::clockText(5400), QStringLiteral("90:00"));
    // An empty progress text drops the separator along with it, so the sentence does not end up
    // with a stray "·".
    EXPECT_EQ(SearchingStep::sentence(QString()),
              QStringLiteral("En général quelques minutes par projet. Je te préviens quand c’est prêt."));
    EXPECT_EQ(SearchingStep::sentence(QStringLiteral("Atlas (1/3)")),
              QStringLiteral("En général quelques minutes par projet · Atlas (1/3). Je te préviens quand c’est prêt."));
}

TEST(ReadyStep, CountTextsAndFailures)
{
    // Zero has wording of its own for both message and button, since there is nothing to sort.
    // Other counts are put into the text, as 12 is here.
    EXPECT_EQ(ReadyStep::countMessage(0), QStringLiteral("Rien de solide cette fois. Je refouille lundi."));
    EXPECT_EQ(ReadyStep::countButton(0), QStringLiteral("Ouvrir pelko"));
    EXPECT_EQ(ReadyStep::countMessage(12),
              QStringLiteral("12 sujets t’attendent dans À trier. Tu les tries au clavier : G, L, X."));
    EXPECT_EQ(ReadyStep::countButton(12), QStringLiteral("Voir les 12 sujets"));
    // An empty text stands for no failure. A failed search passes its message through unchanged,
    // while an agent that is not ready gets the search engine's own sentence, so both places say
    // the same thing.
    EXPECT_TRUE(ReadyStep::failure(SearchPhase::idle()).isEmpty());
    EXPECT_EQ(ReadyStep::failure(SearchPhase::failed(QStringLiteral("Atlas : panne"))),
              QStringLiteral("Atlas : panne"));
    EXPECT_EQ(ReadyStep::failure(SearchPhase::agentNotReady(codex)), SearchEngine::agentNotReadyMessage(codex));
}
