/*
 * Tests the territory page from its pure arithmetic up to real key presses. The geometry tests
 * feed plain sizes to TerritoryGeometry::of and compare card rectangles, row height and scroll
 * range. The screen tests put a TerritoryScreen under a host widget that carries the content
 * insets, then resize it, turn the wheel over it or change its insets, and read back what the
 * widgets did. The last test goes from the radar through the editor to the stored interests, so it
 * needs an active window, and it also saves a picture for each of its cases.
 */
#include "design/ContentInsets.h"
#include "design/ScrollBounce.h"
#include "support/ClearOfFade.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/territory/DomainsCard.h"
#include "ui/territory/DomainsModel.h"
#include "ui/territory/InterestRadar.h"
#include "ui/territory/TerritoryGeometry.h"
#include "ui/territory/TerritoryScreen.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;

namespace {

// One window area and the layout expected from it. The name becomes part of the test's name, so it
// must stay unique and hold only letters, digits or underscores.
struct GeometryCase {
    const char *name;
    QSize area;
    // In the table this is 30 % of the area's width but at least 420: 2000 gives 600, while 1000
    // gives 420 rather than 300.
    int columnWidth;
    int columnHeight;
    // The column plus 11 below it: 689 + 11 = 700, and at the least height 560 + 11 = 571.
    int rowHeight;
    // What the width leaves after the column and 60 of margins and gap (32 + 20 + 8), stopped at
    // 0: the 300 wide case would otherwise be negative.
    int domainsWidth;
    // How far the row is taller than the area: 571 − 500 = 71, and 0 once the area reaches 571.
    int scrollRange;
};

class TerritoryGeometryTable : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(TerritoryGeometryTable, ColumnAndScroll)
{
    const GeometryCase c = GetParam();
    const TerritoryGeometry g = TerritoryGeometry::of(c.area);
    EXPECT_EQ(g.columnWidth, c.columnWidth);
    EXPECT_EQ(g.columnHeight, c.columnHeight);
    EXPECT_EQ(g.rowHeight, c.rowHeight);
    EXPECT_EQ(g.domainsWidth, c.domainsWidth);
    EXPECT_EQ(g.scrollRange, c.scrollRange);

    // The cards fill their places without overlapping: domains on the left, then the column.
    EXPECT_EQ(g.domains.left(), 32);
    EXPECT_EQ(g.domains.height(), c.columnHeight);
    EXPECT_EQ(g.radius.left(), 32 + c.domainsWidth + 20);
    // QRect::right() is the last pixel inside, hence the + 1. The right margin of 8 ends at the
    // area's edge unless the cards need more: in the 300 wide case they end at 32 + 0 + 20 + 420 +
    // 8 = 480.
    EXPECT_EQ(g.radius.right() + 1 + 8, std::max(c.area.width(), 32 + c.domainsWidth + 20 + c.columnWidth + 8));
    EXPECT_EQ(g.radius.height(), 220);
    EXPECT_EQ(g.access.top(), 220 + 14);
    EXPECT_EQ(g.reflexes.top(), g.access.bottom() + 1 + 14);
    EXPECT_EQ(g.reflexes.bottom() + 1, c.columnHeight);
    // The two lower cards share what is left in halves, and an odd remainder such as 441 makes
    // them differ by one pixel.
    EXPECT_LE(std::abs(g.access.height() - g.reflexes.height()), 1);
}

INSTANTIATE_TEST_SUITE_P(Page, TerritoryGeometryTable,
                         ::testing::Values(GeometryCase{"w1400", {1400, 700}, 420, 689, 700, 1400 - 60 - 420, 0},
                                           GeometryCase{"w2000", {2000, 700}, 600, 689, 700, 2000 - 60 - 600, 0},
                                           GeometryCase{"w1000", {1000, 700}, 420, 689, 700, 520, 0},
                                           GeometryCase{"h500scrolls", {1000, 500}, 420, 560, 571, 520, 71},
                                           GeometryCase{"h571fits", {1000, 571}, 420, 560, 571, 520, 0},
                                           GeometryCase{"h570scrollsByOne", {1000, 570}, 420, 560, 571, 520, 1},
                                           GeometryCase{"tiny", {300, 100}, 420, 560, 571, 0, 471}),
                         [](const auto &tested) { return std::string(tested.param.name); });

TEST(TerritoryGeometry, CardsThatNeedMoreRoom)
{
    // The two needs are weighed against the 441 pixels to share. Both below half keep 221 and 220;
    // a need of 300 leaves 441 − 300 = 141 to the other card; 300 + 200 exceeds 441, so the column
    // grows to 748 and neither card is squeezed.
    struct Case {
        const char *what;
        int access, reflexes; // what the cards need
        int accessHeight, reflexesHeight, columnHeight;
    };
    // 1400 × 700: a column of 689; 441 left under the radius card and the two gaps.
    const QList<Case> cases{
        {"no needs: halves", 0, 0, 221, 220, 689},
        {"both fit in halves", 200, 200, 221, 220, 689},
        {"access takes from the reflexes' surplus", 300, 100, 300, 141, 689},
        {"reflexes take from the access' surplus", 100, 300, 141, 300, 689},
        {"together too tall: the column grows", 300, 200, 300, 200, 220 + 28 + 500},
    };
    for (const Case &c : cases) {
        const TerritoryGeometry g = TerritoryGeometry::of({1400, 700}, c.access, c.reflexes);
        EXPECT_EQ(g.access.height(), c.accessHeight) << c.what;
        EXPECT_EQ(g.reflexes.height(), c.reflexesHeight) << c.what;
        EXPECT_EQ(g.columnHeight, c.columnHeight) << c.what;
        EXPECT_EQ(g.domains.height(), c.columnHeight) << c.what;
        // Only the grown column overflows the 700 high area: 748 + 11 − 700 = 59. The others give
        // 689 + 11 − 700 = 0.
        EXPECT_EQ(g.scrollRange, std::max(c.columnHeight + 11 - 700, 0)) << c.what;
        EXPECT_EQ(g.reflexes.bottom() + 1, c.columnHeight) << c.what;
    }
}

TEST(TerritoryScreen, FollowsTheHeaderAndTheWindow)
{
    test::TestContext ctx;
    QWidget host;
    // The insets are set on the host before the screen exists; the screen below it must pick them
    // up from its parent.
    design::ContentInsets::apply(&host, design::ContentInsets::of(false, false));
    auto *screen = new TerritoryScreen(ctx, &host);
    host.resize(1400, 812);
    screen->resize(1400, 812);
    host.show();

    // Below the 112 of the header: 1400 × 700, no scrolling, the column 420 wide and 689 high.
    EXPECT_EQ(screen->scrollArea()->geometry(), QRect(0, 112, 1400, 700));
    EXPECT_EQ(screen->geometry().columnWidth, 420);
    EXPECT_EQ(screen->radiusCard()->geometry(), QRect(1400 - 8 - 420, 0, 420, 220));
    EXPECT_EQ(screen->domainsCard()->width(), 1400 - 60 - 420);
    EXPECT_EQ(screen->reflexesCard()->geometry().bottom() + 1, 689);
    EXPECT_EQ(screen->scrollArea()->verticalScrollBar()->maximum(), 0);

    // A banner moves the page down and takes its height from the area: now it scrolls.
    design::ContentInsets::apply(screen, design::ContentInsets::of(true, false));
    EXPECT_EQ(screen->scrollArea()->geometry().top(), 176);
    // The area is now 812 − 176 = 636 high, and less the 11 below the column that makes 625, still
    // above the least height of 560.
    EXPECT_EQ(screen->geometry().columnHeight, 812 - 176 - 11);

    // Leaves an area of 500 once the banner is gone again, so the row stays at its least height of
    // 571 and 71 remain to scroll.
    screen->resize(1000, 112 + 500);
    design::ContentInsets::apply(screen, design::ContentInsets::of(false, false));
    EXPECT_EQ(screen->geometry().rowHeight, 571);
    EXPECT_EQ(screen->scrollArea()->verticalScrollBar()->maximum(), 71);
    // The scroll bar's room comes from the domains card, never from a horizontal scroll.
    EXPECT_LE(screen->scrollArea()->widget()->width(), screen->scrollArea()->viewport()->width());
}

TEST(TerritoryScreen, BouncesAtItsEndsOnlyWhenItScrolls)
{
    test::TestContext ctx;
    ctx.motion.setReduceMotion(false);
    QWidget host;
    design::ContentInsets::apply(&host, design::ContentInsets::of(false, false));
    auto *screen = new TerritoryScreen(ctx, &host);
    host.show();
    // Sends one notch of a plain mouse wheel (an angle of −120, no pixel distance, no scroll
    // phase) straight to the viewport, so its effect can be read as soon as the call returns.
    const auto wheelDown = [&] {
        QWidget *viewport = screen->scrollArea()->viewport();
        const QPointF at(200, 200);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
    };
    // Under the 112 of the header these sizes leave 700, where the page fits, and 500, where it
    // scrolls by 71.
    for (const auto &[size, bounces] : {std::pair{QSize(1400, 812), false}, std::pair{QSize(1000, 612), true}}) {
        host.resize(size);
        screen->resize(size);
        QScrollBar *bar = screen->scrollArea()->verticalScrollBar();
        // Starts at the lower end, so the notch has no distance left to scroll and can only show
        // as overshoot, which is negative at this end.
        bar->setValue(bar->maximum());
        wheelDown();
        EXPECT_EQ(screen->bounce()->overshoot() < 0, bounces) << size.height();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->bounce()->settling(); }, pelko::test::waitMs()));
        // After the bounce the content must lie exactly at its scroll position again; a leftover
        // offset would show here.
        EXPECT_EQ(screen->scrollArea()->widget()->y(), -bar->maximum()) << size.height();
    }
}

TEST(TerritoryScreen, SameCardsWhateverTheSettingsHold)
{
    test::TestContext ctx;
    // Built before the settings change and compared with a screen built after it on the same
    // context; both are sized only afterwards, so their layouts can be compared.
    TerritoryScreen empty(ctx);
    ctx.preferences.setExclusions({QStringLiteral("/tmp/secret"), QStringLiteral("example.com")});
    ctx.preferences.setRadiusLevel(9);
    TerritoryScreen filled(ctx);
    for (TerritoryScreen *s : {&empty, &filled}) {
        s->resize(1400, 812);
        EXPECT_NE(s->domainsCard(), nullptr);
        EXPECT_NE(s->radiusCard(), nullptr);
        EXPECT_NE(s->accessCard(), nullptr);
        EXPECT_NE(s->reflexesCard(), nullptr);
    }
    EXPECT_EQ(empty.accessCard()->geometry(), filled.accessCard()->geometry());
}

} // namespace

// "+ Ajouter" on the radar, clicked or taken with Return, on a page too low for the domains card:
// the page scrolls the editor whole into view, clear of the fade, its field holding the keyboard,
// and the domain typed there lands on the vertex picked. On the slot already in hand (the one
// the card starts on) as on a later empty one, whose domain lands on the first empty vertex:
// that vertex is then the one in hand.
TEST(TerritoryScreen, AddingOnTheRadarBringsTheEditorIntoViewAndLandsOnThePickedVertex)
{
    struct Case {
        const char *name;
        bool byKey;
        // The radar vertex clicked or reached by key. Interests fill 0 and 1, so 2 is the first
        // empty one, and picking 4 or 5 must still end at 2.
        int picked;
    };
    for (const Case c : {Case{"click, slot in hand", false, 2}, Case{"Return, slot in hand", true, 2},
                         Case{"click, a later slot", false, 4}, Case{"Return, a later slot", true, 5}}) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        ctx.preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Android")});
        QWidget host;
        design::ContentInsets::apply(&host, design::ContentInsets::of(false, false));
        auto *screen = new TerritoryScreen(ctx, &host);
        host.resize(1000, 112 + 500);
        screen->resize(host.size());
        host.show();
        // Keyboard focus, which the field must gain below, needs an active window.
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        test::settle(host);
        auto *card = static_cast<DomainsCard *>(screen->domainsCard());
        InterestRadar *radar = card->radar();
        QScrollArea *page = screen->scrollArea();
        QScrollBar *bar = page->verticalScrollBar();
        bar->setValue(0);
        ASSERT_GT(bar->maximum(), 0) << "the page is meant to scroll";
        // Worked out anew at each call, because the editor moves in the viewport as the page
        // scrolls.
        const auto editorAt = [&] {
            return QRect(card->editor()->mapTo(page->viewport(), QPoint(0, 0)), card->editor()->size());
        };
        ASSERT_FALSE(test::hiddenPartOf(*page, editorAt()).isEmpty()) << "the editor is meant to start out of view";

        if (c.byKey) {
            radar->setFocus(Qt::TabFocusReason);
            // At most one Tab per slot, so a radar that does not reach the picked slot fails the
            // assertion below instead of looping forever.
            for (int press = 0; press < DomainsModel::kSlots && radar->keySlot() != c.picked; ++press)
                QTest::keyClick(radar, Qt::Key_Tab);
            ASSERT_EQ(radar->keySlot(), c.picked);
            QTest::keyClick(radar, Qt::Key_Return);
        } else {
            QTest::mouseClick(radar, Qt::LeftButton, {}, radar->labelRect(c.picked).center().toPoint());
        }
        QLineEdit *field = card->editor()->field();
        QTRY_VERIFY(field->hasFocus());
        // The result is kept and checked after the picture is saved, so a failing case still
        // leaves an image to look at.
        const bool inView =
            QTest::qWaitFor([&] { return test::hiddenPartOf(*page, editorAt()).isEmpty(); }, pelko::test::waitMs());
        test::settle(host);
        const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/territory");
        QDir().mkpath(folder);
        host.grab().save(QStringLiteral("%1/add-domain-%2.png")
                             .arg(folder)
                             .arg(QString::fromLatin1(c.name).replace(", ", "-").replace(' ', '-')));
        EXPECT_TRUE(inView) << test::hiddenPartOf(*page, editorAt()).toStdString();
        // The wait above ends at the first moment the editor is in view, which may be in
        // mid-scroll; this looks again once the page is at rest.
        EXPECT_EQ(test::hiddenPartOf(*page, editorAt()), QString()) << "once the page came to rest";
        // The vertex in hand is where the domain lands.
        const int inHand = card->model().slot();
        EXPECT_EQ(inHand, 2);
        QTest::keyClicks(field, QStringLiteral("Data viz"));
        QTest::keyClick(field, Qt::Key_Return);
        // Stops the test here if the domain was not added, since reading index 2 of a shorter list
        // would be out of range.
        ASSERT_EQ(ctx.preferences.interests().size(), 3);
        EXPECT_EQ(ctx.preferences.interests().at(inHand), QStringLiteral("Data viz"));
    }
}
