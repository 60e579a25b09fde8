/*
 * Holds the one table that ties keys to the application's commands, and the mapping between
 * commands and sections. To give a section's menu item its shortcut, MenuCommands goes from
 * section to command with sectionKey(), then from command to combination with menuShortcut().
 */
#include "app/MenuKeys.h"

namespace pelko::app {

using design::Key;

const design::KeyTable<MenuKey> &menuKeys()
{
    // Built on the first call and shared afterwards. Row order matters for a command with two
    // keys: Ctrl+/ stands before the typed "?", so the shortcuts item carries Ctrl+/.
    static const design::KeyTable<MenuKey> table{
        {Key::press(Qt::ControlModifier | Qt::Key_K), MenuKey::find},
        {Key::press(Qt::ControlModifier | Qt::Key_N), MenuKey::capture},
        {Key::press(Qt::ControlModifier | Qt::Key_1), MenuKey::inbox},
        {Key::press(Qt::ControlModifier | Qt::Key_2), MenuKey::program},
        {Key::press(Qt::ControlModifier | Qt::Key_3), MenuKey::reserve},
        {Key::press(Qt::ControlModifier | Qt::Key_4), MenuKey::library},
        {Key::press(Qt::ControlModifier | Qt::Key_5), MenuKey::territory},
        {Key::press(Qt::ControlModifier | Qt::Key_6), MenuKey::report},
        {Key::press(Qt::ControlModifier | Qt::Key_R), MenuKey::searchNow},
        {Key::press(Qt::ControlModifier | Qt::Key_Z), MenuKey::undo},
        {Key::press(Qt::ControlModifier | Qt::Key_Comma), MenuKey::settings},
        {Key::press(Qt::ControlModifier | Qt::Key_Slash), MenuKey::shortcuts},
        {Key::typed(u'?'), MenuKey::shortcuts},
        {Key::press(Qt::ControlModifier | Qt::AltModifier | Qt::Key_S), MenuKey::sidebar},
        {Key::press(Qt::ControlModifier | Qt::Key_Q), MenuKey::quit},
    };
    return table;
}

QKeyCombination menuShortcut(MenuKey key)
{
    const std::optional<Key> found = menuKeys().keyOf(key);
    // The empty combination is for a command that has no row in the table.
    return found ? found->combination() : QKeyCombination();
}

MenuKey sectionKey(AppSection section)
{
    switch (section) {
    case AppSection::inbox: return MenuKey::inbox;
    case AppSection::program: return MenuKey::program;
    case AppSection::reserve: return MenuKey::reserve;
    case AppSection::library: return MenuKey::library;
    case AppSection::territory: return MenuKey::territory;
    case AppSection::report: return MenuKey::report;
    }
    return MenuKey::inbox;
}

std::optional<AppSection> sectionOf(MenuKey key)
{
    // Searching through sectionKey() keeps the pairing written in one place. MenuKey::report gives
    // the report section; MenuKey::undo matches none and gives nothing.
    for (const AppSection section : Sections::all()) {
        if (sectionKey(section) == key)
            return section;
    }
    return std::nullopt;
}

} // namespace pelko::app
