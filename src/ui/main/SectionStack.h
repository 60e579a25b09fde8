#pragma once

#include "app/AppSection.h"
#include "design/ContentInsets.h"
#include "ui/main/SectionSwitch.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>
#include <utility>

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class EmptyState;
}

namespace pelko::ui::main {

class SearchResults;

// The screens of the content area, one shown at a time: it chooses the screen of a section (or of
// a search) and keeps the screens that live on.
//
// How screens live. The territory and the screens that list topics (the inbox, the program, the
// reserve and the library, each a SectionScreen) are kept alive: each is made, hidden, the first
// time its section is chosen (prepare(): on the turn after the key, whose own turn only starts the
// fade, so that it is whole by the swap; a list screen at the swap while a start's part of the list
// lacks its topics), and a swap only shows one and hides the other. Hidden, a kept screen catches
// up on an idle turn, so that showing it only shows it: a list screen once the topics were quiet
// for a while (past the fade and past a burst of decisions), the territory (whose reflexes are
// dear to derive again) not before its section is chosen again; either catches up at once when its
// section is chosen again, on a turn of the fade before the swap. One left for another section
// starts afresh, as a new one would. A list screen goes when its section has nothing left to list.
// The other screens (the empty states, the report, the search results) are made when they show
// and go when another takes their place.
class SectionStack final : public QWidget {
    Q_OBJECT
public:
    // When, after a key, the screen chosen is laid out (between two frames of the fade).
    static constexpr int layOutAfterMs = 20;

    SectionStack(const app::AppContext &context, QWidget *parent);

    // Shows the screen a search, or else `section`, chooses now; the one shown before is hidden
    // (kept) or goes.
    void choose(bool search, app::AppSection section);
    // Makes ahead, hidden, the screen `section` chooses now, laid out on a turn of the fade.
    void prepare(app::AppSection section);

    QWidget *shown() const { return m_screen; }
    SwitchScreen shownScreen() const { return m_choice.screen; }
    SearchResults *searchResults() const;
    design::EmptyState *emptyState() const;
    // The screen living on for `screen` (a list or the territory); none when it is not made or is gone.
    QWidget *livingScreen(SwitchScreen screen) const;
    // How many list screens were made so far.
    int screensMade() const { return m_made; }
    // Where the stack stands, its screens filling it (told to hidden screens at once too).
    void place(const QRect &rect);
    // Where the screens' content starts.
    void setInsets(const design::ContentInsets &insets);
    // Whether the screen shown holds the keyboard.
    bool holdsKeyboard() const;
    // Gives the keyboard to the screen shown; false when it has nothing to take it.
    bool focusScreen();

signals:
    // A list screen was made (hidden until its section shows).
    void screenMade(QWidget *screen);

private:
    SwitchInputs switchInputs(app::AppSection section) const;
    // A new screen, hidden, for a search or a section's choice.
    QWidget *make(bool search, app::AppSection section, const SwitchChoice &choice);
    // The screen kept for a choice, made (hidden) when there is none yet; none for a screen that
    // is not kept.
    QWidget *keep(app::AppSection section, SwitchScreen screen);
    QRect screenRect(const QWidget *screen) const;
    // A screen that stops being shown: a kept one is hidden (and starts afresh), another goes.
    void release(QWidget *screen);
    // Lets go of the kept list screens whose section has nothing left to list.
    void releaseEmptied();
    void runEmptyAction(EmptyAction action);

    const app::AppContext &m_context;
    QPointer<QWidget> m_screen;
    SwitchChoice m_choice{SwitchScreen::inboxList, std::nullopt, EmptyAction::none, EmptyAction::none};
    bool m_screenIsSearch = false;
    // The screens living on, by the screen of the switch they stand for.
    std::map<SwitchScreen, QPointer<QWidget>> m_living;
    int m_made = 0;
    design::ContentInsets m_insets;
    // The list screen a key chose, made on the turn after the key, then laid out on a turn of the fade.
    QTimer m_make;
    std::optional<std::pair<app::AppSection, SwitchScreen>> m_toMake;
    QTimer m_layOut;
    QPointer<QWidget> m_layOutScreen;
};

} // namespace pelko::ui::main
