/*
 * Checks a layout that places widgets in lines, by comparing exact rectangles worked out by hand.
 * Most tests build a Flow, add boxes of known sizes and call placeAt, which lays them out without
 * showing a window. One test instead nests the layout in a QVBoxLayout inside a shown window, to
 * see that the height it asks for at a given width reaches its parent. The last one saves pictures
 * of chips.
 */
#include "Render.h"

#include "design/FlowLayout.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "support/DesignEnvironment.h"

#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

// A widget of a preferred and a minimum size, as a chip reports them.
class Box : public QWidget {
public:
    // The minimum width is separate from the hint because the layout may squeeze a box below its
    // preferred width; the minimum height stays that of the hint.
    Box(QSize hint, int minimumWidth, QWidget *parent) : QWidget(parent), m_hint(hint), m_minimumWidth(minimumWidth) {}
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return QSize(m_minimumWidth, m_hint.height()); }

private:
    QSize m_hint;
    int m_minimumWidth;
};

struct Flow {
    // Must stay declared before `layout`, whose initialiser takes its address. It is also the
    // parent of the boxes and deletes them, so `boxes` holds plain pointers.
    QWidget host;
    FlowLayout *layout = new FlowLayout(&host);
    QList<Box *> boxes;

    // A minimum of 0 stands for "as wide as the hint", so a box added without one cannot shrink.
    // It also means a real minimum of 0 cannot be asked for here.
    Box *add(QSize hint, int minimumWidth = 0)
    {
        auto *box = new Box(hint, minimumWidth ? minimumWidth : hint.width(), &host);
        layout->addWidget(box);
        boxes.append(box);
        return box;
    }
    void placeAt(int width) { layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width))); }
};

TEST(FlowLayout, WrapsIntoLinesWithItemsCentredInTheirLine)
{
    Flow flow;
    flow.add({60, 20});
    flow.add({60, 30});
    flow.add({60, 20});
    flow.add({100, 20});
    flow.add({300, 24}, 50); // wider than any line
    flow.placeAt(200);
    // 60 + 6 + 60 + 6 + 60 = 192 fits in 200; the fourth starts a line.
    EXPECT_EQ(flow.boxes[0]->geometry(), QRect(0, 5, 60, 20));
    // The line is as high as its tallest item, 30, so this one starts at 0 and its neighbours of
    // 20 at (30 - 20) / 2 = 5. Its x is 60 + 6.
    EXPECT_EQ(flow.boxes[1]->geometry(), QRect(66, 0, 60, 30));
    EXPECT_EQ(flow.boxes[2]->geometry(), QRect(132, 5, 60, 20));
    // Lines are 6 apart: the second starts at 30 + 6 = 36, the third at 36 + 20 + 6 = 62, and the
    // total is 62 + 24 = 86.
    EXPECT_EQ(flow.boxes[3]->geometry(), QRect(0, 36, 100, 20));
    EXPECT_EQ(flow.boxes[4]->geometry(), QRect(0, 62, 200, 24)) << "an item wider than the line is held to it";
    EXPECT_EQ(flow.layout->heightForWidth(200), 86);
    EXPECT_EQ(flow.layout->heightForWidth(1000), 30) << "all on one line";
    // The box that prefers 300 counts only for its minimum of 50, so the box of 100 decides.
    EXPECT_EQ(flow.layout->minimumSize().width(), 100) << "the widest minimum";
}

TEST(FlowLayout, HiddenItemsTakeNoRoomAndMarginsAndAlignmentCount)
{
    Flow flow;
    flow.layout->setContentsMargins(4, 3, 4, 3);
    flow.layout->setHorizontalSpacing(10);
    flow.add({50, 20});
    flow.add({50, 20})->hide();
    flow.add({50, 20});
    flow.layout->setLineAlignment(Qt::AlignRight);
    // 208 less the side margins leaves 200. The two visible boxes take 50 + 10 + 50 = 110, the
    // hidden one costing neither width nor spacing, so the line starts at 4 + 200 - 110 = 94.
    flow.placeAt(208);
    EXPECT_EQ(flow.boxes[0]->geometry(), QRect(94, 3, 50, 20));
    EXPECT_EQ(flow.boxes[2]->geometry(), QRect(154, 3, 50, 20));
    EXPECT_EQ(flow.layout->sizeHint(), QSize(4 + 50 + 10 + 50 + 4, 26));
    flow.layout->setLineAlignment(Qt::AlignHCenter);
    // The line alignment shows in the geometry once the boxes are placed again.
    flow.placeAt(208);
    EXPECT_EQ(flow.boxes[0]->x(), 4 + (200 - 110) / 2);
}

TEST(FlowLayout, RightToLeftFlowsFromTheRight)
{
    Flow flow;
    flow.host.setLayoutDirection(Qt::RightToLeft);
    flow.add({60, 20});
    flow.add({60, 20});
    flow.add({60, 20});
    flow.placeAt(140);
    // Counted from the right edge: 140 - 60 = 80, then 80 - 6 - 60 = 14. A third box would need
    // 192, so it starts a new line, again at the right.
    EXPECT_EQ(flow.boxes[0]->geometry(), QRect(80, 0, 60, 20));
    EXPECT_EQ(flow.boxes[1]->geometry(), QRect(14, 0, 60, 20));
    EXPECT_EQ(flow.boxes[2]->geometry(), QRect(80, 26, 60, 20));
}

TEST(FlowLayout, OneLineNarrowsTheWidestFirstDownToTheirMinimum)
{
    struct Case {
        QList<int> preferred;
        QList<int> minimum;
        int width;
        QList<int> expected;
    };
    // Two gaps of 6 come off the width first. At 200 that leaves 188: 40 keeps its size and the
    // other two share 148 as 74 each. With a minimum of 100 on the first, the second gets 188 -
    // 100 - 40 = 48. At 100 only 88 is left for minimums adding up to 150, so the line runs past
    // its width.
    const QList<Case> cases{
        {{50, 40, 30}, {10, 10, 10}, 200, {50, 40, 30}},    // fits: untouched
        {{150, 80, 40}, {30, 30, 30}, 200, {74, 74, 40}},   // 188 shared: the two widest meet
        {{150, 80, 40}, {100, 30, 30}, 200, {100, 48, 40}}, // a minimum holds
        {{150, 81, 40}, {30, 30, 30}, 201, {75, 74, 40}},   // the odd pixel goes to the first
        {{150, 80, 40}, {60, 60, 30}, 100, {60, 60, 30}},   // too narrow: minimums overflow
    };
    for (const Case &one : cases) {
        Flow flow;
        flow.layout->setWrapping(false);
        for (qsizetype i = 0; i < one.preferred.size(); ++i)
            flow.add({one.preferred[i], 20}, one.minimum[i]);
        flow.placeAt(one.width);
        QList<int> widths;
        for (Box *box : flow.boxes) {
            widths.append(box->width());
            EXPECT_EQ(box->y(), 0) << "never wraps";
        }
        EXPECT_EQ(widths, one.expected) << "width " << one.width;
        EXPECT_EQ(flow.layout->heightForWidth(one.width), 20);
        // Boxes must follow one another at the usual gap even when they overflow: the last case
        // puts them at 0, 66 and 132 in a width of 100.
        int x = 0;
        for (Box *box : flow.boxes) {
            EXPECT_EQ(box->x(), x);
            x += box->width() + FlowLayout::defaultSpacing;
        }
    }
}

TEST(FlowLayout, ParentLayoutsGiveItTheHeightItNeedsAtTheirWidth)
{
    QWidget window;
    // Lets the window go through showing and layout without appearing on the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *chips = new QWidget(&window);
    auto *flow = new FlowLayout(chips);
    for (int i = 0; i < 5; ++i)
        flow->addWidget(new Box({60, 26}, 60, chips));
    column->addWidget(chips);
    auto *below = new Box({10, 10}, 10, &window);
    column->addWidget(below);
    // Takes any spare height, so that `below` stays directly under the chips and the chips get no
    // more than they ask for.
    column->addStretch(1);
    window.setFixedWidth(140); // two chips a line: three lines
    window.show();
    window.resize(140, window.heightForWidth(140));
    // Lays out now instead of when a queued layout request is handled, so the heights can be read
    // on the next line.
    column->activate();
    EXPECT_EQ(chips->height(), 3 * 26 + 2 * 6);
    EXPECT_EQ(below->y(), chips->height());
    window.setFixedWidth(400); // five chips a line would need 324: one line
    window.resize(400, window.heightForWidth(400));
    column->activate();
    EXPECT_EQ(chips->height(), 26);
}

TEST(FlowLayout, Screenshot)
{
    const test::DesignEnvironment env;
    const QStringList saved = test::saveScreenshots(QStringLiteral("flow-layout"), 320, [&env](QWidget *stage) {
        auto *chips = new QWidget(stage);
        auto *flow = new FlowLayout(chips);
        for (const char *name :
             {"Veille IA", "Rust", "Backend", "Outils du quotidien", "Design", "iOS", "Sécurité des serveurs", "Qt"}) {
            auto *chip = new TextAction(env, QString::fromUtf8(name), Theme::labelFont(), Theme::ink(), chips);
            chip->setPlate(TextAction::Plate{Theme::fill(), Theme::line(), 10, 26});
            flow->addWidget(chip);
        }
        return chips;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace
