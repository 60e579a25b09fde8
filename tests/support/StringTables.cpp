#include "support/StringTables.h"

#include "judging/AppLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace pelko::test {

QString sourceStringTable(const QString &code)
{
    const QString name = QFileInfo(AppLanguage::tablePath(code)).completeBaseName();
    return QDir(QStringLiteral(PELKO_SOURCE_DIR "/resources/i18n")).filePath(name + QStringLiteral(".ts"));
}

ScopedInterfaceLanguage::ScopedInterfaceLanguage(const QString &code) : m_previous(QLocale())
{
    EXPECT_TRUE(m_translator.load(AppLanguage::tablePath(code))) << code.toStdString();
    QCoreApplication::installTranslator(&m_translator);
    QLocale::setDefault(QLocale(code));
    AppLanguage::setCurrent(code);
}

ScopedInterfaceLanguage::~ScopedInterfaceLanguage()
{
    QCoreApplication::removeTranslator(&m_translator);
    QLocale::setDefault(m_previous);
    AppLanguage::setCurrent(QStringLiteral("fr"));
}

} // namespace pelko::test
