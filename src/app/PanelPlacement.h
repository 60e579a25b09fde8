#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace pelko::app {

// Where the panel that drops from the tray icon goes. The person sees a card; its window may be
// larger (room for the card's shadow where the desktop can show through the window), so the
// card, not the window, is what lines up with the icon:
//   - the icon's screen is the one holding the icon's centre (else the nearest one); the card
//     stays inside that screen's available area (what panels leave free);
//   - the card sits on the side of the icon that faces the inside of the screen: under an icon
//     in a top panel, above one in a bottom panel, beside one in a side panel, its edge against
//     the icon's, and centred on the icon along that edge. Which panel the icon is in shows from
//     where it lies outside the available area; where panels reserve nothing, the nearest screen
//     edge decides;
//   - when the desktop does not say where the icon is, the pointer (which just clicked it)
//     stands for it.
struct PanelPlacement {
    struct Screen {
        QRect geometry;
        QRect available;
    };

    QRect icon; // empty when the desktop does not say
    QPoint pointer;
    QSize window;    // the whole window
    QMargins shadow; // the room around the card inside the window
    QList<Screen> screens;

    enum class Edge { top, bottom, left, right };

    // The window's top-left corner; the pointer when there is no screen.
    QPoint windowPosition() const;
    // The card's rectangle in desktop coordinates.
    QRect card() const;
    // The screen edge the icon (or the pointer) belongs to.
    Edge edge() const;

private:
    QRect anchor() const;
    const Screen *screen() const;
};

} // namespace pelko::app
