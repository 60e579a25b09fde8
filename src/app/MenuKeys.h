#pragma once

#include "app/AppSection.h"
#include "design/KeyTable.h"

#include <optional>

namespace pelko::app {

// What the application's own keys do, in any window that shows its menus.
enum class MenuKey {
    find,
    capture,
    inbox,
    program,
    reserve,
    library,
    territory,
    report,
    searchNow,
    undo,
    settings,
    shortcuts,
    sidebar,
    quit,
};

// The application's key table: Ctrl+K search, Ctrl+N add a topic, Ctrl+1 … Ctrl+6 the sections,
// Ctrl+R search now, Ctrl+Z undo, Ctrl+, settings, Ctrl+/ or "?" the shortcuts sheet,
// Ctrl+Alt+S the sidebar, Ctrl+Q quit. Menu items take their shortcut from it.
const design::KeyTable<MenuKey> &menuKeys();
// The combination a menu item carries for `key` (the first key the table gives it).
QKeyCombination menuShortcut(MenuKey key);
// The section key of a section, and back.
MenuKey sectionKey(AppSection section);
std::optional<AppSection> sectionOf(MenuKey key);

} // namespace pelko::app
