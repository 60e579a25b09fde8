#pragma once

#include "design/KeyText.h"

#include <QChar>
#include <QKeyCombination>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace pelko::design {

// One key of a screen's key table: a key with its modifiers ("Ctrl+1", "↑", "Espace"), or a
// character as typed (a letter in either case, caps lock included, whatever the keyboard layout;
// "?" whichever key gives it).
class Key {
public:
    // A key pressed with exactly these modifiers (Shift and the keypad flag do not count unless
    // asked for).
    static Key press(QKeyCombination combination) { return Key(combination, QChar()); }
    static Key press(Qt::Key key) { return press(QKeyCombination(key)); }
    // A character typed without Ctrl, Alt or Super.
    static Key typed(QChar character) { return Key(QKeyCombination(), character.toLower()); }

    bool matches(int key, Qt::KeyboardModifiers modifiers, const QString &text) const;
    // The key cap: the key's text in the interface language, or the character (a letter in capitals).
    QString text() const;
    // The key as a combination (a shortcut of a menu item); a typed letter is its letter key.
    QKeyCombination combination() const;
    bool isTyped() const { return !m_character.isNull(); }

    bool operator==(const Key &) const = default;

private:
    Key(QKeyCombination combination, QChar character) : m_combination(combination), m_character(character) {}

    QKeyCombination m_combination;
    QChar m_character;
};

template <typename Action>
struct KeyBinding {
    Key key;
    Action action;
};

// A screen's keys: which key does what. The key handler asks it for the action of a key, the key
// caps and the shortcuts sheet ask it for the text of an action's key, so a key is written once.
// The first key of an action is the one shown; others (Delete beside Backspace) do the same quietly.
template <typename Action>
class KeyTable {
public:
    KeyTable(std::initializer_list<KeyBinding<Action>> bindings) : m_bindings(bindings) {}

    std::optional<Action> actionFor(int key, Qt::KeyboardModifiers modifiers, const QString &text) const
    {
        for (const KeyBinding<Action> &binding : m_bindings) {
            if (binding.key.matches(key, modifiers, text))
                return binding.action;
        }
        return std::nullopt;
    }

    std::optional<Key> keyOf(Action action) const
    {
        for (const KeyBinding<Action> &binding : m_bindings) {
            if (binding.action == action)
                return binding.key;
        }
        return std::nullopt;
    }

    // The text of the key shown for `action` ("" when no key does it).
    QString keyText(Action action) const
    {
        const std::optional<Key> key = keyOf(action);
        return key ? key->text() : QString();
    }

    // The keys of several actions on one line, one space apart: "↑ ↓", "1 2 3".
    QString keysText(std::initializer_list<Action> actions) const
    {
        QStringList texts;
        for (const Action action : actions)
            texts << keyText(action);
        return texts.join(QLatin1Char(' '));
    }

    const QList<KeyBinding<Action>> &bindings() const { return m_bindings; }

private:
    QList<KeyBinding<Action>> m_bindings;
};

// One line of the shortcuts sheet: the keys as their key cap shows them, and what they do.
struct KeyLine {
    QString keys;
    QString label;
    bool operator==(const KeyLine &) const = default;
};

} // namespace pelko::design
