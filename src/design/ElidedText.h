#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace pelko::design {

// Lays plain text out in lines of at most a width, word-wrapped, keeping at most maxLines lines
// (0 = no limit); when the text needs more, the last kept line ends with an ellipsis.
// Line breaks in the text are kept.
struct ElidedText {
    QStringList lines;
    bool elided = false;

    static ElidedText layout(const QString &text, const QFont &font, qreal width, int maxLines);
};

} // namespace pelko::design
