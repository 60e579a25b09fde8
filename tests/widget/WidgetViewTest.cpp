/*
 * Drives the widget as a user or a screen reader would, first the view alone, then its window on a
 * real snapshot file. The view tests give a WidgetView a snapshot and check its texts, rows and
 * sizes, and the links it emits on a click, a key or an accessible press. The window tests write
 * the group's file, let SnapshotSource read it and follow the result to the screen, along with the
 * reload times and the remembered family and place. Several of them wait on the event loop, since
 * a file change or a timer arrives later than the call that causes it.
 */
#include "widget/WidgetView.h"
#include "Snapshots.h"
#include "base/AppGroup.h"
#include "base/KeyValueStore.h"
#include "design/AnimationCache.h"
#include "design/Theme.h"
#include "model/Clock.h"
#include "model/WidgetSettings.h"
#include "model/WidgetSnapshot.h"
#include "support/TempHome.h"
#include "support/Waits.h"
#include "widget/NextSearchLine.h"
#include "widget/SnapshotSource.h"
#include "widget/WidgetLinks.h"
#include "widget/WidgetRow.h"
#include "widget/WidgetWindow.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::widget;
using test::utc;

namespace {

const QDateTime kNow = test::widgetNow;
using test::busy;
using test::item;
using test::planned;
using test::weekFull;
using test::weekOpen;

// Only the titles change: the ids stay those of busy(), so links can still be compared with
// busy()'s topics.
WidgetSnapshot shortTitles()
{
    WidgetSnapshot s = busy();
    s.toSort[0].title = QStringLiteral("Qt 6.8");
    s.toSort[1].title = QStringLiteral("Rust 1.90");
    s.toSort[2].title = QStringLiteral("Zig 0.14");
    return s;
}

// The order of the members matters: the view is built from the clock and the animations, so they
// come before it and are destroyed after it.
struct ViewFixture {
    FixedClock clock{kNow};
    design::AnimationCache animations;
    WidgetView view;

    explicit ViewFixture(Family family, const std::optional<WidgetSnapshot> &snapshot = busy())
        : view(family, clock, animations)
    {
        // Has to be set before show(): the view is then laid out as a visible one, with real
        // positions for its rows, while no window appears.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.setSnapshot(snapshot);
        view.show();
    }
};

QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *t : texts)
        list << QString::fromUtf8(t);
    return list;
}

} // namespace

TEST(WidgetView, SmallFamilyByMode)
{
    struct Case {
        const char *name;
        WidgetSnapshot snapshot;
        QStringList texts;
    };
    WidgetSnapshot searching = weekOpen();
    // The same week without a search would be open; with one running the widget falls asleep and
    // says "Tout est trié".
    searching.searching = true;
    const Case cases[] = {
        {"waiting", busy(), strings({"5", "à trier", "AGP 9.5 : mapping.txt corrigé", "Kovalo · 30 min"})},
        {"planned", planned(),
         strings({"2", "à lire", "À LIRE ENSUITE", "Gradle 9 : le cache de configuration", "Kovalo · 45 min"})},
        {"week open", weekOpen(), strings({"3 h", "à remplir", "Programme fini.", "Compléter ›"})},
        {"week full", weekFull(),
         strings({"Semaine remplie", "Je dors jusqu’à la prochaine fouille.", "Fouille demain 8:00"})},
        {"searching", searching,
         strings({"Tout est trié", "Je dors jusqu’à la prochaine fouille.", "Fouille en cours"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f(Family::small, c.snapshot);
        // Joined into one string, a failure prints both sequences in full, and the order of the
        // texts is checked along with their content.
        EXPECT_EQ(f.view.texts().join(u'|').toStdString(), c.texts.join(u'|').toStdString());
        EXPECT_TRUE(f.view.rows().isEmpty()); // the small widget lists no row of its own
        EXPECT_EQ(f.view.size(), QSize(170, 170));
    }
}

TEST(WidgetView, MediumFamilyByMode)
{
    struct Case {
        const char *name;
        WidgetSnapshot snapshot;
        QStringList texts;
        int rows;
    };
    // The times and shares follow from the snapshots: a search due at 07:00 UTC reads 8:00 in
    // Paris, and 120 minutes done of 300 give 40 %. The heading shows the count of 5 while three
    // topics are listed, because busy() publishes three.
    const Case cases[] = {
        // A title keeps one line (cut with an ellipsis when it must): three topics are listed.
        {"waiting", busy(),
         strings({"Ta semaine", "2 h 15 / 5 h", "demain 8:00", "5 à trier", "AGP 9.5 : mapping.txt corrigé",
                  "Kovalo · 30 min", "Blender 4.5 : support des GPU Apple", "brisk-anvil · 30 min",
                  "Swift 6.2 rend la concurrence stricte par défaut", "Suggestion · 30 min"}),
         3},
        {"waiting, short titles", shortTitles(),
         strings({"Ta semaine", "2 h 15 / 5 h", "demain 8:00", "5 à trier", "Qt 6.8", "Kovalo · 30 min", "Rust 1.90",
                  "brisk-anvil · 30 min", "Zig 0.14", "Suggestion · 30 min"}),
         3},
        {"planned", planned(),
         strings({"Ta semaine", "2 h 15 / 5 h", "demain 8:00", "2 au programme", "Gradle 9 : le cache de configuration",
                  "Kovalo · 45 min", "Room 3.0 en bêta", "Kovalo · 1 h 30"}),
         2},
        {"week open", weekOpen(),
         strings({"Ta semaine", "2 h / 5 h", "demain 8:00", "Programme fini",
                  "Il te reste 3 h cette semaine. Compléter ma semaine ›", "2", "sujets faits", "40 %",
                  "de ta semaine"}),
         0},
        {"week full", weekFull(),
         strings({"Ta semaine", "5 h / 5 h", "demain 8:00", "Semaine remplie ✓",
                  "Tes 5 h sont faites. Je dors jusqu’à la prochaine fouille.", "6", "sujets faits", "100 %",
                  "de ta semaine"}),
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f(Family::medium, c.snapshot);
        EXPECT_EQ(f.view.texts().join(u'|').toStdString(), c.texts.join(u'|').toStdString());
        // The open and the full week list no topic: their tiles take that place, hence 0 rows.
        EXPECT_EQ(f.view.rows().size(), c.rows);
        EXPECT_EQ(f.view.size(), QSize(364, 170));
        // Everything fits inside the widget.
        for (QWidget *child : f.view.findChildren<QWidget *>()) {
            // A child's own position is relative to its direct parent, so it is mapped to the view
            // before being compared with the view's rectangle.
            const QRect placed(child->mapTo(&f.view, QPoint(0, 0)), child->size());
            EXPECT_TRUE(f.view.rect().contains(placed)) << child->metaObject()->className();
        }
    }
}

TEST(WidgetView, EachListedTopicIsALinkForAssistiveToolsThatOpensIt)
{
    ViewFixture f(Family::medium);
    QList<QUrl> opened;
    QObject::connect(&f.view, &WidgetView::linkActivated, [&](const QUrl &url) { opened << url; });
    // The last row listed (as many as fit), so the press is told from a click on the first.
    const QList<WidgetRow *> rows = f.view.rows();
    // Two rows at least, or the last would also be the first and the test would prove less.
    ASSERT_GE(rows.size(), 2);
    const int last = int(rows.size()) - 1;
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(rows.at(last));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->role(), QAccessible::Link);
    EXPECT_EQ(row->text(QAccessible::Name), busy().toSort.at(last).title);
    ASSERT_TRUE(row->actionInterface());
    // The press goes through the accessibility interface, with no mouse or key event, and must
    // still end in linkActivated, once.
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0), links::topic(busy().toSort.at(last).id));
}

// The widget as a whole is one Tab stop, named by what its press opens, as its rows are: a reader
// heard it as "pelko" alone.
TEST(WidgetView, TheWidgetIsNamedByWhatItsPressOpens)
{
    // The name goes with the link, not with the mode: a planned and a full week both open the
    // program and so share one name.
    const struct {
        const char *mode;
        WidgetSnapshot snapshot;
        QString name;
        QUrl opens;
    } cases[] = {{"to sort", busy(), QStringLiteral("Trier tes sujets dans pelko"), links::inbox()},
                 {"planned", planned(), QStringLiteral("Ouvrir ton programme dans pelko"), links::program()},
                 {"week open", weekOpen(), QStringLiteral("Compléter ta semaine dans pelko"), links::completeWeek()},
                 {"week full", weekFull(), QStringLiteral("Ouvrir ton programme dans pelko"), links::program()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        ViewFixture f(Family::small, c.snapshot);
        QList<QUrl> opened;
        QObject::connect(&f.view, &WidgetView::linkActivated, [&](const QUrl &url) { opened << url; });
        QAccessibleInterface *widget = QAccessible::queryAccessibleInterface(&f.view);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->text(QAccessible::Name), c.name);
        // The key is sent to the view itself and not to a row, so it must open the link of the
        // whole widget.
        QTest::keyClick(&f.view, Qt::Key_Return);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first(), c.opens);
    }
}

TEST(WidgetView, ClicksOpenTheRowsTopicOrTheWidgetsLink)
{
    ViewFixture f(Family::medium, shortTitles());
    QList<QUrl> opened;
    QObject::connect(&f.view, &WidgetView::linkActivated, [&](const QUrl &url) { opened << url; });

    const QList<WidgetRow *> rows = f.view.rows();
    ASSERT_EQ(rows.size(), 3);
    // The click is sent to the view and not to the row, so the view has to find the topic from the
    // position alone.
    const QPoint onSecondRow = rows.at(1)->mapTo(&f.view, rows.at(1)->rect().center());
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, onSecondRow);
    QTest::mouseClick(&f.view, Qt::LeftButton, {}, QPoint(50, 20)); // the week column
    ASSERT_EQ(opened.size(), 2);
    // The topics of shortTitles() have kept the ids of busy().
    EXPECT_EQ(opened.at(0), links::topic(busy().toSort.at(1).id));
    EXPECT_EQ(opened.at(1), links::inbox());

    // A press that moves is a drag of the window, not a click.
    QSignalSpy drags(&f.view, &WidgetView::dragStarted);
    // The pointer moves 40 pixels each way with the button down. That must emit one dragStarted,
    // and the release must not open anything: opened stays at the two links from before.
    QTest::mousePress(&f.view, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseMove(&f.view, QPoint(90, 60));
    QTest::mouseRelease(&f.view, Qt::LeftButton, {}, QPoint(90, 60));
    EXPECT_EQ(drags.count(), 1);
    EXPECT_EQ(opened.size(), 2);

    // The same place opens the link of each mode.
    const struct {
        WidgetSnapshot snapshot;
        QUrl link;
    } modes[] = {{planned(), links::program()}, {weekOpen(), links::completeWeek()}, {weekFull(), links::program()}};
    // The same view is used throughout, so this also checks that a new snapshot replaces the link
    // of the previous one.
    for (const auto &m : modes) {
        f.view.setSnapshot(m.snapshot);
        QTest::mouseClick(&f.view, Qt::LeftButton, {}, QPoint(50, 20));
        EXPECT_EQ(opened.last(), m.link);
    }
    // In the small family, the first topic's text is no link of its own.
    ViewFixture small(Family::small);
    // In the medium family a place on a topic gives that topic's link; here it gives the inbox,
    // like the rest of the small widget.
    EXPECT_EQ(small.view.urlAt(QPoint(60, 130)), links::inbox());
}

TEST(WidgetView, WithoutAScheduledSearchTheNextSearchLineIsHidden)
{
    for (Family family : {Family::small, Family::medium}) {
        ViewFixture none(family, std::nullopt);
        EXPECT_EQ(none.view.nextSearchLine(), nullptr);
        EXPECT_EQ(none.view.mode(), Mode::asleep);
        // The search is case-sensitive, which matters here: the sleeping text may say "prochaine
        // fouille" in lower case, and only the capital marks the line of the next search.
        for (const QString &text : none.view.texts())
            EXPECT_FALSE(text.contains(QStringLiteral("Fouille"))) << text.toStdString();

        ViewFixture read(family, weekFull());
        ASSERT_NE(read.view.nextSearchLine(), nullptr);

        // No search due by itself (never searched, or the last one missed): no time shown,
        // unless a search runs.
        WidgetSnapshot unscheduled = weekFull();
        // The date itself is still in the snapshot; this flag alone hides the line.
        unscheduled.nextSearchScheduled = false;
        read.view.setSnapshot(unscheduled);
        EXPECT_EQ(read.view.nextSearchLine(), nullptr);
        unscheduled.searching = true;
        read.view.setSnapshot(unscheduled);
        // The line is asked for again after each setSnapshot, since it can come and go with the
        // snapshot.
        ASSERT_NE(read.view.nextSearchLine(), nullptr);
        EXPECT_EQ(read.view.nextSearchLine()->text(), QStringLiteral("Fouille en cours"));
    }
}

// ---- The window on the group's file ---------------------------------------------------------------

namespace {

// Members are destroyed in reverse order: the window goes before the source it reads, and both
// before the group, the settings and the clock they were given. The group's folder lies in the
// temporary home, so no real file of the user is touched.
struct WindowFixture {
    test::TempHome home;
    FixedClock clock{kNow};
    design::AnimationCache animations;
    base::AppGroup group{home.filePath(QStringLiteral("group"))};
    base::MemoryKeyValueStore settings;
    WidgetSettings kept{settings};
    QList<QUrl> opened;

    std::unique_ptr<SnapshotSource> source;
    std::unique_ptr<WidgetWindow> window;

    // Called again, this acts as a restart: a new source and a new window on the same file and
    // settings, so what was remembered carries over. Without a family, the window picks the
    // remembered one.
    void open(std::optional<Family> family = std::nullopt)
    {
        // The old window refers to the old source, so it has to go before the source is replaced
        // on the next line.
        window.reset();
        source = std::make_unique<SnapshotSource>(group, clock);
        window = std::make_unique<WidgetWindow>(
            *source, kept, clock, animations, [this](const QUrl &url) { opened << url; }, family);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
    }
};

} // namespace

TEST(WidgetWindow, ARewrittenFileShowsItsNewFigures)
{
    WindowFixture f;
    ASSERT_TRUE(f.group.writeWidget(busy().toBytes()));
    // The file is already written at this point, so the first texts come from the first read,
    // without waiting.
    f.open(Family::medium);
    EXPECT_TRUE(f.window->view()->texts().contains(QStringLiteral("5 à trier")));

    WidgetSnapshot next = busy();
    next.toSortCount = 7;
    next.weekLabel = QStringLiteral("3 h / 5 h");
    next.searching = true;
    ASSERT_TRUE(f.group.writeWidget(next.toBytes()));
    // Nothing here asks for a reload: qWaitFor runs the event loop until the source has noticed
    // the rewritten file and the window shows the new count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.window->view()->texts().contains(QStringLiteral("7 à trier")); },
                                pelko::test::waitMs()));
    const QStringList texts = f.window->view()->texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("3 h / 5 h")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Fouille en cours")));

    // A file that no longer decodes: nothing read, the empty widget without its next search.
    ASSERT_TRUE(f.group.writeWidget("{\"toSort\": []}"));
    // Waits for the source to drop its snapshot; the earlier figures must not stay on screen when
    // the file can't be read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.source->snapshot().has_value(); }, pelko::test::waitMs()));
    EXPECT_EQ(f.window->view()->nextSearchLine(), nullptr);
    EXPECT_TRUE(f.window->view()->texts().contains(QStringLiteral("Tout est trié")));

    // And a click opens the widget's link through the desktop's opener.
    QTest::mouseClick(f.window->view(), Qt::LeftButton, {}, QPoint(50, 20));
    ASSERT_EQ(f.opened.size(), 1);
    // The empty widget is asleep, and that mode opens the program.
    EXPECT_EQ(f.opened.first(), links::program());
}

TEST(WidgetWindow, ReloadsEveryQuarterHourAndAtMidnight)
{
    WindowFixture f;
    f.clock.set(utc("2026-11-04T09:00:00Z"));
    f.open();
    // 10:00 in Paris is far from midnight, so the quarter hour decides.
    EXPECT_EQ(f.source->nextReload(), utc("2026-11-04T09:15:00Z"));
    const int readsBefore = f.source->reads();

    f.clock.set(utc("2026-11-04T22:50:00Z")); // 23:50 in Paris
    // Reading again also works out the next time from the clock as it now stands: 10 minutes to
    // midnight instead of 15.
    f.source->reload();
    EXPECT_EQ(f.source->reads(), readsBefore + 1);
    EXPECT_EQ(f.source->nextReload(), utc("2026-11-04T23:00:00Z"));

    // Ten minutes are 600 seconds; the lower bound leaves ten seconds for the time the test itself
    // takes.
    EXPECT_GT(f.source->msUntilReload(), 590 * 1000);
    EXPECT_LE(f.source->msUntilReload(), 600 * 1000);

    // The timer does fire: half a second before midnight, the file is read again at midnight.
    f.clock.set(utc("2026-11-04T22:59:59Z").addMSecs(500));
    f.source->reload();
    // Counted after the explicit reload, so a higher figure below can come only from the timer.
    const int armed = f.source->reads();
    EXPECT_LE(f.source->msUntilReload(), 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.source->reads() > armed; }, pelko::test::waitMs()));
}

// A widget that changes family grows away from the work area's nearest sides and stays whole
// inside it, wherever the small one stood.
TEST(WidgetWindow, ANewFamilyStaysInsideTheWorkArea)
{
    // A 1280×800 screen with a 30-pixel panel at the top.
    const QRect area(0, 30, 1280, 770);
    const QSize small(170, 170);
    const QSize medium(364, 170);
    // Which side stays put depends on the half of the area the small widget stands in, whose
    // middle is at x = 640. At 600 its centre is 685, so the right edge at 770 stays and the new
    // left is 770 - 364 = 406; at 400 the centre is 485 and the left edge stays. From 1086 the
    // right edge at 1256 gives 892. A y of 700 would pass the bottom at 800 and becomes 630.
    const struct {
        const char *name;
        QPoint at; // the small one's top-left corner
        QPoint expected;
    } cases[] = {
        {"its usual top-right place", {1086, 54}, {892, 54}}, {"the top-left corner", {24, 54}, {24, 54}},
        {"the bottom-right corner", {1086, 606}, {892, 606}}, {"flush with the right edge", {1110, 300}, {916, 300}},
        {"left of the middle", {400, 200}, {400, 200}},       {"just right of the middle", {600, 200}, {406, 200}},
        {"partly past the bottom", {100, 700}, {100, 630}},
    };
    for (const auto &c : cases) {
        // The placing is a static function of rectangles, so these cases need neither a window nor
        // a screen of that size.
        const QRect grown = WidgetWindow::grownInside(QRect(c.at, small), medium, area);
        EXPECT_EQ(grown.topLeft(), c.expected) << c.name;
        EXPECT_EQ(grown.size(), medium) << c.name;
        EXPECT_TRUE(area.contains(grown)) << c.name;
        // And back to small: it stays inside too.
        EXPECT_TRUE(area.contains(WidgetWindow::grownInside(grown, small, area))) << c.name;
    }

    // The window itself, at the small one's usual place on this test's screen.
    WindowFixture f;
    f.open(Family::small);
    const QRect screen = f.window->screen()->availableGeometry();
    // right() is the last pixel inside the rectangle, hence the + 1: the widget ends up exactly 24
    // pixels from the right edge.
    f.window->move(screen.right() - 24 - f.window->width() + 1, screen.top() + 24);
    f.window->setFamily(Family::medium);
    EXPECT_EQ(f.window->size(), medium);
    // Growing from the left edge would push 170 pixels past the side of the screen; the window has
    // to move left as it grows.
    EXPECT_TRUE(screen.contains(f.window->geometry()))
        << f.window->geometry().x() << "," << f.window->geometry().width() << " on " << screen.width();
}

TEST(WidgetWindow, FamilyAndPositionAreRemembered)
{
    WindowFixture f;
    // The mask limits the comparison to these three, so other flags may be added without breaking
    // the test.
    EXPECT_EQ(WidgetWindow::flags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint),
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    f.open();
    // With nothing remembered and no family asked for, the small one is the default.
    EXPECT_EQ(f.window->family(), Family::small);
    EXPECT_EQ(f.window->size(), QSize(170, 170));
    EXPECT_TRUE(f.window->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));

    // The context menu offers both families; choosing "Moyen" resizes and is kept.
    QMenu *menu = f.window->buildMenu();
    QAction *medium = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Moyen"))
            medium = action;
    }
    ASSERT_NE(medium, nullptr);
    // The check mark shows the current family, which is still the small one.
    EXPECT_FALSE(medium->isChecked());
    medium->trigger();
    EXPECT_EQ(f.window->size(), QSize(364, 170));
    // The choice is stored at once, with no need to close the window.
    EXPECT_EQ(f.settings.string(QStringLiteral("family")), QStringLiteral("medium"));

    f.window->move(40, 60);
    // The place may be stored later than move() returns, so the test waits until both coordinates
    // are there. The keys carry the family's name for the medium one, while the small one uses
    // plain "x" and "y".
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return f.settings.integer(QStringLiteral("x-medium")) == 40 &&
                f.settings.integer(QStringLiteral("y-medium")) == 60;
        },
        pelko::test::waitMs()));

    // Started again: same family and place; a family asked on the command line wins.
    f.open();
    EXPECT_EQ(f.window->family(), Family::medium);
    EXPECT_EQ(f.window->pos(), QPoint(40, 60));
    f.open(Family::small);
    EXPECT_EQ(f.window->family(), Family::small);
    // A family asked for at the start isn't just for that run: it replaces the remembered one.
    EXPECT_EQ(f.settings.string(QStringLiteral("family")), QStringLiteral("small"));
    EXPECT_NE(f.window->pos(), QPoint(40, 60)) << "each family keeps a place of its own";

    // A remembered place on no screen is forgotten.
    f.settings.setValue(QStringLiteral("x"), qint64(-50000));
    // These are the small family's keys, and small is the family last stored, so the next open()
    // meets this place.
    f.settings.setValue(QStringLiteral("y"), qint64(60));
    f.open();
    EXPECT_NE(f.window->pos(), QPoint(-50000, 60));
}

// The keyboard reaches the widget: Tab goes from it to each listed topic, Return opens the topic
// under the keyboard, Space on the widget itself its link; its window takes the keyboard when
// brought forward, and has a name of its own (never "pelko", the main window's).
TEST(WidgetView, TheKeyboardWalksTheRowsAndOpensTheOneItIsOn)
{
    FixedClock clock{kNow};
    design::AnimationCache animations;
    // Unlike the other view tests, this one shows a real window: Qt gives the keyboard focus only
    // inside an active window, which the wait below makes sure of.
    QWidget window;
    // The window owns the view, and is declared after the clock and the animations so that the
    // view goes before them.
    auto *view = new WidgetView(Family::medium, clock, animations, &window);
    view->setSnapshot(shortTitles());
    window.resize(view->size());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QList<QUrl> opened;
    QObject::connect(view, &WidgetView::linkActivated, [&](const QUrl &url) { opened << url; });
    const QList<WidgetRow *> rows = view->rows();
    ASSERT_GE(rows.size(), 2);

    view->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view->hasFocus());
    // With the focus on the view and not on a row, Space opens the widget's own link.
    QTest::keyClick(view, Qt::Key_Space);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last(), view->url());
    for (WidgetRow *row : rows) {
        // Tab is sent to whatever has the focus, so each turn goes on from the row reached in the
        // one before and the rows must follow in the order of rows().
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), row) << row->item().title.toStdString();
        QTest::keyClick(row, Qt::Key_Return);
        EXPECT_EQ(opened.last(), links::topic(row->item().id));
    }
    // One link from Space and one from each row: three rows give four, so neither Tab nor Return
    // has opened anything extra.
    EXPECT_EQ(opened.size(), rows.size() + 1);
}

TEST(WidgetWindow, TakesTheKeyboardWhenBroughtForwardAndHasANameOfItsOwn)
{
    // This flag would keep the window from ever taking the keyboard, and the rows could then not
    // be reached with Tab.
    EXPECT_FALSE(WidgetWindow::flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    WindowFixture f;
    f.open(Family::medium);
    EXPECT_FALSE(f.window->windowTitle().isEmpty());
    EXPECT_NE(f.window->windowTitle(), QStringLiteral("pelko"));
    // The two go together: showing the window leaves the focus where it was, yet the window can
    // still take it when activated.
    EXPECT_TRUE(f.window->testAttribute(Qt::WA_ShowWithoutActivating)) << "coming on screen takes nothing";
}
