#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace pelko::test {

// The interface in one of Pelko's languages for the life of the object, as the application sets it
// at start: its compiled string table installed (French's gives the singular and plural forms of
// the source texts), the default locale and the application's current language that language's;
// all put back to French when it dies.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString &code);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // Whether the string table could be loaded.
    bool loaded() const { return m_loaded; }

    // The ten languages of the interface, French first.
    static const QStringList &all();

private:
    QLocale m_previous;
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace pelko::test
