#include "design/HiddenLayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A child that counts what it is told of its place and size, and keeps the last size.
class Counting : public QWidget {
public:
    using QWidget::QWidget;
    int moves = 0;
    int resizes = 0;
    QSize told;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        if (event->type() == QEvent::Resize) {
            ++resizes;
            told = static_cast<QResizeEvent *>(event)->size();
        }
        return QWidget::event(event);
    }
};

// A screen kept hidden inside a window on show, as a section screen is.
struct Hidden {
    QWidget window;
    QWidget *screen = new QWidget(&window);
    Counting *child = new Counting(screen);
    Hidden()
    {
        screen->hide();
        auto *layout = new QVBoxLayout(screen);
        layout->addWidget(child);
        screen->setGeometry(0, 0, 400, 300);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(700, 400);
        window.show();
    }
};

} // namespace

// A hidden widget laid out ahead tells each child its place and size once; its show then tells
// them nothing more, a second pass with nothing changed tells nothing, and a resize while hidden
// is told once, at its new size.
TEST(HiddenLayout, EachChildIsToldItsGeometryOnceAndTheShowTellsNothingMore)
{
    Hidden hidden;
    design::layOutHidden(*hidden.screen);
    EXPECT_EQ(hidden.child->resizes, 1);
    EXPECT_EQ(hidden.child->moves, 1);
    EXPECT_EQ(hidden.child->told, hidden.child->size());
    EXPECT_GT(hidden.child->told.width(), 300) << "laid out inside the screen's size";

    design::layOutHidden(*hidden.screen);
    EXPECT_EQ(hidden.child->resizes, 1) << "nothing changed, nothing told";

    hidden.screen->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(hidden.child->resizes, 1) << "told ahead, the show only shows";
    EXPECT_EQ(hidden.child->moves, 1);

    hidden.screen->hide();
    hidden.screen->resize(600, 300);
    design::layOutHidden(*hidden.screen);
    EXPECT_EQ(hidden.child->resizes, 2);
    EXPECT_EQ(hidden.child->told, hidden.child->size());
    EXPECT_GT(hidden.child->told.width(), 500);
    hidden.screen->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(hidden.child->resizes, 2);
}
