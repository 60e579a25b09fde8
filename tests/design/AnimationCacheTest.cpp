/*
 * Checks that an animation cache hands out the exact pixels rlottie gives when it draws the same
 * frame with no cache in between. The reference pictures come from DirectRender, while frames of a
 * playing animation are awaited until the thread rendering ahead has them, then set back into a
 * full-size picture for comparison. The tests go on to measure the cache's memory and render
 * counts under several budgets, and drive it through a real mascot widget. A play is opened with
 * startPlaying() before its frames are asked for, and only its first frame is asked for in a way
 * that lets the asking thread render it.
 */
#include "design/AnimationCache.h"
#include "design/Mascot.h"
#include "design/PackedFrame.h"
#include "support/Waits.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <rlottie.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using pelko::design::AnimationCache;
using pelko::design::AnimationView;
using pelko::design::Mascot;
using pelko::design::PackedFrame;

namespace {

// Frames rendered straight from the animation file, with nothing of the cache in between.
class DirectRender {
public:
    // Leaves the animation null when the resource cannot be opened or parsed. frameCount() and
    // frame() dereference it unchecked, so isValid() has to hold before either is called.
    explicit DirectRender(const QString &name)
    {
        QFile file(QStringLiteral(":/animations/%1.json").arg(name));
        // The final false turns off rlottie's own model cache, so each DirectRender parses the
        // file afresh and shares nothing with the cache under test.
        if (file.open(QIODevice::ReadOnly))
            m_animation = rlottie::Animation::loadFromData(file.readAll().toStdString(), name.toStdString(),
                                                           std::string(), false);
    }
    bool isValid() const { return m_animation != nullptr; }
    int frameCount() const { return static_cast<int>(m_animation->totalFrame()); }
    QImage frame(int frame, int side) const
    {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, and exact comparison needs known ones wherever
        // the animation draws nothing.
        image.fill(Qt::transparent);
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()), size_t(side), size_t(side),
                                 size_t(image.bytesPerLine()));
        m_animation->renderSync(size_t(frame), surface);
        return image;
    }

private:
    std::unique_ptr<rlottie::Animation> m_animation;
};

// Draws the widget alone onto a transparent picture.
QImage renderAlone(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the window colour out, so the result can
    // equal a frame rendered on transparency.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The whole frame a part given by frameInto() belongs to: the part at its offset, transparent around.
QImage whole(const QImage &part, QSize size)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    // Rows are copied as raw bytes, four to a pixel, so the part must be in a 32-bit premultiplied
    // format and fit inside size at its offset. With an offset of (18, 5), row 0 lands on row 5 of
    // the frame, starting at byte 72.
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(frame.scanLine(part.offset().y() + y) + qsizetype(part.offset().x()) * 4, part.constScanLine(y),
                    size_t(part.width()) * 4);
    return frame;
}

// Asks frame `frame` of a playing animation until the thread rendering ahead has it; the whole
// frame in `into`.
bool awaitFrame(AnimationCache &cache, const QString &name, int frame, QSize size, QImage &into)
{
    QImage part;
    // The last argument, false, asks without rendering on this thread; qWaitFor() keeps the event
    // loop running between tries. On a timeout `into` keeps its earlier contents.
    if (!QTest::qWaitFor([&] { return cache.frameInto(name, frame, size, part, false); }, pelko::test::waitMs()))
        return false;
    into = whole(part, size);
    return true;
}

} // namespace

TEST(AnimationCache, FramesAreThoseOfADirectRenderAtEverySize)
{
    struct Case {
        const char *animation;
        int side;
    };
    const Case cases[] = {
        {"pelko-repos", 46},   {"pelko-repos", 190}, {"pelko-trouve", 46},
        {"pelko-trouve", 190}, {"pelko-loader", 64}, {"pelko-fige", 220},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.animation);
        SCOPED_TRACE(testing::Message() << c.animation << " at " << c.side);
        const DirectRender direct(name);
        ASSERT_TRUE(direct.isValid());
        const int last = direct.frameCount() - 1;
        const QSize size(c.side, c.side);

        // Asked one by one, the first time (rendered) and again (unpacked).
        AnimationCache cache;
        for (const int frame : {0, last / 3, last}) {
            SCOPED_TRACE(frame);
            EXPECT_EQ(cache.frame(name, frame, size), direct.frame(frame, c.side));
            EXPECT_EQ(cache.frame(name, frame, size), direct.frame(frame, c.side));
        }

        // Played: the frames after the first come from the thread rendering ahead.
        AnimationCache playing;
        playing.startPlaying(name, size);
        QImage shown;
        // Nothing has been rendered ahead yet, so the first frame is asked with true and is there
        // on return, without waiting.
        ASSERT_TRUE(playing.frameInto(name, 0, size, shown, true));
        EXPECT_EQ(whole(shown, size), direct.frame(0, c.side));
        EXPECT_LT(shown.width() * shown.height(), c.side * c.side) << "the transparent surround is left out";
        // Twelve frames after the first are enough to exercise the hand-over between threads; a
        // shorter animation stops at its last frame.
        for (int frame = 1; frame <= std::min(last, 12); ++frame) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(awaitFrame(playing, name, frame, size, shown));
            EXPECT_EQ(shown, direct.frame(frame, c.side));
        }
        EXPECT_EQ(playing.rendersOnOwnThread(), 1) << "only the first frame was rendered by the asking thread";
        playing.stopPlaying(name, size);
    }
}

TEST(AnimationCache, ALoopStaysWithinItsBudgetAndEveryFrameIsTheOneAsked)
{
    const QString name = QStringLiteral("pelko-loader");
    const int side = 64;
    const QSize size(side, side);
    const DirectRender direct(name);
    ASSERT_TRUE(direct.isValid());
    const int count = direct.frameCount();
    std::vector<QImage> expected;
    // Largest packed size of one frame, from which the memory bound below is worked out, since the
    // cache may hold any run of frames at its peak.
    qint64 largestFrame = 0;
    for (int frame = 0; frame < count; ++frame) {
        expected.push_back(direct.frame(frame, side));
        largestFrame = std::max<qint64>(largestFrame, PackedFrame::pack(expected.back()).byteSize());
    }

    struct Case {
        const char *what;
        qint64 playingBytes;
        int framesAhead;
        int step; // frames moved between two asks
    };
    const Case cases[] = {
        {"a budget of a few frames", qint64(12) * 1024, 3, 1},
        {"a budget of a few frames, frames skipped", qint64(12) * 1024, 3, 2},
        {"no budget at all", 0, 2, 1},
        {"the default budget", AnimationCache::Budget().playingBytes, AnimationCache::Budget().framesAhead, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AnimationCache::Budget budget;
        budget.playingBytes = c.playingBytes;
        budget.framesAhead = c.framesAhead;
        AnimationCache cache(QStringLiteral(":/animations"), budget);
        cache.startPlaying(name, size);
        QImage shown;
        qint64 mostHeld = 0;
        // Two loops and a bit, frame after frame as a player asks them.
        for (int step = 0; step < 2 * count + 10; step += c.step) {
            const int frame = step % count;
            SCOPED_TRACE(frame);
            if (step == 0) {
                QImage part;
                ASSERT_TRUE(cache.frameInto(name, frame, size, part, true));
                shown = whole(part, size);
            } else
                ASSERT_TRUE(awaitFrame(cache, name, frame, size, shown));
            ASSERT_EQ(shown, expected[size_t(frame)]);
            // Sampled after each ask, so a peak in the middle of a loop counts even if the memory
            // is released later.
            mostHeld = std::max(mostHeld, cache.heldBytes());
        }
        // Past its budget the cache keeps the frame shown and those just ahead of it.
        EXPECT_LE(mostHeld, std::max(c.playingBytes, (c.framesAhead + 1) * largestFrame));
        EXPECT_GT(cache.renders(), 0);
        // Only a budget at least as large as the default is expected to hold a whole loop; the
        // smaller ones take the other branch.
        if (c.playingBytes >= AnimationCache::Budget().playingBytes) {
            for (int frame = 0; frame < count; ++frame)
                EXPECT_TRUE(cache.holds(name, frame, size)) << "one loop fits the default budget: frame " << frame;
            const int renders = cache.renders();
            for (int frame = 0; frame < count; ++frame)
                cache.frameInto(name, frame, size, shown, false);
            EXPECT_EQ(cache.renders(), renders) << "a second loop renders nothing";
        } else {
            // Half a loop of margin over a single pass: with 60 frames the count must exceed 90,
            // which rendering each frame once could not reach.
            EXPECT_GT(cache.renders(), count + count / 2) << "a loop past the budget is rendered again";
        }
        cache.stopPlaying(name, size);
    }
}

TEST(AnimationCache, AnAnimationNobodyPlaysLetsGoOfItsFrames)
{
    struct Case {
        const char *what;
        Mascot::Mood mood;
        std::function<void(Mascot &)> stop;
    };
    const Case cases[] = {
        {"hidden", Mascot::Mood::Loader, [](Mascot &mascot) { mascot.hide(); }},
        {"another mood", Mascot::Mood::Patient, [](Mascot &mascot) { mascot.setMood(Mascot::Mood::Content); }},
        {"the still pose", Mascot::Mood::Repos, [](Mascot &mascot) { mascot.setReduceMotion(true); }},
        {"a single play ends", Mascot::Mood::Trouve,
         [](Mascot &mascot) {
             EXPECT_TRUE(QTest::qWaitFor([&] { return !mascot.isRunning(); }, pelko::test::waitMs()));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AnimationCache::Budget budget;
        // With no idle allowance, a frame kept after its play stops shows up as a failure at once.
        budget.idleBytes = 0;
        AnimationCache cache(QStringLiteral(":/animations"), budget);
        // Declared after the cache it uses, so it is destroyed first even when an ASSERT leaves
        // the test early. The pointer also lets the test destroy it while the cache is still
        // alive.
        auto mascot = std::make_unique<Mascot>(c.mood, 120, false, cache);
        // Taken before the stop, because a change of mood can change the name and the frames to
        // look for are those of the play that ended.
        const QString played = mascot->animationName();
        mascot->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mascot.get()));
        // Waits until frames are really held and the play has moved on; otherwise an empty cache
        // would pass the checks below without releasing anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cache.heldBytes() > 0 && mascot->currentFrame() > 3; },
                                    pelko::test::waitMs()));

        c.stop(*mascot);
        QCoreApplication::processEvents();
        const QSize size(120, 120);
        for (int frame = 0; frame < cache.info(played)->frameCount; ++frame)
            EXPECT_FALSE(cache.holds(played, frame, size)) << "frame " << frame << " of " << played.toStdString();
        // A hidden mascot skips this part, as does one that has moved to another animation:
        // neither still shows the play that was stopped.
        if (mascot->isVisible() && mascot->animationName() == played) {
            // What stays on screen is the play's last frame, kept by the view itself.
            EXPECT_EQ(cache.heldBytes(), 0);
            EXPECT_EQ(renderAlone(*mascot), DirectRender(played).frame(mascot->frameCount() - 1, 120));
        }
        mascot.reset();
        EXPECT_EQ(cache.heldBytes(), 0) << "no view left, no frame kept";
    }

    // A still asked on its own stays within the idle budget, its oldest let go first.
    AnimationCache::Budget small;
    small.idleBytes = qint64(64) * 1024;
    AnimationCache stills(QStringLiteral(":/animations"), small);
    // At side 400 a raw frame takes 640000 bytes, nearly ten times the 65536 allowed, so the last
    // still can only fit because the cache counts frames in packed form.
    for (int side = 40; side <= 400; side += 40) {
        stills.frame(QStringLiteral("pelko-fige"), 0, QSize(side, side));
        EXPECT_LE(stills.heldBytes(), small.idleBytes);
    }
    EXPECT_TRUE(stills.holds(QStringLiteral("pelko-fige"), 0, QSize(400, 400))) << "the last asked is kept";
    EXPECT_FALSE(stills.holds(QStringLiteral("pelko-fige"), 0, QSize(40, 40)));
}

TEST(AnimationCache, AShownMascotRendersOnlyItsFirstFrameOnTheInterfaceThread)
{
    AnimationCache cache;
    Mascot mascot(Mascot::Mood::Loader, 96, false, cache);
    // Attached before the mascot is shown, so signals from its first renders are counted too.
    QSignalSpy rendered(&cache, &AnimationCache::framesRendered);
    mascot.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mascot));
    const DirectRender direct(mascot.animationName());
    int previous = mascot.currentFrame();
    bool wrapped = false;
    // A loop shows as the frame number going down: after 58 and 59, a 0 sets `wrapped`, which then
    // stays set. Waiting for it means a full passage to the start has happened before the render
    // counts are read.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int frame = mascot.currentFrame();
            wrapped = wrapped || frame < previous;
            previous = frame;
            return wrapped;
        },
        pelko::test::waitMs()));
    EXPECT_EQ(cache.rendersOnOwnThread(), 1);
    EXPECT_GT(cache.renders(), 1);
    EXPECT_GT(rendered.count(), 0);
    // What the view paints is a frame of the animation, whichever one it is on.
    QTest::qWait(50);
    mascot.hide();
    mascot.show();
    // The event loop does not run between this painting and the currentFrame() read below, so both
    // refer to the same frame.
    const QImage painted = renderAlone(mascot);
    EXPECT_EQ(painted, direct.frame(mascot.currentFrame(), 96));
}
