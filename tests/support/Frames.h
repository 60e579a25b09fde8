#pragma once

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

} // namespace pelko::test
