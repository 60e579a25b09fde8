#include "design/ScrollBounce.h"
#include "support/DesignEnvironment.h"
#include "support/Waits.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace pelko;
using design::ScrollBounce;

namespace {

TEST(ScrollBounce, ResistanceGrowsSlowerAndStaysBounded)
{
    EXPECT_EQ(ScrollBounce::resisted(0, 300), 0);
    qreal last = 0;
    for (const qreal pull : {10.0, 60.0, 200.0, 1000.0, 100000.0}) {
        const qreal shown = ScrollBounce::resisted(pull, 300);
        EXPECT_GT(shown, last) << pull;
        EXPECT_LT(shown, pull) << pull;
        EXPECT_LT(shown, 100) << pull; // a third of the height
        EXPECT_EQ(ScrollBounce::resisted(-pull, 300), -shown) << pull;
        last = shown;
    }
}

// A 300-high area over content of `contentHeight`, with the bounce attached.
struct Stage {
    explicit Stage(int contentHeight, bool reduceMotion) : design(reduceMotion)
    {
        area.resize(200, 300);
        area.setFrameShape(QFrame::NoFrame);
        auto *content = new QWidget;
        content->resize(200 - area.verticalScrollBar()->sizeHint().width(), contentHeight);
        area.setWidget(content);
        bounce = ScrollBounce::attach(design, &area);
        area.show();
    }
    // One wheel notch; positive towards the top.
    void wheel(int notches)
    {
        const QPointF at(100, 150);
        QWheelEvent event(at, area.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area.viewport(), &event);
    }
    int contentTop() const { return area.widget()->y(); }
    QScrollBar *bar() const { return area.verticalScrollBar(); }

    test::DesignEnvironment design;
    QScrollArea area;
    ScrollBounce *bounce;
};

TEST(ScrollBounce, PullsPastEitherEndThenSpringsBack)
{
    Stage stage(900, false);
    // Past the top: the content comes down, then goes back to its place.
    stage.wheel(1);
    EXPECT_GT(stage.bounce->overshoot(), 0);
    EXPECT_GT(stage.contentTop(), 0);
    EXPECT_EQ(stage.bar()->value(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stage.bounce->settling(); }, pelko::test::waitMs()));
    EXPECT_EQ(stage.bounce->overshoot(), 0);
    EXPECT_EQ(stage.contentTop(), 0);

    // In the middle the wheel scrolls as usual.
    stage.wheel(-1);
    EXPECT_GT(stage.bar()->value(), 0);
    EXPECT_EQ(stage.bounce->overshoot(), 0);

    // Past the bottom: the content goes up beyond its end, then back to the end.
    stage.bar()->setValue(stage.bar()->maximum());
    const int end = -stage.bar()->maximum();
    stage.wheel(-1);
    stage.wheel(-1);
    EXPECT_LT(stage.bounce->overshoot(), 0);
    EXPECT_LT(stage.contentTop(), end);
    // Turning back gives the pull back before anything scrolls.
    stage.wheel(3);
    EXPECT_EQ(stage.bar()->value(), stage.bar()->maximum());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stage.bounce->settling(); }, pelko::test::waitMs()));
    EXPECT_EQ(stage.contentTop(), end);
}

TEST(ScrollBounce, NoBounceWithNothingToScrollOrWithLessMotion)
{
    for (const auto &[height, reduce] : {std::pair{250, false}, std::pair{900, true}}) {
        Stage stage(height, reduce);
        stage.wheel(1);
        EXPECT_EQ(stage.bounce->overshoot(), 0) << height;
        EXPECT_EQ(stage.contentTop(), 0) << height;
        EXPECT_FALSE(stage.bounce->settling()) << height;
    }
}

} // namespace
