/*
 * Gathers the person's settings and the lists its caller collected into one BenchProfile value.
 * The profile takes each project's line from projectDescription(), one call per project name.
 */
#include "search/Profile.h"

#include "model/Preferences.h"

namespace pelko::Pipeline {

QString projectDescription(const std::optional<QString> &description, const QStringList &dependencies)
{
    // Only an absent description falls back to the default. "a notes app" with Qt and QCoro reads
    // "a notes app; uses Qt, QCoro".
    QStringList parts{description ? *description : QStringLiteral("a project")};
    if (!dependencies.isEmpty())
        parts.append(QStringLiteral("uses ") + dependencies.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

BenchProfile profile(const Preferences &preferences, const QHash<QString, QStringList> &dependencies,
                     const QStringList &reflexes, const QStringList &apps, const QString &language)
{
    BenchProfile result;
    result.id = QStringLiteral("me");
    result.job = preferences.job().isEmpty() ? QStringLiteral("not given") : preferences.job();
    result.language = language;

    const QMap<QString, QString> &descriptions = preferences.projectDescriptions();
    for (const QString &name : preferences.projectNames()) {
        const auto found = descriptions.constFind(name);
        const std::optional<QString> description =
            found == descriptions.constEnd() ? std::nullopt : std::optional<QString>(*found);
        // A project missing from `dependencies` gets an empty list from value(), so its line is
        // the description alone, with no "uses" part.
        result.projects.append({name, projectDescription(description, dependencies.value(name))});
    }

    for (const QString &topic : preferences.interests())
        result.interests.append({topic, preferences.interestWeights().value(topic, 3)});

    result.reflexes = reflexes;
    result.tools = preferences.addedTools() + apps;
    return result;
}

} // namespace pelko::Pipeline
