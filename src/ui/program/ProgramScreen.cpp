/*
 * Lays the program's topics out as a weekly plan and applies the decisions made on them.
 * showTopics builds the plan from topics() and the weekly budget and passes it to the timeline and
 * the gauge; navigation and decisions then follow the order of that plan. Keys and buttons both
 * end in decide, which picks the next topic before it changes the list. The inherited m_selection
 * may name a topic that has left, so code that needs the topic on show goes through current().
 */
#include "ui/program/ProgramScreen.h"

#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/TimeTicker.h"
#include "app/TopicListModel.h"
#include "app/UiState.h"
#include "design/AccessibleList.h"
#include "design/Announcer.h"
#include "design/Metrics.h"
#include "design/MoreBelowHint.h"
#include "design/PictureFade.h"
#include "design/QuietPart.h"
#include "design/SlimScrollBar.h"
#include "design/Theme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/Tier.h"
#include "model/TopicList.h"
#include "ui/common/topic/DeepenButton.h"
#include "ui/common/topic/InboxNavigation.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/program/ActionButtons.h"
#include "ui/program/BudgetGauge.h"
#include "ui/program/InkText.h"
#include "ui/program/ProgramKeys.h"
#include "ui/program/ProgramTimeline.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace pelko::ui::program {

using namespace design;

namespace {

// The height given to the hint by readingHintSize; its width follows the content.
constexpr int hintHeight = 18;

} // namespace

ProgramScreen::ProgramScreen(const app::AppContext &context, QWidget *parent)
    : InspectorScreen(context, app::TopicListModel::program(), QStringLiteral("programScreen"), parent)
{
    // The screen holds the keyboard for its program: a screen reader names it by its section.
    setAccessibleName(app::Sections::title(app::AppSection::program));
    m_left = new QWidget(this);
    // The inherited m_column points to the same widget, so the column has to be built before
    // start() is called.
    m_column = m_left;
    m_left->setObjectName(QStringLiteral("programColumn"));
    auto *left = new QVBoxLayout(m_left);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(leftSpacing);
    m_gauge = new BudgetGauge(context.design, m_left);
    left->addWidget(m_gauge);
    m_scroll = new QScrollArea(m_left);
    m_scroll->setObjectName(QStringLiteral("programScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    // The scroll area must not take the keyboard: keyPressEvent and keyboardHere both count on the
    // focus being on the screen itself.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Installing a scroll bar deletes the former one, so this comes before anything that keeps or
    // configures the bar.
    m_scroll->setVerticalScrollBar(new design::SlimScrollBar(m_scroll));
    // The program scrolls to the row reached: the row is what a reader says.
    design::keepSilentWhileAway(m_scroll->verticalScrollBar());
    m_scroll->viewport()->setAutoFillBackground(false);
    m_timeline = new ProgramTimeline(context.design);
    m_scroll->setWidget(m_timeline);
    m_timeline->setAutoFillBackground(false); // (setWidget turns it on) the window shows through
    MoreBelowHint::attach(context.design, m_scroll);
    left->addWidget(m_scroll, 1);
    connect(m_timeline, &ProgramTimeline::topicClicked, this, [this](const QUuid &id) {
        select(id);
        setFocus(Qt::MouseFocusReason);
    });

    m_hint = new InkText(programKeyHint(), Theme::captionFont(), Theme::inkTertiary(), Qt::AlignCenter, this);
    m_readingHint = m_hint;
    m_hint->setObjectName(QStringLiteral("programHint"));

    // Besides the topics (a topic done elsewhere too: the gauge counts it), the plan follows the
    // weekly budget, and this week's minutes start again when the week turns.
    connect(&context.preferences, &Preferences::weeklyMinutesChanged, this, &ProgramScreen::refreshOrPutOff);
    connect(&context.ticker, &app::TimeTicker::week, this, &ProgramScreen::refreshOrPutOff);
    // Comes last because showTopics uses the gauge and the timeline without checking them for
    // null.
    start();
}

void ProgramScreen::scrollToTop()
{
    m_scroll->verticalScrollBar()->setValue(0);
}

ProgramScreen::~ProgramScreen() = default;

QList<Topic> ProgramScreen::navigationOrder() const
{
    // With A and B this week and C next week the order is A, B, C. It is read from m_plan, so it
    // shows the list as last laid out, even if the model has changed since.
    QList<Topic> order;
    order.reserve(m_plan.thisWeek.size() + m_plan.nextWeek.size());
    for (const Plan::Slot &slot : m_plan.thisWeek)
        order.append(slot.topic);
    order.append(m_plan.nextWeek);
    return order;
}

std::optional<Topic> ProgramScreen::current() const
{
    // The selection is looked up in the model each time. An id that has left is passed over, not
    // cleared, so the topic is on show again if it comes back while still selected.
    if (m_selection) {
        const int row = m_model->rowOf(*m_selection);
        if (row >= 0)
            return *m_model->topicAt(row);
    }
    // The fallback looks at this week only: with this week empty and nothing valid selected there
    // is no topic on show, even if next week has some.
    if (m_plan.thisWeek.isEmpty())
        return std::nullopt;
    return m_plan.thisWeek.first().topic;
}

void ProgramScreen::select(const QUuid &id)
{
    m_selection = id;
    // The refresh comes before rowOf, since it may rebuild the timeline and a row fetched earlier
    // would then be on its way to deletion.
    refresh();
    // The row shows whole with a margin, clear of the fade at the bottom.
    if (QWidget *row = m_timeline->rowOf(id); row && isVisible()) {
        const QRect place(row->mapTo(m_scroll->viewport(), QPoint(0, 0)), row->size());
        m_scroll->verticalScrollBar()->setValue(
            design::MoreBelowHint::clearValue(m_scroll, place.adjusted(0, -24, 0, 24)));
    }
}

void ProgramScreen::moveSelection(int step)
{
    const QList<Topic> order = navigationOrder();
    const auto at = current();
    // The step starts from the topic on show, which may be the fallback and not a selected one.
    // When there is nowhere to go the selection stays as it is.
    if (const auto id = common::InboxNavigation::moved(order, at ? std::optional<QUuid>(at->id) : std::nullopt, step))
        select(*id);
}

void ProgramScreen::decide(ProgramDecision decision)
{
    const auto topic = current();
    if (!topic)
        return;
    // Worked out while the topic is still in the plan. From A, B, C, deciding B gives C and
    // deciding C gives B; a lone topic gives none. After the triage its place would be lost and it
    // would count as the first.
    const std::optional<QUuid> next = Advance::afterLeaving(navigationOrder(), topic->id);
    showOnceAfter([&] {
        // Set before the triage, so a refresh caused by the change already resolves to the next
        // topic.
        m_selection = next;
        m_context.commands.triage(topic->id, ProgramDecisions::target(decision));
        // With no topic left the reading card has nothing to show, so the expanded mode is closed
        // as well.
        if (!next && m_context.ui.expanded())
            m_context.ui.setExpanded(false);
    });
    design::Announcer::sayOnceQuiet(this, ProgramDecisions::said(decision));
}

void ProgramScreen::showTopics(bool detail, bool moves)
{
    const qint64 budget = m_context.preferences.weeklyMinutes();
    m_plan = Plan(topics(), budget);
    // setPlan destroys and rebuilds every row, so it is kept for real changes; moving the
    // selection alone goes straight to markCurrent. The initial budget of -1 makes the first call
    // lay out an empty program too.
    if (topics() != m_planned || budget != m_plannedBudget) {
        // A topic coming or going (or another budget) moves rows: they slide to their new places
        // with the quick animation, the rows leaving and coming fading out and in.
        const auto ids = [](const QList<Topic> &list) {
            QList<QUuid> out;
            out.reserve(list.size());
            for (const Topic &topic : list)
                out.append(topic.id);
            return out;
        };
        // Ids are compared in order: a topic whose text alone changed rebuilds the rows without
        // the quick animation, while a swap of two topics slides them.
        const bool rowsMove = ids(topics()) != ids(m_planned) || budget != m_plannedBudget;
        m_planned = topics();
        m_plannedBudget = budget;
        m_timeline->setPlan(m_plan, budget, rowsMove ? m_context.design.motion.control() : platform::MotionCurve{});
    }
    // Updated on every call, because the minutes done this week can change while the program's own
    // topics do not.
    m_gauge->setWeek(m_plan, m_context.topics.doneThisWeek(m_context.clock.now()), budget);
    markCurrent();
    if (detail)
        showTopic(current(), moves);
}

void ProgramScreen::markCurrent()
{
    const auto topic = current();
    m_timeline->setCurrent(topic ? std::optional<QUuid>(topic->id) : std::nullopt, keyboardHere());
    // A screen reader follows the row the next key acts on.
    if (topic && keyboardHere())
        design::tellCurrentItem(this, m_timeline->rowOf(topic->id));
}

bool ProgramScreen::keyboardHere() const
{
    // Focus on one of the screen's buttons does not count: the keys then go to the button first,
    // so the rows lose their keyboard mark.
    return hasFocus() && window()->isActiveWindow();
}

QWidget *ProgramScreen::decisionRow(bool compact, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(compact ? design::Space::small : design::Space::item);
    for (const ProgramDecision decision : ProgramDecisions::all()) {
        QAbstractButton *button = ActionButtons::keyed(m_context.design, ProgramDecisions::label(decision),
                                                       ProgramDecisions::keyLabel(decision), compact, row);
        // The suffix is picked by the enum's integer value, so this list must keep the order of
        // ProgramDecision and gain an entry with it. decisionButtons finds the buttons by the
        // "decision-" prefix.
        button->setObjectName(
            QStringLiteral("decision-") +
            QStringList{QStringLiteral("done"), QStringLiteral("postpone"), QStringLiteral("remove")}.at(
                int(decision)));
        connect(button, &QAbstractButton::clicked, this, [this, decision] { decide(decision); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    return row;
}

QList<QAbstractButton *> ProgramScreen::decisionButtons() const
{
    QList<QAbstractButton *> decisions;
    for (QAbstractButton *button : actionButtons()) {
        if (button->objectName().startsWith(QStringLiteral("decision-")))
            decisions.append(button);
    }
    return decisions;
}

QString ProgramScreen::kickerFor(const Topic &topic) const
{
    return tierLabel(topic.tier());
}

QWidget *ProgramScreen::actionsFor(const Topic &topic, bool compact, QWidget *parent)
{
    // Going further with the agent, then the three decisions.
    auto *area = new QWidget(parent);
    // The cast gives both branches a common type, which two sibling layout classes do not have by
    // themselves. Compact puts everything on one line; otherwise the deepening button stands above
    // the decisions.
    QBoxLayout *layout = compact ? static_cast<QBoxLayout *>(new QHBoxLayout(area)) : new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(compact ? design::Space::small : design::Space::group);
    layout->addWidget(new common::DeepenButton(m_context, topic, compact, area));
    layout->addWidget(decisionRow(compact, area));
    return area;
}

QString ProgramScreen::hintText() const
{
    return m_card ? m_hint->text() : QString();
}

QSize ProgramScreen::readingHintSize() const
{
    return QSize(contentRect().width(), hintHeight);
}

void ProgramScreen::keyboardMoved()
{
    markCurrent();
}

void ProgramScreen::keyPressEvent(QKeyEvent *event)
{
    const auto key = programKeyFor(event->key(), event->modifiers(), event->text());
    bool handled = false;
    if (key) {
        // The variant holds either a navigation or a decision, which is why std::get below needs
        // no check; a third kind would need its own branch.
        if (const auto *navigation = std::get_if<Navigation>(&*key)) {
            handled = navigate(*navigation);
        } else if (current()) {
            decide(std::get<ProgramDecision>(*key));
            handled = true;
        }
    }
    // A key event arrives accepted, so it has to be refused explicitly for unused keys to travel
    // on to the parent. A decision key with no topic on show is refused too.
    event->setAccepted(handled);
}

} // namespace pelko::ui::program
