/*
 * Checks the animated mascot from its mood names down to the pixels drawn. A mood selects an
 * animation name and a playback rule, AnimationCache reads the file and renders frames by number
 * and size, and the widget picks the frame for the time elapsed. Reduced motion replaces that
 * choice with one paused still pose, whatever the mood. Each test that draws makes its own cache,
 * declared before the mascots that use it, so the read and render counts start afresh and the
 * cache outlives the widgets.
 */
#include "design/Mascot.h"
#include "design/AnimationCache.h"
#include "platform/Motion.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using pelko::design::AnimationCache;
using pelko::design::AnimationView;
using pelko::design::Mascot;

namespace {

using Mood = Mascot::Mood;
using Playback = AnimationView::Playback;

// What one mood is expected to give when motion is not reduced: its stored text, its animation's
// name and the way it plays.
struct MoodCase {
    Mood mood;
    const char *raw;
    const char *animation;
    Playback playback;
};

// Shared by the mood tests and the screenshots, so a mood left out of this table is skipped by all
// of them. Trouve is the one entry that plays once.
const MoodCase moodCases[] = {
    {Mood::Loader, "loader", "pelko-loader", Playback::Loop},
    {Mood::Trouve, "trouve", "pelko-trouve", Playback::Once},
    {Mood::Content, "content", "pelko-content", Playback::Loop},
    {Mood::Repos, "repos", "pelko-repos", Playback::Loop},
    {Mood::Bredouille, "bredouille", "pelko-bredouille", Playback::Loop},
    {Mood::Patient, "patient", "pelko-patient", Playback::Loop},
};

// Draws the widget alone onto a transparent picture.
QImage renderAlone(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without this fill the pixel counts would include
    // leftovers.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background, which would otherwise fill the
    // square and make an empty mascot look drawn.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts each pixel with any alpha at all, so faint smoothed edges are included and zero means
// that nothing whatever was painted.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(MascotMood, RawValuesRoundTripAndOnlyExactTextsMatch)
{
    for (const auto &c : moodCases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Mascot::rawValue(c.mood), QString::fromLatin1(c.raw));
        EXPECT_EQ(Mascot::moodFromRawValue(QString::fromLatin1(c.raw)), c.mood);
        EXPECT_EQ(Mascot::animationFor(c.mood, false), QString::fromLatin1(c.animation));
        EXPECT_EQ(Mascot::playbackFor(c.mood, false), c.playback);
    }
    // Near misses: other capitals, stray spaces, an accent, an animation's name in place of a
    // mood's. "fige" has an animation but is the still pose, not a mood, so it must not parse.
    for (const char *text : {"", "Loader", "LOADER", " loader", "loader ", "fige", "pelko-loader", "trouvé"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Mascot::moodFromRawValue(QString::fromUtf8(text)).has_value());
    }
}

TEST(MascotMood, EveryMoodLoadsItsAnimationAndItsFramesMove)
{
    AnimationCache cache;
    for (const auto &c : moodCases) {
        SCOPED_TRACE(c.raw);
        Mascot mascot(c.mood, 96, false, cache);
        EXPECT_EQ(mascot.size(), QSize(96, 96));
        EXPECT_EQ(mascot.animationName(), QString::fromLatin1(c.animation));
        EXPECT_EQ(mascot.playback(), c.playback);
        // An assertion, since the frame checks below have no meaning without a loaded animation.
        ASSERT_TRUE(mascot.hasAnimation());
        const auto info = cache.info(mascot.animationName());
        ASSERT_TRUE(info.has_value());
        EXPECT_GE(info->frameCount, 60);
        EXPECT_LE(info->frameCount, 150);
        // A few seconds long.
        const double seconds = info->frameCount / info->frameRate;
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 5.0);

        const QImage first = cache.frame(mascot.animationName(), 0, QSize(96, 96));
        // Half way through is compared with the start because a loop may well end close to the
        // pose it began with.
        const QImage middle = cache.frame(mascot.animationName(), info->frameCount / 2, QSize(96, 96));
        ASSERT_FALSE(first.isNull());
        // That is 1536 of the square's 9216 pixels.
        EXPECT_GT(opaquePixels(first), 96 * 96 / 6) << "the character fills a good part of its square";
        EXPECT_NE(first, middle) << "the animation moves";
        // The frames above came straight from the cache; this one goes through the widget's own
        // painting, which render() can do without the widget being shown.
        EXPECT_GT(opaquePixels(renderAlone(mascot)), 0);
    }
}

TEST(MascotMood, ReduceMotionShowsTheStillPosePausedForEveryMood)
{
    AnimationCache cache;
    for (const auto &c : moodCases) {
        SCOPED_TRACE(c.raw);
        Mascot mascot(c.mood, 64, true, cache);
        mascot.show();
        EXPECT_EQ(mascot.animationName(), QStringLiteral("pelko-fige"));
        EXPECT_EQ(mascot.playback(), Playback::Paused);
        EXPECT_TRUE(mascot.hasAnimation());
        EXPECT_FALSE(mascot.isRunning());
        EXPECT_EQ(mascot.currentFrame(), 0);
    }
    // Turning the setting on while a mood plays stops it on the still pose; off again resumes the mood.
    Mascot mascot(Mood::Loader, 64, false, cache);
    mascot.show();
    EXPECT_TRUE(mascot.isRunning());
    mascot.setReduceMotion(true);
    EXPECT_EQ(mascot.animationName(), QStringLiteral("pelko-fige"));
    EXPECT_FALSE(mascot.isRunning());
    // Lets a tick that was already queued arrive: if the clock were still running, the frame could
    // move away from 0 here.
    QCoreApplication::processEvents();
    EXPECT_EQ(mascot.currentFrame(), 0);
    mascot.setReduceMotion(false);
    EXPECT_EQ(mascot.animationName(), QStringLiteral("pelko-loader"));
    EXPECT_TRUE(mascot.isRunning());
    mascot.hide();
    EXPECT_FALSE(mascot.isRunning()) << "no clock runs for a hidden mascot";

    // Following the desktop's setting.
    pelko::platform::Motion motion;
    motion.setReduceMotion(true);
    // Given the Motion object instead of a fixed flag, the mascot changes with each
    // setReduceMotion call. `motion` is declared first so that it outlives its follower.
    Mascot following(Mood::Content, 64, motion, cache);
    EXPECT_EQ(following.animationName(), QStringLiteral("pelko-fige"));
    motion.setReduceMotion(false);
    EXPECT_EQ(following.animationName(), QStringLiteral("pelko-content"));
    EXPECT_EQ(following.playback(), Playback::Loop);
}

TEST(MascotPlayback, TrouvePlaysOnceAndStopsOnItsLastFrameWhileOtherMoodsLoop)
{
    AnimationCache cache;
    Mascot found(Mood::Trouve, 48, false, cache);
    Mascot loading(Mood::Loader, 48, false, cache);
    // Both spies are attached before show(), so an end reported at any point of the play is
    // counted.
    QSignalSpy finished(&found, &AnimationView::finished);
    QSignalSpy loopFinished(&loading, &AnimationView::finished);
    found.show();
    loading.show();
    ASSERT_TRUE(found.isRunning());

    const auto loaderInfo = cache.info(QStringLiteral("pelko-loader"));
    ASSERT_TRUE(loaderInfo.has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !found.isRunning(); }, pelko::test::waitMs()));
    // Frames count from 0, so an animation of 90 frames rests on 89.
    EXPECT_EQ(found.currentFrame(), found.frameCount() - 1);
    EXPECT_EQ(finished.count(), 1);

    // The loader outlives trouve's play and loops: its frame comes back to the start, it never
    // reports an end, and trouve stays on its last frame all the while.
    int previous = loading.currentFrame();
    bool wrapped = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const int frame = loading.currentFrame();
            // Polling can skip frames, so waiting for frame 0 itself could miss it. A number lower
            // than the last one seen proves the loop: 88, 89, 3 sets this at the third reading.
            wrapped = wrapped || frame < previous;
            previous = frame;
            return wrapped;
        },
        pelko::test::waitMs()));
    EXPECT_TRUE(loading.isRunning());
    EXPECT_EQ(loopFinished.count(), 0);
    EXPECT_EQ(found.currentFrame(), found.frameCount() - 1) << "it stays on its last frame";

    // Showing the same mood again does not restart it; a new mood starts from its first frame.
    found.setMood(Mood::Trouve);
    EXPECT_FALSE(found.isRunning());
    // Read at once, with no events processed in between: setMood itself must rewind and start the
    // clock again, even from a play that had ended.
    found.setMood(Mood::Content);
    EXPECT_EQ(found.currentFrame(), 0);
    EXPECT_TRUE(found.isRunning());
}

TEST(MascotPlayback, FrameAtFollowsThePlaybackRule)
{
    // An elapsed time, a playback rule and the frame expected at 60 frames per second over 90
    // frames.
    struct Case {
        qint64 elapsedMs;
        Playback playback;
        int frame;
    };
    // 60 frames per second, 90 frames: 1.5 s.
    const Case cases[] = {
        {0, Playback::Loop, 0},     {16, Playback::Loop, 0},     {17, Playback::Loop, 1},
        {1499, Playback::Loop, 89}, {1500, Playback::Loop, 0},   {2000, Playback::Loop, 30},
        {0, Playback::Once, 0},     {1000, Playback::Once, 60},  {1499, Playback::Once, 89},
        {1500, Playback::Once, 89}, {60000, Playback::Once, 89}, {1000, Playback::Paused, 0},
        {-5, Playback::Loop, 0},
    };
    // The frame is the elapsed time in whole frames: 16 ms is 0.96 of a frame and gives 0, 17 ms
    // is 1.02 and gives 1. Loop wraps, so 2000 ms is frame 120, less 90, which is 30. Once holds
    // at 89 from the end onwards, Paused stays on 0, and a negative time counts as the start.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsedMs << " ms, playback " << static_cast<int>(c.playback));
        EXPECT_EQ(AnimationView::frameAt(c.elapsedMs, 60, 90, c.playback), c.frame);
    }
    // With no frames there is nothing to wrap around, and a remainder by zero must not be reached.
    EXPECT_EQ(AnimationView::frameAt(1000, 60, 0, Playback::Loop), 0) << "no frames";
}

TEST(MascotCache, AMissingOrBrokenAnimationLeavesAnEmptySquare)
{
    pelko::test::TempHome home;
    // Three ways to have nothing to play: loader is not valid JSON, repos is valid but starts and
    // ends at 0 with no layers, and trouve has no file in this folder.
    home.write("animations/pelko-loader.json", "{ this is not an animation");
    home.write("animations/pelko-repos.json",
               "{\"v\":\"5.7.4\",\"fr\":30,\"ip\":0,\"op\":0,\"w\":10,\"h\":10,\"layers\":[]}");
    AnimationCache cache(home.filePath("animations"));
    for (const Mood mood : {Mood::Loader, Mood::Trouve, Mood::Repos}) {
        SCOPED_TRACE(Mascot::rawValue(mood).toStdString());
        Mascot mascot(mood, 80, false, cache);
        mascot.show();
        EXPECT_FALSE(mascot.hasAnimation());
        EXPECT_FALSE(mascot.isRunning());
        EXPECT_EQ(mascot.size(), QSize(80, 80)) << "the square keeps its place";
        EXPECT_EQ(opaquePixels(renderAlone(mascot)), 0);
        // A null image is how the cache reports failure, so code that draws a frame has to expect
        // one.
        EXPECT_TRUE(cache.frame(mascot.animationName(), 0, QSize(80, 80)).isNull());
    }
}

TEST(MascotCache, AnAnimationIsReadOnceAndItsFramesRenderedOncePerSize)
{
    AnimationCache cache;
    Mascot a(Mood::Patient, 64, false, cache);
    Mascot b(Mood::Patient, 32, false, cache);
    Mascot c(Mood::Bredouille, 64, true, cache);
    Mascot d(Mood::Loader, 64, true, cache);
    // Four mascots need two files: a and b share a mood at different sizes, while c and d have
    // different moods but both show the still pose.
    EXPECT_EQ(cache.fileReads(), 2) << "pelko-patient and pelko-fige, each once";
    EXPECT_EQ(cache.info(QStringLiteral("pelko-missing")), std::nullopt);
    EXPECT_EQ(cache.info(QStringLiteral("pelko-missing")), std::nullopt);
    EXPECT_EQ(cache.fileReads(), 3) << "a failure is remembered too";

    const QImage once = cache.frame(QStringLiteral("pelko-patient"), 10, QSize(64, 64));
    // Counted after the first request and compared as a difference, so it does not matter what was
    // rendered earlier.
    const int renders = cache.renders();
    const QImage again = cache.frame(QStringLiteral("pelko-patient"), 10, QSize(64, 64));
    EXPECT_EQ(cache.renders(), renders) << "the second request comes from the kept frames";
    EXPECT_EQ(once, again);
    EXPECT_EQ(cache.frame(QStringLiteral("pelko-patient"), 10, QSize(32, 32)).size(), QSize(32, 32));
    // A frame number beyond the end is brought back to frameCount - 1, so 100000 gives the same
    // picture as the last frame.
    EXPECT_EQ(cache.frame(QStringLiteral("pelko-patient"), 100000, QSize(32, 32)),
              cache.frame(QStringLiteral("pelko-patient"), a.frameCount() - 1, QSize(32, 32)))
        << "frames past the end show the last one";
}

TEST(MascotScreenshots, MiddleFrameOfEveryMood)
{
    AnimationCache cache;
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/mascot");
    // mkpath also succeeds when the folder already exists, so repeated runs write over the earlier
    // pictures.
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Shot {
        const char *file;
        QString animation;
    };
    std::vector<Shot> shots;
    for (const auto &c : moodCases)
        shots.push_back({c.raw, QString::fromLatin1(c.animation)});
    // The still pose belongs to no mood, so the table does not bring it in.
    shots.push_back({"fige", QStringLiteral("pelko-fige")});
    for (const auto &shot : shots) {
        SCOPED_TRACE(shot.file);
        const auto info = cache.info(shot.animation);
        ASSERT_TRUE(info.has_value());
        const QImage image = cache.frame(shot.animation, info->frameCount / 2, QSize(240, 240));
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(pelko::test::showsSomething(image)) << "the mascot is drawn";
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(shot.file) + QStringLiteral(".png")));
    }
}
