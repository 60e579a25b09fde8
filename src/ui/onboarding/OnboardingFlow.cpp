#include "ui/onboarding/OnboardingFlow.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "base/NextSignal.h"
#include "design/Fade.h"
#include "design/FocusRing.h"
#include "design/MistBackground.h"
#include "design/StepStack.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "search/SearchEngine.h"
#include "ui/onboarding/AiStep.h"
#include "ui/onboarding/FinishSteps.h"
#include "ui/onboarding/GroundStep.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QDesktopServices>
#include <QPainter>

namespace pelko::ui::onboarding {

OnboardingFlow::Options OnboardingFlow::Options::standard()
{
    Options options;
    options.setup.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    options.installedApps = [] { return Discovery::installedApps(); };
    return options;
}

OnboardingFlow::OnboardingFlow(const app::AppContext &context, QWidget *parent)
    : OnboardingFlow(context, Options::standard(), parent)
{}

OnboardingFlow::OnboardingFlow(const app::AppContext &context, Options options, QWidget *parent)
    : QWidget(parent), m_context(context), m_options(std::move(options)),
      m_setup(std::make_unique<AgentSetup>(context.agent, m_options.setup))
{
    // As wide as its window; as high as a small screen leaves it (the steps give way in height).
    setMinimumWidth(kWindowSize.width());
    auto *stack = new design::StepStack(context.design.motion, this);
    m_stack = stack;
    m_dots = new PageDots(context.design, 1, 2, this);
    go(Step::ai);
}

OnboardingFlow::~OnboardingFlow()
{
    // The steps refer to the set-up and the ground state: they go first.
    delete m_stack;
}

std::optional<int> OnboardingFlow::dotIndex(Step step)
{
    switch (step) {
    case Step::ai: return 1;
    case Step::ground: return 2;
    case Step::searching:
    case Step::ready: break;
    }
    return std::nullopt;
}

QWidget *OnboardingFlow::makeStep(Step step)
{
    const design::Environment &env = m_context.design;
    switch (step) {
    case Step::ai: return new AiStep(env, *m_setup, m_context.preferences, [this] { go(Step::ground); });
    case Step::ground: {
        // The step's state starts afresh each time it is shown; only settings written stay.
        // The model lives as long as its step (which may still fade out after the next one arrives).
        auto *model = new GroundModel(m_context.preferences, m_options.installedApps);
        ui::common::SiteList::FeedLookup lookup =
            m_options.feedLookup ? m_options.feedLookup : ui::common::SiteList::lookupOf(m_context.engine);
        auto *ground = new GroundStep(
            env, *model, m_context.agent, std::move(lookup), [this] { go(Step::ai); }, [this] { launch(); });
        model->setParent(ground);
        model->prepare();
        return ground;
    }
    case Step::searching: return new SearchingStep(env, m_context.engine);
    case Step::ready: {
        const int count = int(m_context.topics.topicsIn(TopicStatus::inbox).size());
        ReadyStep::Actions actions;
        actions.open = [this] { finish(); };
        actions.retry = [this] { launch(); };
        actions.chooseAgent = [this] { go(Step::ai); };
        return new ReadyStep(env, count, m_context.engine.phase(), actions);
    }
    }
    return nullptr;
}

void OnboardingFlow::go(Step step)
{
    m_step = step;
    QWidget *widget = makeStep(step);
    static_cast<design::StepStack *>(m_stack)->setStep(widget);
    m_current = widget;
    const auto dots = dotIndex(step);
    const bool dotsReturn = dots && m_dots->isHidden() && isVisible();
    m_dots->setVisible(dots.has_value());
    if (dots)
        m_dots->setIndex(*dots);
    if (dotsReturn)
        design::fadeIn(m_dots, m_context.design.motion.panel()); // with the step coming in
    m_dots->raise();
    // The step's first field or primary choice takes the keyboard, with its focus shown.
    QWidget *first = widget;
    if (auto *ai = qobject_cast<AiStep *>(widget))
        first = ai->firstFocus();
    else if (auto *ground = qobject_cast<GroundStep *>(widget))
        first = ground->firstFocus();
    else if (auto *ready = qobject_cast<ReadyStep *>(widget))
        first = ready->firstFocus();
    if (first->focusPolicy() == Qt::NoFocus)
        first = widget;
    design::FocusRing::giveFocus(first);
    emit stepChanged(step);
}

void OnboardingFlow::launch()
{
    go(Step::searching);
    [[maybe_unused]] auto running = runFirstSearch();
}

QCoro::Task<void> OnboardingFlow::runFirstSearch()
{
    QPointer<OnboardingFlow> self(this);
    const quint64 launch = ++m_launches;
    const SearchEngine &engine = m_context.engine;
    co_await m_context.commands.search();
    // A search that was already running made the call return at once: wait for its end.
    while (self && engine.isBusy())
        co_await base::nextSignal(&engine, &SearchEngine::busyChanged);
    if (!self || launch != m_launches || m_step != Step::searching)
        co_return;
    go(Step::ready);
}

void OnboardingFlow::finish()
{
    m_context.preferences.setOnboarded(true);
    emit finished();
}

void OnboardingFlow::resizeEvent(QResizeEvent *)
{
    // The steps keep the onboarding's width, centred.
    const int w = std::min(width(), kWindowSize.width());
    m_stack->setGeometry((width() - w) / 2, 0, w, height());
    m_dots->setGeometry((width() - w) / 2, 0, w, 44);
}

void OnboardingFlow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    design::MistBackground::paint(painter, rect(), design::schemeOf(*this) == platform::ColorScheme::Dark);
}

} // namespace pelko::ui::onboarding
