/*
 * Checks that an icon read from an image path is kept under its entry's URL, and that an
 * unreadable image gives a null icon.
 */
#include "platform/AppIcons.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AppIcons, IconsFromTheEntryAreFetchedOnceAndKept)
{
    pelko::platform::AppIcons icons;
    EXPECT_TRUE(icons.icon(QUrl(), "/nonexistent.png").isNull());

    QTemporaryDir dir;
    const QString png = dir.filePath("tool.png");
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    const QUrl tool = QUrl::fromLocalFile(dir.filePath("tool.desktop"));
    const QIcon first = icons.icon(tool, png);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    // Kept per entry: the image going away changes nothing.
    QFile::remove(png);
    // Equal cache keys mean the first icon itself came back, not a lookalike built again.
    EXPECT_EQ(icons.icon(tool, png).cacheKey(), first.cacheKey());

    EXPECT_TRUE(icons.icon(QUrl::fromLocalFile(dir.filePath("missing.desktop")), dir.filePath("nope.png")).isNull());
}
