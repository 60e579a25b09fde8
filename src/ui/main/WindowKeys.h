#pragma once

#include "design/KeyTable.h"

#include <QList>

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::main {

// What the main window does with a key that neither column took: → or Space give the keyboard
// from the sidebar to the content (Space also enlarges the card), ← gives it back.
enum class WindowKey { toContent, expandFromSidebar, toSidebar };
const design::KeyTable<WindowKey> &windowKeys();

// The sidebar's keys: ↑ ↓ between the sections (and on to the week tile), Return opens the tile.
enum class SidebarKey { up, down, open };
const design::KeyTable<SidebarKey> &sidebarKeys();

// The lines "Partout" of the shortcuts sheet: the capture shortcut the person recorded, then the
// application's keys.
QList<design::KeyLine> everywhereKeyLines(const app::AppContext &context);

} // namespace pelko::ui::main
