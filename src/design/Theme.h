#pragma once

#include "design/Color.h"

#include <QFont>
#include <QLinearGradient>
#include <QPalette>

namespace pelko::design {

// The single source of colour and type of every screen. Colours are created once, on first
// use, and kept for the life of the process; a DynamicColor resolves to its light or dark value
// where it is drawn.
//
// Other parts of the application name some of these colours by role; they are the same colours:
//   faint ink, muted, inkFaint            -> inkTertiary
//   secondary ink, inkSoft                -> inkSecondary
//   faint fill, wash, fill colour         -> fill
//   track fill, track, rule               -> lineStrong
//   hover fill, hover tint, hoverWash     -> hover
//   hairline (dividers, card borders), border -> line   ("hairline" for lines and tracks of the
//                                                        extensions is lineStrong: compare values)
//   card colour, cardFill                 -> surface
//   list surface, surfaceRest             -> surfaceLow
//   "surface" of the territory editor (a selected segment) -> surfaceRaised
//   gemInk, the gold text of a gem        -> goldDeep;  goldFill -> goldSoft
//   urgent text colour, danger            -> danger
class Theme {
public:
    // Inks.
    static const DynamicColor &ink();          // primary text, titles
    static const DynamicColor &inkSecondary(); // secondary text, quiet links, hints
    static const DynamicColor &inkTertiary();  // faint text and captions
    // The roles of the application palette that carry the secondary and the faint ink: a label
    // given one as its foreground role follows the appearance by itself.
    static constexpr QPalette::ColorRole secondaryRole = QPalette::Mid;
    static constexpr QPalette::ColorRole faintRole = QPalette::PlaceholderText;
    static const DynamicColor &danger();     // error and urgent text
    static const DynamicColor &dangerSoft(); // the tint behind an urgent tag
    static const DynamicColor &rising();     // what goes up or works: a rule that raises, a feed read
    static const DynamicColor &falling();    // what goes down: a rule that lowers topics
    static const DynamicColor &caution();    // an entry that cannot be read as typed (amber text)
    // Lines and fills.
    static const DynamicColor &line();       // one-point borders of cards, banners, fields
    static const DynamicColor &lineStrong(); // ring tracks, dashed outlines, progress tracks
    static const DynamicColor &fill();       // quiet fills: fields, chips, key caps
    static const DynamicColor &hover();      // hover and press wash of shaped buttons
    // Surfaces, from the lightest to the most opaque.
    static const DynamicColor &surfaceLow();    // inbox and program panes
    static const DynamicColor &surface();       // cards and banners
    static const DynamicColor &surfaceStrong(); // the topic header
    static const DynamicColor &surfaceRaised(); // raised controls, a selection without keyboard
    static const DynamicColor &canvas();        // the plain window colour: onboarding, the report's rosette centre
    static const DynamicColor &backdrop();      // the dimmed window behind a floating panel
    // Fixed tones.
    static QColor onAccent();              // text and symbols on accent or coloured fills
    static QColor ember();                 // the score-9 badge, the urgency tag
    static QColor gold();                  // gold of the score heat
    static QColor onGold();                // text on gold
    static const DynamicColor &goldDeep(); // gold text
    static const DynamicColor &goldSoft(); // gold tint fill
    // The gold of the top score, from the top-left corner of the rectangle to its bottom-right.
    static QLinearGradient goldGradient(const QRectF &rect);

    // Fonts of the most used text roles (all roles: design/Type.h).
    static QFont titleFont();   // Type::title: display face, 30, heavy: section headers
    static QFont labelFont();   // Type::label: system, 12, semibold
    static QFont captionFont(); // Type::caption: system, 12, regular
    static QFont bodyFont();    // Type::reading: system, 14.5, regular: reading text
    // The faces behind the roles. Sizes are logical pixels; fractional sizes are kept. Screens
    // pick a role (`Type::body.font()`) rather than a size.
    // The desktop's interface font at a size and weight.
    static QFont systemFont(qreal pixels, QFont::Weight weight = QFont::Normal);
    // The display face "Bricolage Grotesque" (shipped with the application) at a size and weight.
    static QFont displayFont(qreal pixels, QFont::Weight weight = heavy);
    // The desktop's fixed-width font at a size and weight.
    static QFont monoFont(qreal pixels, QFont::Weight weight = QFont::Normal);
    static constexpr QFont::Weight heavy = QFont::ExtraBold;

    // The window background of each appearance, and a whole widget palette built from the theme,
    // which the application installs for the appearance in force (see followAppearance).
    static QColor windowColor(ColorScheme scheme);
    static QPalette palette(ColorScheme scheme);
};

} // namespace pelko::design
