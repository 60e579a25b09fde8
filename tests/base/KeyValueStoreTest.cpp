/*
 * Checks that settings keep both their value and their kind, whether they live in an ini file or
 * in memory. One table of written and expected values drives both stores, so that the memory store
 * can stand in for the file in other tests. The remaining tests fix the rules around it: strict
 * typed reads, one lenient boolean read, removal and refusal on write, and how lines edited by
 * hand are treated. Tests on the file create a temporary home first, which keeps the settings file
 * inside it.
 */
#include "base/KeyValueStore.h"
#include "base/Paths.h"
#include "support/TempHome.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using base::IniKeyValueStore;
using base::KeyValueStore;
using base::MemoryKeyValueStore;

namespace {

// One value as a caller writes it and as the store must give it back; the two differ where a kind
// is widened, such as int 180 read as qint64 180, or a QStringList read as a QVariantList.
struct KindCase {
    const char *name;
    QVariant written;
    QVariant expected; // canonical kind read back
};

// Values picked for what a text format tends to lose. 9007199254740993 is 2^53 + 1, which a double
// would round to 9007199254740992; the text 42 must not turn into a number; the bytes carry an
// explicit length of 12 because a zero byte sits among them.
std::vector<KindCase> kindCases()
{
    QVariantMap nested{{"alpha", QVariant(qint64(3))}, {"beta", QVariant(QStringLiteral("b"))}};
    return {
        {"int", QVariant(180), QVariant(qint64(180))},
        {"bigInt", QVariant(qint64(9007199254740993LL)), QVariant(qint64(9007199254740993LL))},
        {"negative", QVariant(-7), QVariant(qint64(-7))},
        {"boolFalse", QVariant(false), QVariant(false)},
        {"boolTrue", QVariant(true), QVariant(true)},
        {"double", QVariant(2.5), QVariant(2.5)},
        {"string", QVariant(QStringLiteral("Sombre, « clair » = 1; [x]")),
         QVariant(QStringLiteral("Sombre, « clair » = 1; [x]"))},
        {"stringLooksLikeInt", QVariant(QStringLiteral("42")), QVariant(QStringLiteral("42"))},
        {"emptyString", QVariant(QString()), QVariant(QString())},
        {"bytes", QVariant(QByteArray("{\"hour\":8}\x00\xff", 12)), QVariant(QByteArray("{\"hour\":8}\x00\xff", 12))},
        {"date", QVariant(test::utc("2026-10-26T08:00:00Z")), QVariant(test::utc("2026-10-26T08:00:00Z"))},
        {"stringList", QVariant(QStringList{"a", "b,c"}),
         QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b,c")})},
        {"emptyList", QVariant(QStringList{}), QVariant(QVariantList{})},
        {"map", QVariant(nested), QVariant(nested)},
    };
}

} // namespace

TEST(KeyValueStore, EveryKindKeepsItsKindAcrossARestart)
{
    test::TempHome home;
    const QString file = base::Paths::settingsFile();
    for (const KindCase &c : kindCases()) {
        // A temporary store for each write: it is destroyed at once, so the next one opens a file
        // that already holds the earlier keys and must keep them.
        IniKeyValueStore(file).setValue(c.name, c.written);
    }
    IniKeyValueStore reopened(file);
    for (const KindCase &c : kindCases()) {
        SCOPED_TRACE(c.name);
        const QVariant read = reopened.value(c.name);
        // Compared apart from the value, because QVariant's equality accepts different numeric
        // types: int 180 equals qint64 180.
        EXPECT_EQ(read.metaType(), c.expected.metaType());
        EXPECT_EQ(read, c.expected);
    }
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(KeyValueStore, TheMemoryStoreReadsBackLikeTheFile)
{
    MemoryKeyValueStore memory;
    for (const KindCase &c : kindCases()) {
        SCOPED_TRACE(c.name);
        memory.setValue(c.name, c.written);
        EXPECT_EQ(memory.value(c.name), c.expected);
        EXPECT_EQ(memory.value(c.name).metaType(), c.expected.metaType());
    }
}

// The typed readers return an empty optional rather than convert: true is not the integer 1, and
// the text 5 is neither a number nor bytes. A missing key reads the same way, so a caller cannot
// tell the two apart without contains().
TEST(KeyValueStore, AValueOfAnotherKindReadsAsAbsent)
{
    MemoryKeyValueStore store;
    store.setValue("int", 5);
    store.setValue("bool", true);
    store.setValue("string", QStringLiteral("5"));
    store.setValue("bytes", QByteArray("5"));
    // One element that is not a string makes stringList() refuse the whole list, while list()
    // still returns both elements.
    store.setValue("mixedList", QVariantList{QStringLiteral("a"), 1});
    store.setValue("date", test::utc("2026-01-01T00:00:00Z"));

    EXPECT_EQ(store.integer("int"), 5);
    EXPECT_FALSE(store.integer("bool"));
    EXPECT_FALSE(store.integer("string"));
    EXPECT_FALSE(store.boolean("int"));
    EXPECT_EQ(store.boolean("bool"), true);
    EXPECT_FALSE(store.string("bytes"));
    EXPECT_FALSE(store.data("string"));
    EXPECT_EQ(store.data("bytes"), QByteArray("5"));
    EXPECT_FALSE(store.stringList("mixedList"));
    EXPECT_EQ(store.list("mixedList")->size(), 2);
    EXPECT_FALSE(store.date("string"));
    EXPECT_EQ(store.date("date"), test::utc("2026-01-01T00:00:00Z"));
    EXPECT_FALSE(store.dictionary("mixedList"));
    EXPECT_FALSE(store.integer("missing"));
}

// boolValue() does convert, unlike boolean(): non-zero numbers and the texts YES, true and 2 count
// as true. Bytes do not, even when they spell 1, and an absent key is false.
TEST(KeyValueStore, LenientBooleanRead)
{
    const struct {
        const char *name;
        QVariant stored;
        bool expected;
    } cases[] = {
        {"absent", QVariant(), false},
        {"true", QVariant(true), true},
        {"false", QVariant(false), false},
        {"one", QVariant(1), true},
        {"zero", QVariant(0), false},
        {"textYes", QVariant(QStringLiteral("YES")), true},
        {"textTrue", QVariant(QStringLiteral("true")), true},
        {"textTwo", QVariant(QStringLiteral("2")), true},
        {"textNo", QVariant(QStringLiteral("no")), false},
        {"bytes", QVariant(QByteArray("1")), false},
    };
    MemoryKeyValueStore store;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store.setValue("k", c.stored);
        EXPECT_EQ(store.boolValue("k"), c.expected);
    }
}

TEST(KeyValueStore, InvalidValueRemovesAndUnsupportedKindIsRefused)
{
    test::TempHome home;
    IniKeyValueStore store;
    store.setValue("calibrationStart", test::utc("2026-01-01T10:00:00Z"));
    EXPECT_TRUE(store.contains("calibrationStart"));
    // An invalid QVariant is the way to unset a key, not a value that gets stored.
    store.setValue("calibrationStart", QVariant());
    EXPECT_FALSE(store.contains("calibrationStart"));

    store.setValue("weeklyMinutes", 90);
    // A refused write leaves the earlier value alone, so 90 is still there; it does not act as a
    // removal.
    store.setValue("weeklyMinutes", QVariant::fromValue(QFileInfo("x"))); // not a storable kind
    EXPECT_EQ(store.integer("weeklyMinutes"), 90);
    store.setValue("nan", std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(store.contains("nan"));

    store.remove("weeklyMinutes");
    EXPECT_FALSE(store.contains("weeklyMinutes"));
    // Empty because the two real keys were removed and nan never got in.
    EXPECT_TRUE(store.keys().isEmpty());
}

TEST(KeyValueStore, AHandEditedLineHoldsNoValueButIsNotLost)
{
    test::TempHome home;
    // In the file a value is a small JSON object whose key names the kind, with its quotes escaped
    // for the ini format. The bare 120 has no such wrapper, and 1.5 under i is not a whole number,
    // so neither gives a value; accent is well formed and reads normally.
    const QString file = home.write(".config/pelko/pelko.conf",
                                    "[General]\nweeklyMinutes=120\naccent={\\\"s\\\":\\\"Lagune\\\"}\n"
                                    "broken={\\\"i\\\":1.5}\n");
    IniKeyValueStore store(file);
    // The key is present although its value is invalid, so contains() alone does not promise
    // something readable.
    EXPECT_TRUE(store.contains("weeklyMinutes"));
    EXPECT_FALSE(store.value("weeklyMinutes").isValid());
    EXPECT_FALSE(store.integer("broken"));
    EXPECT_EQ(store.string("accent"), QStringLiteral("Lagune"));
    // Writing another key makes the file be saved again; the line that could not be read has to
    // survive that, as the second store verifies.
    store.setValue("job", QStringLiteral("dev"));
    store.sync();
    IniKeyValueStore again(file);
    EXPECT_TRUE(again.contains("weeklyMinutes"));
    EXPECT_EQ(again.string("job"), QStringLiteral("dev"));
}

// Calls are counted, not changes: storing the same 1 twice makes two writes, and removing a key
// that was never there makes one, hence 3 in total.
TEST(KeyValueStore, MemoryStoreCountsWrites)
{
    MemoryKeyValueStore store;
    store.setValue("a", 1);
    store.setValue("a", 1);
    store.remove("b");
    EXPECT_EQ(store.writeCount("a"), 2);
    EXPECT_EQ(store.writeCount("b"), 1);
    EXPECT_EQ(store.totalWrites(), 3);
}
