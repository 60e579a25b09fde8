#include "support/Frames.h"

#include "design/PictureFade.h"
#include "design/RollingNumber.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "support/Screens.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace pelko::test {

namespace {

// Stops the animation at `fraction` of its duration (started first when it waits for a delay).
void hold(QVariantAnimation &animation, qreal fraction)
{
    if (animation.state() == QAbstractAnimation::Stopped)
        animation.start();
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
    return progress ? progress->real() : 1.0;
}

QStringList saveMotionFrames(TestContext &context, const QString &area, const QString &name, QSize size,
                             const std::function<QWidget *(QWidget *stage)> &build,
                             const std::function<void(QWidget *built)> &drive)
{
    return saveScreens(context, area, name, size, build, drive);
}

} // namespace pelko::test
