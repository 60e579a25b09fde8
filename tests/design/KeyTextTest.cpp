// Key texts: one spelling of keys (ours, also where Qt writes them itself), the capture shortcut
// read back from its keysym, and the keys of a key table as a person types them.

#include "design/KeyText.h"
#include "design/KeyTable.h"
#include "model/Shortcut.h"
#include "support/EnglishInterface.h"

#include <QAction>
#include <QKeySequence>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

// One row of the text table: a key combination and its expected text in each interface language.
// The texts are UTF-8, with characters such as "É" and "⌫", so the tests convert them with
// QString::fromUtf8 before comparing.
struct TextCase {
    QKeyCombination keys;
    const char *french;
    const char *english;
};

// The words differ by language (Espace/Space, Maj/Shift, Échap/Esc, Suppr/Del), while the symbols
// for Backspace, Return and the arrows are the same in both columns.
const TextCase kTexts[] = {
    {Qt::ControlModifier | Qt::Key_K, "Ctrl+K", "Ctrl+K"},
    {Qt::ControlModifier | Qt::Key_Comma, "Ctrl+,", "Ctrl+,"},
    {Qt::ControlModifier | Qt::AltModifier | Qt::Key_Space, "Ctrl+Alt+Espace", "Ctrl+Alt+Space"},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Tab, "Ctrl+Maj+Tab", "Ctrl+Shift+Tab"},
    {Qt::MetaModifier | Qt::Key_J, "Super+J", "Super+J"},
    {QKeyCombination(Qt::Key_Escape), "Échap", "Esc"},
    {QKeyCombination(Qt::Key_Delete), "Suppr", "Del"},
    {QKeyCombination(Qt::Key_Backspace), "⌫", "⌫"},
    {Qt::ControlModifier | Qt::Key_Return, "Ctrl+↩", "Ctrl+↩"},
    {QKeyCombination(Qt::Key_Up), "↑", "↑"},
    {QKeyCombination(Qt::Key_Left), "←", "←"},
};

TEST(KeyText, NamesKeysInTheInterfaceLanguageAsQtsOwnTextsDo)
{
    // The French column has to be checked before the EnglishInterface below is built, since
    // keyText answers in the language in force when it is called.
    for (const TextCase &c : kTexts) {
        SCOPED_TRACE(c.french);
        EXPECT_EQ(keyText(c.keys), QString::fromUtf8(c.french));
        // A menu item writes its shortcut with Qt's own text: the same words.
        QAction action;
        action.setShortcut(QKeySequence(c.keys));
        EXPECT_EQ(action.shortcut().toString(QKeySequence::NativeText), QString::fromUtf8(c.french));
    }
    // The interface stays English for as long as this object lives, here until the end of the
    // test. Loading is asserted first, so that missing English texts fail here and not once per
    // row.
    test::EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    for (const TextCase &c : kTexts)
        EXPECT_EQ(keyText(c.keys), QString::fromUtf8(c.english)) << c.french;
    EXPECT_EQ(modifierText(Qt::ShiftModifier), QStringLiteral("Shift"));
}

TEST(KeyText, TheCaptureShortcutIsReadFromItsKeyNotFromTheLabelRecordedWithIt)
{
    EXPECT_EQ(shortcutText(Shortcut::defaultShortcut()), QStringLiteral("Ctrl+Alt+Espace"));
    // Recorded by an earlier Pelko with a label in capitals: shown as the key's name.
    const Shortcut tab{0xff09, Shortcut::Control | Shortcut::Alt, QStringLiteral("TAB")};
    // The keysym decides: 0xff09 reads as Tab, and the recorded "TAB" leaves no trace in the text.
    // The two shortcuts after it check the same for a key shown as a symbol.
    EXPECT_EQ(shortcutText(tab), QStringLiteral("Ctrl+Alt+Tab"));
    const Shortcut back{0xff08, Shortcut::Super, QStringLiteral("BACKSPACE")};
    EXPECT_EQ(shortcutText(back), QStringLiteral("Super+⌫"));
    const Shortcut up{0xff52, Shortcut::Control | Shortcut::Shift, QStringLiteral("UP")};
    EXPECT_EQ(shortcutText(up), QStringLiteral("Ctrl+Maj+↑"));
    // All four modifiers, in Qt's order (the order of the menus).
    const Shortcut all{'k', Shortcut::AllModifiers, QStringLiteral("K")};
    EXPECT_EQ(shortcutText(all), QStringLiteral("Super+Ctrl+Alt+Maj+K"));
    // A key Qt has no name for keeps its recorded label.
    const Shortcut odd{0x1008ff13, Shortcut::Control, QStringLiteral("Volume")};
    EXPECT_EQ(shortcutText(odd), QStringLiteral("Ctrl+Volume"));

    // The same shortcut now reads in English, so its text must be made at each call and not kept
    // from the French check above.
    test::EnglishInterface english;
    EXPECT_EQ(shortcutText(Shortcut::defaultShortcut()), QStringLiteral("Ctrl+Alt+Space"));
}

TEST(KeyText, KeysymsAndKeysGoBothWays)
{
    // Each key goes to its keysym and back, and must come out unchanged: both ends of the letters
    // and of F1 to F12, a digit, punctuation, and editing and moving keys.
    for (int key : {int(Qt::Key_A), int(Qt::Key_Z), int(Qt::Key_0), int(Qt::Key_Comma), int(Qt::Key_Space),
                    int(Qt::Key_F1), int(Qt::Key_F12), int(Qt::Key_Return), int(Qt::Key_Tab), int(Qt::Key_Backspace),
                    int(Qt::Key_Delete), int(Qt::Key_Up), int(Qt::Key_PageDown), int(Qt::Key_Insert)}) {
        const std::optional<quint32> keysym = keysymOf(key);
        // Asserted, not just expected, because the next line dereferences it.
        ASSERT_TRUE(keysym) << key;
        EXPECT_EQ(keyOfKeysym(*keysym), key) << key;
    }
    EXPECT_EQ(keysymOf(Qt::Key_K), quint32('k'));
    // Letters are not one to one: 'k' and 'K' both give Key_K, but Key_K gives only 'k'. Going
    // from a keysym to a key and back can therefore change its case.
    EXPECT_EQ(keyOfKeysym('K'), int(Qt::Key_K));
    // No match is an empty optional in both directions, which is what lets shortcutText fall back
    // to the recorded label.
    EXPECT_EQ(keysymOf(Qt::Key_VolumeUp), std::nullopt);
    EXPECT_EQ(keyOfKeysym(0x1008ff13), std::nullopt);
}

enum class Act { left, keep, ask, find };

TEST(KeyTable, MatchesKeysAsTheyArePressedOrTyped)
{
    // The two kinds of entry match differently: a press entry by key and modifiers, a typed entry
    // by the text the key press produced.
    const KeyTable<Act> table{
        {Key::press(Qt::Key_Left), Act::left},
        {Key::typed(u'g'), Act::keep},
        {Key::typed(u'?'), Act::ask},
        {Key::press(Qt::ControlModifier | Qt::Key_K), Act::find},
    };
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::optional<Act> expected;
    };
    // For a press entry, Shift and the keypad flag make no difference, but an extra Ctrl or Alt
    // does: Ctrl+Shift+K still finds, Ctrl+Alt+K does not. A typed entry ignores case and the key
    // code, so "?" is found from Key_Comma as well as from Key_Question. It still refuses Ctrl and
    // Alt, even when the text fits, as with Alt and "g".
    const Press presses[] = {
        {Qt::Key_Left, Qt::NoModifier, {}, Act::left},
        {Qt::Key_Left, Qt::KeypadModifier, {}, Act::left},
        {Qt::Key_Left, Qt::ShiftModifier, {}, Act::left},
        {Qt::Key_Left, Qt::ControlModifier, {}, std::nullopt},
        {Qt::Key_G, Qt::NoModifier, QStringLiteral("g"), Act::keep},
        {Qt::Key_G, Qt::ShiftModifier, QStringLiteral("G"), Act::keep},
        {Qt::Key_G, Qt::NoModifier, QStringLiteral("G"), Act::keep}, // caps lock
        {Qt::Key_G, Qt::AltModifier, QStringLiteral("g"), std::nullopt},
        {Qt::Key_G, Qt::ControlModifier, QStringLiteral("\x07"), std::nullopt},
        {Qt::Key_Comma, Qt::ShiftModifier, QStringLiteral("?"), Act::ask}, // "?" on an AZERTY keyboard
        {Qt::Key_Question, Qt::ShiftModifier, QStringLiteral("?"), Act::ask},
        {Qt::Key_K, Qt::ControlModifier, QStringLiteral("\x0b"), Act::find},
        {Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("\x0b"), Act::find},
        {Qt::Key_K, Qt::NoModifier, QStringLiteral("k"), std::nullopt},
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, {}, std::nullopt},
    };
    for (const Press &press : presses) {
        EXPECT_EQ(table.actionFor(press.key, press.modifiers, press.text), press.expected)
            << press.key << " " << press.text.toStdString() << " " << int(press.modifiers);
    }
    // A typed entry is shown as its key, in capitals: 'g' gives "G".
    EXPECT_EQ(table.keyText(Act::keep), QStringLiteral("G"));
    EXPECT_EQ(table.keyText(Act::find), QStringLiteral("Ctrl+K"));
    // Several actions give their keys in the order asked, separated by a space.
    EXPECT_EQ(table.keysText({Act::left, Act::ask}), QStringLiteral("← ?"));
    // A typed letter also has a combination, the bare key without modifiers.
    EXPECT_EQ(table.keyOf(Act::keep)->combination(), QKeyCombination(Qt::Key_G));
}

} // namespace
