#pragma once

#include "model/Plan.h"
#include "ui/program/InspectorScreen.h"
#include "ui/program/ProgramActions.h"

class QScrollArea;

// The screen's other pieces are declared with InspectorScreen.
namespace pelko::ui::program {

class BudgetGauge;
class InkText;
class ProgramTimeline;

// "Programme": the topics kept at triage laid out as the week's plan against the weekly budget.
// On the left the budget gauge and the timeline (this week, then next week); on the right the
// inspector of the topic on show with "✓ Fait", "Reporter" and "Retirer". The arrows walk this
// week then next week, Space opens the topic as a large reading card (Space or Escape closes it),
// D, R and Backspace decide; each decision is one change of the topic list (one undo step) and the next
// topic comes on show.
class ProgramScreen : public InspectorScreen {
    Q_OBJECT
public:
    static constexpr int leftSpacing = 14;

    explicit ProgramScreen(const app::AppContext &context, QWidget *parent = nullptr);
    ~ProgramScreen() override;

    // topics(): the program in its order (urgent first, then higher score, then earlier triage).
    const Plan &plan() const { return m_plan; }
    // This week's topics then next week's: the order of the arrows and of the decisions.
    QList<Topic> navigationOrder() const;
    // The topic on show: the selected one while it is in the program, else the first of this week.
    std::optional<Topic> current() const override;

    void select(const QUuid &id);
    void moveSelection(int step) override;
    // Closes the topic on show with a decision and shows the next one.
    void decide(ProgramDecision decision);

    BudgetGauge *gauge() const { return m_gauge; }
    ProgramTimeline *timeline() const { return m_timeline; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QString hintText() const;
    // The decision buttons on show (the inspector's, or the reading bar's).
    QList<QAbstractButton *> decisionButtons() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QSize readingHintSize() const override;
    void keyboardMoved() override;
    QString kickerFor(const Topic &topic) const override;
    QWidget *actionsFor(const Topic &topic, bool compact, QWidget *parent) override;
    void showTopics(bool detail, bool moves) override;
    void scrollToTop() override;

private:
    void markCurrent();
    QWidget *decisionRow(bool compact, QWidget *parent);
    bool keyboardHere() const;

    Plan m_plan;
    QList<Topic> m_planned; // the topics the timeline was laid out from
    qint64 m_plannedBudget = -1;

    QWidget *m_left;
    BudgetGauge *m_gauge;
    QScrollArea *m_scroll;
    ProgramTimeline *m_timeline;
    InkText *m_hint;
};

} // namespace pelko::ui::program
