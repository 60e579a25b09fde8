#pragma once

#include "ui/program/ProgramKeys.h"

#include <QWidget>

#include <initializer_list>

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::program {

// What the program and the two shelves share as screens of the main window: where their content
// goes (below the content area's top inset, 32 in from the leading edge, 8 from the trailing one,
// 11 above the bottom), the two layouts (a list column with the 480-wide inspector beside it; the
// reading card with its floating action bar and hint line), the navigation keys, and taking the
// keyboard when the screen shows and no part of the window has it.
class SectionScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int leadingMargin = 32;
    static constexpr int trailingMargin = 8;
    static constexpr int bottomMargin = 11;
    static constexpr int columnSpacing = 24;
    static constexpr int inspectorWidth = 480;
    static constexpr int inspectorTopWithoutBanner = 60;
    static constexpr int expandedBottom = 22;
    static constexpr int expandedSpacing = 8;

    // Moves the selection `step` topics along the screen's order, kept inside it.
    virtual void moveSelection(int step) = 0;

protected:
    SectionScreen(const app::AppContext &context, const QString &name, QWidget *parent);

    virtual void placeChildren() = 0;
    // Whether a topic is on show (Space and the actions need one).
    virtual bool hasCurrent() const = 0;

    QRect contentRect() const;
    int contentTop() const;
    bool hasBanner() const;
    // Browse mode: `list` takes the width the inspector leaves; the inspector starts at the content
    // top under a banner, 60 from the top otherwise.
    void placeBrowse(QWidget *list, QWidget *inspector);
    // Reading mode: the card from the content top down; the bar and, under it, the hint (of
    // `hintSize`) centred over the card's lower part.
    void placeReading(QWidget *slot, QWidget *card, QWidget *bar, QWidget *hint, QSize hintSize);
    // Answers the navigation keys; false for a key the window should have (←, Escape outside
    // reading mode, Space with nothing on show).
    bool navigate(Navigation key);
    // Hides and lets go of the widgets of the previous topic.
    static void discard(std::initializer_list<QWidget *> widgets);

    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    const app::AppContext &m_context;
};

} // namespace pelko::ui::program
