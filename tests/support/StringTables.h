#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace pelko::test {

// The editable string table (.ts, under resources/i18n) of an interface language code ("de",
// "pt-BR"): the one the application's compiled table (AppLanguage::tablePath) is built from.
QString sourceStringTable(const QString &code);

// The interface in language `code` for the lifetime of the object, as the application sets it at
// start: its compiled string table installed (French's gives the singular and plural forms), the
// default locale and the current language that language's. Everything is put back on destruction.
class ScopedInterfaceLanguage {
public:
    explicit ScopedInterfaceLanguage(const QString &code);
    ~ScopedInterfaceLanguage();
    ScopedInterfaceLanguage(const ScopedInterfaceLanguage &) = delete;
    ScopedInterfaceLanguage &operator=(const ScopedInterfaceLanguage &) = delete;

private:
    QLocale m_previous;
    QTranslator m_translator;
};

} // namespace pelko::test
