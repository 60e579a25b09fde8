// What a screen reader is told in the first run where the keyboard does not go: an interest
// added, and the first run's end.

#include "design/AccessibleRegion.h"
#include "search/SearchEngine.h"
#include "support/HeardEvents.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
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
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == ready->firstFocus(); }, pelko::test::waitMs()));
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

namespace {

// The first run in its window, on the step `step`, the keyboard where the step puts it.
struct FirstRunStage {
    explicit FirstRunStage(test::TestContext &ctx)
    {
        stage.resize(OnboardingFlow::kWindowSize);
        stage.setWindowTitle(QStringLiteral("pelko"));
        options.feedLookup = feeds.lookup();
        options.setup.openUrl = [](const QUrl &) {};
        options.setup.npm = QStringLiteral("/nonexistent/npm");
        options.installedApps = [] { return QList<Discovery::App>{}; };
        flow = new OnboardingFlow(ctx, options, &stage);
        flow->resize(OnboardingFlow::kWindowSize);
        stage.show();
        stage.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stage));
    }

    QWidget stage;
    OnboardingFlow::Options options;
    test::FeedAnswers feeds;
    OnboardingFlow *flow = nullptr;
};

// The name of the nearest named region around what a focus event told, or its own name when the
// object told is itself a region or the step (a step holding the keyboard is named by its title).
QString placeTold(const test::HeardEvent &told)
{
    return told.region.isEmpty() ? told.name : told.region;
}

} // namespace

// A text field of the first run comes into focus by Tab: nothing of its text (its caret, its
// selection) is told before the field's focus. Told before, a reader working through its events
// late takes the field from the caret silently and says nothing when the focus comes.
TEST(HeardFirstRun, EachFieldTellsItTookTheKeyboardBeforeItsCaretMoves)
{
    test::HeardEvents heard;
    test::TempHome home;
    test::TestContext ctx;
    FirstRunStage first(ctx);
    first.flow->go(OnboardingFlow::Step::ground);
    auto *ground = qobject_cast<GroundStep *>(first.flow->stepWidget());
    ASSERT_NE(ground, nullptr);
    ground->jobField()->setText(QStringLiteral("Développeur"));
    const struct {
        const char *what;
        QLineEdit *field;
    } fields[] = {{"the job", ground->jobField()},
                  {"the interests", ground->interestField()},
                  {"the sites", ground->siteField()}};
    for (const auto &field : fields) {
        SCOPED_TRACE(field.what);
        ground->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        heard.clear();
        field.field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(field.field->hasFocus());
        QTest::qWait(0);
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_EQ(told->object, field.field);
        EXPECT_EQ(told->role, QAccessible::EditableText);
        EXPECT_FALSE(told->name.isEmpty());
        EXPECT_TRUE(heard.textToldBeforeFocus(field.field).isEmpty()) << heard.describe().toStdString();
        // Tab still selects what the field holds, after the focus.
        EXPECT_EQ(field.field->selectedText(), field.field->text());
    }
}

// Each step opens with what a reader needs to know where the keyboard is: the object told
// focused has a name, and the step's title is said with it (the step is the region it stands
// in, or the object itself). The ground step names its field, not only the text in it. Never an
// object named by nothing, which a reader says as the window's name alone.
TEST(HeardFirstRun, EachStepOpensWithItsTitleAndANamedStop)
{
    test::HeardEvents heard;
    test::TempHome home;
    test::TestContext ctx;
    ctx.addTopics({test::topic("Un"), test::topic("Deux")});
    ctx.preferences.setJob(QStringLiteral("Développeur"));
    FirstRunStage first(ctx);
    const struct {
        OnboardingFlow::Step step;
        QString title;
        QString name; // the object told focused, when it is known
    } steps[] = {
        {OnboardingFlow::Step::ai, QStringLiteral("Je fouille le web pour toi."), {}},
        {OnboardingFlow::Step::ground, QStringLiteral("Montre-moi tes projets"), QStringLiteral("Ton métier")},
        {OnboardingFlow::Step::searching, QStringLiteral("Je fouille"), {}},
        {OnboardingFlow::Step::ready, QStringLiteral("C’est prêt."), QStringLiteral("Voir les 2 sujets")},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.title.toStdString());
        heard.clear();
        first.flow->go(step.step);
        QWidget *widget = first.flow->stepWidget();
        ASSERT_TRUE(
            QTest::qWaitFor(
                [&] { return QApplication::focusWidget() && widget->isAncestorOf(QApplication::focusWidget()); },
                pelko::test::waitMs()) ||
            QApplication::focusWidget() == widget)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        QTest::qWait(0); // what the step does once on screen
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_FALSE(told->name.trimmed().isEmpty()) << heard.describe().toStdString();
        EXPECT_TRUE(heard.textToldBeforeFocus(told->object).isEmpty()) << heard.describe().toStdString();
        if (!step.name.isEmpty()) {
            EXPECT_EQ(told->name, step.name) << heard.describe().toStdString();
        }
        EXPECT_TRUE(placeTold(*told).startsWith(step.title))
            << "said around it: " << placeTold(*told).toStdString() << "\n"
            << heard.describe().toStdString();
        // Tab onward inside the step: the stop reached stands in the step, said by its title.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::qWait(0);
        const auto next = heard.lastFocus();
        ASSERT_TRUE(next.has_value());
        if (QApplication::focusWidget() != widget && widget->isAncestorOf(QApplication::focusWidget())) {
            EXPECT_TRUE(next->region.startsWith(step.title))
                << next->name.toStdString() << " in " << next->region.toStdString();
        }
    }
}

// Tab round the ground step: every stop is told by a name of its own (a scroll area by what it
// scrolls), never by the window's, which a reader says alone ("pelko.") and which tells nothing of
// where the keyboard is.
TEST(HeardFirstRun, EveryStopOfTheGroundStepHasANameOfItsOwn)
{
    test::HeardEvents heard;
    test::TempHome home;
    test::TestContext ctx;
    FirstRunStage first(ctx);
    first.flow->go(OnboardingFlow::Step::ground);
    auto *ground = qobject_cast<GroundStep *>(first.flow->stepWidget());
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ground->jobField()->hasFocus(); }, pelko::test::waitMs()));
    QStringList stops;
    for (int press = 0; press < 16; ++press) {
        heard.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << "Tab " << press + 1 << " tells no focus";
        stops << told->name;
        EXPECT_FALSE(told->name.trimmed().isEmpty())
            << "Tab " << press + 1 << ": " << test::roleName(told->role).toStdString();
        EXPECT_NE(told->name, first.stage.windowTitle())
            << "Tab " << press + 1 << ": " << test::roleName(told->role).toStdString();
    }
    EXPECT_TRUE(stops.contains(QStringLiteral("Ton métier"))) << "Tab goes round: " << stops.join(" | ").toStdString();
}
