#pragma once

#include <QEasingCurve>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pelko::design {
class PictureFade;
class RollingNumber;
class Tween;
} // namespace pelko::design

namespace pelko::test {

class TestContext;

// Holding a motion at one of its frames: the running move is stopped at `fraction` (0…1) of its
// duration and shows what it shows there; 1 ends it (its end takes effect). A move that is not
// running is left alone.
void seek(design::Tween &tween, qreal fraction);
void seek(design::PictureFade &fade, qreal fraction);
void seek(design::RollingNumber &number, qreal fraction);
// How far a rolling number's change has come (0 the old number, 1 the new one).
qreal progressOf(const design::RollingNumber &number);

// Offscreen pictures of a frame of a motion, light then dark, like saveScreens: once the screen
// `build` made settled, `drive` starts the motion on it and holds it where the picture is to be
// taken (with seek); the picture is taken at once. The pictures go to
// <build>/screenshots/<area>/<name>-light.png and -dark.png. Returns the paths written.
QStringList saveMotionFrames(TestContext &context, const QString &area, const QString &name, QSize size,
                             const std::function<QWidget *(QWidget *stage)> &build,
                             const std::function<void(QWidget *built)> &drive);

// Holds every move under `root` (its tweens and picture fades) at `fraction` of its time, as seek.
void holdEveryMove(QWidget &root, qreal fraction);

// The light pictures of one motion: held at its start, half-way through its time and at its end.
struct MotionSteps {
    QImage start, half, end;
};

// Pictures of a motion held at its start, half-way and at its end, light then dark, as
// saveMotionFrames: <name>-start, -half and -end, then -full or -reduced as the context's motion
// setting is, then -light or -dark. `hold` starts the motion on the built screen (each picture is
// of a screen built anew) and holds it at the fraction of its time given: 0, `halfWay`, 1.
MotionSteps saveMotionSteps(TestContext &context, const QString &area, const QString &name, QSize size,
                            const std::function<QWidget *(QWidget *stage)> &build,
                            const std::function<void(QWidget *built, qreal fraction)> &hold, qreal halfWay = 0.5);

// The part of its time a move of this easing takes to come half its way (a spring comes most of
// its way early and takes long to settle).
qreal halfWayTime(const QEasingCurve &easing);

// How many pixels differ between two pictures of one size.
int changedPixels(const QImage &a, const QImage &b);
// How many pixels show the same at a motion's start and end but something plainly else half-way
// (ink where neither end has it): what slides or grows on its way there. A cross-fade or a change
// of colour shows none.
int movedPixels(const MotionSteps &steps);
// How many pixels that change plainly from start to end already show one end half-way: what
// slides, grows or wipes over them, or changes at once. Everything cross-fading shows none.
int snappedPixels(const MotionSteps &steps);

} // namespace pelko::test
