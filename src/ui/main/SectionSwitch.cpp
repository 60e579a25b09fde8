/*
 * Turns the counts, week minutes and search flags of a SwitchInputs into one SwitchChoice: a
 * screen, the words of its empty state if it has one, and the actions behind that state's button
 * and link. The choice rests on the inputs alone and keeps nothing between calls, so equal inputs
 * give equal choices. Each section is a chain of tests from the most specific state to the
 * plainest, where the first match wins. A branch that leaves the empty state unset is showing real
 * content, and SwitchChoice::isList() relies on that.
 */
#include "ui/main/SectionSwitch.h"

#include "model/DurationText.h"

#include <QCoreApplication>

namespace pelko::ui::main {

namespace {

// Gives the free code here a tr() with the context "SectionSwitch"; translations are looked up
// under that name, so changing it loses them.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(SectionSwitch)
};

using Mood = design::Mascot::Mood;
using design::EmptyStateContent;

// Fills only the words and the mascot. Links, buttons and progress are added by the caller
// afterwards, through choice.empty, which must have been assigned by then.
EmptyStateContent state(const QString &title, const QString &message, std::optional<Mood> mascot = std::nullopt)
{
    EmptyStateContent content;
    content.title = title;
    content.message = message;
    content.mascot = mascot;
    return content;
}

} // namespace

SwitchChoice SwitchChoice::choose(const SwitchInputs &in)
{
    using app::AppSection;
    // Zero or negative once the week's budget is reached: 120 budgeted and 90 done leave 30, while
    // a budget of 0 can never leave 1 or more.
    const qint64 left = in.budgetMinutes - in.doneMinutes;
    SwitchChoice choice{SwitchScreen::inboxList, std::nullopt, EmptyAction::none, EmptyAction::none};
    switch (in.section) {
    case AppSection::inbox:
        // A running search is tested first, so it hides both other empty states. A list that
        // started over comes before the plain empty pile, which would wrongly say that everything
        // was sorted.
        if (in.inbox == 0 && in.running) {
            choice.screen = SwitchScreen::inboxSearching;
            choice.empty = state(Strings::tr("Je fouille pour toi…"),
                                 Strings::tr("Les nouveaux sujets arrivent dans quelques minutes. Tu peux continuer "
                                             "ailleurs : je te préviens."),
                                 Mood::Loader);
        } else if (in.inbox == 0 && in.startedOver) {
            // The same screen value as the plain empty pile below: only the words and the link
            // action tell the two apart, so comparing screens alone misses a change between them.
            choice.screen = SwitchScreen::inboxSorted;
            choice.empty = state(Strings::tr("Ta liste repart de zéro."),
                                 Strings::tr("Tes anciens sujets sont dans le fichier mis de côté, intacts. Prochaine "
                                             "fouille %1.")
                                     .arg(in.nextSearchLabel),
                                 Mood::Patient);
            choice.empty->link = Strings::tr("Fouiller maintenant");
            choice.onLink = EmptyAction::searchNow;
        } else if (in.inbox == 0) {
            choice.screen = SwitchScreen::inboxSorted;
            choice.empty =
                state(Strings::tr("Pile vide."),
                      Strings::tr("Tout est trié. Prochaine fouille %1.").arg(in.nextSearchLabel), Mood::Repos);
            // Both labels share one action, so whoever carries it out has to split on the program
            // count as this line does, or the link would not do what it says.
            choice.empty->link =
                in.program >= 1 ? Strings::tr("Voir le programme") : Strings::tr("Fouiller maintenant");
            choice.onLink = EmptyAction::openProgramOrSearch;
        } else {
            choice.screen = SwitchScreen::inboxList;
        }
        break;
    case AppSection::program:
        // Needs time left in the week. With 120 minutes budgeted and 120 done, left is 0 and the
        // chain falls through to the empty program, even while a search runs.
        if (in.program == 0 && in.inbox == 0 && in.running && left >= 1) {
            choice.screen = SwitchScreen::weekCompleting;
            choice.empty = EmptyStateContent::completingWeek(in.doneMinutes, in.budgetMinutes);
        } else if (in.program == 0 && in.inbox == 0 && in.doneMinutes >= 1 && left >= 1) {
            // Reached with no search running, since the branch above takes that case. With 90 of
            // 120 minutes done, the title offers the remaining 30; with nothing done yet, the
            // plain empty program shows instead.
            choice.screen = SwitchScreen::programFinished;
            choice.empty = state(
                Strings::tr("Programme fini, il te reste %1.").arg(durationText(left)),
                Strings::tr("Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le reste de ta "
                            "semaine, sans attendre %1.")
                    .arg(in.nextSearchLabel),
                Mood::Repos);
            choice.empty->progress = EmptyStateContent::weekProgress(in.doneMinutes, in.budgetMinutes);
            choice.empty->primary = Strings::tr("Fouiller maintenant");
            choice.onPrimary = EmptyAction::searchNow;
            // The link is optional: with an empty reserve, onLink stays none and no label is set,
            // so label and action go together.
            if (in.reserve >= 1) {
                choice.empty->link = Strings::tr("Voir la réserve");
                choice.onLink = EmptyAction::openReserve;
            }
        } else if (in.program >= 1) {
            choice.screen = SwitchScreen::programList;
        } else {
            choice.screen = SwitchScreen::programEmpty;
            choice.empty = state(Strings::tr("Ton programme est vide."),
                                 Strings::tr("Ce que tu gardes au tri arrive ici, rangé par urgence et par note."));
            // Topics waiting in the inbox also rule out the two week states above, so sorting them
            // is the step offered here.
            if (in.inbox >= 1) {
                choice.empty->link = Strings::tr("Aller trier");
                choice.onLink = EmptyAction::openInbox;
            }
        }
        break;
    case AppSection::reserve:
        if (in.reserve == 0) {
            choice.screen = SwitchScreen::reserveEmpty;
            choice.empty = state(Strings::tr("Rien en réserve."),
                                 Strings::tr("Les sujets mis de côté avec « Plus tard » t’attendent ici. Je te les "
                                             "ressors quand ils bougent."),
                                 Mood::Repos);
        } else {
            choice.screen = SwitchScreen::reserveList;
        }
        break;
    case AppSection::library:
        if (in.library == 0) {
            choice.screen = SwitchScreen::libraryEmpty;
            choice.empty =
                state(Strings::tr("Ta bibliothèque est vide."),
                      Strings::tr("Les sujets que tu termines dans ton programme viennent s’y ranger."), Mood::Patient);
        } else {
            choice.screen = SwitchScreen::libraryList;
        }
        break;
    // Neither of these sets an empty state. isList() leaves the territory out by name, so the
    // report counts as a list there.
    case AppSection::territory: choice.screen = SwitchScreen::territory; break;
    case AppSection::report: choice.screen = SwitchScreen::report; break;
    }
    return choice;
}

} // namespace pelko::ui::main
