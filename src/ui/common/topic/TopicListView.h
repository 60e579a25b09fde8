#pragma once

#include "design/Environment.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>

namespace pelko::app {
class TopicListModel;
class UiState;
} // namespace pelko::app

namespace pelko::ui::common {

// The list of a section screen's topics (the inbox, the reserve, the library): rows painted by
// the screen's delegate on the screen's own surface (no frame, no horizontal bar, a slim vertical
// one, see-through),
// scrolled by the pixel, 2 between rows, with the "Suite" hint at the bottom. It never takes the
// keyboard, the screen walks it; a press on a row tells which topic. Its current row is told to
// assistive tools only while the keyboard is on the list or on the screen that walks it.
//
// A long list may have its rows measured only when they show: its delegate then places the
// others at a guess, and the list measures the rows on show (after each layout and each scroll)
// and the rows around one it scrolls to, laying out again when a guess was wrong. The rows
// already on show keep their place on screen when rows measured above them change height.
class TopicListView : public QListView {
    Q_OBJECT
public:
    // Measures a row; true when its height is not the one it was last placed at.
    using RowMeasure = std::function<bool(int row)>;

    TopicListView(const design::Environment &env, app::TopicListModel *model, const QString &name, QWidget *parent);

    // From now on, rows are measured when they show, by `measure`.
    void measureRowsWhenShown(RowMeasure measure);
    // Measures the rows a scroll to `index` would show: the row and a screenful on either side.
    void measureAround(const QModelIndex &index);

    void doItemsLayout() override;
    // Measures the rows around `index` first.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    // Scrolls the least that brings the row of `index` into view whole, clear of the fade at the
    // bottom: at once when the list is on show, else once it shows (a topic chosen while its
    // screen was made off screen).
    void bringClearOfFade(const QModelIndex &index);

    // A topic asked for elsewhere (a search result, a link to a topic) that `model` lists becomes
    // `selection` and the request is served: true then. A topic of another list stays asked for.
    static bool takeRequestedTopic(app::UiState &ui, const app::TopicListModel &model, std::optional<QUuid> &selection);

signals:
    void topicPressed(const QUuid &id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    // A new current row is told to assistive tools as focused only while the keyboard is on the
    // list or on the screen walking it: a screen made or refreshed while the keyboard is elsewhere
    // (the sidebar's arrows) does not take a screen reader away from where the keys act.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    // The first and last rows reaching into view (the last before the first when there is none).
    std::pair<int, int> shownRows() const;
    // Measures the rows on show and lays the rows out again when some changed height, keeping
    // the first row on show in its place on screen, or with `keepLowerRows` the first one that
    // kept its height.
    void layOutMeasured(bool keepLowerRows);
    // Lays the rows out again, the row `anchor` (if any) keeping its place on screen.
    void layOutHolding(int anchor);

    QPersistentModelIndex m_clearOfFade; // a row to bring clear of the fade once on show
    RowMeasure m_measure;
    bool m_measuring = false;
};

} // namespace pelko::ui::common
