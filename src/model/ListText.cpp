#include "model/ListText.h"

#include <QCoreApplication>

namespace pelko {

QString listText(const QStringList &items)
{
    //: What stands between two items of a list read out or shown in a line.
    return items.join(QCoreApplication::translate("ListText", ", "));
}

} // namespace pelko
