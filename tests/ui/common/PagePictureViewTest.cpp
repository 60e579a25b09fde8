/*
 * Checks how a source's picture is shaped, loaded and drawn in a SourcePicture widget. The first
 * test feeds blank images straight to the static shape functions. The others run the path from
 * page to picture against a local HTTP server: a page names its picture, SourceImage fetches it,
 * and the widget emits loaded and takes its form and size. Those tests share the fixture's server
 * and image loader, and they spin the event loop until a signal or counter shows that the
 * asynchronous work has ended. Loading starts once the widget has both an address and a place on
 * screen, so the order of setTopic or setPage and show matters.
 */
#include "model/Topic.h"
#include "platform/Motion.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"
#include "support/Waits.h"
#include "ui/common/topic/SourcePicture.h"

#include <QBuffer>
#include <QDir>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using pelko::app::SourceImage;
using pelko::test::LoopbackHttpServer;
using pelko::ui::common::SourcePicture;
using Form = SourcePicture::Form;

namespace {

// Encodes a coloured picture with a white ellipse in the middle. The ellipse spans 30 to 70% of
// the width and 25 to 75% of the height, so a 600×315 picture has one 240 wide and 157.5 high.
QByteArray png(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(width * 0.3, height * 0.25, width * 0.4, height * 0.5));
    // Painting must be finished before the image is saved below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    return image;
}

pelko::Topic topicWith(const QList<QUrl> &links)
{
    pelko::Topic topic;
    topic.title = QStringLiteral("Qt 6.8");
    for (const QUrl &link : links)
        topic.sources.append(pelko::TopicSource{QStringLiteral("source"), link});
    return topic;
}

} // namespace

// The limit between icon and banner is a width of 1.3 times the height, and the limit itself
// counts as a banner: 130×100 is one, 129×100 is not. A picture higher than wide stays an icon,
// and a null image has no form.
TEST(PagePictureView, FormFollowsThePictureProportions)
{
    struct Case {
        int width;
        int height;
        Form form;
    };
    const Case cases[] = {
        {120, 100, Form::Icon}, {1200, 630, Form::Banner}, {130, 100, Form::Banner},
        {129, 100, Form::Icon}, {16, 16, Form::Icon},      {100, 400, Form::Icon},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(SourcePicture::formFor(blank(c.width, c.height)), c.form);
    }
    EXPECT_EQ(SourcePicture::formFor(QImage()), Form::None);
    // At height 100 an icon gets a smaller square of 82, while a banner keeps the full height and
    // is 1.91 times as wide. Without a form the frame shrinks to 1×1 and ignores the height.
    EXPECT_EQ(SourcePicture::frameSize(Form::Icon, 100), QSizeF(82, 82));
    EXPECT_EQ(SourcePicture::frameSize(Form::Banner, 100), QSizeF(191, 100));
    EXPECT_EQ(SourcePicture::frameSize(Form::None, 100), QSizeF(1, 1));
}

class PagePictureViewLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        motion.setReduceMotion(true);
        server.serve("/wide.html", "<meta property=\"og:image\" content=\"/wide.png\">");
        server.serve("/wide.png", png(600, 315, QColor(60, 110, 200)), "image/png");
        server.serve("/square.html", "<link rel=\"icon\" href=\"/square.png\">");
        server.serve("/square.png", png(64, 64, QColor(230, 120, 40)), "image/png");
    }

    pelko::test::TempHome home;
    LoopbackHttpServer server;
    pelko::test::LoopbackNetwork network;
    // Built from network and home, so both must stay declared above it; members are constructed in
    // declaration order and destroyed in reverse.
    SourceImage images{&network, home.filePath("images"), {}};
    pelko::platform::Motion motion;
};

TEST_F(PagePictureViewLoading, ShowsTheFirstSourceAsBannerOrTileAndSavesScreenshots)
{
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/design");
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char *page;
        Form form;
        const char *shot;
    };
    const Case cases[] = {{"/wide.html", Form::Banner, "page-picture-banner"},
                          {"/square.html", Form::Icon, "page-picture-icon"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        SourcePicture picture(images, motion, 100);
        QSignalSpy loaded(&picture, &SourcePicture::loaded);
        // The second source is the square page in both cases. The banner case therefore passes
        // only if the first source decides the form.
        picture.setTopic(topicWith({server.url(QString::fromLatin1(c.page)), server.url("/square.html")}));
        EXPECT_EQ(loaded.count(), 0) << "nothing loads before the view is on screen";
        picture.show();
        ASSERT_TRUE(loaded.wait(pelko::test::waitMs()));
        EXPECT_EQ(picture.form(), c.form);
        const QSizeF frame = SourcePicture::frameSize(c.form, 100);
        // The widget is larger than its frame by the shadow margins on each side, and the frame's
        // fractions are cut off by int().
        EXPECT_EQ(picture.size(),
                  QSize(int(frame.width()), int(frame.height())).grownBy(SourcePicture::shadowMargins()));
        EXPECT_TRUE(QTest::qWaitFor([&picture] { return !picture.isFading(); }, pelko::test::waitMs()))
            << "the fade-in ends";

        QImage shot(picture.size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(QColor(245, 242, 236));
        // DrawChildren alone leaves out the window background, so the colour filled in above stays
        // wherever the widget paints nothing.
        picture.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        // The sample point is half way across but only a quarter of the way down the frame: 95 and
        // 25 pixels in for the 191×100 banner, 41 and 20 for the 82×82 icon.
        const QPoint centre(SourcePicture::shadowMargins().left() + int(frame.width() / 2),
                            SourcePicture::shadowMargins().top() + int(frame.height() / 4));
        EXPECT_NE(shot.pixelColor(centre), QColor(245, 242, 236)) << "the picture is drawn";
        EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + QLatin1String(c.shot) + QStringLiteral(".png")));
    }
}

TEST_F(PagePictureViewLoading, NoSourceRequestsNothingAndANewAddressReplacesTheOldOne)
{
    SourcePicture picture(images, motion, 80);
    picture.show();
    picture.setTopic(topicWith({}));
    EXPECT_FALSE(picture.isLoading());
    EXPECT_EQ(picture.form(), Form::None);
    EXPECT_EQ(picture.size(), QSize(1, 1));
    EXPECT_TRUE(server.requests().isEmpty());

    // The spy starts after the empty topic, so it counts only what the two setPage calls cause.
    QSignalSpy loaded(&picture, &SourcePicture::loaded);
    picture.setPage(server.url("/wide.html"));
    picture.setPage(server.url("/square.html")); // the first request is dropped
    ASSERT_TRUE(loaded.wait(pelko::test::waitMs()));
    // Waiting until no load runs gives the replaced request time to end. Only then does a count of
    // 1 show that it did not emit loaded as well.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return images.loadsRunning() == 0; }, pelko::test::waitMs())); // the dropped one too
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(picture.form(), Form::Icon);
    EXPECT_FALSE(images.isMiss(server.url("/wide.html")));

    // A topic without a source leaves the picture as it is.
    picture.setTopic(topicWith({}));
    EXPECT_EQ(picture.form(), Form::Icon);
}

TEST_F(PagePictureViewLoading, AViewClosedWhileLoadingLeavesNoMiss)
{
    LoopbackHttpServer::Response hang;
    // The response never completes, so the load is still running when the view goes away.
    hang.hang = true;
    server.route("/slow.html", hang);
    {
        SourcePicture picture(images, motion, 80);
        picture.setPage(server.url("/slow.html"));
        picture.show();
        EXPECT_TRUE(picture.isLoading());
        // The request has to reach the server before the scope ends; the view is then destroyed in
        // the middle of a load.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, pelko::test::waitMs()));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return images.loadsRunning() == 0; }, pelko::test::waitMs()));
    // An abandoned load says nothing about the page, so the page must not be remembered as one
    // without a picture.
    EXPECT_FALSE(images.isMiss(server.url("/slow.html")));

    // Hiding the view stops its loading too.
    SourcePicture hidden(images, motion, 80);
    hidden.setPage(server.url("/slow.html"));
    hidden.show();
    hidden.hide();
    EXPECT_FALSE(hidden.isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return images.loadsRunning() == 0; }, pelko::test::waitMs()));
    EXPECT_FALSE(images.isMiss(server.url("/slow.html")));
}
