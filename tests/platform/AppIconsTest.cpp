#include "platform/AppIcons.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using pelko::Discovery::App;

TEST(AppIcons, IconsFromTheEntryAreFetchedOnceAndKept)
{
    pelko::platform::AppIcons icons;
    EXPECT_TRUE(icons.icon(App{"No entry", std::nullopt, "/nonexistent.png", {}}).isNull());

    QTemporaryDir dir;
    const QString png = dir.filePath("tool.png");
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    const App tool{"Tool", QUrl::fromLocalFile(dir.filePath("tool.desktop")), png, {}};
    const QIcon first = icons.icon(tool);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    // Kept per entry: the image going away changes nothing.
    QFile::remove(png);
    EXPECT_EQ(icons.icon(tool).cacheKey(), first.cacheKey());

    const App missing{"Missing", QUrl::fromLocalFile(dir.filePath("missing.desktop")), dir.filePath("nope.png"), {}};
    EXPECT_TRUE(icons.icon(missing).isNull());
}
