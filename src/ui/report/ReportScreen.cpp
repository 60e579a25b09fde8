#include "ui/report/ReportScreen.h"

#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/ReportFigures.h"
#include "app/UiState.h"
#include "design/AccessibleRegion.h"
#include "design/ContentInsets.h"
#include "design/Metrics.h"
#include "design/Spinner.h"
#include "design/Theme.h"
#include "model/Clock.h"
#include "model/DurationText.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "ui/report/DomainTimeCard.h"
#include "ui/report/GemsCard.h"
#include "ui/report/ReportPending.h"
#include "ui/report/ReportView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko::ui::report {

namespace {

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(ReportScreen)
};

} // namespace

QString ReportHeader::kicker()
{
    return Strings::tr("Ce que ta veille t’a apporté");
}

ReportHeader ReportHeader::of(const Insights &insights, qint64 offset)
{
    ReportHeader out;
    out.pending = insights.doneEver < threshold;
    if (out.pending) {
        out.title = Strings::tr("Bilan");
        return out;
    }
    out.title = Strings::tr("Bilan") + QStringLiteral(" · ") + insights.label;
    out.subtitle =
        Strings::tr("%1 sur %2").arg(durationText(insights.doneMinutes), durationText(insights.budgetMinutes)) +
        QStringLiteral(" · ") +
        Strings::tr("%n adoptés sur %1", nullptr, int(insights.adopted)).arg(insights.triaged.size());
    out.previous = QStringLiteral("\u2039 ") + insights.previousLabel;
    out.hasNext = offset >= 1;
    out.progress =
        std::clamp(double(insights.doneMinutes) / double(std::max<qint64>(insights.budgetMinutes, 1)), 0.0, 1.0);
    return out;
}

namespace {

std::unique_ptr<app::ReportFigures> ownFigures(const app::AppContext &context)
{
    if (context.reportFigures)
        return nullptr;
    return std::make_unique<app::ReportFigures>(context.topics, context.ui, context.preferences, context.clock,
                                                context.ticker);
}

} // namespace

ReportScreen::ReportScreen(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_ownFigures(ownFigures(context)),
      m_figures(context.reportFigures ? *context.reportFigures : *m_ownFigures),
      m_whole(new WholeListWait(context.topics, WholeListWait::everyTopic, this)), m_stack(new QStackedLayout(this)),
      m_view(new ReportView(context.design, QLocale(), this)), m_pending(new ReportPending(context.design, this))
{
    // A region named by its section: a screen reader names it as the keyboard comes in.
    design::tellAsRegion(this);
    setAccessibleName(Strings::tr("Bilan"));
    m_stack->addWidget(m_view);
    // The pending screen sits 112 points below the top and 72 above the bottom.
    constexpr int pendingTop = 112;
    constexpr int pendingBottom = 72;
    auto *pendingFrame = new QWidget(this);
    auto *pendingLayout = new QVBoxLayout(pendingFrame);
    pendingLayout->setContentsMargins(0, pendingTop, 0, pendingBottom);
    pendingLayout->addWidget(m_pending);
    m_stack->addWidget(pendingFrame);
    // The figures of every topic wait for the whole list when a start holds only a part of it,
    // and for their computing on another thread over a large list.
    auto *waitingFrame = new QWidget(this);
    auto *waitingLayout = new QVBoxLayout(waitingFrame);
    auto *waiting = new design::Spinner(design::SpinnerStyle::line(), design::Theme::inkSecondary(),
                                        &context.design.motion, waitingFrame);
    waiting->setObjectName(QStringLiteral("reportWaiting"));
    waitingLayout->addWidget(waiting, 0, Qt::AlignCenter);
    m_stack->addWidget(waitingFrame);

    // The figures follow the topics, the period, the offset, the budget and the day.
    connect(&m_figures, &app::ReportFigures::invalidated, this, &ReportScreen::invalidate);
    // They are asked for once every topic is in (the figures were told first, and found the screen
    // still waiting).
    connect(m_whole, &WholeListWait::arrived, this, &ReportScreen::invalidate);
    connect(&m_figures, &app::ReportFigures::landed, this, [this] {
        if (!m_dirty)
            showFigures();
    });
    connect(&context.preferences, &Preferences::interestsChanged, this, &ReportScreen::interestsChanged);
    connect(&context.preferences, &Preferences::interestWeightsChanged, this, &ReportScreen::interestsChanged);

    connect(m_view->gemsCard(), &GemsCard::libraryRequested, this,
            [this] { m_context.commands.openSection(app::AppSection::library); });
    connect(m_view->domainTimeCard(), &DomainTimeCard::territoryRequested, this,
            [this] { m_context.commands.openSection(app::AppSection::territory); });
    connect(m_pending, &ReportPending::exampleRequested, this, [this] { m_context.commands.setDemo(true); });

    interestsChanged();
    // The cards start below the main window's header (and its banner): where the content area
    // says, and again whenever it changes.
    setContentTop(design::ContentInsets::read(this).top);
    recompute();
}

ReportScreen::~ReportScreen() = default;

ReportHeader ReportScreen::header() const
{
    return ReportHeader::of(m_insights, m_context.ui.reportOffset());
}

bool ReportScreen::showsReport() const
{
    return m_stack->currentWidget() == m_view;
}

void ReportScreen::setContentTop(int top)
{
    m_view->setContentTop(top);
}

bool ReportScreen::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange || event->type() == QEvent::ParentChange)
        setContentTop(design::ContentInsets::read(this).top);
    return QWidget::event(event);
}

void ReportScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_dirty)
        recompute();
}

void ReportScreen::invalidate()
{
    m_dirty = true;
    if (isVisible())
        recompute();
}

void ReportScreen::interestsChanged()
{
    m_view->domainTimeCard()->setInterests(m_context.preferences.interests(), m_context.preferences.interestWeights());
}

void ReportScreen::recompute()
{
    m_dirty = false;
    if (m_whole->waiting()) {
        m_stack->setCurrentIndex(2);
        return;
    }
    m_figures.request();
    showFigures();
}

void ReportScreen::showFigures()
{
    if (m_whole->waiting())
        return;
    const Insights *figures = m_figures.shown();
    // Nothing of this period yet: the spinner until its figures come in.
    if (!figures) {
        m_stack->setCurrentIndex(2);
        return;
    }
    // Figures of this period held before the topics changed stay on show until the new ones come.
    const bool fresh = m_figures.serial() != m_shownSerial;
    if (fresh) {
        m_shownSerial = m_figures.serial();
        m_insights = *figures;
    }
    const bool report = m_insights.doneEver >= ReportHeader::threshold;
    if (fresh && report)
        m_view->setInsights(m_insights);
    else if (fresh)
        m_pending->setDone(m_insights.doneEver);
    m_stack->setCurrentIndex(report ? 0 : 1);
    if (fresh)
        emit insightsChanged();
}

} // namespace pelko::ui::report
