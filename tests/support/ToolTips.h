#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace pelko::test {

// A name as another program or a web page could give it: read as rich text, it would load a
// local picture and draw large red letters.
inline const QString hostileText = QStringLiteral(
    "<img src=\"file:///tmp/pelko-test.png\" width=400><font size=7 color=red>GROS</font> &amp; <b>co</b>");

// What a person reads in a tooltip text: rich text as Qt draws it (tags gone, entities decoded),
// plain text as it is.
QString readAs(const QString &toolTip);

// Asks `widget` for its tooltip at `pos` (its own coordinates), as hovering does; what the tip
// then shown reads, or nothing when none shows.
std::optional<QString> toolTipShownAt(QWidget *widget, QPoint pos);

} // namespace pelko::test
