#include "design/PictureFade.h"
#include "design/Shapes.h"
#include "design/WidgetPicture.h"
#include "platform/Motion.h"
#include "support/Waits.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using design::PictureFade;

namespace {

// A host with one opaque panel holding a scroll area: the kind of view an effect drew dark.
struct Stage {
    Stage()
    {
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.resize(400, 300);
        view = new QWidget(&host);
        view->setGeometry(40, 30, 200, 160);
        view->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(view);
        layout->addWidget(new QAbstractScrollArea(view));
        host.show();
        QCoreApplication::processEvents();
    }
    QWidget host;
    QWidget *view;
};

bool gone(const QPointer<PictureFade> &fade)
{
    return QTest::qWaitFor([&] { return fade.isNull(); }, pelko::test::waitMs());
}

} // namespace

TEST(PictureFade, AnArrivingViewWaitsHiddenUnderItsPictureThenShows)
{
    Stage stage;
    QPointer<PictureFade> fade = PictureFade::in(stage.view, &stage.host, platform::Motion::entrance(false), 0.97);
    ASSERT_FALSE(fade.isNull());
    EXPECT_TRUE(fade->isArrival());
    EXPECT_FALSE(stage.view->isVisible());
    EXPECT_EQ(fade->geometry(), stage.view->geometry());
    EXPECT_DOUBLE_EQ(fade->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(fade->scale(), 0.97);
    EXPECT_EQ(PictureFade::arriving(stage.view), fade);
    // Asked to show meanwhile, the view still waits for its picture.
    PictureFade::setShown(stage.view, true);
    EXPECT_FALSE(stage.view->isVisible());
    // The picture follows the view's place.
    stage.view->move(60, 30);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !fade.isNull() && fade->pos() == QPoint(60, 30); }, pelko::test::waitMs()));
    ASSERT_TRUE(gone(fade));
    EXPECT_TRUE(stage.view->isVisible());
    EXPECT_EQ(stage.view->graphicsEffect(), nullptr);
}

TEST(PictureFade, ALeavingPictureStaysWhereTheViewWasAndGoes)
{
    Stage stage;
    QPointer<PictureFade> fade = PictureFade::out(stage.view, &stage.host, platform::Motion::control(true));
    ASSERT_FALSE(fade.isNull());
    EXPECT_FALSE(fade->isArrival());
    EXPECT_DOUBLE_EQ(fade->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(fade->scale(), 1.0);
    EXPECT_TRUE(fade->testAttribute(Qt::WA_TransparentForMouseEvents));
    delete stage.view; // the view may go at once
    ASSERT_TRUE(gone(fade));
}

TEST(PictureFade, NothingMovesWithoutAnimationAndHidingEndsAnArrival)
{
    Stage stage;
    EXPECT_EQ(PictureFade::in(stage.view, &stage.host, platform::MotionCurve{}), nullptr);
    EXPECT_EQ(PictureFade::out(stage.view, &stage.host, platform::MotionCurve{}), nullptr);
    EXPECT_TRUE(stage.view->isVisible());

    stage.view->hide();
    EXPECT_EQ(PictureFade::out(stage.view, &stage.host, platform::Motion::control(false)), nullptr); // not on show
    stage.view->show();

    // An arrival ended by hiding the view leaves it hidden, and leaving takes over an arrival.
    QPointer<PictureFade> fade = PictureFade::in(stage.view, &stage.host, platform::Motion::panel(false));
    ASSERT_FALSE(fade.isNull());
    PictureFade::setShown(stage.view, false);
    ASSERT_TRUE(gone(fade));
    EXPECT_FALSE(stage.view->isVisible());
    EXPECT_EQ(PictureFade::arriving(stage.view), nullptr);

    PictureFade::setShown(stage.view, true);
    ASSERT_TRUE(stage.view->isVisible());
    fade = PictureFade::in(stage.view, &stage.host, platform::Motion::panel(false));
    ASSERT_FALSE(fade.isNull());
    stage.view->show(); // the caller shows it to take its picture as it leaves
    QPointer<PictureFade> leaving = PictureFade::out(stage.view, &stage.host, platform::Motion::control(false));
    ASSERT_FALSE(leaving.isNull());
    EXPECT_DOUBLE_EQ(leaving->opacity(), 0.0); // from where the arrival was
    ASSERT_TRUE(gone(fade));
}

namespace {

// A rounded card with a square child in its middle, painted by hand as the design's cards are.
class RoundedCard : public QWidget {
public:
    explicit RoundedCard(QWidget *parent) : QWidget(parent)
    {
        auto *child = new QWidget(this);
        child->setGeometry(40, 40, 20, 20);
        child->setAutoFillBackground(true);
        QPalette palette = child->palette();
        palette.setColor(QPalette::Window, Qt::blue);
        child->setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(design::continuousRoundedRect(QRectF(rect()), 24), Qt::red);
    }
};

} // namespace

// A card's picture (a leaving card, a fading view) keeps its rounded corners see-through, where
// QWidget::grab() fills them with the window colour: the card flew with square light corners.
TEST(WidgetPicture, TheCornersOfARoundedCardStaySeeThrough)
{
    Stage stage;
    auto *card = new RoundedCard(&stage.host);
    card->setGeometry(250, 30, 100, 100);
    card->show();
    const QImage picture = design::pictureOf(*card).toImage();
    ASSERT_EQ(picture.size(), QSize(100, 100) * card->devicePixelRatioF());
    const qreal ratio = card->devicePixelRatioF();
    for (const QPoint corner : {QPoint(1, 1), QPoint(98, 1), QPoint(1, 98), QPoint(98, 98)})
        EXPECT_EQ(qAlpha(picture.pixel(corner * ratio)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(picture.pixelColor(QPoint(20, 50) * ratio), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(QPoint(50, 50) * ratio), QColor(Qt::blue)); // its children drawn too
}
