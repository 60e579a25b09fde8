#pragma once

#include <QFont>

namespace pelko::design {

// The faces of the interface: the desktop's own font, the display face "Bricolage Grotesque"
// shipped with the application (titles and figures), and the desktop's fixed-width font (code).
enum class Face { system, display, mono };

// A text role: a size in logical pixels (fractional sizes kept), a weight and a face. Screens
// pick a role from `Type` and never write a size of their own; the role's font is made where it
// is used, so it follows the desktop's interface font.
struct TextStyle {
    qreal pixels = 13;
    QFont::Weight weight = QFont::Normal;
    Face face = Face::system;

    QFont font() const;

    // The same role at another weight, for text whose weight follows a state (the current row, a
    // chosen segment, a filled line).
    constexpr TextStyle weighted(QFont::Weight other) const { return {pixels, other, face}; }
    // The same role grown or shrunk by `factor`, for a figure fitted into a fixed box.
    constexpr TextStyle scaled(qreal factor) const { return {pixels * factor, weight, face}; }

    friend constexpr bool operator==(const TextStyle &, const TextStyle &) = default;
};

// Every text role of the application. A step of the scale is named by the text it holds; its
// plain name is its regular weight, and a suffix names another weight of the same step:
// Medium, Strong (semibold), Bold, Heavy (extra bold), Black. Roles of the display face default
// to its heavy weight. A role holds one kind of text: two kinds that looked alike half a pixel
// apart became one role (at the smaller size), and a new screen picks a role rather than a size.
struct Type {
    // System face, from the smallest step up.
    static constexpr TextStyle axis{9.5};                         // chart ticks and axis labels
    static constexpr TextStyle tagBold{10, QFont::Bold};          // a small tag inside a row or a tile
    static constexpr TextStyle eyebrowSmall{10, QFont::Black};    // small capitals: a card's head row, a row's tag
    static constexpr TextStyle fine{10.5};                        // fine print: legends, tile details
    static constexpr TextStyle fineStrong{10.5, QFont::DemiBold}; // the header of a widget's list
    static constexpr TextStyle fineBold{10.5, QFont::Bold};       // counts on pills, part numbers
    static constexpr TextStyle eyebrowFine{10.5, QFont::Black}; // small capitals over a panel's card or a sheet's list
    static constexpr TextStyle footnote{11};                    // counters, hints beside a control
    static constexpr TextStyle footnoteMedium{11, QFont::Medium};   // key names beside a menu line
    static constexpr TextStyle footnoteStrong{11, QFont::DemiBold}; // counts of a list, chart labels
    static constexpr TextStyle footnoteBold{11, QFont::Bold};       // a change beside a figure
    static constexpr TextStyle footnoteHeavy{11, QFont::ExtraBold}; // the capitals of a report card's tag
    static constexpr TextStyle eyebrow{11, QFont::Black};           // the capitals over a title ("TA NOTE")
    static constexpr TextStyle note{11.5};                          // help lines, subtitles of rows, errors
    static constexpr TextStyle noteStrong{11.5, QFont::DemiBold};   // a short status or project beside a row
    static constexpr TextStyle noteBold{11.5, QFont::Bold};         // the change of a score beside it
    static constexpr TextStyle caption{12};                         // captions of lists, cards and panels
    static constexpr TextStyle label{12, QFont::DemiBold};          // labels, key caps, small actions
    static constexpr TextStyle captionBold{12, QFont::Bold};        // the action of an offer, a counted badge
    static constexpr TextStyle detail{12.5};                        // the secondary text of cards and sheets
    static constexpr TextStyle detailMedium{12.5, QFont::Medium};   // a recorded shortcut, a segment
    static constexpr TextStyle detailStrong{12.5, QFont::DemiBold}; // text actions, chips, quiet buttons
    static constexpr TextStyle detailBold{12.5, QFont::Bold};       // filled buttons, a bold figure in a line
    static constexpr TextStyle body{13};                            // interface text and fields
    static constexpr TextStyle bodyMedium{13, QFont::Medium};       // the choices of a form
    static constexpr TextStyle bodyStrong{13, QFont::DemiBold};     // row titles, banner titles, buttons
    static constexpr TextStyle bodyBold{13, QFont::Bold};           // small headings, the primary button
    static constexpr TextStyle lead{13.5};                          // the sentence under a step's title
    static constexpr TextStyle leadStrong{13.5, QFont::DemiBold};   // titles of list rows, sidebar entries
    static constexpr TextStyle leadBold{13.5, QFont::Bold};         // titles of cards in a list
    static constexpr TextStyle subhead{14};                         // the sentence beside a section title
    static constexpr TextStyle subheadStrong{14, QFont::DemiBold};  // topic titles in a list, large actions
    static constexpr TextStyle subheadBold{14, QFont::Bold};        // the title of a row of a form, a step's question
    static constexpr TextStyle reading{14.5};                       // reading text
    static constexpr TextStyle readingBold{14.5, QFont::Bold};      // the title of a detail of a brief, an agent's name
    static constexpr TextStyle heading{15};                         // reading text in the reading mode
    static constexpr TextStyle headingStrong{15, QFont::DemiBold};  // the title of an inset or a part
    static constexpr TextStyle headingBold{15, QFont::Bold};        // card titles
    static constexpr TextStyle tldr{16, QFont::Medium};             // a topic's short summary on its card
    static constexpr TextStyle readingSection{16, QFont::DemiBold}; // the title of a reading section
    static constexpr TextStyle partTitle{16, QFont::Bold};          // the title of a part of a wide brief
    static constexpr TextStyle ghost{17, QFont::DemiBold};          // the word of a decision as it leaves
    static constexpr TextStyle tldrReading{18, QFont::Medium};      // the short summary in reading mode

    // Display face ("Bricolage Grotesque"), from the smallest step up.
    static constexpr TextStyle ringFigure{13, QFont::Bold, Face::display};         // the figure inside a ring, fitted
    static constexpr TextStyle inlineFigure{13, QFont::ExtraBold, Face::display};  // a figure in a line, a count
    static constexpr TextStyle leadFigure{13.5, QFont::ExtraBold, Face::display};  // a figure after a lead text
    static constexpr TextStyle monogram{14, QFont::ExtraBold, Face::display};      // initials on a badge
    static constexpr TextStyle rowFigure{14, QFont::Bold, Face::display};          // figures and arrows of rows
    static constexpr TextStyle wordmarkSmall{15, QFont::ExtraBold, Face::display}; // the small name of the app
    static constexpr TextStyle cardFigure{15, QFont::Bold, Face::display};         // a figure of a card's line
    static constexpr TextStyle widgetHeading{16, QFont::ExtraBold, Face::display}; // the home-screen widget's heading
    static constexpr TextStyle panelTitle{17, QFont::ExtraBold, Face::display};    // panel titles, the score chip
    static constexpr TextStyle tileFigure{17, QFont::Bold, Face::display};         // the figures of a tile
    static constexpr TextStyle cardTitle{18, QFont::ExtraBold, Face::display};     // titles of cards and popovers
    static constexpr TextStyle budgetFigure{18, QFont::Bold, Face::display};       // a budget set with a slider
    static constexpr TextStyle monogramLarge{19, QFont::ExtraBold, Face::display}; // an agent's initials
    static constexpr TextStyle sidebarTitle{20, QFont::ExtraBold, Face::display};  // the title of a sidebar or a card
    static constexpr TextStyle clockFigure{20, QFont::Bold, Face::display};        // a running clock
    static constexpr TextStyle sheetTitle{22, QFont::ExtraBold, Face::display};    // sheets, panels, a topic's title
    static constexpr TextStyle wordmark{24, QFont::ExtraBold, Face::display};  // the app's name, a large sheet title
    static constexpr TextStyle stepTitle{26, QFont::ExtraBold, Face::display}; // a step of the first run, an empty list
    static constexpr TextStyle heroTitle{28, QFont::ExtraBold, Face::display}; // the last step's heading, a streak
    static constexpr TextStyle title{30, QFont::ExtraBold, Face::display};     // section headers, empty states
    static constexpr TextStyle readingTitle{32, QFont::ExtraBold, Face::display}; // a topic's title in reading mode
    static constexpr TextStyle widgetFigure{44, QFont::ExtraBold, Face::display}; // the count of the large widget
    static constexpr TextStyle iconFigure{64, QFont::ExtraBold,
                                          Face::display}; // the score drawn into a notification icon

    // Fixed-width face.
    static constexpr TextStyle code{12.5, QFont::Normal, Face::mono}; // a code sample in a brief

    // Every role by name, in the order above: the type specimen and its tests.
    struct NamedRole {
        const char *name;
        TextStyle style;
    };
    static constexpr NamedRole all[] = {
        {"axis", axis},
        {"tagBold", tagBold},
        {"eyebrowSmall", eyebrowSmall},
        {"fine", fine},
        {"fineStrong", fineStrong},
        {"fineBold", fineBold},
        {"eyebrowFine", eyebrowFine},
        {"footnote", footnote},
        {"footnoteMedium", footnoteMedium},
        {"footnoteStrong", footnoteStrong},
        {"footnoteBold", footnoteBold},
        {"footnoteHeavy", footnoteHeavy},
        {"eyebrow", eyebrow},
        {"note", note},
        {"noteStrong", noteStrong},
        {"noteBold", noteBold},
        {"caption", caption},
        {"label", label},
        {"captionBold", captionBold},
        {"detail", detail},
        {"detailMedium", detailMedium},
        {"detailStrong", detailStrong},
        {"detailBold", detailBold},
        {"body", body},
        {"bodyMedium", bodyMedium},
        {"bodyStrong", bodyStrong},
        {"bodyBold", bodyBold},
        {"lead", lead},
        {"leadStrong", leadStrong},
        {"leadBold", leadBold},
        {"subhead", subhead},
        {"subheadStrong", subheadStrong},
        {"subheadBold", subheadBold},
        {"reading", reading},
        {"readingBold", readingBold},
        {"heading", heading},
        {"headingStrong", headingStrong},
        {"headingBold", headingBold},
        {"tldr", tldr},
        {"readingSection", readingSection},
        {"partTitle", partTitle},
        {"ghost", ghost},
        {"tldrReading", tldrReading},
        {"ringFigure", ringFigure},
        {"inlineFigure", inlineFigure},
        {"leadFigure", leadFigure},
        {"monogram", monogram},
        {"rowFigure", rowFigure},
        {"wordmarkSmall", wordmarkSmall},
        {"cardFigure", cardFigure},
        {"widgetHeading", widgetHeading},
        {"panelTitle", panelTitle},
        {"tileFigure", tileFigure},
        {"cardTitle", cardTitle},
        {"budgetFigure", budgetFigure},
        {"monogramLarge", monogramLarge},
        {"sidebarTitle", sidebarTitle},
        {"clockFigure", clockFigure},
        {"sheetTitle", sheetTitle},
        {"wordmark", wordmark},
        {"stepTitle", stepTitle},
        {"heroTitle", heroTitle},
        {"title", title},
        {"readingTitle", readingTitle},
        {"widgetFigure", widgetFigure},
        {"iconFigure", iconFigure},
        {"code", code},
    };
};

} // namespace pelko::design
