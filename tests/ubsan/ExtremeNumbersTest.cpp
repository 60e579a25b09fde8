// Extreme numbers from the topic file, the judge and the settings. This executable compiles
// the code under test with the undefined-behaviour sanitizer and stops at the first report, so
// every case here must also reach its figure without overflow or an out-of-range conversion.

#include "base/KeyValueStore.h"
#include "judging/Reflex.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "search/TopicAssembly.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <gtest/gtest.h>

#include <limits>

using namespace pelko;
using test::utc;

namespace {

// The two ends of the 64-bit range: adding 1 to kMax, subtracting 1 from kMin or negating kMin
// overflows, so the code under test has to bound such values before it does arithmetic on them.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
// 10080 minutes, the most one topic's effort counts for in the expectations below. The product
// starts from a qint64, so it is computed in 64 bits.
constexpr qint64 kWeek = qint64(7) * 24 * 60;

const QDateTime kNow = utc("2026-10-28T09:15:00Z"); // a Wednesday

// A topic finished on Tuesday 27 October, the day before kNow, so it falls inside the week that
// starts on Monday 26 October. The minutes go in unbounded.
Topic doneTopic(qint64 minutes)
{
    Topic t;
    t.title = QStringLiteral("Fait");
    t.score = 5;
    t.minutes = minutes;
    t.setSummary(QStringLiteral("Résumé"));
    t.setWhy(QStringLiteral("Parce que"));
    t.setFirstStep(QStringLiteral("Lire"));
    t.status = TopicStatus::done;
    t.foundAt = utc("2026-10-20T10:00:00Z");
    t.triagedAt = utc("2026-10-27T10:00:00Z");
    t.doneAt = utc("2026-10-27T10:00:00Z");
    return t;
}

} // namespace

TEST(ExtremeNumbers, TheWeeksDoneMinutesStayWithinRange)
{
    // Each topic is bounded to 0..kWeek before the sum, not the sum itself: two kMax give 20160,
    // and kMax - 10 with 20 gives 10080 + 20 = 10100. Adding the raw numbers would overflow in the
    // second, third and fourth cases.
    const struct {
        const char *what;
        QList<qint64> minutes;
        qint64 expected;
    } cases[] = {
        {"ordinary", {15, 30, 45}, 90},
        {"two absurd efforts", {kMax, kMax}, 2 * kWeek},
        {"absurd and ordinary", {kMax - 10, 20}, kWeek + 20},
        {"negative minutes count for nothing", {kMin, -1, 30}, 30},
        {"more than a week each", {kWeek + 1, 3 * kWeek}, 2 * kWeek},
        {"nothing done", {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempHome home;
        const QString path = home.filePath(QStringLiteral("topics.json"));
        FixedClock clock(kNow);
        test::TopicListOnFile onFile(path, clock);
        auto &[list, topicFile] = onFile;
        QList<Topic> topics;
        for (qint64 m : c.minutes)
            topics.append(doneTopic(m));
        list.add(topics);
        EXPECT_EQ(list.doneMinutes(kNow, Qt::Monday, QTimeZone::utc()), c.expected);
        // Called while the temporary home still exists: home is declared first in the loop body,
        // so it is destroyed last.
        topicFile.flush();
    }
}

TEST(ExtremeNumbers, TheJudgesEffortIsBoundedWhenItBecomesATopic)
{
    // The bounds are the same 0..kWeek as above, and kWeek itself passes unchanged. The relevance
    // stays at kMax throughout and must come out as a score of 10.
    const struct {
        qint64 effort;
        qint64 minutes;
    } cases[] = {{20, 20}, {kMax, kWeek}, {kMin, 0}, {-5, 0}, {kWeek, kWeek}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.effort);
        BenchItem item;
        item.title = QStringLiteral("Item");
        item.readLevel = ReadLevel::full;
        Judgment judgment;
        judgment.relevance = kMax;
        judgment.criteria.effortMinutes = c.effort;
        const Topic topic = Pipeline::makeTopic(item, judgment, Gallery::suggestion, std::nullopt, kNow);
        EXPECT_EQ(topic.minutes, c.minutes);
        EXPECT_EQ(topic.score, 10);
    }
}

// Four corrections on one project with the same (absurd) scores: the mean of the differences
// is taken between scores brought back to 0–10, and its step is 2 or 3.
TEST(ExtremeNumbers, CorrectionReflexesFromAbsurdScores)
{
    // With 0 corrected to kMax, the scores read as 0 and 10, and the difference of 10 is held to a
    // step of 3. The value just above the int range must be bounded before any narrowing: wrapped
    // to a negative int it would read as 0, the same as -1, and the reflex would vanish. Negative
    // effects are written with U+2212, not the ASCII hyphen.
    const struct {
        qint64 pelkoScore;
        qint64 personScore;
        const char *effect; // nullptr: no reflex
    } cases[] = {
        {0, kMax, "+3"},
        {kMin, kMax, "+3"},
        {kMax, kMin, "\u22123"},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "+3"},
        {qint64(std::numeric_limits<int>::max()) + 1, -1, "\u22123"},
        {kMax, 12, nullptr}, // both read as 10: no difference
        {7, 4, "\u22123"},
        {5, 7, "+2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.pelkoScore) + " corrected to " + std::to_string(c.personScore));
        QList<Topic> topics;
        // The corrections are dated one to four days before kNow and share one difference, so
        // their mean equals that difference.
        for (int i = 0; i < 4; ++i) {
            Topic t = doneTopic(15);
            t.score = c.pelkoScore;
            t.project = QStringLiteral("Kovalo");
            t.correction = Correction{c.personScore, {}, std::nullopt, kNow.addDays(-1 - i)};
            topics.append(t);
        }
        const QList<Reflex> reflexes = Reflex::derive(topics, std::nullopt, kNow);
        // Looked up by id, so other reflexes derived from the same topics do not disturb the
        // check.
        const auto project = std::find_if(reflexes.cbegin(), reflexes.cend(),
                                          [](const Reflex &r) { return r.id == QLatin1String("corr-project-Kovalo"); });
        if (!c.effect) {
            EXPECT_EQ(project, reflexes.cend());
            continue;
        }
        // Must come before the dereference below, since the end iterator points at nothing.
        ASSERT_NE(project, reflexes.cend());
        EXPECT_EQ(project->effect, QString::fromUtf8(c.effect));
    }
}

TEST(ExtremeNumbers, AnOldRadiusLevelLandsWithinTheSixSteps)
{
    // The old value is rescaled as well as bounded: 7 lands on 5, where clamping alone would give
    // 6. The low 32 bits of 2^40 are all zero, so narrowing it to int before bounding would give
    // level 0 instead of 6.
    const struct {
        qint64 stored;
        int level;
    } cases[] = {
        {0, 0},
        {9, 6},
        {7, 5},
        {10, 6},
        {13, 6},
        {-1, 0},
        {-100, 0},
        {kMax, 6},
        {kMin, 0},
        {qint64(1) << 40, 6},
        {-(qint64(1) << 40), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        base::MemoryKeyValueStore store;
        AccentState accent;
        store.setValue(QStringLiteral("radiusLevel"), c.stored);
        Preferences prefs(store, accent);
        EXPECT_EQ(prefs.radiusLevel(), c.level);
        // Reading the converted level must not write it back under the newer key.
        EXPECT_FALSE(store.contains(QStringLiteral("radiusLevel2")));
    }
}
