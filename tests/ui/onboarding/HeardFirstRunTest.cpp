// What a screen reader is told in the first run where the keyboard does not go: an interest
// added, and the first run's end.

#include "design/AccessibleRegion.h"
#include "search/SearchEngine.h"
#include "support/HeardEvents.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/onboarding/FeedAnswers.h"
#include "ui/onboarding/FinishSteps.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/GroundStep.h"
#include "ui/onboarding/OnboardingFlow.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::onboarding;

// An interest typed in the ground step shows as a chip away from the field: the reader is told
// it was added, and only when it was (a second time, nothing).
TEST(HeardFirstRun, AnInterestAddedIsSaid)
{
    test::HeardEvents heard;
    test::TempHome home;
    test::TestContext ctx;
    GroundModel model{ctx.preferences, [] { return QList<Discovery::App>{}; }};
    test::FeedAnswers feeds;
    GroundStep step(ctx.context.design, model, ctx.agent, feeds.lookup(), {}, [] {});
    step.resize(880, 760);
    step.show();
    QTest::keyClicks(step.interestField(), "  Rust ");
    QTest::keyClick(step.interestField(), Qt::Key_Return);
    ASSERT_FALSE(heard.said().isEmpty()) << heard.describe().toStdString();
    EXPECT_EQ(heard.said().last(), QStringLiteral("Rust ajouté à tes sujets"));
    const qsizetype said = heard.said().size();
    QTest::keyClicks(step.interestField(), "Rust");
    QTest::keyClick(step.interestField(), Qt::Key_Return);
    EXPECT_EQ(heard.said().size(), said) << "nothing was added";
}

// The first run ends on its button; the step around it is a region named by its title and its
// message, which a reader says as the keyboard comes onto the button.
TEST(HeardFirstRun, TheEndOfTheFirstRunIsSaidWithItsButton)
{
    test::HeardEvents heard;
    test::TempHome home;
    test::TestContext ctx;
    ctx.addTopics({test::topic("Un"), test::topic("Deux"), test::topic("Trois")});
    QWidget stage;
    stage.resize(OnboardingFlow::kWindowSize);
    OnboardingFlow::Options options;
    test::FeedAnswers feeds;
    options.feedLookup = feeds.lookup();
    options.setup.openUrl = [](const QUrl &) {};
    options.setup.npm = QStringLiteral("/nonexistent/npm");
    options.installedApps = [] { return QList<Discovery::App>{}; };
    auto *flow = new OnboardingFlow(ctx, options, &stage);
    flow->resize(OnboardingFlow::kWindowSize);
    stage.show();
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    flow->go(OnboardingFlow::Step::ready);
    auto *ready = qobject_cast<ReadyStep *>(flow->stepWidget());
    ASSERT_NE(ready, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ready->firstFocus(); }, 5000));
    // Walking up from the button, the first named region is the step, saying its end.
    QString region;
    for (QAccessibleInterface *at = QAccessible::queryAccessibleInterface(QApplication::focusWidget())->parent(); at;
         at = at->parent()) {
        if (at->role() == QAccessible::Grouping && !at->text(QAccessible::Name).isEmpty()) {
            region = at->text(QAccessible::Name);
            break;
        }
    }
    EXPECT_TRUE(region.startsWith(QStringLiteral("C’est prêt."))) << region.toStdString();
    EXPECT_TRUE(region.contains(QStringLiteral("3 sujets"))) << region.toStdString();
}
