#pragma once

#include "model/Bench.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace pelko {
class Preferences;
}

namespace pelko::Pipeline {

// The person as the judge and the sites step see them, from the settings: the job ("not given"
// when empty), every project with its description and the dependencies read from its manifest,
// the followed interests with their weights (3 when none), the active reflexes' instructions,
// and the tools (the added ones, then the visible applications).
// `dependencies` maps a project name to its dependency names; `apps` are the visible
// applications; `language` the interface language code.
BenchProfile profile(const Preferences &preferences, const QHash<QString, QStringList> &dependencies,
                     const QStringList &reflexes, const QStringList &apps, const QString &language);

// How one project reads in the profile: the person's description or "a project", then
// "uses " and its dependencies when it has any, joined by "; ".
QString projectDescription(const std::optional<QString> &description, const QStringList &dependencies);

} // namespace pelko::Pipeline
