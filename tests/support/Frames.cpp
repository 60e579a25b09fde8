/*
 * Freezes animations at a chosen point, photographs them there and counts pixels that tell sliding
 * from fading. The seek overloads find the Qt animation among an object's direct children and hold
 * it; a rolling number is reached through its tween. saveMotionSteps builds the screen anew for
 * each of three moments and keeps the light pictures. movedPixels and snappedPixels then compare
 * those three pixel by pixel.
 */
#include "support/Frames.h"

#include "design/PictureFade.h"
#include "design/RollingNumber.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "support/Screens.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace pelko::test {

namespace {

// Stops the animation at `fraction` of its duration (started first when it waits for a delay).
void hold(QVariantAnimation &animation, qreal fraction)
{
    // Started before the time is set, because start() takes a stopped animation back to its
    // beginning.
    if (animation.state() == QAbstractAnimation::Stopped)
        animation.start();
    // Paused so that the clock cannot carry it past the wanted frame. At 0.5 a 200 ms animation is
    // set to 100 ms; at 1.0 it reaches its duration and finishes.
    animation.pause();
    animation.setCurrentTime(int(std::round(std::clamp(fraction, 0.0, 1.0) * animation.duration())));
}

} // namespace

void seek(design::Tween &tween, qreal fraction)
{
    if (!tween.running())
        return;
    // A move waiting for its delay starts now.
    if (auto *delay = tween.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        delay->stop();
    if (auto *animation = tween.findChild<QVariantAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        hold(*animation, fraction);
}

void seek(design::PictureFade &fade, qreal fraction)
{
    if (auto *animation = fade.findChild<QVariantAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        hold(*animation, fraction);
}

void seek(design::RollingNumber &number, qreal fraction)
{
    if (auto *progress = number.findChild<design::Tween *>(QString(), Qt::FindDirectChildrenOnly))
        seek(*progress, fraction);
}

qreal progressOf(const design::RollingNumber &number)
{
    const auto *progress = number.findChild<design::Tween *>(QString(), Qt::FindDirectChildrenOnly);
    // Without a tween there is no change under way, which counts as arrived.
    return progress ? progress->real() : 1.0;
}

QStringList saveMotionFrames(TestContext &context, const QString &area, const QString &name, QSize size,
                             const std::function<QWidget *(QWidget *stage)> &build,
                             const std::function<void(QWidget *built)> &drive)
{
    return saveScreens(context, area, name, size, build, drive);
}

void holdEveryMove(QWidget &root, qreal fraction)
{
    // Held at its end a move may end others or delete itself: each is looked at once, if still there.
    QList<QPointer<design::Tween>> tweens;
    // The search goes through all levels, so the tweens inside rolling numbers are held as well.
    for (design::Tween *tween : root.findChildren<design::Tween *>())
        tweens << tween;
    // Both lists are complete before the first hold, so a move that begins because another ended
    // is left alone.
    QList<QPointer<design::PictureFade>> fades;
    for (design::PictureFade *fade : root.findChildren<design::PictureFade *>())
        fades << fade;
    for (const QPointer<design::Tween> &tween : tweens)
        if (tween)
            seek(*tween, fraction);
    for (const QPointer<design::PictureFade> &fade : fades)
        if (fade)
            seek(*fade, fraction);
}

MotionSteps saveMotionSteps(TestContext &context, const QString &area, const QString &name, QSize size,
                            const std::function<QWidget *(QWidget *stage)> &build,
                            const std::function<void(QWidget *built, qreal fraction)> &hold, qreal halfWay)
{
    // Part of the file name, so that a run with reduced motion does not overwrite the pictures of
    // a full one.
    const QString setting = context.motion.reduceMotion() ? QStringLiteral("reduced") : QStringLiteral("full");
    MotionSteps steps;
    for (const auto &[fraction, step, picture] :
         {std::tuple{0.0, "start", &steps.start}, std::tuple{halfWay, "half", &steps.half},
          std::tuple{1.0, "end", &steps.end}}) {
        // The fraction is copied into `at` because C++17 lambdas cannot capture a structured
        // binding by name.
        const QStringList saved =
            saveMotionFrames(context, area, QStringLiteral("%1-%2-%3").arg(name, QLatin1String(step), setting), size,
                             build, [&, at = fraction](QWidget *built) { hold(built, at); });
        // The light picture comes first in the list. When nothing was saved the picture stays
        // null, and three null pictures count no pixels at all, so a test must check for null
        // separately.
        if (!saved.isEmpty())
            *picture = QImage(saved.first()).convertToFormat(QImage::Format_RGB32);
    }
    return steps;
}

qreal halfWayTime(const QEasingCurve &easing)
{
    qreal early = 0, late = 1;
    // Each round halves the interval, so twenty leave about a millionth of the time. A linear
    // curve gives 0.5; one that squares its progress gives about 0.707. A curve that crosses the
    // half-way value several times yields one of those crossings.
    for (int i = 0; i < 20; ++i) {
        const qreal middle = (early + late) / 2;
        (easing.valueForProgress(middle) < 0.5 ? early : late) = middle;
    }
    return late;
}

namespace {

// Every colour channel must be within the tolerance by itself: with 8, a red of 100 is near 108
// but not 109. Alpha is ignored.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
        std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

int changedPixels(const QImage &a, const QImage &b)
{
    // Pictures of different sizes count as wholly changed, by the area of `a`.
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            changed += first.pixel(x, y) == second.pixel(x, y) ? 0 : 1;
    return changed;
}

int movedPixels(const MotionSteps &steps)
{
    if (steps.start.size() != steps.half.size() || steps.end.size() != steps.half.size())
        return steps.half.width() * steps.half.height();
    int moved = 0;
    for (int y = 0; y < steps.half.height(); ++y)
        for (int x = 0; x < steps.half.width(); ++x) {
            // Two black pictures cross-fading over white leave about 64 of 255 half-way, within
            // the 80 allowed, so the pixel is not counted. A pixel white at both ends and black
            // half-way differs by 255 and is.
            const QRgb start = steps.start.pixel(x, y);
            // Fades may pass beyond both ends, but by little: two pictures cross-fading over their
            // ground show a quarter of it where both are ink, and a backdrop dimming under a panel
            // fading in darkens a light pixel a little. What moves brings ink where neither end has it.
            moved += near(start, steps.end.pixel(x, y), 8) && !near(start, steps.half.pixel(x, y), 80) ? 1 : 0;
        }
    return moved;
}

int snappedPixels(const MotionSteps &steps)
{
    if (steps.start.size() != steps.half.size() || steps.end.size() != steps.half.size())
        return steps.half.width() * steps.half.height();
    int snapped = 0;
    for (int y = 0; y < steps.half.height(); ++y)
        for (int x = 0; x < steps.half.width(); ++x) {
            const QRgb start = steps.start.pixel(x, y), half = steps.half.pixel(x, y), end = steps.end.pixel(x, y);
            // From 0 to 255, a half-way value of 128 is a fade and is not counted, while 5 is
            // within 8 of the start and is. Pixels whose channels all change by 40 or less are
            // left out, as their half-way value lies too close to both ends to tell.
            snapped += !near(start, end, 40) && (near(half, start, 8) || near(half, end, 8)) ? 1 : 0;
        }
    return snapped;
}

} // namespace pelko::test
