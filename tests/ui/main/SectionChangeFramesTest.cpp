// What the main window draws while a section changes, beside the content area's fade: the
// toolbar's period and the sidebar, which stand in sight through the fade, and the window itself,
// which may be narrower than its content.
#include "ActiveWindow.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/SegmentedControl.h"
#include "design/Veil.h"
#include "support/Await.h"
#include "support/QtChecks.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Sidebar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace pelko;
using namespace pelko::ui::main;
using app::AppSection;
using app::FocusArea;

namespace {

// Notes, for a widget and every widget inside it, what each paint drew, in the root's coordinates.
class PaintsIn : public QObject {
public:
    explicit PaintsIn(QWidget &root) : m_root(root)
    {
        root.installEventFilter(this);
        for (QWidget *w : root.findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    struct Paint {
        QWidget *widget;
        QRegion region;
    };
    QList<Paint> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            const QPoint at = widget->mapTo(&m_root, QPoint(0, 0));
            paints.append({widget, static_cast<QPaintEvent *>(event)->region().translated(at)});
        }
        return false;
    }

private:
    QWidget &m_root;
};

class SectionChangeFrames : public ::testing::Test {
protected:
    SectionChangeFrames() { ctx.preferences.setOnboarded(true); }

    MainWindow &open() { return test::openActive(window, ctx); }

    // Whether the change of section asked for is over: swapped, its fade gone, the keyboard placed.
    bool settled() const
    {
        const ContentArea &area = *window->contentArea();
        return area.shownSection() == window->section() && !area.swapPending() && area.veil() == nullptr &&
            !window->contentFocusPending();
    }

    test::TestContext ctx;
    std::unique_ptr<MainWindow> window;
};

// The keyboard coming to the sidebar (a change of section onto one with nothing in it, at the
// swap) or leaving it draws again only the rows, which show it: never the whole column, its
// wordmark, its settings button and its week tile, in a frame of the fade.
TEST_F(SectionChangeFrames, TheKeyboardComingToOrLeavingTheSidebarDrawsOnlyItsRows)
{
    ctx.addTopics({test::topic("À trier", 7), test::topic("À trier aussi", 6)});
    MainWindow &w = open();
    ASSERT_TRUE(test::waitFor([&] { return settled() && w.focusArea() == FocusArea::content; }));
    Sidebar &sidebar = *w.sidebar();
    // What may be drawn: the rows, and the window's corner pixel, where what a screen reader is
    // told of the empty section stands.
    QRegion rows(QRect(sidebar.mapFrom(&w, QPoint(0, 0)), QSize(1, 1)));
    for (const AppSection section : app::Sections::all())
        rows += sidebar.row(section)->geometry();
    const auto drawnBesideTheRows = [&](const PaintsIn &paints) {
        QStringList drawn;
        for (const PaintsIn::Paint &paint : paints.paints) {
            const QRegion beside = paint.region - rows;
            if (!beside.isEmpty())
                drawn << QStringLiteral("%1 %2").arg(QString::fromLatin1(paint.widget->metaObject()->className()),
                                                     paint.widget->objectName());
        }
        return drawn.join(QStringLiteral(", ")).toStdString();
    };

    {
        SCOPED_TRACE("to the sidebar, at the swap onto the empty reserve");
        PaintsIn paints(sidebar);
        ctx.commands.openSection(AppSection::reserve);
        ASSERT_TRUE(test::waitFor([&] { return settled() && w.focusArea() == FocusArea::sidebar; }));
        EXPECT_GT(paints.paints.size(), 0) << "the rows were drawn";
        EXPECT_EQ(drawnBesideTheRows(paints), "");
    }
    QTest::keyClick(&sidebar, Qt::Key_Up);
    QTest::keyClick(&sidebar, Qt::Key_Up);
    ASSERT_TRUE(test::waitFor([&] { return w.section() == AppSection::inbox && settled(); }));
    {
        SCOPED_TRACE("from the sidebar, into the inbox");
        PaintsIn paints(sidebar);
        QTest::keyClick(&sidebar, Qt::Key_Right);
        ASSERT_EQ(w.focusArea(), FocusArea::content);
        ASSERT_TRUE(test::waitFor([&] { return paints.paints.size() > 0; })) << "the rows were drawn";
        EXPECT_EQ(drawnBesideTheRows(paints), "");
    }
}

// A window narrower than its content scrolls sideways only to bring into sight what a person's Tab
// reaches: a change of section, whose screen passes the keyboard on as it is hidden, leaves the
// window where it stood (scrolled, it would be drawn whole in the frame of the swap).
TEST_F(SectionChangeFrames, AChangeOfSectionInANarrowWindowNeverScrollsItSideways)
{
    ctx.addTopics({test::topic("À trier", 7), test::topic("Au programme", 7, TopicStatus::program),
                   test::topic("En réserve", 6, TopicStatus::reserve)});
    MainWindow &w = open();
    w.setMinimumSize(QSize(640, 480));
    w.resize(796, 796);
    auto *overflow = w.findChild<QScrollArea *>(QStringLiteral("overflow"));
    ASSERT_NE(overflow, nullptr);
    QScrollBar &sideways = *overflow->horizontalScrollBar();
    ASSERT_TRUE(test::waitFor([&] { return sideways.maximum() > 0 && settled(); })) << "the window is narrower";
    QList<int> scrolled;
    QObject::connect(&sideways, &QScrollBar::valueChanged, &sideways, [&](int value) { scrolled << value; });

    for (const AppSection section : {AppSection::reserve, AppSection::territory, AppSection::program}) {
        SCOPED_TRACE(app::Sections::rawValue(section).toStdString());
        ASSERT_EQ(w.focusArea(), FocusArea::content);
        scrolled.clear();
        ctx.commands.openSection(section);
        ASSERT_TRUE(test::waitFor([&] { return settled() && w.focusArea() == FocusArea::content; }));
        EXPECT_EQ(scrolled, QList<int>());
        EXPECT_EQ(sideways.value(), 0);
    }

    // A Tab onto the toolbar, out of sight at the right, brings it into sight.
    QWidget *reached = nullptr;
    for (int tab = 0; tab < 40 && !reached; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (focus && w.toolbar()->isAncestorOf(focus))
            reached = focus;
    }
    ASSERT_NE(reached, nullptr) << "Tab never reached the toolbar";
    EXPECT_GT(sideways.value(), 0);
    const QRect seen(overflow->viewport()->mapTo(&w, QPoint(0, 0)), overflow->viewport()->size());
    EXPECT_TRUE(seen.contains(QRect(reached->mapTo(&w, QPoint(0, 0)), reached->size())));
}

// The report's period shows as the report's key comes, over the fade: it is drawn ahead, hidden, on
// a quiet turn after the window shows, so that its first frame does not make its labels' glyphs.
TEST_F(SectionChangeFrames, TheReportsPeriodIsDrawnAheadWhileHidden)
{
    QList<Topic> done;
    for (int i = 0; i < 5; ++i)
        done << test::topic(QStringLiteral("Fait %1").arg(i), 6, TopicStatus::done);
    ctx.addTopics(done);
    MainWindow &w = open();
    design::SegmentedControl &period = *w.periodPicker();
    ASSERT_TRUE(test::waitFor([&] { return !period.paintedTexts().isEmpty(); })) << "never drawn";
    EXPECT_FALSE(period.isVisible());
    QStringList labels;
    for (const design::PaintedText &text : period.paintedTexts())
        labels << text.shown;
    EXPECT_EQ(labels, period.labels());
}

} // namespace
