#pragma once

#include "support/Pictures.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

class QImage;
class QListView;
class QWidget;

namespace pelko::test {

class TestContext;

// Lets queued events run and waits until every animation of the widget's design pieces ended and
// no veil of a fade stands over any of them.
void settle(QWidget &widget);

// Offscreen pictures of a screen, light then dark: `build` makes the screen inside the stage it
// is given (a widget of `size`, drawn with the theme's palette for the appearance); the pictures go
// to <build>/screenshots/<area>/<name>-light.png and -dark.png. `drive`, when given, acts on the
// built screen once it has settled, before its picture is taken. Returns the paths written. Fails
// the running test when a picture shows nothing or the dark one is not darker than the light one.
QStringList saveScreens(TestContext &context, const QString &area, const QString &name, QSize size,
                        const std::function<QWidget *(QWidget *stage)> &build,
                        const std::function<void(QWidget *built)> &drive = {});

// Shows `screen` off the screen at the content area's size, gives it the keyboard and lets its
// first turn run.
void showAtContentSize(QWidget &screen);

// The rows of `list` reaching into its view.
QList<int> rowsOnShow(const QListView &list);

} // namespace pelko::test
