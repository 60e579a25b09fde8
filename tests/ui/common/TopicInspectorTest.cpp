/*
 * Checks how the inspector picks, builds and replaces the parts it shows for one topic: a header,
 * a scrolled body and an action area. The choice of body is first tested as a pure function of
 * topic and failure. The later tests put a real inspector in a window, change the topic list,
 * kicker or window, and watch which widgets survive and how often bodyChanged fires. Several of
 * them compare pictures with a second inspector or header built in its final state from the start.
 * Such comparisons hold only when size, topic and kicker are the same on both sides.
 */
#include "ui/common/topic/TopicInspector.h"
#include "design/Inset.h"
#include "design/TextAction.h"
#include "judging/BriefWriter.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/Await.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "ui/common/brief/BriefPending.h"
#include "ui/common/brief/BriefView.h"
#include "ui/common/controls/KeyedButton.h"
#include "ui/common/topic/CardBackground.h"
#include "ui/common/topic/SourceList.h"
#include "ui/common/topic/TopicHeader.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;
using Body = TopicInspector::Body;

namespace {

// One row of the table below. `brief` decides whether the topic gets a brief at all, and `failed`
// is handed to bodyFor as is, since the failure is not part of the topic.
struct BodyCase {
    TopicStatus status;
    bool brief;
    bool failed;
    Body body;
};

TEST(TopicInspectorBody, chosenByBriefThenStatus)
{
    // The rows fix the precedence. A brief wins over everything, even a failure: program with both
    // gives Body::brief. Without one, the failure flag counts for a program topic only: program
    // and failed gives Body::failed, while reserve and failed still gives Body::summary.
    const BodyCase cases[] = {
        {TopicStatus::program, false, false, Body::writing},   {TopicStatus::program, false, true, Body::failed},
        {TopicStatus::program, true, true, Body::brief},       {TopicStatus::reserve, true, false, Body::brief},
        {TopicStatus::done, true, false, Body::brief},         {TopicStatus::dismissed, true, false, Body::brief},
        {TopicStatus::inbox, false, false, Body::summary},     {TopicStatus::pending, false, false, Body::summary},
        {TopicStatus::reserve, false, true, Body::summary},    {TopicStatus::done, false, false, Body::summary},
        {TopicStatus::dismissed, false, false, Body::summary},
    };
    for (const BodyCase &c : cases) {
        Topic topic = test::judgedTopic(QStringLiteral("T"), 7, c.status);
        if (c.brief)
            topic.brief = test::fullBrief();
        // All rows share this one assertion, so the streamed status and flags are what tells which
        // row broke.
        EXPECT_EQ(TopicInspector::bodyFor(topic, c.failed), c.body) << int(c.status) << c.brief << c.failed;
    }
}

// The inspector on a topic of the topic list, in a window of its own.
struct Panel {
    // Declared before the window and so destroyed after it: the window deletes the inspector, its
    // child, while the context it was built on still exists.
    test::TestContext ctx;
    QWidget window;
    // Owned by the window through its parent, so a test may delete it and put another in its
    // place, but must then add the new one to the window's layout itself.
    TopicInspector *inspector = nullptr;

    // The list must not be empty, since the inspector opens on its first topic. The others are
    // only put in the topic list, for a test to reach with setTopicId.
    explicit Panel(const QList<Topic> &topics, QSize size = QSize(420, 700))
    {
        test::offline(ctx);
        ctx.addTopics(topics);
        auto *layout = new QHBoxLayout(&window);
        // The margins come off the window size: 420 by 700 leaves the inspector 380 by 640. Tests
        // that build their own window repeat these numbers to get the same picture.
        layout->setContentsMargins(20, 20, 20, 40);
        inspector = new TopicInspector(ctx, topics.first().id, std::nullopt, &window);
        layout->addWidget(inspector);
        window.resize(size);
        window.show();
        test::settle(window);
    }
    // Looks for a T anywhere below the body widget, not the body widget itself. Null means either
    // that there is no body or that it holds no T, so tests also check body() to tell the two
    // apart.
    template <typename T>
    T *body() const
    {
        return inspector->bodyWidget() ? inspector->bodyWidget()->findChild<T *>() : nullptr;
    }
};

TEST(TopicInspector, eachTopicShapeShowsItsRows)
{
    Topic inbox = test::judgedTopic(QStringLiteral("Rust 2024"), 7, TopicStatus::inbox);
    inbox.setWhy(QString());
    Topic bare = test::judgedTopic(QStringLiteral("Sans source"), 5, TopicStatus::pending);
    bare.sources.clear();
    Topic reserved = test::judgedTopic(QStringLiteral("En réserve avec fiche"), 6, TopicStatus::reserve);
    reserved.brief = test::fullBrief();
    Topic kept = test::judgedTopic(QStringLiteral("Gardé sans fiche"), 8, TopicStatus::program);

    // One inspector goes through all four topics, so each step also checks that the rows of the
    // previous topic are gone after the switch.
    Panel panel({inbox, bare, reserved, kept});
    TopicInspector &inspector = *panel.inspector;
    ASSERT_EQ(inspector.body(), Body::summary);
    ASSERT_NE(inspector.header(), nullptr);
    EXPECT_EQ(inspector.header()->height(), TopicHeader::metrics(true).height) << "the compact header";
    QStringList insets;
    for (const design::Inset *inset : inspector.bodyWidget()->findChildren<design::Inset *>())
        insets << inset->accessibleName();
    EXPECT_EQ(insets.size(), 2) << "both insets, even with an empty why";
    EXPECT_NE(panel.body<SourceList>(), nullptr);

    inspector.setTopicId(bare.id);
    EXPECT_EQ(inspector.body(), Body::summary);
    EXPECT_EQ(panel.body<SourceList>(), nullptr) << "no sources: no list, no room for one";
    EXPECT_EQ(inspector.bodyWidget()->findChildren<design::Inset *>().size(), 2);

    inspector.setTopicId(reserved.id);
    EXPECT_EQ(inspector.body(), Body::brief);
    ASSERT_NE(panel.body<BriefView>(), nullptr);
    EXPECT_FALSE(panel.body<BriefView>()->isWide());

    inspector.setTopicId(kept.id);
    EXPECT_EQ(inspector.body(), Body::writing);
    ASSERT_NE(panel.body<BriefPending>(), nullptr);
    EXPECT_FALSE(panel.body<BriefPending>()->isFailed());

    // An id that is not in the topic list is a valid input: the inspector drops its body instead
    // of keeping the last topic's.
    inspector.setTopicId(QUuid::createUuid());
    EXPECT_EQ(inspector.body(), Body::none);
    EXPECT_EQ(inspector.bodyWidget(), nullptr);
}

TEST(TopicInspector, aBriefArrivingReplacesTheBodyFromTheTop)
{
    Topic kept = test::judgedTopic(QStringLiteral("Gardé"), 8, TopicStatus::program);
    // 40 characters repeated 30 times make a summary of 1200, against a window only 460 high.
    kept.setSummary(QString(40, QLatin1Char('x')).repeated(30)); // long enough to scroll
    Panel panel({kept}, QSize(420, 460));
    TopicInspector &inspector = *panel.inspector;
    ASSERT_EQ(inspector.body(), Body::writing);
    QScrollArea *before = inspector.scrollArea();
    QScrollBar *bar = before->verticalScrollBar();
    // A scroll bar clamps its value to its range. With a maximum under 40 the position set next
    // would not be kept, and the later check for 40 would mean nothing.
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);

    // A note leaves the kind of body as it was. The scroll area's identity and its value are both
    // compared, because a new area put back at 40 would be a different behaviour.
    panel.ctx.topics.setNote(kept.id, QStringLiteral("à lire ce soir"));
    EXPECT_EQ(inspector.body(), Body::writing);
    EXPECT_EQ(inspector.scrollArea(), before) << "another change keeps the reading place";
    EXPECT_EQ(inspector.scrollArea()->verticalScrollBar()->value(), 40);

    panel.ctx.topics.setBrief(kept.id, test::fullBrief());
    EXPECT_EQ(inspector.body(), Body::brief);
    // From here `before` serves as an address to compare and must not be used as a widget, since
    // another scroll area has taken its place.
    EXPECT_NE(inspector.scrollArea(), before);
    EXPECT_EQ(inspector.scrollArea()->verticalScrollBar()->value(), 0);
    ASSERT_NE(panel.body<BriefView>(), nullptr);
}

TEST(TopicInspector, theBottomFadeSitsOnTheViewportsLastPixelsAtEverySize)
{
    Topic kept = test::judgedTopic(QStringLiteral("Gardé"), 8, TopicStatus::program);
    Panel panel({kept}, QSize(420, 460));
    TopicInspector &inspector = *panel.inspector;
    // The first size is the one the window already has; the next is smaller both ways and the last
    // larger both ways, so the fade has to follow a shrink as well as a growth.
    for (const QSize size : {QSize(420, 460), QSize(380, 300), QSize(520, 640)}) {
        panel.window.resize(size);
        QApplication::processEvents();
        // geometry() is relative to the parent of each widget, so these edges compare directly
        // only while the fade and the viewport are placed in the same coordinates.
        const QRect viewport = inspector.scrollArea()->viewport()->geometry();
        const QRect fade = inspector.bottomFade()->geometry();
        EXPECT_EQ(fade.bottom(), viewport.bottom()) << size.height();
        EXPECT_EQ(fade.width(), viewport.width()) << size.width();
    }
}

// A kicker given once the inspector is made changes its header only: the body the person reads
// (and where it stands) stays, and the header is the one made with that kicker from the start.
TEST(TopicInspector, aKickerGivenLaterReplacesTheHeaderAndKeepsTheBody)
{
    // An empty optional stands for no kicker of its own, where the header falls back to the tier's
    // label. `scrolled` is the position the body must still have after the change.
    struct Case {
        const char *name;
        std::optional<QString> kicker;
        int scrolled;
    };
    const Case cases[] = {
        {"a kicker", QStringLiteral("Programme"), 0},
        {"a kicker, the body scrolled", QStringLiteral("Mis de côté"), 40},
        {"back to the tier's label", std::nullopt, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Topic kept = test::judgedTopic(QStringLiteral("Gardé"), 8, TopicStatus::program);
        kept.setSummary(QString(40, QLatin1Char('x')).repeated(30)); // long enough to scroll
        Panel panel({kept}, QSize(420, 460));
        TopicInspector &inspector = *panel.inspector;
        if (!c.kicker)
            inspector.setKicker(QStringLiteral("Autre chose")); // so that nothing is a change
        test::settle(panel.window);
        QWidget *body = inspector.bodyWidget();
        ASSERT_NE(body, nullptr);
        // If the body were too short to reach 40, the value would be clamped here and the
        // comparison after setKicker would fail.
        inspector.scrollArea()->verticalScrollBar()->setValue(c.scrolled);

        inspector.setKicker(c.kicker);
        test::settle(panel.window);
        EXPECT_EQ(inspector.bodyWidget(), body) << "the body is not made again";
        EXPECT_EQ(inspector.scrollArea()->verticalScrollBar()->value(), c.scrolled);
        // Read after setKicker, as the change may have put another header widget in place of the
        // one shown before.
        TopicHeader *header = inspector.header();
        ASSERT_NE(header, nullptr);
        ASSERT_TRUE(header->isVisible());
        EXPECT_EQ(header->geometry().top(), 0) << "the header stays at the top";
        // QRect::bottom() is the last row inside the rectangle, hence the strict comparison: a
        // header 100 high at 0 ends at 99, and a scroll area starting at 100 touches it without
        // overlap.
        EXPECT_LT(header->geometry().bottom(), inspector.scrollArea()->geometry().top());
        // Only visible headers are counted, so a replaced one that is hidden and not yet deleted
        // is tolerated, while two drawn at once are not.
        int headers = 0;
        for (const TopicHeader *child : inspector.findChildren<TopicHeader *>())
            headers += child->isVisible() ? 1 : 0;
        EXPECT_EQ(headers, 1);

        // Drawn as a header made with that kicker.
        TopicHeader made(panel.ctx.context.design, panel.ctx.pictures, *panel.ctx.topics.topic(kept.id), c.kicker,
                         true);
        // The pictures are compared pixel by pixel, so the stand-alone header needs the same
        // corner radius and size as the one inside the inspector.
        made.setTopCornerRadius(CardBackground::cornerRadius);
        made.resize(header->size());
        // The image is cleared first because a new QImage holds undefined pixels. Passing
        // DrawChildren alone leaves out the window background, which could otherwise differ
        // between a header that is a top-level widget and one that is a child.
        const auto picture = [](QWidget &widget) {
            QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        EXPECT_EQ(picture(*header), picture(made));
    }
}

TEST(TopicInspector, aFailedBriefOffersItsRetryAndGoesBackToWriting)
{
    const Topic kept = test::judgedTopic(QStringLiteral("Gardé"), 8, TopicStatus::program);
    Panel panel({kept});
    TopicInspector &inspector = *panel.inspector;
    ASSERT_EQ(inspector.body(), Body::writing);

    // No agent is ready here: the writer fails this topic.
    panel.ctx.briefs.fill(panel.ctx.topics, panel.ctx.topicFile, panel.ctx.preferences);
    // Two waits, in the order the state travels: first the writer records the failure, then the
    // inspector turns to it. A timeout thus shows which half did not happen.
    ASSERT_TRUE(test::waitFor([&] { return panel.ctx.briefs.hasFailed(kept.id); }));
    ASSERT_TRUE(test::waitFor([&] { return inspector.body() == Body::failed; }));
    BriefPending *pending = panel.body<BriefPending>();
    ASSERT_NE(pending, nullptr);
    ASSERT_NE(pending->retryButton(), nullptr);

    // Created once the failed body is up, so its first entry comes from the click. The recorded
    // argument is read rather than body(), because the new attempt can fail soon after and move
    // the inspector on.
    QSignalSpy bodies(&inspector, &TopicInspector::bodyChanged);
    QTest::mouseClick(pending->retryButton(), Qt::LeftButton);
    ASSERT_GE(bodies.count(), 1);
    EXPECT_EQ(bodies.first().first().value<Body>(), Body::writing) << "the retry shows the writing state at once";
    // The writer tried again (and, still without an agent, failed again).
    EXPECT_TRUE(test::waitFor([&] { return inspector.body() == Body::failed; }));
}

TEST(TopicInspector, takesTheActionAreaItIsGiven)
{
    const Topic kept = test::judgedTopic(QStringLiteral("Gardé"), 8, TopicStatus::program);
    Panel panel({kept});
    TopicInspector &inspector = *panel.inspector;
    auto *button = new KeyedButton(panel.ctx.context.design, KeyedButton::Kind::quiet, QStringLiteral("Plus tard"),
                                   QStringLiteral("L"), false);
    inspector.setActions(button);
    EXPECT_EQ(inspector.actions(), button);
    EXPECT_TRUE(inspector.isAncestorOf(button));
    // A QPointer turns null when its widget is destroyed. It is checked with no event processing
    // in between, so the old area must be deleted within setActions itself; callers cannot keep
    // using an area they have replaced.
    QPointer<QWidget> first(button);
    inspector.setActions(new QWidget);
    EXPECT_TRUE(first.isNull()) << "the previous action area is dropped";
    inspector.setActions(nullptr);
    EXPECT_EQ(inspector.actions(), nullptr);
}

// A kicker given after the panel was made shows as one given at once, with the body left as it is
// (no second reading of the topic's texts), and the header stays on top.
TEST(TopicInspector, aKickerGivenLaterOnlyRemakesTheHeader)
{
    const Topic kept = test::judgedTopic(QStringLiteral("Mis de côté"), 7, TopicStatus::reserve);
    const QString kicker = QStringLiteral("En réserve · 2 semaines");
    Panel later({kept});
    Panel atOnce({kept});
    // Panel can only build an inspector without a kicker, so it is swapped here for one that has
    // its kicker from construction. It goes into the same layout to get the same geometry as the
    // one in `later`.
    delete atOnce.inspector;
    atOnce.inspector = new TopicInspector(atOnce.ctx, kept.id, kicker, &atOnce.window);
    atOnce.window.layout()->addWidget(atOnce.inspector);
    test::settle(atOnce.window);

    // Held as a QPointer so that a deleted body reads as null, and a new body that happened to get
    // the same address could not pass for the old one.
    const QPointer<QWidget> body = later.inspector->bodyWidget();
    QSignalSpy rebuilt(later.inspector, &TopicInspector::bodyChanged);
    later.inspector->setKicker(kicker);
    test::settle(later.window);
    EXPECT_EQ(later.inspector->bodyWidget(), body.data());
    EXPECT_EQ(rebuilt.count(), 0);
    for (TopicInspector *inspector : {later.inspector, atOnce.inspector}) {
        ASSERT_TRUE(inspector->header());
        EXPECT_TRUE(inspector->header()->isVisible());
        EXPECT_EQ(inspector->header()->y(), 0);
    }
    EXPECT_EQ(later.inspector->header()->grab().toImage(), atOnce.inspector->header()->grab().toImage());
    later.inspector->setKicker(std::nullopt);
    test::settle(later.window);
    // With the kicker taken back the pictures must differ, which shows that the equality above
    // really depended on the kicker.
    EXPECT_NE(later.inspector->header()->grab().toImage(), atOnce.inspector->header()->grab().toImage());
}

// A panel made before it shows makes its body once it shows, at its own width, once: the changes
// of its topic meanwhile are in it, and a panel shown later shows what one shown at once shows.
TEST(TopicInspector, aPanelMadeHiddenMakesItsBodyOnceItShows)
{
    const Topic kept = test::judgedTopic(QStringLiteral("Mis de côté"), 7, TopicStatus::reserve);
    Panel atOnce({kept});
    // Built by hand with Panel's margins and size, because Panel shows its window in the
    // constructor and this test needs the time before that.
    test::TestContext ctx;
    test::offline(ctx);
    ctx.addTopics({kept});
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(20, 20, 20, 40);
    auto *inspector = new TopicInspector(ctx, kept.id, std::nullopt, &window);
    layout->addWidget(inspector);
    window.resize(atOnce.window.size());
    QSignalSpy made(inspector, &TopicInspector::bodyChanged);
    EXPECT_EQ(inspector->bodyWidget(), nullptr);
    // Two changes before the show must cost one body in total, and that body must carry the last
    // score, 8.
    ctx.topics.modify(kept.id, [](Topic &t) { t.score = 9; });
    ctx.topics.modify(kept.id, [](Topic &t) { t.score = 8; });
    EXPECT_EQ(made.count(), 0);
    window.show();
    test::settle(window);
    EXPECT_EQ(made.count(), 1);
    ASSERT_TRUE(inspector->bodyWidget());
    EXPECT_EQ(inspector->bodyWidget()->width(), inspector->scrollArea()->viewport()->width());
    EXPECT_EQ(inspector->topic()->score, 8);
    // Brings the score back to the 7 that the reference panel shows; without it the final pictures
    // would differ.
    ctx.topics.modify(kept.id, [](Topic &t) { t.score = 7; });
    test::settle(window);
    EXPECT_EQ(made.count(), 2) << "once on show, a change makes the body again at once";
    EXPECT_EQ(inspector->grab().toImage(), atOnce.inspector->grab().toImage());
}

// A panel placed and shown inside a window still hidden (a screen made ahead of its turn) makes its
// body when told, on a turn of the screen's own, at its width; the changes meanwhile wait for the
// next time it is told or for the window's show, and the window showing makes only what waited.
TEST(TopicInspector, aPanelShownInAHiddenWindowMakesItsBodyWhenToldOrWhenTheWindowShows)
{
    const Topic kept = test::judgedTopic(QStringLiteral("Mis de côté"), 7, TopicStatus::reserve);
    Panel atOnce({kept});
    test::TestContext ctx;
    test::offline(ctx);
    ctx.addTopics({kept});
    QWidget window;
    window.resize(atOnce.window.size());
    auto *inspector = new TopicInspector(ctx, kept.id, std::nullopt, &window);
    // This window has no layout, so the inspector gets its place directly from the reference
    // panel. That gives the body a real width to be made at while the window is hidden.
    inspector->setGeometry(atOnce.inspector->geometry());
    QSignalSpy made(inspector, &TopicInspector::bodyChanged);
    inspector->show();
    EXPECT_FALSE(inspector->isVisible());
    EXPECT_EQ(made.count(), 0) << "shown in a hidden window, it waits to be told";
    EXPECT_EQ(inspector->bodyWidget(), nullptr);
    // The result tells whether a body was made: true here, and false on the next call, when
    // nothing is due.
    EXPECT_TRUE(inspector->makeBody());
    EXPECT_EQ(made.count(), 1);
    ASSERT_TRUE(inspector->bodyWidget());
    EXPECT_FALSE(inspector->makeBody()) << "it has its body";
    // The score ends at 7, where it began, yet a body is still due: it is the change that counts,
    // not a difference in value. Ending at 7 also lets the picture match the reference.
    ctx.topics.modify(kept.id, [](Topic &t) { t.score = 9; });
    ctx.topics.modify(kept.id, [](Topic &t) { t.score = 7; });
    EXPECT_EQ(made.count(), 1) << "the changes while the window is hidden wait too";
    window.show();
    test::settle(window);
    EXPECT_EQ(made.count(), 2) << "the window showing makes what waited, once";
    EXPECT_EQ(inspector->topic()->score, 7);
    EXPECT_EQ(inspector->bodyWidget()->width(), inspector->scrollArea()->viewport()->width());
    EXPECT_EQ(inspector->grab().toImage(), atOnce.inspector->grab().toImage());
    window.hide();
    window.show();
    test::settle(window);
    EXPECT_EQ(made.count(), 2) << "showing again with nothing due makes nothing";
}

// Returns a widget without a parent that owns its buttons through the layout. The caller must hand
// it on, as the test below does with setActions, or delete it.
QWidget *actionsFor(const app::AppContext &context)
{
    auto *area = new QWidget;
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new PrimaryActionButton(context.design, QStringLiteral("C’est fait"), QStringLiteral("D"),
                                           QStringLiteral("checkmark"), true));
    row->addWidget(new KeyedButton(context.design, KeyedButton::Kind::quiet, QStringLiteral("Plus tard"),
                                   QStringLiteral("L"), true));
    row->addStretch(1);
    return area;
}

TEST(TopicInspectorScreens, summaryBriefWritingAndFailed)
{
    test::TestContext ctx;
    test::offline(ctx);
    // In reserve and without a brief, so it shows the summary body, whatever the variable is
    // called.
    Topic inbox =
        test::judgedTopic(QStringLiteral("Rust 2024 est stabilisé : les éditions changent"), 7, TopicStatus::reserve);
    Topic briefed = test::judgedTopic(QStringLiteral("PostgreSQL 17 apporte JSON_TABLE"), 8, TopicStatus::program);
    briefed.brief = test::fullBrief();
    Topic kept = test::judgedTopic(QStringLiteral("Qt 6.8 : un nouveau moteur pour QML"), 8, TopicStatus::program);
    ctx.addTopics({inbox, briefed, kept});
    // Builds a new holder, inspector and action area whenever saveScreens calls the builder. The
    // area cannot be shared between pictures, since each inspector takes ownership of the one it
    // is given.
    const auto shot = [&](const char *name, const QUuid &id, std::optional<QString> kicker) {
        return test::saveScreens(ctx, "topic", name, QSize(460, 760), [&](QWidget *stage) {
            auto *holder = new QWidget(stage);
            auto *layout = new QHBoxLayout(holder);
            layout->setContentsMargins(20, 20, 20, 44);
            auto *inspector = new TopicInspector(ctx, id, kicker, holder);
            inspector->setActions(actionsFor(ctx));
            layout->addWidget(inspector);
            return holder;
        });
    };
    EXPECT_EQ(shot("inspector-summary", inbox.id, QStringLiteral("En réserve · 2 semaines")).size(), 2);
    EXPECT_EQ(shot("inspector-brief", briefed.id, std::nullopt).size(), 2);
    EXPECT_EQ(shot("inspector-writing", kept.id, QStringLiteral("Cette semaine")).size(), 2);
    // Must come after the writing picture: once the writer has failed `kept`, the same topic shows
    // the failed body. `briefed` already has its brief and is not affected by the order.
    ctx.briefs.fill(ctx.topics, ctx.topicFile, ctx.preferences);
    ASSERT_TRUE(test::waitFor([&] { return ctx.briefs.hasFailed(kept.id); }));
    EXPECT_EQ(shot("inspector-failed", kept.id, QStringLiteral("Cette semaine")).size(), 2);
}

} // namespace
