/*
 * Turns key presses on the program screen and its shelves into typed actions, and words the
 * shortcuts sheet and the card hint from the same tables. A press first passes commandHeld, which
 * refuses chords, and then a table lookup; an empty result means the key is not the screen's. Each
 * table is a static built on first use and handed out by reference, so the lookups and the help
 * text share one source for the keys.
 */
#include "ui/program/ProgramKeys.h"

#include "ui/common/topic/DeepenButton.h"

#include <QCoreApplication>

namespace pelko::ui::program {

namespace {

// Gives these free functions a tr() under the context "ProgramKeys". Translations are looked up by
// that name, so changing it leaves every string below in its source language.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(ProgramKeys)
};

bool commandHeld(Qt::KeyboardModifiers modifiers)
{
    // Shift is left out of the mask on purpose of case: Shift+D passes and can still be typed as a
    // letter, while Ctrl+Shift+D is refused because the Control bit remains.
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

using design::Key;

const design::KeyTable<ProgramKey> &programKeys()
{
    static const design::KeyTable<ProgramKey> table{
        {Key::press(Qt::Key_Left), Navigation::toSidebar},     {Key::press(Qt::Key_Up), Navigation::up},
        {Key::press(Qt::Key_Down), Navigation::down},          {Key::press(Qt::Key_Space), Navigation::toggleExpanded},
        {Key::press(Qt::Key_Escape), Navigation::collapse},    {Key::typed(u'd'), ProgramDecision::done},
        {Key::typed(u'r'), ProgramDecision::postpone},         {Key::press(Qt::Key_Backspace), ProgramDecision::remove},
        {Key::press(Qt::Key_Delete), ProgramDecision::remove},
    };
    return table;
}

std::optional<ProgramKey> programKeyFor(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Chords are dropped before the table is asked, so Ctrl+R cannot put a topic off by way of its
    // letter.
    if (commandHeld(modifiers))
        return std::nullopt;
    return programKeys().actionFor(key, modifiers, text);
}

const design::KeyTable<ShelfKey> &shelfKeys(ShelfKind kind)
{
    static const design::KeyTable<ShelfKey> reserve{
        {Key::press(Qt::Key_Left), Navigation::toSidebar},
        {Key::press(Qt::Key_Up), Navigation::up},
        {Key::press(Qt::Key_Down), Navigation::down},
        {Key::press(Qt::Key_Space), Navigation::toggleExpanded},
        {Key::press(Qt::Key_Escape), Navigation::collapse},
        {Key::press(Qt::Key_PageUp), Navigation::pageUp},
        {Key::press(Qt::Key_PageDown), Navigation::pageDown},
        {Key::press(Qt::Key_Home), Navigation::first},
        {Key::press(Qt::Key_End), Navigation::last},
        {Key::typed(u'g'), ShelfMove::keep},
        {Key::typed(u't'), ShelfMove::toInbox},
        {Key::press(Qt::Key_Backspace), ShelfMove::remove},
        {Key::press(Qt::Key_Delete), ShelfMove::remove},
    };
    // The ratings are typed characters, and commandHeld lets Shift through, so a keyboard layout
    // on which digits need Shift still reaches these entries.
    static const design::KeyTable<ShelfKey> library{
        {Key::press(Qt::Key_Left), Navigation::toSidebar},
        {Key::press(Qt::Key_Up), Navigation::up},
        {Key::press(Qt::Key_Down), Navigation::down},
        {Key::press(Qt::Key_Space), Navigation::toggleExpanded},
        {Key::press(Qt::Key_Escape), Navigation::collapse},
        {Key::press(Qt::Key_PageUp), Navigation::pageUp},
        {Key::press(Qt::Key_PageDown), Navigation::pageDown},
        {Key::press(Qt::Key_Home), Navigation::first},
        {Key::press(Qt::Key_End), Navigation::last},
        {Key::typed(u'1'), Worth::meh},
        {Key::typed(u'2'), Worth::useful},
        {Key::typed(u'3'), Worth::gem},
    };
    return kind == ShelfKind::reserve ? reserve : library;
}

std::optional<ShelfKey> shelfKeyFor(ShelfKind kind, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (commandHeld(modifiers))
        return std::nullopt;
    return shelfKeys(kind).actionFor(key, modifiers, text);
}

QList<design::KeyLine> programKeyLines(const QString &deepenLabel)
{
    const design::KeyTable<ProgramKey> &keys = programKeys();
    // The deepening key is read from its button because programKeys() has no entry for it. The
    // other labels are written out here, apart from ProgramDecisions::label, so a change of
    // wording has to be made in both places.
    return {
        {design::keyText(common::DeepenButton::keys), deepenLabel},
        {keys.keyText(ProgramDecision::done), Strings::tr("Fait")},
        {keys.keyText(ProgramDecision::postpone), Strings::tr("Reporter")},
        {keys.keyText(ProgramDecision::remove), Strings::tr("Retirer")},
    };
}

QList<design::KeyLine> shelfKeyLines()
{
    const design::KeyTable<ShelfKey> &reserve = shelfKeys(ShelfKind::reserve);
    const design::KeyTable<ShelfKey> &library = shelfKeys(ShelfKind::library);
    // The page and end keys are read from the library's table but stand for both shelves; keep
    // those entries the same in the reserve's table, or this line becomes untrue there.
    return {
        {reserve.keyText(ShelfMove::keep), Strings::tr("Garder au programme")},
        {reserve.keyText(ShelfMove::toInbox), Strings::tr("Remettre à trier")},
        {library.keysText({Worth::meh, Worth::useful, Worth::gem}), Strings::tr("Bof, Utile, Pépite")},
        {library.keysText({Navigation::pageUp, Navigation::pageDown}), Strings::tr("Un écran plus haut, plus bas")},
        {library.keysText({Navigation::first, Navigation::last}), Strings::tr("Premier, dernier sujet")},
    };
}

QString programKeyHint()
{
    const design::KeyTable<ProgramKey> &keys = programKeys();
    // Both key texts go into one arg() call, which fills %1 and %2 in a single pass, so a percent
    // sign in the first text is not taken for a placeholder.
    return Strings::tr("%1 ou %2 pour réduire · après une action, le sujet suivant s’affiche")
        .arg(keys.keyText(Navigation::toggleExpanded), keys.keyText(Navigation::collapse));
}

} // namespace pelko::ui::program
