#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>

class QCoreApplication;
class QWidget;

namespace pelko {
struct Shortcut;
}

namespace pelko::design {

// The one spelling of keys on screen: key caps, the shortcuts sheet, menus, tool tips, the tray
// menu and panel, the search field's hint and the shortcut recorder all take their key texts
// here, in the words of the interface language ("Ctrl+K" in French, "Strg+K" in German, "Maj",
// "Espace", "Échap"…; arrows, Return and Backspace as the glyphs ↑ ↓ ← → ↩ ⌫ in every language).
// It is Qt's native text of the keys, whose names `installKeyNames` gives from our string tables,
// so what Qt writes by itself (the shortcut column of a menu) reads the same.
QString keyText(const QKeySequence &keys);
QString keyText(QKeyCombination keys);
// Several keys of one line, one space apart: "↑ ↓", "1 2 3".
QString keysText(const QList<QKeyCombination> &keys);
// The name of a modifier alone ("Ctrl", "Strg", "Maj"…), as it stands in the texts above.
QString modifierText(Qt::KeyboardModifier modifier);

// The capture shortcut's text ("Ctrl+Alt+Espace"): its key read back from the recorded keysym,
// so it follows the interface language; the recorded label only for a key Qt has no name for.
QString shortcutText(const Shortcut &shortcut);
// The X11 keysym of a Qt key, and back: the keys a global shortcut can be made of.
std::optional<quint32> keysymOf(int key);
std::optional<int> keyOfKeysym(quint32 keysym);

// Installs (once) in `app` the names of keys in the interface language: they answer Qt's own
// requests for key names and follow every change of string table.
void installKeyNames(QCoreApplication &app);

// Marks `widget` as showing the key text `keys` (a key cap, a hint painted beside a control), so
// that a test can find every key text a screen shows.
void markKeyText(QWidget *widget, const QString &keys);
QString markedKeyText(const QWidget *widget);

} // namespace pelko::design
