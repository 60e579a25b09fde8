#pragma once

#include "agent/AgentSetup.h"
#include "ui/common/territory/SiteList.h"
#include "ui/onboarding/GroundModel.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::onboarding {

class PageDots;

// The first run: choose the agent (and install or sign in to it), confirm what was read on this
// computer, watch the first search, see its result. finish() sets the "onboarded" setting, after
// which the application shows its main window.
class OnboardingFlow final : public QWidget {
    Q_OBJECT
public:
    enum class Step { ai, ground, searching, ready };

    // What the flow reaches outside the application's context: how the agent set-up installs
    // and opens pages, where the installed applications are read, and how a trusted site's feed
    // is looked up (none: the search engine's own look-up).
    struct Options {
        AgentSetup::Options setup;
        GroundModel::AppSource installedApps;
        ui::common::SiteList::FeedLookup feedLookup;
        static Options standard();
    };

    explicit OnboardingFlow(const app::AppContext &context, QWidget *parent = nullptr);
    OnboardingFlow(const app::AppContext &context, Options options, QWidget *parent = nullptr);
    ~OnboardingFlow() override;

    static constexpr QSize kWindowSize{880, 760};

    Step step() const { return m_step; }
    QWidget *stepWidget() const { return m_current; }
    AgentSetup &setup() { return *m_setup; }
    // Page dot position: 1 for the agent step, 2 for the ground step, none after.
    static std::optional<int> dotIndex(Step step);

    void go(Step step);
    // The ground step wrote the settings: the searching step, the first search, then ready.
    void launch();
    // Marks the onboarding done.
    void finish();

signals:
    void stepChanged(pelko::ui::onboarding::OnboardingFlow::Step step);
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<void> runFirstSearch();
    QWidget *makeStep(Step step);

    const app::AppContext &m_context;
    Options m_options;
    std::unique_ptr<AgentSetup> m_setup;
    Step m_step = Step::ai;
    QWidget *m_stack;
    QPointer<QWidget> m_current;
    PageDots *m_dots;
    quint64 m_launches = 0;
};

} // namespace pelko::ui::onboarding
