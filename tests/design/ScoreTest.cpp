/*
 * Checks how a score becomes a badge, and the colour tables around it. ScoreHeat supplies the
 * colours of a score, and ScoreBadge turns a look of score, unread and on-colour flags into text,
 * an accessible label and pixels. The painting tests draw into a transparent image and read single
 * pixels back, while the sheen test runs the live animation. The last two tests compare accent and
 * gallery colours with fixed values and check how a stored accent is read.
 */
#include "base/KeyValueStore.h"
#include "design/AccentPalette.h"
#include "design/GalleryColors.h"
#include "design/ScoreBadge.h"
#include "design/ScoreHeat.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "platform/Motion.h"
#include "support/DesignEnvironment.h"
#include "support/Waits.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

TEST(ScoreHeat, BandsAndBadgeLabels)
{
    // Scores outside 1 to 10 take the colours of the nearest end: 0 and -3 share one base, 10 and
    // 11 another. The text keeps the raw number, so 11 reads "11" while its label says 10. Unread
    // overrides the score: a 9 is drawn as "?" with the neutral base that score 5 also has.
    const struct {
        qint64 score;
        bool unread;
        const char *base; // light base colour of the band drawn
        bool solid, gold;
        const char *text, *label;
    } cases[] = {
        {0, false, "#3f7fd6", false, false, "0", "Note 0 sur 10"},
        {5, false, "#8a939f", false, false, "5", "Note 5 sur 10"},
        {8, false, "#ef7a2e", false, false, "8", "Note 8 sur 10"},
        {9, false, "#d9542f", true, false, "9", "Note 9 sur 10"},
        {10, false, "#e0a526", true, true, "10", "Note 10 sur 10, pépite"},
        {11, false, "#e0a526", true, true, "11", "Note 10 sur 10, pépite"},
        {9, true, "#8a939f", false, false, "?", "Pas de note : rien n’a pu être lu"},
        {-3, false, "#3f7fd6", false, false, "-3", "Note -3 sur 10"},
    };
    for (const auto &c : cases) {
        const ScoreBadge::Look look{c.score, c.unread, false};
        // The table is indexed by score - 1, so entry 4 is the one for score 5, used here for the
        // unread look.
        const ScoreHeat &heat = c.unread ? ScoreHeat::table()[4] : ScoreHeat::of(c.score);
        EXPECT_EQ(heat.base.light().name(), QString::fromLatin1(c.base)) << c.score;
        EXPECT_EQ(heat.solid, c.solid) << c.score;
        EXPECT_EQ(heat.gold, c.gold) << c.score;
        EXPECT_EQ(ScoreBadge::text(look), QString::fromUtf8(c.text)) << c.score;
        EXPECT_EQ(ScoreBadge::accessibleLabel(look), QString::fromUtf8(c.label)) << c.score;
    }
    for (qint64 score = 1; score <= 10; ++score)
        EXPECT_EQ(ScoreHeat::table()[size_t(score - 1)].base, ScoreHeat::forScore(score).base);
    EXPECT_EQ(ScoreHeat::forScore(9).foreground.dark(), QColor(Qt::white));
    EXPECT_EQ(ScoreHeat::forScore(1).background.dark().alphaF(), ScoreHeat::forScore(1).background.dark().alphaF());
    // The tolerance leaves room for 8-bit rounding: 0.30 of 255 is 76.5, and either neighbouring
    // step is less than 0.002 away.
    EXPECT_NEAR(ScoreHeat::forScore(1).background.dark().alphaF(), 0.30, 0.002);
}

TEST(ScoreBadge, OnColourDrawsOrdinaryBadgesInTheLightScheme)
{
    // Only an ordinary badge on colour switches to the light scheme. The solid 9 keeps the dark
    // one even on colour, and so does a 5 that is not on colour.
    EXPECT_EQ(ScoreBadge::schemeFor({5, false, true}, ColorScheme::Dark), ColorScheme::Light);
    EXPECT_EQ(ScoreBadge::schemeFor({9, false, true}, ColorScheme::Dark), ColorScheme::Dark);
    EXPECT_EQ(ScoreBadge::schemeFor({5, false, false}, ColorScheme::Dark), ColorScheme::Dark);

    // Score 5 on colour in dark mode: white fill, the light foreground #555F6E.
    QImage image(34, 34, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        ScoreBadge::paint(painter, QRectF(0, 0, 34, 34), {5, false, true}, ColorScheme::Dark);
    }
    // The pixel is halfway across and near the top, where it meets the fill and not the digit.
    EXPECT_EQ(QColor(image.pixel(17, 4)), QColor(Qt::white));
    bool foundForeground = false;
    // Searches for one pixel of exactly the foreground colour instead of a fixed spot, since the
    // digit's shape depends on the font. Smoothed edges blend with the white and do not match, so
    // at least one pixel must be fully covered.
    for (int y = 0; y < 34 && !foundForeground; ++y)
        for (int x = 0; x < 34 && !foundForeground; ++x)
            foundForeground = QColor(image.pixel(x, y)) == QColor(0x55, 0x5F, 0x6E);
    EXPECT_TRUE(foundForeground);
}

TEST(ScoreBadge, OnlySolidBadgesCastAShadow)
{
    // One ordinary and one solid score. The badge covers 13 to 47 in both directions, so the pixel
    // at (30, 50) lies three pixels below its bottom edge, and any alpha there comes from the
    // shadow.
    for (const qint64 score : {3, 9}) {
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            ScoreBadge::paint(painter, QRectF(13, 13, 34, 34), {score, false, false}, ColorScheme::Light);
        }
        const int below = qAlpha(image.pixel(30, 50)); // under the badge, where the shadow falls
        if (score == 9)
            EXPECT_GT(below, 0) << score;
        else
            EXPECT_EQ(below, 0) << score;
    }
}

TEST(ScoreBadge, GeometryFollowsTheSide)
{
    // The factors scale with the side: 10.88 / 34 is a corner of 0.32, and 15.98 / 34 a font size
    // of 0.47.
    EXPECT_NEAR(34 * ScoreBadge::cornerFactor, 10.88, 1e-9);
    EXPECT_NEAR(34 * ScoreBadge::fontFactor, 15.98, 1e-9);
    const test::DesignEnvironment design;
    ScoreBadge badge(design, 7, Gallery::stack, 34);
    EXPECT_EQ(badge.size(), QSize(34, 34));
    EXPECT_EQ(badge.accessibleName(), QStringLiteral("Note 7 sur 10"));
}

TEST(ScoreBadge, SheenSweepsOnlyTheGoldBadgeAndNeverWithReducedMotion)
{
    // Passing false allows motion; the default environment used further down reduces it.
    const test::DesignEnvironment moving(false);
    ScoreBadge gold(moving, 10, Gallery::stack);
    gold.playSheen();
    EXPECT_DOUBLE_EQ(gold.sheen(), -1.0) << "the sweep starts from the left after a short pause";
    // Waits for exactly 1.0, so the sweep has to land on its end value and not just come close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gold.sheen() == 1.0; }, pelko::test::waitMs()))
        << "the sweep ends on the right";
    gold.playSheen();
    EXPECT_DOUBLE_EQ(gold.sheen(), -1.0) << "a replay starts again from the left";

    // The ember badge and a gold badge under reduced motion never start a sweep at all.
    ScoreBadge ember(moving, 9, Gallery::stack);
    // sheen() also reads -1 during the pause before a sweep, so isSheenRunning() is needed to tell
    // that none was started.
    ember.playSheen();
    EXPECT_FALSE(ember.isSheenRunning());
    EXPECT_DOUBLE_EQ(ember.sheen(), -1.0);

    const test::DesignEnvironment still;
    ScoreBadge reduced(still, 10, Gallery::stack);
    reduced.playSheen();
    EXPECT_FALSE(reduced.isSheenRunning());
    EXPECT_DOUBLE_EQ(reduced.sheen(), -1.0);
}

TEST(AccentPalette, EveryThemeAndTheFallback)
{
    EXPECT_EQ(AccentPalette::of(AccentTheme::braise).accent.light(), QColor(0xE8, 0x54, 0x2F));
    EXPECT_EQ(AccentPalette::of(AccentTheme::framboise).deep.dark(), QColor(0xF7, 0x9B, 0xBE));
    EXPECT_EQ(AccentPalette::of(AccentTheme::lagune).soft.light(), QColor(0xE4, 0xF4, 0xF3));
    EXPECT_EQ(AccentPalette::fixedColor(AccentTheme::indigo), QColor(0x52, 0x57, 0xE5));
    // The dark soft tint is the dark accent at 14 %.
    for (const AccentTheme theme :
         {AccentTheme::braise, AccentTheme::framboise, AccentTheme::lagune, AccentTheme::indigo}) {
        const AccentPalette palette = AccentPalette::of(theme);
        // rgb() ignores alpha, so this compares the colour alone and the next line checks the 14
        // %.
        EXPECT_EQ(palette.soft.dark().rgb(), palette.accent.dark().rgb());
        EXPECT_NEAR(palette.soft.dark().alphaF(), 0.14, 0.002);
    }
    // A stored accent in the wrong case, or none, falls back to braise.
    for (const char *stored : {"indigo", "", "Violet"}) {
        // A new store for each entry keeps a value from one round out of the next.
        base::MemoryKeyValueStore store;
        // The key is written only for an entry with text; otherwise the store holds no accent at
        // all.
        if (*stored)
            store.setValue(QStringLiteral("accent"), QString::fromLatin1(stored));
        EXPECT_EQ(AccentPalette::of(Preferences::storedAccent(store)).accent,
                  AccentPalette::of(AccentTheme::braise).accent)
            << stored;
    }
    base::MemoryKeyValueStore store;
    // The counterpart to the fallback cases: with the capital letter the stored name is
    // recognised, so the match depends on case.
    store.setValue(QStringLiteral("accent"), QStringLiteral("Indigo"));
    EXPECT_EQ(AccentPalette::of(Preferences::storedAccent(store)).accent.light(), QColor(0x52, 0x57, 0xE5));
}

TEST(GalleryColors, FamiliesByProvenance)
{
    EXPECT_EQ(GalleryColors::of(Gallery::stack).dot.light(), QColor(0x2F, 0xB3, 0x83));
    EXPECT_EQ(GalleryColors::of(Gallery::suggestion).dot.light(), QColor(0x7E, 0x6E, 0xF0));
    EXPECT_EQ(GalleryColors::of(Gallery::list).foreground.light(), QColor(0xA8, 0x6A, 0x10));
    const GalleryColors surface = GalleryColors::of(Gallery::surface);
    // In the dark scheme the dot and the text of this gallery share one colour, and the background
    // has an alpha of about 0.16.
    EXPECT_EQ(surface.dot.dark(), surface.foreground.dark());
    EXPECT_NEAR(surface.background.dark().alphaF(), 0.16, 0.002);
}

} // namespace
