/*
 * Turns colour strings into QColor values, chooses between light and dark values, and blends or
 * fades colours. parseColor hands a string to one of two parsers by its prefix, and DynamicColor
 * holds two results. The choice for a widget goes from the widget to its palette and on to the
 * platform's reading of that palette.
 */
#include "design/Color.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace pelko::design {

namespace {

constexpr qreal kChannelMax = 255.0;
const QLatin1StringView kRgbaPrefix{"rgba("};

QColor parseRgba(QStringView text)
{
    // Drop "rgba(" and the last character, whatever they hold.
    const QStringView inner = text.size() > kRgbaPrefix.size()
        ? text.mid(kRgbaPrefix.size(), text.size() - kRgbaPrefix.size() - 1)
        : QStringView{};
    qreal parts[4] = {0, 0, 0, 0};
    int index = 0;
    // Empty pieces are skipped, so later values move left: "rgba(10,,20,1)" reads as 10, 20, 1
    // with an opacity of 0. Pieces past the fourth are ignored.
    for (const QStringView piece : inner.split(u',', Qt::SkipEmptyParts)) {
        if (index == 4)
            break;
        bool ok = false;
        const qreal value = piece.trimmed().toDouble(&ok);
        parts[index++] = ok ? value : 0.0;
    }
    QColor color;
    // Red, green and blue are scaled down from 255, while the opacity is already a fraction:
    // "rgba(255,128,0,0.5)" gives about 1, 0.502, 0 and 0.5.
    color.setRgbF(float(qBound(0.0, parts[0] / kChannelMax, 1.0)), float(qBound(0.0, parts[1] / kChannelMax, 1.0)),
                  float(qBound(0.0, parts[2] / kChannelMax, 1.0)), float(qBound(0.0, parts[3], 1.0)));
    return color;
}

QColor parseHex(QStringView text)
{
    bool ok = false;
    const uint value = text.isEmpty() ? 0 : text.mid(1).toUInt(&ok, 16);
    const uint rgb = ok ? value : 0;
    // Only the low 24 bits count: "#FF8000" gives 255, 128, 0. Three digits are not widened, so
    // "#F80" gives 0, 15, 128.
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

QColor parseColor(QStringView text)
{
    if (text.startsWith(u"rgba"))
        return parseRgba(text);
    return parseHex(text);
}

DynamicColor DynamicColor::of(QStringView light, QStringView dark)
{
    return {parseColor(light), parseColor(dark)};
}

QColor DynamicColor::in(const QWidget &widget) const
{
    return in(schemeOf(widget));
}

DynamicColor DynamicColor::withOpacity(qreal factor) const
{
    // The design:: prefix is needed because this method's own name hides the free function.
    return {design::withOpacity(m_light, factor), design::withOpacity(m_dark, factor)};
}

ColorScheme schemeOf(const QPalette &palette)
{
    return platform::schemeOfPalette(palette);
}

ColorScheme schemeOf(const QWidget &widget)
{
    return schemeOf(widget.palette());
}

QColor mixed(const QColor &from, const QColor &to, qreal t)
{
    t = std::clamp<qreal>(t, 0, 1);
    // Each channel moves in a straight line, 0.2 to 0.6 at t = 0.25 giving 0.3. Colours are not
    // weighted by opacity, so a fully transparent end still tints the steps between.
    auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
    QColor color;
    color.setRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                  mix(from.alphaF(), to.alphaF()));
    return color;
}

QColor withOpacity(QColor color, qreal factor)
{
    // The explicit qreal lets the integer bounds compile. An opacity of 0.5 times 3 is held at 1.
    color.setAlphaF(float(std::clamp<qreal>(color.alphaF() * factor, 0, 1)));
    return color;
}

} // namespace pelko::design
