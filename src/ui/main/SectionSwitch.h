#pragma once

#include "app/AppSection.h"
#include "design/EmptyState.h"

#include <optional>

namespace pelko::ui::main {

// Which screen the content area shows for a section: the section's own list when it has
// something to show, else the empty state that says why and offers the next step.
enum class SwitchScreen {
    inboxSearching, // the inbox is empty and a search runs
    inboxSorted,    // the inbox is empty
    inboxList,
    weekCompleting,  // program and inbox empty, a search runs, time left this week
    programFinished, // program and inbox empty, something done, time left this week
    programEmpty,
    programList,
    reserveEmpty,
    reserveList,
    libraryEmpty,
    libraryList,
    territory, // the territory layer of the content area
    report,    // the report screen (which says itself when too little is done)
};

struct SwitchInputs {
    app::AppSection section = app::AppSection::inbox;
    qsizetype inbox = 0;
    qsizetype program = 0;
    qsizetype reserve = 0;
    qsizetype library = 0;
    bool running = false;
    qint64 doneMinutes = 0;   // this calendar week
    qint64 budgetMinutes = 0; // the weekly budget as set (0 never completes a week)
    QString nextSearchLabel;  // "lundi 8:00"
    // The topic file was unreadable and set aside, and nothing has come in since: the list is
    // empty because it started over, not because everything was sorted.
    bool startedOver = false;
};

// The empty state's actions the content area carries out.
enum class EmptyAction { none, openProgramOrSearch, searchNow, openReserve, openInbox };

struct SwitchChoice {
    SwitchScreen screen;
    std::optional<design::EmptyStateContent> empty; // for the empty states
    EmptyAction onPrimary = EmptyAction::none;
    EmptyAction onLink = EmptyAction::none;

    static SwitchChoice choose(const SwitchInputs &inputs);
    // Whether the screen is one of the sections' own (registry) screens.
    bool isList() const { return !empty.has_value() && screen != SwitchScreen::territory; }
};

} // namespace pelko::ui::main
