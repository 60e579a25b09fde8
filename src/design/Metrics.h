#pragma once

#include <QMargins>

namespace pelko::design {

// The spacing roles of the interface, in logical pixels, from the smallest up: the gaps and
// paddings that screens repeat, each named after its most common use. Screens give every margin
// and spacing of a layout as a role (the CTest check `spacing_roles` refuses a number other than
// 0 outside this folder); a measure that only one drawing has is a named constant of that drawing.
struct Space {
    static constexpr int hairline = 1;    // lines of a caption pressed together
    static constexpr int lines = 2;       // between the lines of one block of text
    static constexpr int subtitle = 3;    // a large title and the line under it
    static constexpr int tight = 4;       // a symbol and its word, a title and its subtitle
    static constexpr int inset = 5;       // the inset of a bar around its buttons, a link of a list
    static constexpr int small = 6;       // the pieces of a chip, a short run of controls
    static constexpr int snug = 7;        // a spinner and its word, the padding of a note in a row
    static constexpr int item = 8;        // the items of a row or a column
    static constexpr int group = 10;      // buttons side by side, the groups of a form
    static constexpr int row = 12;        // the rows of a card, the padding of a row
    static constexpr int block = 14;      // the blocks of a card
    static constexpr int card = 16;       // the padding of a card or a popover, the sections of a panel
    static constexpr int section = 18;    // the sections of a sheet
    static constexpr int columns = 20;    // the parts of an editor, the padding of a wide card
    static constexpr int panel = 22;      // the padding of a panel, the room under a heading
    static constexpr int sheet = 24;      // the padding of a sheet
    static constexpr int editor = 26;     // the padding of an editor sheet, the room above its buttons
    static constexpr int largeSheet = 28; // the padding of a large sheet
    static constexpr int spread = 32;     // the columns of a sheet, the top of a reading page
    static constexpr int stepTop = 44;    // the room above a step of the first run
    static constexpr int step = 48;       // the sides of a step of the first run
};

// Corner radii of the shapes that screens repeat, from the smallest up.
struct Radius {
    static constexpr qreal tiny = 6;    // key caps, number squares
    static constexpr qreal small = 7;   // quiet and framed buttons, chips of a form
    static constexpr qreal control = 8; // buttons, fields, small cards
    static constexpr qreal medium = 9;  // the buttons of an editor, chips of a list
    static constexpr qreal box = 10;    // boxes inside a card, large fields
    static constexpr qreal large = 12;  // answer boxes, inner cards
    static constexpr qreal card = 14;   // cards and banners
    static constexpr qreal panel = 18;  // floating panels and sheets
};

// Heights of the controls that screens repeat.
struct ControlHeight {
    static constexpr int mini = 22;    // a chip in a row, a small round button
    static constexpr int small = 24;   // a capsule inside a line of text
    static constexpr int compact = 26; // the framed buttons of a tile
    static constexpr int regular = 28; // quiet and filled buttons of a card
    static constexpr int large = 30;   // the main buttons of a sheet or a step
    static constexpr int tall = 32;    // the buttons of an editor
};

// The same space on the four sides of a layout.
inline QMargins around(int space)
{
    return {space, space, space, space};
}

} // namespace pelko::design
