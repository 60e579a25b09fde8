/*
 * Registers the font files found in the application's resources, and remembers whether the display
 * family can be used.
 */
#include "design/Fonts.h"

#include "base/Log.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>

namespace pelko::design {

namespace {

const char *const kFontFolder = ":/fonts";

bool registerShippedFonts()
{
    bool any = false;
    const QDir folder(QString::fromLatin1(kFontFolder));
    for (const QString &name : folder.entryList(
             {QStringLiteral("*.woff2"), QStringLiteral("*.woff"), QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
             QDir::Files, QDir::Name)) {
        // A negative id means the file was refused; the others are still tried.
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) < 0)
            qCWarning(lcDesign).noquote() << "design: cannot load font" << name;
        else
            any = true;
    }
    // One loaded file is not enough, since it may belong to another family.
    return any && QFontDatabase::hasFamily(Fonts::displayFamily());
}

} // namespace

bool Fonts::ensureLoaded()
{
    // The static runs the registration on the first call only, and a failure is remembered too.
    static const bool loaded = registerShippedFonts();
    return loaded;
}

QString Fonts::displayFamily()
{
    return QStringLiteral("Bricolage Grotesque");
}

} // namespace pelko::design
