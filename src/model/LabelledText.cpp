#include "model/LabelledText.h"

#include <QCoreApplication>

namespace pelko {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(LabelledText)
};

} // namespace

QString labelledText(const QString &label, const QString &value)
{
    // A label, then what it labels (a name and its error, a title and its time), punctuated as
    // the language does.
    return Strings::tr("%1 : %2").arg(label, value);
}

} // namespace pelko
