/*
 * Reads and writes a key combination as JSON, and builds the default one around a translated
 * label.
 */
#include "model/Shortcut.h"

#include <QCoreApplication>

namespace pelko {

QString Shortcut::spaceLabel()
{
    return QCoreApplication::translate("Shortcut", "Espace");
}

const Shortcut &Shortcut::defaultShortcut()
{
    // The label is translated at the first call and kept: a translator installed later does not
    // change it.
    static const Shortcut shortcut{SpaceKeysym, Control | Alt, spaceLabel()};
    return shortcut;
}

Decoded<Shortcut> Shortcut::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    Shortcut s;
    s.keyCode = in.required<quint32>("keyCode");
    s.modifiers = in.required<quint32>("modifiers");
    s.key = in.required<QString>("key");
    return in.finish(std::move(s));
}

QJsonObject Shortcut::toJson() const
{
    return JsonWriter().add("keyCode", keyCode).add("modifiers", modifiers).add("key", key).object();
}

} // namespace pelko
