#pragma once

#include "design/Environment.h"
#include "ui/territory/TerritoryCard.h"

#include <QWidget>

class QVBoxLayout;

namespace pelko {
class Clock;
class Preferences;
class TopicList;
} // namespace pelko

namespace pelko::app {
struct AppContext;
class UiState;
} // namespace pelko::app

namespace pelko::design {
class ElidedLabel;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::territory {

class ReflexesModel;
class ReflexProgress;
class ReflexRow;

// The card of what triage taught: the first three reflexes with their switches, or, while
// nothing is learned, the progress towards the ten decisions learning needs with examples of
// what will come (as many as the card's height allows). "Voir…" opens the sheet of them all,
// a sheet of the main window (the interface state's showReflexes).
class ReflexesCard final : public TerritoryCard {
    Q_OBJECT
public:
    static constexpr int kShown = 3;
    // Which empty state shows: the progress with two examples, with one, or alone.
    enum class EmptyForm { twoExamples, oneExample, plain };

    ReflexesCard(const app::AppContext &context, QWidget *parent = nullptr);
    ReflexesCard(const design::Environment &env, const TopicList &topics, Preferences &preferences, const Clock &clock,
                 app::UiState &ui, QWidget *parent = nullptr);

    ReflexesModel &model() const { return *m_model; }
    design::TextAction *seeAll() const { return m_seeAll; }
    QList<ReflexRow *> rows() const;
    EmptyForm emptyForm() const { return m_form; }
    bool showsSubtitle() const;
    QString progressText() const;
    void openSheet();

    // What the card needs at a width: its rows, or, while nothing is learned, the progress in
    // its plain form (the examples come only where the page leaves room).
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void fitEmptyState();
    void fitHeader();

    design::Environment m_env;
    ReflexesModel *m_model;
    design::ElidedLabel *m_subtitle;
    design::TextAction *m_seeAll;
    QWidget *m_title;
    QWidget *m_rowsBox;
    QVBoxLayout *m_rows;
    QWidget *m_empty;
    ReflexProgress *m_progress;
    design::ElidedLabel *m_progressText;
    ReflexRow *m_example1;
    ReflexRow *m_example2;
    EmptyForm m_form = EmptyForm::twoExamples;
    app::UiState &m_ui;
};

} // namespace pelko::ui::territory
