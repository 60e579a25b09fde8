#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace pelko::test {

// The interface in one of Pelko's languages for the life of the object: its string table
// installed (French, the source language, has none), the default locale and the application's
// language set; all put back to French when it dies.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString &code);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // Whether the string table could be loaded (always for French).
    bool loaded() const { return m_loaded; }

    // The ten languages of the interface, French first.
    static const QStringList &all();

private:
    QLocale m_previous;
    QTranslator m_translator;
    bool m_loaded = true;
};

} // namespace pelko::test
