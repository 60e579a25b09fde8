#pragma once

#include <QLocale>
#include <QTranslator>

namespace pelko::test {

// The interface in English for the life of the object: the English string table installed and
// the default locale set to US English; both put back when it dies.
class EnglishInterface {
public:
    EnglishInterface();
    ~EnglishInterface();
    EnglishInterface(const EnglishInterface &) = delete;
    EnglishInterface &operator=(const EnglishInterface &) = delete;

    // Whether the string table could be loaded.
    bool loaded() const { return m_loaded; }

private:
    QLocale m_previous;
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace pelko::test
