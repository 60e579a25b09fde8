/*
 * Supplies the colours, fonts and widget palette that the rest of the interface draws with. Light
 * and dark pairs are generated by a macro as accessors to static values, and are resolved by
 * whoever paints; the fixed tones ignore the appearance. systemFont(), displayFont() and
 * monoFont() choose a face and leave size and weight to sized(). palette() resolves the pairs for
 * one appearance, so a new palette is needed when the appearance changes.
 */
#include "design/Theme.h"

#include "design/Fonts.h"
#include "design/Type.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace pelko::design {

namespace {

// Qt fonts take whole pixels; a fractional size goes through points at the screen's density.
constexpr qreal kPointsPerInch = 72.0;
constexpr qreal kDefaultDpi = 96.0;

// Defines one accessor with its own static, built on the first call, so the returned reference can
// be kept. The u"" prefix joins with the literal after it to make it UTF-16, which means the
// arguments must be string literals. A new colour needs its declaration in the class as well.
#define PELKO_DYNAMIC(name, light, dark)                                                                               \
    const DynamicColor &Theme::name()                                                                                  \
    {                                                                                                                  \
        static const DynamicColor color = DynamicColor::of(u"" light, u"" dark);                                       \
        return color;                                                                                                  \
    }

} // namespace

// Light value first, dark value second. Those written as rgba() are translucent, so what they look
// like depends on what is painted beneath them.
PELKO_DYNAMIC(ink, "#1E1622", "#F5F1F4")
PELKO_DYNAMIC(inkSecondary, "#6A5F6E", "#B3A9B6")
PELKO_DYNAMIC(inkTertiary, "#998F9C", "#9C91A3")
PELKO_DYNAMIC(danger, "#B23A17", "#FF8A66")
PELKO_DYNAMIC(dangerSoft, "#FBE3DB", "rgba(217,84,47,0.2)")
PELKO_DYNAMIC(line, "rgba(40,24,40,0.07)", "rgba(255,255,255,0.08)")
PELKO_DYNAMIC(lineStrong, "rgba(40,24,40,0.10)", "rgba(255,255,255,0.12)")
PELKO_DYNAMIC(fill, "rgba(40,24,40,0.055)", "rgba(255,255,255,0.08)")
PELKO_DYNAMIC(hover, "rgba(40,24,40,0.07)", "rgba(255,255,255,0.10)")
PELKO_DYNAMIC(surfaceLow, "rgba(255,255,255,0.45)", "rgba(255,255,255,0.035)")
PELKO_DYNAMIC(surface, "rgba(255,255,255,0.72)", "rgba(255,255,255,0.055)")
PELKO_DYNAMIC(surfaceStrong, "rgba(255,255,255,0.88)", "rgba(255,255,255,0.085)")
PELKO_DYNAMIC(surfaceRaised, "rgba(255,255,255,0.95)", "rgba(255,255,255,0.10)")
PELKO_DYNAMIC(canvas, "#F6F4F3", "#221E27")
PELKO_DYNAMIC(goldDeep, "#8F5F00", "#F5C451")
PELKO_DYNAMIC(goldSoft, "#FBF0D3", "rgba(245,196,81,0.16)")
PELKO_DYNAMIC(backdrop, "rgba(40,24,40,0.18)", "rgba(0,0,0,0.45)")
PELKO_DYNAMIC(rising, "#1F8E66", "#6FE0B5")
PELKO_DYNAMIC(falling, "#B8405C", "#F7AABB")
PELKO_DYNAMIC(caution, "#A86A10", "#F7CC7E")

#undef PELKO_DYNAMIC

QColor Theme::onAccent()
{
    return QColor(Qt::white);
}

QColor Theme::ember()
{
    static const QColor color = parseColor(u"#D9542F");
    return color;
}

QColor Theme::gold()
{
    static const QColor color = parseColor(u"#E0A526");
    return color;
}

QColor Theme::onGold()
{
    static const QColor color = parseColor(u"#5A3900");
    return color;
}

QLinearGradient Theme::goldGradient(const QRectF &rect)
{
    static const QColor stops[] = {parseColor(u"#FFE7A1"), parseColor(u"#F5C451"), parseColor(u"#D99A1E"),
                                   parseColor(u"#F3C75A")};
    // The stops are spread evenly, here at 0, 1/3, 2/3 and 1, and follow the array if a colour is
    // added. At least two colours are needed, as the position divides by count - 1.
    constexpr int count = int(std::size(stops));
    // The gradient is fixed to the corners of `rect`, so it has to be made anew for a shape that
    // moves or changes size.
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    for (int i = 0; i < count; ++i)
        gradient.setColorAt(qreal(i) / (count - 1), stops[i]);
    return gradient;
}

QFont Theme::titleFont()
{
    return Type::title.font();
}

QFont Theme::labelFont()
{
    return Type::label.font();
}

QFont Theme::captionFont()
{
    return Type::caption.font();
}

QFont Theme::bodyFont()
{
    return Type::reading.font();
}

namespace {

// Takes the font by value, so the caller's font keeps its own size and weight while family and
// other traits carry over.
QFont sized(QFont font, qreal pixels, QFont::Weight weight)
{
    font.setWeight(weight);
    // Sizes within 0.01 of a whole number count as whole, so a rounding error does not send them
    // through points.
    if (std::abs(pixels - std::round(pixels)) < 0.01) {
        font.setPixelSize(int(std::round(pixels)));
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const qreal dpi = screen ? screen->logicalDotsPerInchY() : kDefaultDpi;
        // At 96 dots per inch, 14.5 px becomes 14.5 * 72 / 96 = 10.875 points. The density is read
        // when the font is made; a font already handed out does not follow a later change.
        font.setPointSizeF(pixels * kPointsPerInch / dpi);
    }
    return font;
}

} // namespace

QFont Theme::systemFont(qreal pixels, QFont::Weight weight)
{
    // The application font is read at each call, so a font made after it changes uses the new
    // face.
    return sized(QApplication::font(), pixels, weight);
}

QFont Theme::displayFont(qreal pixels, QFont::Weight weight)
{
    // Must come before the font is built: a family that is not registered yet would be replaced by
    // a substitute.
    Fonts::ensureLoaded();
    QFont font(Fonts::displayFamily());
    font.setStyleStrategy(QFont::PreferAntialias);
    return sized(font, pixels, weight);
}

QFont Theme::monoFont(qreal pixels, QFont::Weight weight)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), pixels, weight);
}

QColor Theme::windowColor(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? QColor(21, 19, 28) : QColor(248, 245, 243);
}

QPalette Theme::palette(ColorScheme scheme)
{
    const QColor window = windowColor(scheme);
    const QColor text = ink().in(scheme);
    const QColor secondary = inkSecondary().in(scheme);
    const bool dark = scheme == ColorScheme::Dark;
    // In dark, raised a little above the window: lighter(130) multiplies the brightness, taking
    // the blue of 28 to about 36.
    const QColor base = dark ? window.lighter(130) : QColor(Qt::white);

    QPalette palette;
    // Active and inactive groups get the same colours, so widgets do not change when their window
    // loses focus. Roles not named below, such as Highlight, stay as the default palette has them.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the text roles tell a disabled widget apart; backgrounds and tooltip text are the
        // same in each group.
        const QColor groupText = group == QPalette::Disabled ? inkTertiary().in(scheme) : text;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, groupText);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, groupText);
        palette.setColor(group, QPalette::Button, base);
        palette.setColor(group, QPalette::ButtonText, groupText);
        palette.setColor(group, QPalette::BrightText, onAccent());
        palette.setColor(group, QPalette::PlaceholderText, inkTertiary().in(scheme));
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        // In dark, Base, Midlight and Light step up in brightness (about 36, 42 and 50), so bevels
        // drawn from them still read as raised.
        palette.setColor(group, QPalette::Light, dark ? window.lighter(180) : QColor(Qt::white));
        palette.setColor(group, QPalette::Midlight, dark ? window.lighter(150) : window.darker(105));
        // Has to match Theme::secondaryRole, as labels take their ink from this role; a style that
        // draws frames with Mid gets the same colour.
        palette.setColor(group, QPalette::Mid, secondary);
        palette.setColor(group, QPalette::Dark, window.darker(150));
        palette.setColor(group, QPalette::Shadow, QColor(Qt::black));
    }
    return palette;
}

} // namespace pelko::design
