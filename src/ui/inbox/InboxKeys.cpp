/*
 * Turns key presses on the inbox into actions, and writes the help texts that name those keys.
 * Lookup and help read the same table, so a binding changed there changes in the shortcuts sheet
 * and the hint too. Decisions and their actions are matched through `actionOf` in both directions.
 */
#include "ui/inbox/InboxKeys.h"

#include "app/MenuKeys.h"

#include <QCoreApplication>

namespace pelko::ui::inbox {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(InboxKeys)
};

} // namespace

using design::Key;

const design::KeyTable<InboxAction> &inboxKeys()
{
    static const design::KeyTable<InboxAction> table{
        {Key::press(Qt::Key_Left), InboxAction::toSidebar},
        {Key::press(Qt::Key_Up), InboxAction::up},
        {Key::press(Qt::Key_Down), InboxAction::down},
        {Key::press(Qt::Key_Space), InboxAction::toggleExpanded},
        {Key::press(Qt::Key_Escape), InboxAction::collapse},
        {Key::press(Qt::Key_PageUp), InboxAction::pageUp},
        {Key::press(Qt::Key_PageDown), InboxAction::pageDown},
        {Key::typed(u'g'), InboxAction::keep},
        {Key::typed(u'l'), InboxAction::later},
        {Key::typed(u'x'), InboxAction::dismiss},
    };
    return table;
}

std::optional<InboxAction> inboxActionFor(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Tested before the lookup, so Ctrl+G is not taken for a typed "g". Shift is left out of the
    // test and goes on to the table.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    return inboxKeys().actionFor(key, modifiers, text);
}

InboxAction actionOf(Decision decision)
{
    switch (decision) {
    case Decision::keep: return InboxAction::keep;
    case Decision::later: return InboxAction::later;
    case Decision::dismiss: return InboxAction::dismiss;
    }
    return InboxAction::keep;
}

std::optional<Decision> decisionOf(InboxAction action)
{
    // Searches through `actionOf` instead of holding a second mapping, so the two cannot disagree.
    // Moves such as `up` give nothing; InboxScreen dereferences the result unchecked for keep,
    // later and dismiss, so these must stay matched.
    for (const Decision decision : Decisions::all()) {
        if (actionOf(decision) == action)
            return decision;
    }
    return std::nullopt;
}

QList<design::KeyLine> inboxKeyLines()
{
    const design::KeyTable<InboxAction> &keys = inboxKeys();
    return {
        {keys.keysText({InboxAction::up, InboxAction::down}), Strings::tr("Sujet précédent, suivant")},
        {keys.keyText(InboxAction::keep), Strings::tr("Garder au programme")},
        {keys.keyText(InboxAction::later), Strings::tr("Plus tard (réserve)")},
        {keys.keyText(InboxAction::dismiss), Strings::tr("Pas pour moi")},
        {keys.keyText(InboxAction::toggleExpanded), Strings::tr("Agrandir la carte pour lire")},
        {keys.keyText(InboxAction::collapse), Strings::tr("Réduire la carte")},
    };
}

QString inboxKeyHint(bool expanded)
{
    const design::KeyTable<InboxAction> &keys = inboxKeys();
    if (expanded) {
        // Both key names go in with one arg() call: text inserted for %1 is not searched again for
        // %2.
        return Strings::tr("%1 ou %2 pour réduire · après une décision, le sujet suivant s’affiche")
            .arg(keys.keyText(InboxAction::toggleExpanded), keys.keyText(InboxAction::collapse));
    }
    // Undo is not an inbox action, so its key name comes from the application's menu table.
    return Strings::tr("%1 pour naviguer · %2 pour agrandir · %3 pour annuler")
        .arg(keys.keysText({InboxAction::up, InboxAction::down}), keys.keyText(InboxAction::toggleExpanded),
             app::menuKeys().keyText(app::MenuKey::undo));
}

} // namespace pelko::ui::inbox
