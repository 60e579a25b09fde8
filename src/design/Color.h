#pragma once

#include "platform/ColorScheme.h"

#include <QColor>
#include <QStringView>

class QPalette;
class QWidget;

namespace pelko::design {

using platform::ColorScheme;

// Reads a colour string of the theme: "#" and six hexadecimal digits, or "rgba(r,g,b,a)" with
// red, green and blue from 0 to 255 and an opacity from 0 to 1. Never fails: an unreadable hex
// string gives opaque black, an unreadable rgba component counts as 0, a missing one as 0.
// The first character of a hex string is dropped whatever it is, and only the exact lower-case
// "rgba" prefix is recognised.
QColor parseColor(QStringView text);

// A colour with one value for the light appearance and one for the dark appearance. Both are
// parsed once; the choice is made each time the colour is drawn.
class DynamicColor {
public:
    DynamicColor() = default;
    DynamicColor(QColor light, QColor dark) : m_light(light), m_dark(dark) {}
    // Parses both colour strings (see parseColor), light first.
    static DynamicColor of(QStringView light, QStringView dark);
    // The same colour in both appearances.
    static DynamicColor fixed(QColor color) { return {color, color}; }

    QColor light() const { return m_light; }
    QColor dark() const { return m_dark; }
    QColor in(ColorScheme scheme) const { return scheme == ColorScheme::Dark ? m_dark : m_light; }
    // The value for the appearance in force where the widget draws (see schemeOf).
    QColor in(const QWidget &widget) const;
    // A copy with both values at this fraction of their opacity.
    DynamicColor withOpacity(qreal factor) const;

    bool operator==(const DynamicColor &other) const = default;

private:
    QColor m_light;
    QColor m_dark;
};

// The colour at `t` (0 to 1) on the way from `from` to `to`, opacity included (a focus ring
// coming in, a chip turning green). A `t` past either end (a spring's overshoot) gives that end.
QColor mixed(const QColor &from, const QColor &to, qreal t);

// The colour at this fraction of its opacity, kept within 0 to 1 whatever the fraction (an
// animated fraction may overshoot its end).
QColor withOpacity(QColor color, qreal factor);

// The appearance a palette stands for: dark when its window colour is dark. The application
// palette follows the desktop (see Theme::palette); a subtree that must draw in one appearance
// (a badge on a coloured fill) carries a palette of that appearance.
ColorScheme schemeOf(const QPalette &palette);
ColorScheme schemeOf(const QWidget &widget);

} // namespace pelko::design
