#pragma once

#include "design/SelectableRow.h"
#include "ui/main/WeekNumbers.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class Mascot;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::main {

// One half of the week tile: a row that takes clicks, showing the keyboard look while the
// sidebar's keyboard stands on it.
class TileButton final : public design::SelectableRow {
    Q_OBJECT

public:
    TileButton(const design::Environment &env, QWidget *parent = nullptr);
};

// The ring of the week: the track, the planned arc (accent at 0.35), the done arc and the
// percentage in the middle.
class WeekRing final : public QWidget {
    Q_OBJECT

public:
    explicit WeekRing(const design::Environment &env, QWidget *parent = nullptr);
    void setWeek(const WeekNumbers &week);
    QSize sizeHint() const override { return {42, 42}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    design::Environment m_env;
    WeekNumbers m_week;
};

// The card at the foot of the sidebar: this week's progress against the time budget, and the
// next search (or the one running). A click on a half opens it: 0 the program, 1 the
// next-search panel. It reads the topics, the settings and the search engine through their change
// signals; the application's ticker moves the relative time of the next search on.
class WeekTile final : public QWidget {
    Q_OBJECT

public:
    WeekTile(const app::AppContext &context, const std::function<void(int)> &open, QWidget *parent = nullptr);

    // The half under the keyboard (0 or 1), none when the keyboard is elsewhere.
    void setKeyboardTile(std::optional<int> tile);

    const WeekNumbers &week() const { return m_week; }
    TileButton *half(int index) const { return index == 0 ? m_weekHalf : m_nextHalf; }
    QString nextSearchTitle() const;
    QString nextSearchLine() const;
    QString nextSearchDetail() const;
    design::TextAction *completeButton() const { return m_complete; }
    design::Mascot *mascot() const { return m_mascot; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    const app::AppContext &m_context;
    WeekNumbers m_week;
    TileButton *m_weekHalf;
    TileButton *m_nextHalf;
    WeekRing *m_ring;
    design::ElidedLabel *m_figures;
    design::ElidedLabel *m_status;
    design::TextAction *m_complete;
    design::Mascot *m_mascot;
    design::ElidedLabel *m_nextTitle;
    design::ElidedLabel *m_nextLine;
    design::ElidedLabel *m_nextDetail;
};

} // namespace pelko::ui::main
