#include "support/StringTables.h"

#include "judging/AppLanguage.h"

#include <QDir>
#include <QFileInfo>

namespace pelko::test {

QString sourceStringTable(const QString &code)
{
    const QString name = QFileInfo(AppLanguage::tablePath(code)).completeBaseName();
    return QDir(QStringLiteral(PELKO_SOURCE_DIR "/resources/i18n")).filePath(name + QStringLiteral(".ts"));
}

} // namespace pelko::test
