#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/ScoreBadge.h"
#include "design/SelectableRow.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "support/DesignEnvironment.h"
#include "ui/common/topic/PileRow.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;
using namespace pelko::ui::common;

namespace {

QColor rgba(int r, int g, int b, double a)
{
    QColor c(r, g, b);
    c.setAlphaF(float(a));
    return c;
}

TEST(SelectableRow, FillStates)
{
    const QColor accent(0xE8, 0x54, 0x2F);
    const DynamicColor rest = DynamicColor::of(u"rgba(255,255,255,0.45)", u"rgba(255,255,255,0.035)");
    const struct {
        const char *name;
        SelectableRow::State state;
        ColorScheme scheme;
        std::optional<QColor> fill;
    } cases[] = {
        {"selected with keyboard, light",
         {true, true, false, std::nullopt},
         ColorScheme::Light,
         rgba(0xE8, 0x54, 0x2F, 0.15)},
        {"selected with keyboard, dark", {true, true, true, rest}, ColorScheme::Dark, rgba(0xE8, 0x54, 0x2F, 0.24)},
        {"selected without keyboard, light",
         {true, false, false, std::nullopt},
         ColorScheme::Light,
         rgba(255, 255, 255, 0.95)},
        {"selected without keyboard, dark", {true, false, true, rest}, ColorScheme::Dark, rgba(255, 255, 255, 0.10)},
        {"hovered without rest", {false, true, true, std::nullopt}, ColorScheme::Light, rgba(255, 255, 255, 0.475)},
        {"hovered with rest", {false, false, true, rest}, ColorScheme::Light, rgba(255, 255, 255, 0.88)},
        {"hovered with rest, dark", {false, false, true, rest}, ColorScheme::Dark, rgba(255, 255, 255, 0.085)},
        {"resting with rest", {false, true, false, rest}, ColorScheme::Light, rgba(255, 255, 255, 0.45)},
        {"resting without rest", {false, true, false, std::nullopt}, ColorScheme::Light, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QColor> fill = SelectableRow::fill(c.state, c.scheme, accent);
        ASSERT_EQ(fill.has_value(), c.fill.has_value()) << c.name;
        if (!fill)
            continue;
        EXPECT_EQ(fill->rgb(), c.fill->rgb()) << c.name;
        EXPECT_NEAR(fill->alphaF(), c.fill->alphaF(), 0.003) << c.name;
    }
}

TEST(SelectableRow, AnInactiveWindowTurnsTheAccentWhite)
{
    const test::DesignEnvironment design;
    SelectableRow row(design);
    row.resize(200, 40);
    row.setSelected(true);
    row.setKeyboard(true);
    // Offscreen windows are never active: the selection shows the neutral white.
    EXPECT_FALSE(row.state().keyboardInActiveWindow);
    EXPECT_EQ(row.targetFill()->rgb(), QColor(Qt::white).rgb());
    QSignalSpy clicks(&row, &SelectableRow::clicked);
    row.show();
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(row.cursor().shape(), Qt::PointingHandCursor);
}

Topic sampleTopic()
{
    Topic topic;
    topic.title = QStringLiteral("Qt 6.8 change la gestion des polices");
    topic.score = 8;
    topic.gallery = Gallery::stack;
    topic.project = QStringLiteral("pelko");
    topic.minutes = 90;
    return topic;
}

TEST(PileRow, TextsTagAndBadge)
{
    const test::DesignEnvironment design;
    Topic topic = sampleTopic();
    topic.setTldr(QString());
    PileRow plain(design, topic, false, false);
    EXPECT_FALSE(plain.summaryLabel()->isVisibleTo(&plain)) << "an empty summary shows no line";
    EXPECT_FALSE(plain.postponedTag()->isVisibleTo(&plain));
    EXPECT_EQ(plain.metaLabel()->text(), QStringLiteral("pelko · 1 h 30"));
    EXPECT_EQ(plain.badge()->look().score, 8);
    EXPECT_FALSE(plain.badge()->look().unread) << "a missing read level counts as read";

    topic.postponedCount = 3;
    topic.setTldr(QStringLiteral("Résumé en une ligne"));
    topic.readLevel = ReadLevel::none;
    PileRow full(design, topic, true, true);
    EXPECT_TRUE(full.postponedTag()->isVisibleTo(&full));
    EXPECT_EQ(full.postponedTag()->text(), QStringLiteral("REPORTÉ 3×"));
    EXPECT_TRUE(full.summaryLabel()->isVisibleTo(&full));
    EXPECT_TRUE(full.badge()->look().unread);
    EXPECT_EQ(full.titleLabel()->maxLines(), 2);

    Topic bare = sampleTopic();
    bare.gallery = Gallery::surface;
    bare.project.reset();
    bare.minutes = 45;
    EXPECT_EQ(PileRow::metaText(bare), QStringLiteral("En surface · 45 min"));
}

TEST(PileRow, TheSelectionBarTakesTheScoreColourEvenWhenUnread)
{
    const test::DesignEnvironment design;
    Topic topic = sampleTopic();
    topic.readLevel = ReadLevel::none;
    PileRow row(design, topic, true, false);
    row.setPalette(Theme::palette(ColorScheme::Light));
    row.resize(420, row.heightForWidth(420) > 0 ? row.heightForWidth(420) : 70);
    const QImage selected = row.grab().toImage();
    const int mid = selected.height() / 2;
    EXPECT_EQ(QColor(selected.pixel(1, mid)).rgb(), QColor(0xEF, 0x7A, 0x2E).rgb());

    row.setSelected(false);
    const QImage unselected = row.grab().toImage();
    EXPECT_NE(QColor(unselected.pixel(1, mid)).rgb(), QColor(0xEF, 0x7A, 0x2E).rgb());
}

} // namespace
