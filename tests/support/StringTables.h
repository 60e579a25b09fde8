#pragma once

#include <QString>

namespace pelko::test {

// The editable string table (.ts, under resources/i18n) of an interface language code ("de",
// "pt-BR"): the one the application's compiled table (AppLanguage::tablePath) is built from.
QString sourceStringTable(const QString &code);

} // namespace pelko::test
