#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace pelko::AppLanguage {

// One interface language offered to the person: its code and its own name, never translated.
struct Option {
    QString code;
    QString name;
    friend bool operator==(const Option &, const Option &) = default;
};

// The languages offered, in the order the settings list them.
QList<Option> options();

// The language of the interface when nothing else applies.
inline constexpr char16_t defaultCode[] = u"fr";

// The language the interface runs in: the one loaded at start ("fr" until then).
QString current();
// Called once at start by whoever loads the string table (and by tests).
void setCurrent(const QString &code);

// The language to run in: the choice when a string table for it is shipped, else the first of
// the system's languages that matches a shipped one (exactly, then by language alone), else
// French. `shipped` holds the codes that can be loaded; French always can.
QString resolve(const std::optional<QString> &chosenCode, const QStringList &systemLanguages,
                const QStringList &shipped);

// The compiled string table of a language, in the application's resources.
QString tablePath(const QString &code);

// The seven weekdays, Monday first, as (weekday number with 1 = Sunday … 7 = Saturday,
// very short standalone name in the given language): numbers 2, 3, 4, 5, 6, 7, 1.
QList<std::pair<int, QString>> weekdays(const QString &code);

} // namespace pelko::AppLanguage
