#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace pelko::design {

// Lays plain text out in lines of at most a width, word-wrapped, keeping at most maxLines lines
// (0 = no limit); when the text needs more, the last kept line ends with an ellipsis.
// Line breaks in the text are kept; a soft hyphen shows as a hyphen where a line breaks at it,
// and nowhere else.
struct ElidedText {
    QStringList lines;
    bool elided = false;

    static ElidedText layout(const QString &text, const QFont &font, qreal width, int maxLines);
    // The number of lines layout() gives (its lines' count), without laying the text out when
    // its width alone settles it: a text of plain Latin characters far inside the width takes one
    // line, one far past it all the lines of a limit of two. Near the width, or for other texts,
    // the text is laid out. For measuring long lists.
    static int lineCount(const QString &text, const QFont &font, qreal width, int maxLines);
};

} // namespace pelko::design
