/*
 * Builds the key tables of the main window and its sidebar, and the shortcut lines the help sheet
 * shows. Each table is a local static, built on first use and handed out by reference, so callers
 * share one instance. The sheet's lines take most of their key texts from those tables and the
 * application's menu table, so a changed binding changes its line too.
 */
#include "ui/main/WindowKeys.h"

#include "app/AppContext.h"
#include "app/MenuKeys.h"
#include "model/Preferences.h"

#include <QCoreApplication>

namespace pelko::ui::main {

namespace {

// Gives the free functions below a tr() in the "WindowKeys" translation context.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(WindowKeys)
};

} // namespace

using design::Key;

const design::KeyTable<WindowKey> &windowKeys()
{
    static const design::KeyTable<WindowKey> table{
        {Key::press(Qt::Key_Right), WindowKey::toContent},
        {Key::press(Qt::Key_Space), WindowKey::expandFromSidebar},
        {Key::press(Qt::Key_Left), WindowKey::toSidebar},
    };
    return table;
}

const design::KeyTable<SidebarKey> &sidebarKeys()
{
    // Qt reports the main Return key and the keypad's Enter as two keys, so both are bound to
    // open.
    static const design::KeyTable<SidebarKey> table{
        {Key::press(Qt::Key_Up), SidebarKey::up},
        {Key::press(Qt::Key_Down), SidebarKey::down},
        {Key::press(Qt::Key_Return), SidebarKey::open},
        {Key::press(Qt::Key_Enter), SidebarKey::open},
    };
    return table;
}

QList<design::KeyLine> everywhereKeyLines(const app::AppContext &context)
{
    using app::MenuKey;
    const design::KeyTable<MenuKey> &keys = app::menuKeys();
    QString sheetKeys;
    // The sheet can have several bindings; this picks the typed one, the last if there are
    // several. With none, sheetKeys stays empty and the final line shows nothing before "ou".
    for (const auto &binding : keys.bindings()) {
        if (binding.action == MenuKey::shortcuts && binding.key.isTyped())
            sheetKeys = binding.key.text();
    }
    return {
        {design::shortcutText(context.preferences.captureShortcut()),
         Strings::tr("Ajouter un sujet, depuis n’importe quelle app")},
        {keys.keyText(MenuKey::find), Strings::tr("Rechercher")},
        {keys.keyText(MenuKey::capture), Strings::tr("Ajouter un sujet")},
        {QStringLiteral("%1 … %2").arg(keys.keyText(MenuKey::inbox), keys.keyText(MenuKey::report)),
         Strings::tr("Aller à une rubrique")},
        {windowKeys().keysText({WindowKey::toSidebar, WindowKey::toContent}), Strings::tr("Passer du menu au contenu")},
        {keys.keyText(MenuKey::searchNow), Strings::tr("Fouiller maintenant")},
        {keys.keyText(MenuKey::undo), Strings::tr("Annuler le dernier tri")},
        {keys.keyText(MenuKey::settings), Strings::tr("Réglages")},
        {Strings::tr("%1  ou  %2").arg(sheetKeys, keys.keyText(MenuKey::shortcuts)), Strings::tr("Ces raccourcis")},
    };
}

} // namespace pelko::ui::main
