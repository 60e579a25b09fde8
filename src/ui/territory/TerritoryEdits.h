#pragma once

#include "model/Preferences.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pelko::ui::territory {

// What the access card, the closed-entries popover and the project editor change in the
// settings, and the few texts they derive, apart from any widget.
namespace TerritoryEdits {

// A path as shown to the person: every occurrence of the home folder's path becomes "~".
QString shortened(const QString &path, const QString &home);

// Whether a closed entry names a folder ("/…" or "~…"); any other entry is a site or an address keyword.
bool isFolderEntry(const QString &entry);

// What adding a closed entry did.
enum class Added { added, empty, duplicate };

// Adds what the person typed (spaces and tabs trimmed at both ends, nothing else changed). A
// site or keyword already listed with that exact text is not added again; neither is a folder
// that is, canonically, one already closed.
Added addTyped(Preferences &preferences, const QString &typed, const QString &home);
// Adds a folder chosen in the folder dialog, unless that folder (canonically) is already closed.
Added addFolder(Preferences &preferences, const QString &path, const QString &home);
// Removes every closed entry equal to `entry`.
void removeEntry(Preferences &preferences, const QString &entry);

// The rows of the access card for a mode: the closed entries in their order, or the project names.
QStringList rows(const Preferences &preferences, Preferences::AccessMode mode);
// Removes a project: its folder, then its description.
void removeProject(Preferences &preferences, const QString &name);

// A project's name as the editor stores it: spaces and tabs trimmed at both ends.
QString projectKey(const QString &typed);
// Whether a project of that name exists (a folder or a description).
bool projectExists(const Preferences &preferences, const QString &key);

// Saves a project under `key`: the description (trimmed; "un projet" when empty and there is
// no folder) and the folder, descriptions first. Nothing is written for an empty key.
void saveProject(Preferences &preferences, const QString &key, const QString &description,
                 const std::optional<QString> &folder);

// The description a project gets when it is saved with neither a folder nor a sentence.
QString defaultDescription();

} // namespace TerritoryEdits

} // namespace pelko::ui::territory
