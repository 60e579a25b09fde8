#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

// Items said or shown one after another ("Automatique, Clair, Sombre"), joined with the interface
// language's own separator from the string table (a Japanese or Chinese list takes "、").
QString listText(const QStringList &items);

} // namespace pelko
