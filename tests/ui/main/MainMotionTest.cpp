// The motion of the main window: the banner arriving and leaving with the content below it, the
// header's lines changing, the sidebar's badges rolling, the sidebar sliding out and in, and the
// search results saying there is more below. Each move is held at its start, half-way and end
// (test::seek), with motion on and with less motion.

#include "HeaderCounts.h"
#include "app/UiState.h"
#include "design/Banner.h"
#include "design/MoreBelowHint.h"
#include "design/RollingNumber.h"
#include "design/Theme.h"
#include "design/TransitionEffect.h"
#include "design/Tween.h"
#include "design/Veil.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "platform/Motion.h"
#include "support/Frames.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SearchResults.h"
#include "ui/main/SectionHeader.h"
#include "ui/main/Sidebar.h"

#include <QApplication>
#include <QEasingCurve>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace pelko;
using namespace pelko::ui::main;
using app::AppSection;

namespace {

constexpr int kBannerTop = 108; // where the banner rests, below the header

qreal opacityOf(const QWidget &view)
{
    const design::TransitionEffect *effect = design::TransitionEffect::of(view);
    return effect ? effect->opacity() : 1.0;
}

// Where a move of `curve` stands half-way through its duration.
qreal halfWay(const platform::MotionCurve &curve)
{
    return curve.easing.valueForProgress(0.5);
}

class MainMotion : public ::testing::TestWithParam<bool> {
protected:
    bool reduce() const { return GetParam(); }
    void SetUp() override { ctx.motion.setReduceMotion(reduce()); }

    ContentArea &openArea(AppSection section = AppSection::inbox)
    {
        area = std::make_unique<ContentArea>(ctx, section);
        area->resize(1044, 788);
        area->show();
        QCoreApplication::processEvents();
        return *area;
    }
    int contentTop() const { return design::ContentInsets::read(area->shownWidget()).top; }

    test::TestContext ctx;
    std::unique_ptr<ContentArea> area;
};

TEST_P(MainMotion, ABannerComesFromTheTopAndTheContentMakesRoomThenBothGoBack)
{
    ContentArea &a = openArea();
    ASSERT_EQ(a.banner(), nullptr);
    ASSERT_EQ(contentTop(), design::ContentInsets::defaultTop);
    const qreal half = halfWay(platform::Motion::panel(reduce()));

    ctx.engine.setPhase(SearchPhase::failed(QStringLiteral("Le réseau ne répond pas.")));
    design::Banner *banner = a.banner();
    ASSERT_NE(banner, nullptr);
    design::Tween &presence = *a.bannerPresence();
    ASSERT_TRUE(presence.running());
    const int height = banner->height();

    // Start: nothing has moved yet; the banner waits above the top edge (in place with less motion), unseen.
    test::seek(presence, 0.0);
    EXPECT_EQ(contentTop(), 112);
    EXPECT_EQ(banner->y(), reduce() ? kBannerTop : kBannerTop - (kBannerTop + height));
    EXPECT_DOUBLE_EQ(opacityOf(*banner), 0.0);

    // Half-way: the content has come down part of the 64 points, the banner half faded in.
    test::seek(presence, 0.5);
    EXPECT_NEAR(contentTop(), 112 + 64 * half, 1.0);
    EXPECT_NEAR(opacityOf(*banner), half, 0.01);
    if (reduce())
        EXPECT_EQ(banner->y(), kBannerTop);
    else
        EXPECT_NEAR(banner->y(), kBannerTop - (1 - half) * (kBannerTop + height), 1.0);

    // End: in place, drawn as itself.
    test::seek(presence, 1.0);
    EXPECT_FALSE(presence.running());
    EXPECT_EQ(contentTop(), 176);
    EXPECT_EQ(banner->y(), kBannerTop);
    EXPECT_EQ(design::TransitionEffect::of(*banner), nullptr);

    // Closing it: it leaves the same way back, taking no more clicks, and the content goes up.
    a.run(BannerChoice::Does::dismissFailure);
    EXPECT_EQ(a.banner(), nullptr);
    QPointer<design::Banner> leaving = a.leavingBanner();
    ASSERT_EQ(leaving.data(), banner);
    EXPECT_TRUE(leaving->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(a.insets().top, 112); // where it is going
    test::seek(presence, 0.5);
    EXPECT_NEAR(contentTop(), 176 - 64 * half, 1.0);
    EXPECT_NEAR(opacityOf(*leaving), 1 - half, 0.01);
    if (reduce())
        EXPECT_EQ(leaving->y(), kBannerTop);
    else
        EXPECT_LT(leaving->y(), kBannerTop);
    test::seek(presence, 1.0);
    EXPECT_EQ(contentTop(), 112);
    EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, pelko::test::waitMs()));
}

TEST_P(MainMotion, AHeaderLineThatChangesRisesIntoPlaceAndTheOtherStays)
{
    SectionHeader header(ctx);
    header.resize(700, header.sizeHint().height());
    header.setContent({QStringLiteral("Cette semaine"),
                       QStringLiteral("3 sujets au programme"),
                       QStringLiteral("Rempli à 40 %"),
                       {},
                       {},
                       {}});
    header.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(header.titleChange()->running()); // what it says first shows at once

    header.setContent({QStringLiteral("Cette semaine"),
                       QStringLiteral("4 sujets au programme"),
                       QStringLiteral("Rempli à 40 %"),
                       {},
                       {},
                       {}});
    ASSERT_TRUE(header.titleChange()->running());
    EXPECT_FALSE(header.subtitleChange()->running()); // the subtitle said nothing new
    const bool slide = !reduce();
    const qreal half = halfWay(platform::Motion::control(reduce()));

    test::seek(*header.titleChange(), 0.0);
    SectionHeader::LineFrame frame = SectionHeader::lineFrame(header.titleChange()->real(), slide);
    EXPECT_DOUBLE_EQ(frame.oldOpacity, 1.0);
    EXPECT_DOUBLE_EQ(frame.newOpacity, 0.0);
    EXPECT_DOUBLE_EQ(frame.newShift, slide ? SectionHeader::travel : 0.0); // the new text waits below

    test::seek(*header.titleChange(), 0.5);
    EXPECT_NEAR(header.titleChange()->real(), half, 0.01);
    frame = SectionHeader::lineFrame(header.titleChange()->real(), slide);
    EXPECT_NEAR(frame.oldOpacity + frame.newOpacity, 1.0, 1e-9); // a cross-fade
    EXPECT_NEAR(frame.oldShift, slide ? -SectionHeader::travel * half : 0.0, 0.01);
    EXPECT_NEAR(frame.newShift, slide ? SectionHeader::travel * (1 - half) : 0.0, 0.01);

    test::seek(*header.titleChange(), 1.0);
    frame = SectionHeader::lineFrame(header.titleChange()->real(), slide);
    EXPECT_DOUBLE_EQ(frame.oldOpacity, 0.0);
    EXPECT_DOUBLE_EQ(frame.newOpacity, 1.0);
    EXPECT_DOUBLE_EQ(frame.newShift, 0.0);

    // The subtitle changes on its own.
    header.setContent({QStringLiteral("Cette semaine"),
                       QStringLiteral("4 sujets au programme"),
                       QStringLiteral("Rempli à 55 %"),
                       {},
                       {},
                       {}});
    EXPECT_FALSE(header.titleChange()->running());
    EXPECT_TRUE(header.subtitleChange()->running());
}

// A line whose numbers alone change keeps its words where they stand and counts its digits to the
// new value (they roll with motion, cross-fade with less); the bar of the subtitle moves to its new
// fill. Half-way, the words are already drawn exactly as at the end.
TEST_P(MainMotion, AHeaderCountChangesItsDigitsAndKeepsItsWords)
{
    const auto change = test::headerCountChange();
    const HeaderContent &before = change.first;
    const HeaderContent &after = change.second;
    EXPECT_TRUE(SectionHeader::countsOnly(before, after));
    HeaderContent reworded = after;
    reworded.subtitle = QStringLiteral("Rempli à 55 %");
    EXPECT_FALSE(SectionHeader::countsOnly(before, reworded)) << "other words: the whole line moves";
    ASSERT_TRUE(design::RollingNumber::numberRuns(before.title, after.title));
    EXPECT_FALSE(design::RollingNumber::numberRuns(QStringLiteral("3 sujets"), QStringLiteral("3 thèmes")));
    EXPECT_FALSE(design::RollingNumber::numberRuns(QStringLiteral("3 sujets"), QStringLiteral("3 sujets")));

    SectionHeader header(ctx);
    header.resize(700, header.sizeHint().height());
    header.setContent(before);
    header.show();
    QCoreApplication::processEvents();
    header.setContent(after);
    ASSERT_TRUE(header.titleChange()->running());
    ASSERT_TRUE(header.subtitleChange()->running());
    test::seek(*header.titleChange(), 0.5);
    test::seek(*header.subtitleChange(), 0.5);
    const QImage half = header.grab().toImage();
    test::seek(*header.titleChange(), 1.0);
    test::seek(*header.subtitleChange(), 1.0);
    const QImage end = header.grab().toImage();
    // "Programme · " stands before the number, still: the title's left part is the same picture.
    const QFontMetrics title(design::Theme::titleFont());
    const int titleTop = int(SectionHeader::kickerLineHeight()) + 4;
    const QRect words(0, titleTop, title.horizontalAdvance(QStringLiteral("Programme · ")) - 2, title.height());
    EXPECT_EQ(half.copy(words), end.copy(words));
    // The digit itself is between its two values half-way.
    const QRect digit(words.right() + 2, titleTop, title.horizontalAdvance(QStringLiteral("0")) + 4, title.height());
    EXPECT_NE(half.copy(digit), end.copy(digit));
    const QString setting = reduce() ? QStringLiteral("reduced") : QStringLiteral("full");
    test::saveMotionFrames(
        ctx, QStringLiteral("motion/header"), QStringLiteral("count-half-") + setting, QSize(700, 110),
        [&](QWidget *stage) {
            auto *shown = new SectionHeader(ctx, stage);
            shown->setContent(before);
            return shown;
        },
        [&](QWidget *built) {
            auto *shown = static_cast<SectionHeader *>(built);
            shown->setContent(after);
            test::seek(*shown->titleChange(), 0.5);
            test::seek(*shown->subtitleChange(), 0.5);
        });
}

TEST_P(MainMotion, ASidebarBadgeRollsToItsNewCount)
{
    ctx.addTopics({test::topic("A", 5), test::topic("B", 5)});
    Sidebar sidebar(ctx);
    sidebar.resize(Sidebar::width, 700);
    sidebar.show();
    QCoreApplication::processEvents();
    SidebarRow &inbox = *sidebar.row(AppSection::inbox);
    design::RollingNumber &number = *inbox.badgeNumber();
    EXPECT_EQ(number.value(), 2);
    EXPECT_FALSE(number.rolling());

    ctx.addTopics({test::topic("C", 5)});
    EXPECT_EQ(inbox.count(), 3);
    ASSERT_TRUE(number.rolling());
    EXPECT_EQ(number.slides(), !reduce()); // with less motion the digits only cross-fade
    test::seek(number, 0.0);
    EXPECT_DOUBLE_EQ(test::progressOf(number), 0.0);
    test::seek(number, 0.5);
    EXPECT_NEAR(test::progressOf(number), halfWay(platform::Motion::control(reduce())), 0.01);
    test::seek(number, 1.0);
    EXPECT_FALSE(number.rolling());
    EXPECT_EQ(number.value(), 3);

    // The badge that appears shows its number as it is.
    ctx.addTopics({test::topic("D", 5, TopicStatus::program)});
    EXPECT_FALSE(sidebar.row(AppSection::program)->badgeNumber()->rolling());
    EXPECT_EQ(sidebar.row(AppSection::program)->badgeNumber()->value(), 1);
}

TEST_P(MainMotion, TheSidebarSlidesOutAndBackIn)
{
    ctx.preferences.setOnboarded(true);
    MainWindow window(ctx);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QCoreApplication::processEvents();
    QWidget &column = *window.sidebarColumn();
    Sidebar &sidebar = *window.sidebar();
    design::Tween &width = *window.sidebarWidth();
    ASSERT_EQ(column.width(), Sidebar::width);
    const qreal half = halfWay(platform::Motion::panel(reduce()));

    ctx.commands.toggleSidebar();
    EXPECT_FALSE(ctx.ui.sidebarShown());
    ASSERT_TRUE(width.running());
    test::seek(width, 0.0);
    EXPECT_EQ(column.width(), Sidebar::width);
    test::seek(width, 0.5);
    EXPECT_NEAR(column.width(), Sidebar::width * (1 - half), 1.0);
    EXPECT_TRUE(sidebar.isVisible());
    EXPECT_EQ(sidebar.geometry().width(), Sidebar::width); // it slides whole, nothing squeezed
    EXPECT_EQ(sidebar.x(), column.width() - Sidebar::width);
    test::seek(width, 1.0);
    EXPECT_EQ(column.width(), 0);
    EXPECT_FALSE(sidebar.isVisible());

    ctx.commands.toggleSidebar();
    EXPECT_TRUE(ctx.ui.sidebarShown());
    EXPECT_TRUE(sidebar.isVisible()); // shown from the start of its way in
    test::seek(width, 0.5);
    EXPECT_NEAR(column.width(), Sidebar::width * half, 1.0);
    EXPECT_EQ(sidebar.x(), column.width() - Sidebar::width);
    test::seek(width, 1.0);
    EXPECT_EQ(column.width(), Sidebar::width);
    EXPECT_EQ(sidebar.x(), 0);
}

namespace {

qreal veilOpacity(const ContentArea &area)
{
    return area.veil() ? area.veil()->opacity() : 0.0;
}

// No widget of the area draws through a graphics effect.
bool drawnAsThemselves(const QWidget &area)
{
    const auto widgets = area.findChildren<QWidget *>();
    return std::none_of(widgets.begin(), widgets.end(), [](const QWidget *w) { return w->graphicsEffect(); });
}

} // namespace

// A change of section fades the content out and the new one in under a picture of the backdrop
// coming over the live layers and going again: no layer draws through a graphics effect, so the
// card's scroll area never comes out dark half-way, and the new screen is live (it takes the
// keyboard) from the moment it is in. The picture stops short of covering the content whole, and
// the new screen comes in from that depth. Held at the start, half-way and end of each fade.
TEST_P(MainMotion, ASectionSwitchFadesUnderAPictureOfTheBackdrop)
{
    ctx.preferences.setCalibrated(true);
    ctx.addTopics({test::topic("Rust 1.90 : les closures async arrivent", 8), test::topic("Python 3.14", 6),
                   test::topic("Le programme de la semaine", 5, TopicStatus::program)});
    ContentArea &a = openArea(AppSection::program);
    ASSERT_EQ(a.veil(), nullptr);
    design::Tween &presence = *a.switchPresence();

    a.setSection(AppSection::inbox);
    ASSERT_TRUE(presence.running());
    test::seek(presence, 0.0);
    EXPECT_DOUBLE_EQ(veilOpacity(a), 0.0);
    const qreal deepest = 1.0 - ContentArea::veiledPresence;
    test::seek(presence, 0.5);
    EXPECT_NEAR(veilOpacity(a), deepest * QEasingCurve(QEasingCurve::OutQuad).valueForProgress(0.5), 0.02);
    EXPECT_TRUE(drawnAsThemselves(a));
    test::seek(presence, 1.0);
    EXPECT_DOUBLE_EQ(veilOpacity(a), deepest);

    // The swap, then the way in with the panel animation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.shownSection() == AppSection::inbox && presence.running(); },
                                pelko::test::waitMs()));
    auto *inbox = qobject_cast<ui::inbox::InboxScreen *>(a.shownWidget());
    ASSERT_NE(inbox, nullptr);
    // The card comes at the pass after the screen's first frame, under the picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inbox->card() != nullptr; }, pelko::test::waitMs()));
    // The inbox's header comes in whole with its content: no line rises out of the program's.
    EXPECT_FALSE(a.header()->titleChange()->running());
    EXPECT_FALSE(a.header()->subtitleChange()->running());
    EXPECT_EQ(a.header()->content().title, HeaderContent::forSection(AppSection::inbox, ctx).title);
    test::seek(presence, 0.0);
    EXPECT_DOUBLE_EQ(veilOpacity(a), deepest);
    EXPECT_TRUE(inbox->isVisible()) << "the live screen stands under the picture";
    EXPECT_TRUE(a.focusContent());
    QWidget *keyboard = a.focusWidget();
    EXPECT_TRUE(keyboard == inbox || inbox->isAncestorOf(keyboard));
    test::seek(presence, 0.5);
    const qreal half = halfWay(platform::Motion::panel(reduce()));
    EXPECT_NEAR(veilOpacity(a), deepest * (1.0 - half), 0.02);
    EXPECT_TRUE(drawnAsThemselves(a));
    // Half-way, the middle of the card's body is light, never dark.
    QWidget *card = inbox->card();
    const QRect body(card->mapTo(&a, QPoint(0, 0)), card->size());
    const QImage frame = a.grab().toImage();
    const QColor pixel = frame.pixelColor(body.center().x(), body.top() + body.height() * 2 / 3);
    EXPECT_GT(pixel.lightness(), 160) << pixel.name().toStdString();
    test::seek(presence, 1.0);
    EXPECT_EQ(a.veil(), nullptr);
    EXPECT_TRUE(drawnAsThemselves(a));
}

INSTANTIATE_TEST_SUITE_P(Motion, MainMotion, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &tested) {
                             return tested.param ? std::string("lessMotion") : std::string("motion");
                         });

TEST(SearchMotion, ALongListOfResultsSaysThereIsMoreBelowUntilItsEnd)
{
    test::TestContext ctx;
    QList<Topic> topics;
    for (int i = 0; i < 40; ++i)
        topics << test::topic(QStringLiteral("Rust, épisode %1").arg(i), 5);
    ctx.addTopics(topics);
    ctx.ui.setQuery(QStringLiteral("rust"));
    ContentArea area(ctx, AppSection::inbox);
    area.resize(1044, 788);
    area.show();
    QCoreApplication::processEvents();
    ASSERT_NE(area.searchResults(), nullptr);
    QListView *list = area.searchResults()->list();
    auto *hint = list->findChild<design::MoreBelowHint *>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hint->moreBelow(); }, pelko::test::waitMs()));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hint->moreBelow(); }, pelko::test::waitMs()));
}

// A picture on the way: the banner sliding in over the inbox (early in its spring, which has come
// most of its way by half its time).
TEST(MainMotionScreens, TheBannerOnItsWayIn)
{
    test::TestContext ctx;
    ctx.motion.setReduceMotion(false);
    ctx.preferences.setOnboarded(true);
    ctx.addTopics({test::topic("Rust 1.90 : les closures async arrivent", 8), test::topic("Python 3.14", 6)});
    const QStringList banner = test::saveMotionFrames(
        ctx, QStringLiteral("motion/main"), QStringLiteral("banner-arriving"), QSize(1044, 800),
        [&](QWidget *stage) {
            ctx.engine.setPhase(SearchPhase::idle());
            return new ContentArea(ctx, AppSection::inbox, stage);
        },
        [&](QWidget *built) {
            ctx.engine.setPhase(SearchPhase::failed(QStringLiteral("Le réseau ne répond pas.")));
            test::seek(*static_cast<ContentArea *>(built)->bannerPresence(), 0.12);
        });
    EXPECT_EQ(banner.size(), 2);
    ctx.engine.setPhase(SearchPhase::idle());
}

// A picture of the inbox half-way in after a change of section, the backdrop's picture going.
TEST(MainMotionScreens, TheInboxHalfWayInAfterASectionChange)
{
    test::TestContext ctx;
    ctx.motion.setReduceMotion(false);
    ctx.preferences.setOnboarded(true);
    ctx.preferences.setCalibrated(true);
    ctx.addTopics({test::topic("Rust 1.90 : les closures async arrivent", 8), test::topic("Python 3.14", 6),
                   test::topic("Le programme de la semaine", 5, TopicStatus::program)});
    const QStringList saved = test::saveMotionFrames(
        ctx, QStringLiteral("motion/main"), QStringLiteral("section-arriving"), QSize(1044, 800),
        [&](QWidget *stage) { return new ContentArea(ctx, AppSection::program, stage); },
        [&](QWidget *built) {
            auto *area = static_cast<ContentArea *>(built);
            area->setSection(AppSection::inbox);
            design::Tween &presence = *area->switchPresence();
            // On the way in (the way out may still run at the swap).
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return area->shownSection() == AppSection::inbox && presence.running() &&
                        presence.target().toReal() >= 1.0;
                },
                pelko::test::waitMs()));
            test::seek(presence, 0.5);
        });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace
