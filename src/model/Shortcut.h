#pragma once

#include "model/Json.h"

namespace pelko {

// A global key combination: the X11 keysym of the key, our modifier mask, and the key's label.
// Screens show it through the design system's key texts, in the interface language.
// JSON: {"keyCode": <keysym>, "modifiers": <mask>, "key": "<label>"}, all three required,
// numbers whole and within 32 unsigned bits.
struct Shortcut {
    // Our modifier bits (independent of X11's own masks; the hot key maps them when grabbing).
    static constexpr quint32 Super = 0x0100; // the "Windows"/command key
    static constexpr quint32 Shift = 0x0200;
    static constexpr quint32 Alt = 0x0800;
    static constexpr quint32 Control = 0x1000;
    static constexpr quint32 AllModifiers = Super | Shift | Alt | Control;

    // X11 keysym of the space bar (XK_space).
    static constexpr quint32 SpaceKeysym = 0x20;

    quint32 keyCode = 0;   // X11 keysym
    quint32 modifiers = 0; // our modifier bits above
    QString key;           // shown to the person: "Espace", "↩", "K"...

    // Ctrl+Alt+Space, labelled with the translated "Espace"; built once per process.
    static const Shortcut &defaultShortcut();
    // The translated label of the space bar, "Espace" in French.
    static QString spaceLabel();

    static Decoded<Shortcut> fromJson(const QJsonValue &value);
    QJsonObject toJson() const;
    bool operator==(const Shortcut &) const = default;
};

} // namespace pelko
