/*
 * Loads one text from the application's resources, picking the folder by extension, and keeps two
 * failures apart: an absent resource is an agent error, an unreadable one a system error.
 */
#include "agent/PipelineResource.h"

#include "agent/EngineAgent.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace pelko::Pipeline {

namespace {

QString folderFor(const QString &extension)
{
    if (extension == QLatin1String("md"))
        return QStringLiteral("/prompts/");
    if (extension == QLatin1String("json"))
        return QStringLiteral("/schemas/");
    // An extension without a folder of its own is looked up directly under the root: "notes" with
    // "txt" becomes ":/notes.txt".
    return QStringLiteral("/");
}

} // namespace

QString resource(const QString &name, const QString &extension, const QString &root)
{
    // A name that tries to leave its folder names no resource.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || extension.contains(QLatin1Char('/')))
        throw EngineAgent::CallError::agent(
            QCoreApplication::translate("Pipeline", "Consigne du moteur absente de l’app."));
    QFile file(root + folderFor(extension) + name + QLatin1Char('.') + extension);
    // Checked before opening, so that a failed open below means a resource that exists but cannot
    // be read.
    if (!file.exists())
        throw EngineAgent::CallError::agent(
            QCoreApplication::translate("Pipeline", "Consigne du moteur absente de l’app."));
    if (!file.open(QIODevice::ReadOnly))
        throw AgentSystemError(AgentSystemError::Kind::FileSystem, file.errorString());
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode() converts lazily, when its result is assigned to a QString; hasError() means
    // something only after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw AgentSystemError(AgentSystemError::Kind::FileSystem,
                               QStringLiteral("%1.%2 is not UTF-8 text").arg(name, extension));
    return text;
}

} // namespace pelko::Pipeline
