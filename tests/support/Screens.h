#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

class QImage;
class QWidget;

namespace pelko::test {

class TestContext;

// Lets queued events run and waits until every animation of the widget's design pieces ended.
void settle(QWidget &widget);

// What a picture shows, roughly: how many colours it has (counted up to 64), how many of its
// pixels differ from its most common colour (the background), and its mean lightness (0…255).
struct Look {
    int colours = 0;
    qint64 drawnPixels = 0;
    double lightness = 0;
};
Look lookOf(const QImage &picture);

// Holds when the picture shows something drawn on its background: at least three colours and at
// least 200 pixels off the background. A stage left as one flat colour (nothing painted, a widget
// of no size, a child left out of the layout) fails.
testing::AssertionResult showsSomething(const QImage &picture);
// The same for a picture file (fails when it cannot be read).
testing::AssertionResult showsSomething(const QString &path);
// Holds when the dark picture is darker overall than the light one (an appearance that did not
// reach the widget fails).
testing::AssertionResult darkerThan(const QImage &dark, const QImage &light);
testing::AssertionResult darkerThan(const QString &darkPath, const QString &lightPath);

// Offscreen pictures of a screen, light then dark: `build` makes the screen inside the stage it
// is given (a widget of `size`, drawn with the theme's palette for the appearance); the pictures go
// to <build>/screenshots/<area>/<name>-light.png and -dark.png. `drive`, when given, acts on the
// built screen once it has settled, before its picture is taken. Returns the paths written. Fails
// the running test when a picture shows nothing or the dark one is not darker than the light one.
QStringList saveScreens(TestContext &context, const QString &area, const QString &name, QSize size,
                        const std::function<QWidget *(QWidget *stage)> &build,
                        const std::function<void(QWidget *built)> &drive = {});

} // namespace pelko::test
