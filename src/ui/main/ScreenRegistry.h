#pragma once

#include "app/AppSection.h"
#include "app/UiState.h"

class QWidget;

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::main {

// Makes one screen of the main window. The screen takes what it reads from the context and is
// given its parent; the main window owns it from then on.
using ScreenFactory = QWidget *(*)(const app::AppContext &context, QWidget *parent);

// The floating panels of the main window: shown one at a time over the whole window on a dimmed
// backdrop. The sheets of the main window: shown over everything, panels included. Which one
// shows is the interface state's (UiState::panel() and sheet()).
using app::Panel;
using app::Sheet;

// Which class stands behind each place of the main window: one line per section, panel and
// sheet in ScreenRegistry.cpp. A screen that is not built yet is an honest "Bientôt ici"
// stand-in with its name; replacing it is a one-line change to `make<YourScreen>`.
//
// What the main window gives the screens it hosts:
// - Sections: the screen fills the content area, under the section header and any banner. It
//   starts its own content `ContentInsets::top(...)` pixels down (read it from the
//   `contentTop` property of the parent chain, see ContentInsets.h); a key it leaves unhandled
//   (`ignore()`) reaches the window, where Left and Escape give the keyboard to the sidebar. The
//   screens that list topics and the territory are made once and kept alive, hidden while another
//   section shows (see ContentArea and SectionScreen); the report is made anew each time its
//   section is shown. A list screen is shown only when its section has something to list: the
//   empty states are the main window's own.
// - Panels: the parent is the panel layer, which covers the whole window: its size is the
//   window size a panel may lay itself out in. The layer centres the panel at its size hint and
//   closes it on Escape and on a click outside it; a panel closes itself with
//   `context.commands.closePanel(<its panel>)`.
// - Sheets: the same, over the panels; a sheet closes itself with
//   `context.commands.closeSheet(<its sheet>)` (the release notes: the update driver's
//   showingNotes).
class ScreenRegistry {
public:
    static ScreenFactory section(app::AppSection section);
    static ScreenFactory panel(Panel panel);
    static ScreenFactory sheet(Sheet sheet);
    // The first-run flow, shown in place of the navigation until the settings say it is done.
    static ScreenFactory onboarding();
};

// The factory of a screen class built as `Screen(const app::AppContext &, QWidget *parent)`.
template <class Screen>
QWidget *make(const app::AppContext &context, QWidget *parent)
{
    return new Screen(context, parent);
}

} // namespace pelko::ui::main
