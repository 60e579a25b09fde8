#pragma once

#include "app/AppSection.h"
#include "design/SelectableRow.h"

#include <QHash>
#include <QWidget>

#include <optional>

namespace pelko {
class TopicList;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class RollingNumber;
class Tween;
} // namespace pelko::design

namespace pelko::ui::main {

class WeekTile;

// The badge numbers of the sidebar: topics per section for the four topic sections (library:
// done topics); no entry for the territory and the report.
QHash<app::AppSection, qsizetype> sectionCounts(const TopicList &topics);

// One section row: its symbol, its title (semibold while it is the current section) and, for the
// topic sections, the count badge. It grows a little while the interface state pulses it.
class SidebarRow final : public design::SelectableRow {
    Q_OBJECT

public:
    SidebarRow(const design::Environment &env, app::AppSection section, QWidget *parent = nullptr);

    app::AppSection section() const { return m_section; }
    // A new count rolls its changed digits with the quick animation (they only cross-fade with
    // less motion).
    void setCount(qsizetype count);
    qsizetype count() const { return m_count; }
    design::RollingNumber *badgeNumber() const { return m_number; }
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    void setPulsing(bool pulsing);
    bool isPulsing() const { return m_pulsing; }

    // The symbol of each section.
    static QString symbol(app::AppSection section);
    // What the badge's number counts, as a screen reader says it ("7 sujets au programme").
    static QString countText(app::AppSection section, qsizetype count);

    QSize sizeHint() const override { return {200, 32}; }

protected:
    void paintDecoration(QPainter &painter, const QRectF &rect) override;

private:
    app::AppSection m_section;
    qsizetype m_count = 0;
    bool m_current = false;
    bool m_pulsing = false;
    design::Tween *m_scale;
    design::RollingNumber *m_number;
};

// The left column of the main window: the wordmark and the settings button, the six section
// rows with their counts, and the week tile. While it holds the keyboard, Up and Down walk the
// rows and then the two halves of the week tile (no wrap), and Return opens the half under the
// keyboard; moving on the rows changes the section at once. A click on a row chooses its section
// and asks for the keyboard in the content. Counts follow the topic list's change signal.
class Sidebar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 236;

    Sidebar(const app::AppContext &context, QWidget *parent = nullptr);

    app::AppSection section() const { return m_section; }
    // Shows `section` as the current one (the main window owns the choice).
    void setSection(app::AppSection section);
    // Whether the sidebar holds the keyboard; losing it takes the keyboard off the tiles.
    void setHasKeyboard(bool has);
    bool hasKeyboard() const { return m_hasKeyboard; }
    std::optional<int> tile() const { return m_tile; }

    // A click on a row.
    void select(app::AppSection section);
    // Up (-1) and Down (+1).
    void move(int delta);
    // Opens half 0 (the program) or 1 (the next-search panel) of the week tile.
    void openTile(int tile);

    const QHash<app::AppSection, qsizetype> &counts() const { return m_counts; }
    SidebarRow *row(app::AppSection section) const;
    WeekTile *weekTile() const { return m_weekTile; }
    // What the keyboard stands on while the sidebar holds it: a section's row or a half of the
    // week tile; none while it is elsewhere.
    QWidget *keyboardPlace() const;

signals:
    // The person chose a section here (arrow keys or a click).
    void sectionChosen(pelko::app::AppSection section);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshCounts();
    void refreshRows();
    void setTile(std::optional<int> tile);
    void tellKeyboardPlace();

    const app::AppContext &m_context;
    app::AppSection m_section = app::AppSection::inbox;
    bool m_hasKeyboard = false;
    std::optional<int> m_tile;
    QHash<app::AppSection, qsizetype> m_counts;
    QList<SidebarRow *> m_rows;
    WeekTile *m_weekTile;
    QWidget *m_told = nullptr; // the place last told to assistive tools as focused
};

} // namespace pelko::ui::main
