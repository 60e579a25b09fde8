/*
 * Puts the whole process in one interface language while an object lives. Translator, default
 * locale and current language are global, so overlapping objects should end in reverse order.
 */
#include "support/InterfaceLanguage.h"

#include "judging/AppLanguage.h"

#include <QCoreApplication>

namespace pelko::test {

// The default locale is saved here, before the body replaces it.
InterfaceLanguage::InterfaceLanguage(const QString &code) : m_previous(QLocale())
{
    m_loaded = m_translator.load(AppLanguage::tablePath(code));
    // Installed even when loading failed; loaded() tells the caller.
    QCoreApplication::installTranslator(&m_translator);
    QLocale::setDefault(QLocale(code));
    AppLanguage::setCurrent(code);
}

InterfaceLanguage::~InterfaceLanguage()
{
    QCoreApplication::removeTranslator(&m_translator);
    QLocale::setDefault(m_previous);
    AppLanguage::setCurrent(QStringLiteral("fr"));
}

const QStringList &InterfaceLanguage::all()
{
    static const QStringList codes{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("es"),
                                   QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("pt_BR"),
                                   QStringLiteral("nl"), QStringLiteral("ja"), QStringLiteral("zh_Hans"),
                                   QStringLiteral("ko")};
    return codes;
}

} // namespace pelko::test
