/*
 * Gives keys their displayed names and converts between Qt key codes and X11 keysyms. Key text
 * comes from QKeySequence, which asks the application's translators for names; KeyNames answers
 * those requests from a table it refreshes at each language change. installKeyNames must have run
 * for these names to appear. Recorded shortcuts hold keysyms, so shortcutText maps them back to Qt
 * keys first. The Key methods at the end decide which key presses match a screen's key table.
 */
#include "design/KeyText.h"

#include "design/KeyTable.h"
#include "model/Shortcut.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QTranslator>
#include <QWidget>

namespace pelko::design {

namespace {

// Qt asks for the names of keys in this context (its own English names as the source).
constexpr char kQtContext[] = "QShortcut";
constexpr char kOwnContext[] = "KeyNames";
constexpr char kMarkProperty[] = "pelkoKeyText";
constexpr char kTranslatorName[] = "pelkoKeyNames";

// Exactly one of `french` and `glyph` is set in each row; refresh reads `glyph` whenever `french`
// is null.
struct KeyName {
    const char *qt;     // Qt's name
    const char *french; // our name, translated in the string tables; null for a glyph
    const char16_t *glyph;
};

// The names of keys, in French (the string tables give them in the other languages). Keys drawn
// as glyphs read the same in every language.
const KeyName kNames[] = {
    {"Ctrl", QT_TRANSLATE_NOOP("KeyNames", "Ctrl"), nullptr},
    {"Shift", QT_TRANSLATE_NOOP("KeyNames", "Maj"), nullptr},
    {"Alt", QT_TRANSLATE_NOOP("KeyNames", "Alt"), nullptr},
    {"Meta", QT_TRANSLATE_NOOP("KeyNames", "Super"), nullptr},
    {"Space", QT_TRANSLATE_NOOP("KeyNames", "Espace"), nullptr},
    {"Esc", QT_TRANSLATE_NOOP("KeyNames", "Échap"), nullptr},
    {"Tab", QT_TRANSLATE_NOOP("KeyNames", "Tab"), nullptr},
    {"Del", QT_TRANSLATE_NOOP("KeyNames", "Suppr"), nullptr},
    {"Ins", QT_TRANSLATE_NOOP("KeyNames", "Inser"), nullptr},
    {"Home", QT_TRANSLATE_NOOP("KeyNames", "Début"), nullptr},
    {"End", QT_TRANSLATE_NOOP("KeyNames", "Fin"), nullptr},
    {"PgUp", QT_TRANSLATE_NOOP("KeyNames", "Page préc."), nullptr},
    {"PgDown", QT_TRANSLATE_NOOP("KeyNames", "Page suiv."), nullptr},
    {"Backspace", nullptr, u"⌫"},
    {"Return", nullptr, u"↩"},
    {"Enter", nullptr, u"↩"},
    {"Left", nullptr, u"←"},
    {"Up", nullptr, u"↑"},
    {"Right", nullptr, u"→"},
    {"Down", nullptr, u"↓"},
};

// Answers Qt's requests for key names with ours, read again from the string tables whenever
// they change (a language installed or removed).
class KeyNames final : public QTranslator {
public:
    // The application is the parent and so deletes it. The object name is what installKeyNames
    // searches for.
    explicit KeyNames(QCoreApplication &app) : QTranslator(&app)
    {
        setObjectName(QLatin1String(kTranslatorName));
        refresh();
        app.installEventFilter(this);
    }

    // A null string means "not mine", and Qt goes on to the next translator. That covers both
    // other contexts and key names absent from the table.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, kQtContext) != 0 || !source)
            return {};
        return m_names.value(QByteArray(source));
    }
    // A QTranslator with no file loaded counts as empty, but this one answers from m_names.
    bool isEmpty() const override { return false; }

protected:
    // A filter on the application sees events for other objects too, hence the check on `watched`.
    // Returning false lets the event carry on to its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Read here, not inside `translate`: the string tables are asked outside their own lookup.
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            refresh();
        return false;
    }

private:
    void refresh()
    {
        QHash<QByteArray, QString> names;
        for (const KeyName &name : kNames) {
            // "Space" is stored with the translation of "Espace", or with "Espace" itself when no
            // table has one. This lookup can reach this translator too, which declines it because
            // the context differs.
            names.insert(QByteArray(name.qt),
                         name.french ? QCoreApplication::translate(kOwnContext, name.french)
                                     : QString::fromUtf16(name.glyph));
        }
        m_names = names;
    }

    QHash<QByteArray, QString> m_names;
};

} // namespace

QString keyText(const QKeySequence &keys)
{
    // NativeText goes through the translators; PortableText would give fixed English names.
    return keys.toString(QKeySequence::NativeText);
}

QString keyText(QKeyCombination keys)
{
    return keyText(QKeySequence(keys));
}

QString keysText(const QList<QKeyCombination> &keys)
{
    QStringList texts;
    for (const QKeyCombination key : keys)
        texts << keyText(key);
    return texts.join(QLatin1Char(' '));
}

// Takes a single modifier; any value not listed gives an empty string.
QString modifierText(Qt::KeyboardModifier modifier)
{
    switch (modifier) {
    case Qt::ControlModifier: return QCoreApplication::translate(kQtContext, "Ctrl");
    case Qt::ShiftModifier: return QCoreApplication::translate(kQtContext, "Shift");
    case Qt::AltModifier: return QCoreApplication::translate(kQtContext, "Alt");
    case Qt::MetaModifier: return QCoreApplication::translate(kQtContext, "Meta");
    default: return {};
    }
}

std::optional<quint32> keysymOf(int key)
{
    // Letters come first because the printable range below includes them and would give the
    // capital: Key_A is 0x41, but its keysym here is 0x61.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return quint32(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return quint32(key);
    // Function keys are consecutive in both numberings: F5 is 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return quint32(0xffbe + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Escape: return 0xff1b;
    default: return std::nullopt;
    }
}

// The reverse of keysymOf. Capitals are accepted as well: 0x61 and 0x41 both give Key_A, the
// second through the printable range.
std::optional<int> keyOfKeysym(quint32 keysym)
{
    if (keysym >= 'a' && keysym <= 'z')
        return int(Qt::Key_A + (keysym - 'a'));
    if (keysym >= 0x20 && keysym <= 0x7e)
        return int(keysym);
    if (keysym >= 0xffbe && keysym < 0xffbe + 35)
        return int(Qt::Key_F1 + (keysym - 0xffbe));
    // Looks each key up through keysymOf so the numbers are written once. A key added to that
    // switch must be added to this list too.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                    Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                    Qt::Key_End, Qt::Key_Insert, Qt::Key_Escape}) {
        if (keysymOf(key) == keysym)
            return key;
    }
    return std::nullopt;
}

QString shortcutText(const Shortcut &shortcut)
{
    Qt::KeyboardModifiers modifiers;
    if (shortcut.modifiers & Shortcut::Control)
        modifiers |= Qt::ControlModifier;
    if (shortcut.modifiers & Shortcut::Alt)
        modifiers |= Qt::AltModifier;
    if (shortcut.modifiers & Shortcut::Shift)
        modifiers |= Qt::ShiftModifier;
    if (shortcut.modifiers & Shortcut::Super)
        modifiers |= Qt::MetaModifier;
    // Control with the keysym of "k" becomes Ctrl and Key_K, and is named like any other key.
    if (const std::optional<int> key = keyOfKeysym(shortcut.keyCode))
        return keyText(QKeyCombination(modifiers, Qt::Key(*key)));
    // A key Qt has no name for: the modifiers in Qt's order, then the label recorded with it.
    QStringList parts;
    for (const Qt::KeyboardModifier modifier :
         {Qt::MetaModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier}) {
        if (modifiers & modifier)
            parts << modifierText(modifier);
    }
    parts << shortcut.key;
    return parts.join(QLatin1Char('+'));
}

// Calling it again does nothing, so there is a single KeyNames per application.
void installKeyNames(QCoreApplication &app)
{
    // Found by its name: the string tables the interface language installed are translators of
    // the application too, and a cast cannot tell this class from theirs.
    if (app.findChild<QTranslator *>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly))
        return;
    QCoreApplication::installTranslator(new KeyNames(app));
}

void markKeyText(QWidget *widget, const QString &keys)
{
    widget->setProperty(kMarkProperty, keys);
}

// Gives an empty string for a widget that was never marked.
QString markedKeyText(const QWidget *widget)
{
    return widget->property(kMarkProperty).toString();
}

bool Key::matches(int key, Qt::KeyboardModifiers modifiers, const QString &text) const
{
    const Qt::KeyboardModifiers command = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Shift isn't among the refused modifiers, since "?" may need it. The text must be one
    // character; lowering it makes "K" match a key made from "k".
    if (isTyped())
        return !(modifiers & command) && text.size() == 1 && text.at(0).toLower() == m_character;
    if (key != m_combination.key())
        return false;
    Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // Shift is ignored unless the key asks for it, so a binding for Up also matches Shift+Up. In a
    // table with both, Shift+Up must come first, because actionFor takes the first match.
    if (!(m_combination.keyboardModifiers() & Qt::ShiftModifier))
        held &= ~Qt::ShiftModifier;
    return held == m_combination.keyboardModifiers();
}

QString Key::text() const
{
    if (isTyped())
        return m_character.toUpper();
    return keyText(m_combination);
}

QKeyCombination Key::combination() const
{
    if (!isTyped())
        return m_combination;
    // Qt's codes for A to Z are those of the capitals: "k" becomes 0x4b, Key_K.
    const QChar upper = m_character.toUpper();
    return QKeyCombination(Qt::Key(upper.unicode()));
}

} // namespace pelko::design
