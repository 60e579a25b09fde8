#pragma once

#include <QFont>
#include <QString>

namespace pelko::design {

// `font` made a little smaller, step by step down to `floor` of its size, until `text` fits on one
// line of `width`: a long translation in a narrow place keeps its end before it is cut. The
// font as it is when the text fits already; at `floor` when even that is too wide (the text is
// then cut there with an ellipsis by whoever draws it).
QFont fittedFont(const QFont &font, const QString &text, qreal width, qreal floor = 0.8);

} // namespace pelko::design
