#pragma once

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

class QImage;

namespace pelko::test {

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
// Holds when the picture shows a whole drawing, not a blank or half-drawn one: more than 40
// colours (text, pictures and shadows give dozens; a failed render one or two, bare shapes a few).
testing::AssertionResult showsDetail(const QImage &picture);
testing::AssertionResult showsDetail(const QString &path);
// Holds when the dark picture is darker overall than the light one (an appearance that did not
// reach the widget fails).
testing::AssertionResult darkerThan(const QImage &dark, const QImage &light);
testing::AssertionResult darkerThan(const QString &darkPath, const QString &lightPath);

} // namespace pelko::test
