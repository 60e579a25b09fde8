#include "design/WidgetPicture.h"
#include "design/PictureMemory.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A parent that paints a plain colour and counts its paints.
struct Ground : QWidget {
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
    int paints = 0;
    QColor colour = Qt::darkCyan;
};

} // namespace

// The picture behind a widget is drawn again only when what it shows may have changed: the
// parent's size, the widget's place, the parent's palette. Otherwise a fade over a window's
// content would draw the window's backdrop again at each key. It is drawn in the picture memory it
// is given, and lets go of the picture before as it draws the next.
TEST(BehindPicture, DrawnAgainOnlyOnceTheParentsSizeTheWidgetsPlaceOrThePaletteChanged)
{
    Ground ground;
    ground.resize(300, 200);
    QWidget view(&ground);
    view.setGeometry(20, 10, 200, 150);
    design::PictureMemory memory;
    design::BehindPicture backdrop(memory);

    {
        const QImage first = backdrop.of(view);
        ASSERT_EQ(ground.paints, 1);
        EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::darkCyan));
        EXPECT_EQ(backdrop.of(view).cacheKey(), first.cacheKey());
        EXPECT_EQ(ground.paints, 1) << "nothing changed";
    }
    EXPECT_EQ(memory.held(), 200 * 150 * 4) << "in the memory given";

    const struct Change {
        const char *what;
        std::function<void()> make;
    } changes[] = {
        {"the parent's size", [&] { ground.resize(320, 200); }},
        {"the widget's place", [&] { view.move(30, 10); }},
        {"the palette",
         [&] {
             ground.colour = Qt::darkRed;
             QPalette palette = ground.palette();
             palette.setColor(QPalette::Window, Qt::darkRed);
             ground.setPalette(palette);
         }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        const int before = ground.paints;
        change.make();
        const QImage again = backdrop.of(view);
        EXPECT_EQ(ground.paints, before + 1);
        EXPECT_EQ(again.pixelColor(5, 5), ground.colour);
        backdrop.of(view);
        EXPECT_EQ(ground.paints, before + 1);
        EXPECT_EQ(memory.held(), 200 * 150 * 4) << "the picture before let go";
    }
}
