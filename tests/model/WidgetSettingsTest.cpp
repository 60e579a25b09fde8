/*
 * Saves widget places through one WidgetSettings, checks the raw keys, then reads them back
 * through a second one that shares only the in-memory store; damaged places are tried on stores of
 * their own.
 */
#include "model/WidgetSettings.h"
#include "base/KeyValueStore.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Each family keeps its place under the keys the widget's file has always had; a place is read
// only whole and within the screen coordinates an int holds.
TEST(WidgetSettings, EachFamilyKeepsItsPlaceUnderItsOwnKeys)
{
    base::MemoryKeyValueStore store;
    WidgetSettings settings(store);
    EXPECT_FALSE(settings.family());
    EXPECT_FALSE(settings.position(QStringLiteral("small")));

    settings.setFamily(QStringLiteral("medium"));
    settings.setPosition(QStringLiteral("small"), QPoint(10, -20));
    settings.setPosition(QStringLiteral("medium"), QPoint(40, 60));
    EXPECT_EQ(store.string(QStringLiteral("family")), QStringLiteral("medium"));
    // One family name plus two coordinates for each of two places: "small" takes the bare x and y,
    // "medium" the suffixed keys.
    EXPECT_EQ(store.keys().size(), 5);
    EXPECT_EQ(store.integer(QStringLiteral("x")), 10);
    EXPECT_EQ(store.integer(QStringLiteral("y")), -20);
    EXPECT_EQ(store.integer(QStringLiteral("x-medium")), 40);
    EXPECT_EQ(store.integer(QStringLiteral("y-medium")), 60);

    const WidgetSettings again(store);
    EXPECT_EQ(again.family(), QStringLiteral("medium"));
    EXPECT_EQ(again.position(QStringLiteral("small")), QPoint(10, -20));
    EXPECT_EQ(again.position(QStringLiteral("medium")), QPoint(40, 60));

    // Each row pairs one good 5 with one bad coordinate, so a single bad half must void the place.
    // 1 << 40 has its low 32 bits all zero: cut down to an int it would pass for a plausible 0.
    const struct {
        const char *name;
        QVariant x;
        QVariant y;
    } unreadable[] = {
        {"half a place", qint64(5), QVariant()},
        {"a text", QStringLiteral("5"), qint64(5)},
        {"past an int", qint64(1) << 40, qint64(5)},
    };
    for (const auto &c : unreadable) {
        SCOPED_TRACE(c.name);
        base::MemoryKeyValueStore damaged;
        damaged.setValue(QStringLiteral("x"), c.x);
        damaged.setValue(QStringLiteral("y"), c.y);
        // Asked for "small" because it reads the bare keys set above; another family would find
        // nothing and pass without testing the damage.
        EXPECT_FALSE(WidgetSettings(damaged).position(QStringLiteral("small")));
    }
}

} // namespace
} // namespace pelko
