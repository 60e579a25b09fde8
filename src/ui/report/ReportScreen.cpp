#include "ui/report/ReportScreen.h"

#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "design/ContentInsets.h"
#include "design/Metrics.h"
#include "design/Spinner.h"
#include "design/Theme.h"
#include "model/Clock.h"
#include "model/DurationText.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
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

ReportScreen::ReportScreen(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_stack(new QStackedLayout(this)),
      m_view(new ReportView(context.design, QLocale(), this)), m_pending(new ReportPending(context.design, this))
{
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
    // The figures of every topic wait for the whole list when a start holds only a part of it.
    auto *waitingFrame = new QWidget(this);
    auto *waitingLayout = new QVBoxLayout(waitingFrame);
    auto *waiting = new design::Spinner(design::SpinnerStyle::line(), design::Theme::inkSecondary(),
                                        &context.design.motion, waitingFrame);
    waiting->setObjectName(QStringLiteral("reportWaiting"));
    waitingLayout->addWidget(waiting, 0, Qt::AlignCenter);
    m_stack->addWidget(waitingFrame);

    connect(&context.store, &TopicList::topicsChanged, this, &ReportScreen::invalidate);
    connect(&context.store, &TopicList::completed, this, &ReportScreen::invalidate);
    connect(&context.ui, &app::UiState::reportPeriodChanged, this, &ReportScreen::invalidate);
    connect(&context.ui, &app::UiState::reportOffsetChanged, this, &ReportScreen::invalidate);
    connect(&context.preferences, &Preferences::weeklyMinutesChanged, this, &ReportScreen::invalidate);
    // Periods begin at local midnight: a new day may begin a new week, month or year, which the
    // header (on the same turn of the clock) shows at once.
    connect(&context.ticker, &app::TimeTicker::day, this, &ReportScreen::invalidate);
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
    if (!m_context.store.isComplete()) {
        m_stack->setCurrentIndex(2);
        return;
    }
    m_insights =
        Insights::compute(m_context.store.topics(), m_context.ui.reportPeriod(), m_context.preferences.weeklyMinutes(),
                          int(std::max<qint64>(m_context.ui.reportOffset(), 0)), m_context.clock.now());
    const bool report = m_insights.doneEver >= ReportHeader::threshold;
    if (report)
        m_view->setInsights(m_insights);
    else
        m_pending->setDone(m_insights.doneEver);
    m_stack->setCurrentIndex(report ? 0 : 1);
    emit insightsChanged();
}

} // namespace pelko::ui::report
