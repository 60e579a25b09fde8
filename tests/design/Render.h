#pragma once

#include "platform/ColorScheme.h"

#include <QString>
#include <functional>

class QWidget;

namespace pelko::test {

// Builds a widget for each appearance, lays it out on a stage of the window colour and saves
// <build>/screenshots/design/<name>-light.png and -dark.png. Returns the saved paths. Fails the
// running test when a picture shows nothing or the dark one is not darker than the light one.
QStringList saveScreenshots(const QString &name, int width, const std::function<QWidget *(QWidget *stage)> &build);

// The folder the screenshots go to.
QString screenshotFolder();

} // namespace pelko::test
