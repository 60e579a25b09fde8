/*
 * Swaps in the translator and locale on construction and undoes both on destruction; m_previous,
 * initialised before the constructor body runs, captures the earlier default locale.
 */
#include "support/EnglishInterface.h"

#include <QCoreApplication>

namespace pelko::test {

EnglishInterface::EnglishInterface()
{
    m_loaded = m_translator.load(QStringLiteral(":/i18n/pelko_en.qm"));
    if (m_loaded)
        QCoreApplication::installTranslator(&m_translator);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

EnglishInterface::~EnglishInterface()
{
    QCoreApplication::removeTranslator(&m_translator);
    QLocale::setDefault(m_previous);
}

} // namespace pelko::test
