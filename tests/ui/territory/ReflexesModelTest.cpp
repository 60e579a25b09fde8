/*
 * Exercises the reflexes model in two ways. The static helpers that count decisions, map effects,
 * filter lists and build texts run over plain values, mostly in tables of cases, with no model
 * needed. The later tests build live models on a TestContext and share its topics, preferences and
 * clock, so a change made through the context reaches the model by itself. Small lists are derived
 * within the call, larger ones on another thread, and there the tests wait on the event loop
 * before comparing. A second model over the same context often serves as the reference result.
 */
#include "ui/territory/ReflexesModel.h"
#include "model/Preferences.h"
#include "support/InterfaceLanguage.h"
#include "support/LearnedStore.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/territory/ReflexFixtures.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;
using Filter = ReflexesModel::Filter;
using Tone = ReflexesModel::Tone;

namespace {

// Only the status and the triage date vary; title and number are fixed, so a difference in the
// count can come from nothing else.
Topic decided(TopicStatus status, const std::optional<QDateTime> &triagedAt)
{
    Topic t = test::topic(QStringLiteral("Sujet"), 5, status);
    t.triagedAt = triagedAt;
    return t;
}

// The group is not given here: Reflex::group() works it out from the effect text, which is what
// the mapping and filter tests rely on.
Reflex reflex(const QString &id, const QString &effect, const QString &title, const QString &evidence = {})
{
    return Reflex{id, effect, title, evidence, QStringLiteral("instruction")};
}

} // namespace

// The decision count: four statuses count; with a start date, only what was triaged after it.
TEST(ReflexesModel, DecisionCount)
{
    // The start is exclusive: a topic triaged at exactly 12:00:00 does not count, nor does one
    // without a triage date, since nothing shows it came later. With no start given, both count.
    const QDateTime since = test::utc("2026-10-10T12:00:00Z");
    struct Case {
        const char *name;
        TopicStatus status;
        std::optional<QDateTime> triagedAt;
        bool countsWithoutSince;
        bool countsWithSince;
    } cases[] = {
        {"program", TopicStatus::program, test::utc("2026-10-20T09:00:00Z"), true, true},
        {"done", TopicStatus::done, test::utc("2026-10-20T09:00:00Z"), true, true},
        {"reserve", TopicStatus::reserve, test::utc("2026-10-20T09:00:00Z"), true, true},
        {"dismissed", TopicStatus::dismissed, test::utc("2026-10-20T09:00:00Z"), true, true},
        {"inbox never", TopicStatus::inbox, test::utc("2026-10-20T09:00:00Z"), false, false},
        {"pending never", TopicStatus::pending, test::utc("2026-10-20T09:00:00Z"), false, false},
        {"kept without a triage date", TopicStatus::program, std::nullopt, true, false},
        {"triaged exactly at the start", TopicStatus::program, since, true, false},
        {"triaged before the start", TopicStatus::done, test::utc("2026-10-01T09:00:00Z"), true, false},
        {"older than sixty days still counts", TopicStatus::done, test::utc("2026-01-01T09:00:00Z"), true, false},
    };
    for (const Case &c : cases) {
        // A list of one topic makes each result 0 or 1, so a failing row points to one status and
        // date.
        const QList<Topic> one{decided(c.status, c.triagedAt)};
        EXPECT_EQ(ReflexesModel::decisionCount(one, std::nullopt), c.countsWithoutSince ? 1 : 0) << c.name;
        EXPECT_EQ(ReflexesModel::decisionCount(one, since), c.countsWithSince ? 1 : 0) << c.name;
    }
    // The count itself has no ceiling at ten; only the texts treat ten as the goal, as
    // sheetEmptyText(12) shows further down.
    QList<Topic> twelve;
    for (int i = 0; i < 12; ++i)
        twelve << decided(TopicStatus::dismissed, test::utc("2026-05-01T09:00:00Z"));
    EXPECT_EQ(ReflexesModel::decisionCount(twelve, std::nullopt), 12);
}

// The arrow of an effect, its colour family and its group.
TEST(ReflexesModel, EffectMapping)
{
    // A leading plus gives the up arrow, and an effect that already starts with → is shown
    // unchanged. Everything else falls to down, including the empty text and "x". The minus
    // appears both as the typographic sign and as the ASCII hyphen, and each is kept as written:
    // "-3" becomes "↓ -3".
    struct Case {
        QString effect;
        QString arrow;
        Tone tone;
        Reflex::Group group;
    } cases[] = {
        {"+2", "↑ +2", Tone::up, Reflex::Group::up},
        {"+1", "↑ +1", Tone::up, Reflex::Group::up},
        {"−1", "↓ −1", Tone::down, Reflex::Group::down},
        {"-3", "↓ -3", Tone::down, Reflex::Group::down},
        {"→ réserve", "→ réserve", Tone::neutral, Reflex::Group::waits},
        {"", "↓ ", Tone::down, Reflex::Group::down},
        {"x", "↓ x", Tone::down, Reflex::Group::down},
    };
    for (const Case &c : cases) {
        const Reflex r = reflex("r", c.effect, "t");
        EXPECT_EQ(ReflexesModel::arrow(r), c.arrow) << c.effect.toStdString();
        // The tone is read from the finished arrow text, not from the effect. The example rows
        // have only an arrow and a group, so the same function can colour them.
        EXPECT_EQ(ReflexesModel::tone(ReflexesModel::arrow(r)), c.tone) << c.effect.toStdString();
        EXPECT_EQ(r.group(), c.group) << c.effect.toStdString();
    }
    // Example rows follow the same colour rule.
    for (const auto &example : ReflexesModel::sheetExamples())
        EXPECT_EQ(ReflexesModel::tone(example.arrow),
                  example.group == Reflex::Group::up         ? Tone::up
                      : example.group == Reflex::Group::down ? Tone::down
                                                             : Tone::neutral);
}

// The sheet's lists: group × query × filter.
TEST(ReflexesModel, FilterByGroupQueryAndSwitch)
{
    // The word "stack" stands in the title of the first reflex but only in the evidence of
    // "video". Searching the down group for it therefore tells a title search from one that also
    // reads the evidence.
    const QList<Reflex> all{
        reflex("stack", "+2", "Les mises à jour de ta stack passent avant les nouveautés.", "tu en gardes 80 %"),
        reflex("blogs", "+1", "Les blogs d’éditeurs plutôt que les agrégateurs."),
        reflex("video", "−2", "Les vidéos sont souvent écartées.", "stack 5 sur 6"),
        reflex("tuto", "−1", "Les tutoriels pour débutants."),
        reflex("long", "→ réserve", "Les sujets longs attendent un créneau libre."),
    };
    // Holds the ids that are switched off: one of two in the up group, one of two in the down
    // group and none in the waiting group, which is why Filter::off is empty there.
    const QSet<QString> off{"blogs", "video"};
    // Comparing ids as a list, not a set, also checks that filtering keeps the order of the input.
    const auto ids = [](const QList<Reflex> &list) {
        QStringList out;
        for (const Reflex &r : list)
            out << r.id;
        return out;
    };
    struct Case {
        Reflex::Group group;
        QString query;
        Filter filter;
        QStringList expected;
    } cases[] = {
        {Reflex::Group::up, "", Filter::all, {"stack", "blogs"}},
        {Reflex::Group::up, "", Filter::active, {"stack"}},
        {Reflex::Group::up, "", Filter::off, {"blogs"}},
        {Reflex::Group::down, "", Filter::all, {"video", "tuto"}},
        {Reflex::Group::down, "", Filter::off, {"video"}},
        {Reflex::Group::waits, "", Filter::active, {"long"}},
        {Reflex::Group::waits, "", Filter::off, {}},
        {Reflex::Group::up, "STACK", Filter::all, {"stack"}}, // case ignored
        {Reflex::Group::down, "stack", Filter::all, {}},      // evidence is not searched
        {Reflex::Group::up, "les mises", Filter::active, {"stack"}},
        {Reflex::Group::up, " Les mises", Filter::all, {}}, // used untrimmed
        {Reflex::Group::down, "TUTORIELS", Filter::off, {}},
        {Reflex::Group::up, "ÉDITEURS", Filter::all, {"blogs"}},
    };
    // The three conditions must hold together: "TUTORIELS" matches a title in the down group, yet
    // gives nothing under Filter::off because "tuto" is switched on. "ÉDITEURS" finding "éditeurs"
    // shows that case is ignored for accented letters too.
    for (const Case &c : cases)
        EXPECT_EQ(ids(ReflexesModel::filtered(all, c.group, c.query, c.filter, off)), c.expected)
            << int(c.group) << " '" << c.query.toStdString() << "' " << int(c.filter);
}

// Switching a reflex off keeps it listed; forgetting starts again from now.
TEST(ReflexesModel, SwitchAndForget)
{
    test::TestContext ctx;
    ctx.addTopics(test::fiveReflexTopics());
    ReflexesModel model(ctx.topics, ctx.preferences, ctx.clock);
    QSignalSpy changed(&model, &ReflexesModel::changed);
    ASSERT_EQ(model.reflexes().size(), 5);
    EXPECT_EQ(model.decisions(), 20);
    EXPECT_EQ(model.activeCount(), 5);

    // A copy, because forgetAll further down empties the list this id comes from.
    const QString first = model.reflexes().first().id;
    model.setOn(first, false);
    // The switch is stored in the preferences as a set of disabled ids, and the model reads its
    // state from there. Switching on again must take the id out, leaving the set empty.
    EXPECT_EQ(ctx.preferences.disabledReflexes(), QSet<QString>{first});
    EXPECT_FALSE(model.isOn(first));
    EXPECT_EQ(model.reflexes().size(), 5);
    EXPECT_EQ(model.activeCount(), 4);
    EXPECT_EQ(ReflexesModel::sheetCountText(5, model.activeCount()), "5 appris tout seul de tes choix · 4 actifs");
    // At least one signal: how many are sent for one switch is left open.
    EXPECT_GE(changed.size(), 1);
    model.setOn(first, true);
    EXPECT_TRUE(ctx.preferences.disabledReflexes().isEmpty());

    // Switched off once more so that forgetAll has a disabled id to clear; otherwise the empty set
    // checked below would prove nothing.
    model.setOn(first, false);
    model.forgetAll();
    // The learning start becomes the clock's present time. None of the 20 topics was triaged after
    // it, so reflexes and decisions both drop to nothing without a topic being touched.
    EXPECT_EQ(ctx.preferences.reflexesSince(), ctx.clock.now());
    EXPECT_TRUE(ctx.preferences.disabledReflexes().isEmpty());
    EXPECT_TRUE(model.reflexes().isEmpty());
    EXPECT_EQ(model.decisions(), 0);
    EXPECT_EQ(ctx.topics.topics().size(), 20); // the topics stay as they were
}

// The counted texts of the card and the sheet.
TEST(ReflexesModel, Texts)
{
    // With 0 the number is left out altogether instead of being shown as "les 0".
    EXPECT_EQ(ReflexesModel::seeAllText(0), "Voir ›");
    EXPECT_EQ(ReflexesModel::seeAllText(5), "Voir les 5 ›");
    EXPECT_EQ(ReflexesModel::progressText(0, true),
              "J’apprends de tes tris : 0 décisions sur 10. Ils ressembleront à ça :");
    EXPECT_EQ(ReflexesModel::progressText(3, false), "J’apprends de tes tris : 3 décisions sur 10.");
    // From the goal onwards the count gives way to another sentence, and the lead-in to the
    // examples is dropped even though true is passed.
    EXPECT_EQ(ReflexesModel::progressText(12, true),
              "Rien de net pour l’instant : tes choix ne dessinent pas encore de règle.");
    // The number shown is capped at the goal: 12 decisions read as 10, so the sentence cannot
    // claim more than it asks for.
    EXPECT_TRUE(ReflexesModel::sheetEmptyText(12).startsWith(
        "Rien d’appris pour l’instant : il me faut 10 décisions de tri, tu en es à 10. "));
    // No interface language is set up in this test, and 0 takes the plural here. With French
    // loaded, as in the next test, the same call gives the singular.
    EXPECT_TRUE(ReflexesModel::forgetMessage(0).startsWith("Je repars de zéro : les 0 réflexes appris disparaissent"));
    EXPECT_EQ(ReflexesModel::sectionTitle(Reflex::Group::up, 3), "CE QUI REMONTE · 3");
    EXPECT_EQ(ReflexesModel::sectionTitle(Reflex::Group::waits, std::nullopt), "CE QUI ATTEND");
}

// "Tout oublier…" stays offered with nothing learned: the warning then counts 0 in every language,
// also where 0 takes the singular form (French, Brazilian Portuguese), and never speaks of one reflex.
TEST(ReflexesModel, TheForgetWarningCountsWhatGoesInEveryLanguageEvenNothing)
{
    for (const QString &code : test::InterfaceLanguage::all()) {
        const test::InterfaceLanguage language(code);
        // Stops the test if the translation is missing, since the checks below would otherwise
        // read text in some other language.
        ASSERT_TRUE(language.loaded()) << code.toStdString();
        // The message must hold the digits themselves. A singular form that spells out "one" would
        // pass for 1 but be wrong for 0, in languages where 0 takes the singular.
        for (const int count : {0, 4}) {
            const QString message = ReflexesModel::forgetMessage(count);
            EXPECT_TRUE(message.contains(QString::number(count)))
                << code.toStdString() << ": " << message.toStdString();
        }
    }
    const test::InterfaceLanguage french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    EXPECT_TRUE(ReflexesModel::forgetMessage(0).contains(QStringLiteral("0 réflexe appris disparaît")));
    EXPECT_TRUE(ReflexesModel::forgetMessage(4).contains(QStringLiteral("les 4 réflexes appris disparaissent")));
}

// Reflexes derived on another thread are those derived in place, over topic lists of every size.
TEST(ReflexesModel, OffTheThreadEqualsInPlace)
{
    struct Case {
        const char *name;
        int count;
        int seed;
        bool since; // learning started again ten days ago
    } cases[] = {
        {"an empty list", 0, 1, false},
        {"a few decisions", 9, 2, false},
        {"a few hundred", 300, 3, false},
        {"two thousand", 2000, 4, false},
        {"two thousand, learning started again", 2000, 5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        ctx.addTopics(test::learnedStore(c.count, c.seed, ctx.clock.now(), 50));
        // Set before the model is built, so its first derivation already uses this start.
        if (c.since)
            ctx.preferences.setReflexesSince(ctx.clock.now().addDays(-10));
        ReflexesModel model(ctx.topics, ctx.preferences, ctx.clock);
        // Ready straight after construction: even 2000 topics are within the limit for deriving in
        // place, so this model can serve as the reference.
        ASSERT_TRUE(model.isReady());
        const QList<Reflex> &inPlace = model.reflexes();
        const int decisions = model.decisions();
        EXPECT_EQ(decisions, ReflexesModel::decisionCount(ctx.topics.topics(), ctx.preferences.reflexesSince()));

        ReflexesModel far(ctx.topics, ctx.preferences, ctx.clock);
        QSignalSpy changed(&far, &ReflexesModel::changed);
        // The limit is -1 and not 0 so that the empty list goes to the other thread as well, 0
        // topics being more than -1. Lowering the limit starts a new derivation at once, which the
        // next line relies on. The spy already exists by then and misses nothing.
        far.setInPlaceLimit(-1);
        EXPECT_TRUE(far.isDeriving());
        // The wait runs the event loop, which lets the finished result reach the model on this
        // thread.
        ASSERT_TRUE(QTest::qWaitFor([&far] { return !far.isDeriving(); }, pelko::test::waitMs()));
        // A single signal for the whole derivation: starting one is not announced, only its
        // landing.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(far.reflexes(), inPlace);
        EXPECT_EQ(far.decisions(), decisions);
    }
}

// A large list's first reflexes come later: the model says it is not ready until then.
TEST(ReflexesModel, NotReadyUntilTheFirstReflexesLand)
{
    test::TestContext ctx;
    // One topic past the limit is the smallest list that is not derived in place.
    ctx.addTopics(test::learnedStore(ReflexesModel::kInPlaceLimit + 1, 6, ctx.clock.now(), 50));
    ReflexesModel model(ctx.topics, ctx.preferences, ctx.clock);
    // Checked before the event loop has had a turn. An empty list of reflexes means "not known
    // yet" here, and isReady is what separates that from "nothing learned".
    EXPECT_FALSE(model.isReady());
    EXPECT_TRUE(model.reflexes().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&model] { return model.isReady(); }, pelko::test::waitMs()));
    EXPECT_EQ(model.decisions(), ReflexesModel::decisionCount(ctx.topics.topics(), std::nullopt));
}

// A change of the list or of the learning start while reflexes are on their way: only those of
// the changed state land.
TEST(ReflexesModel, AChangeMeanwhileLandsTheNewerReflexes)
{
    struct Change {
        const char *name;
        std::function<void(test::TestContext &)> make;
    } changes[] = {
        {"decisions added",
         [](test::TestContext &ctx) { ctx.addTopics(test::learnedStore(600, 9, ctx.clock.now(), 20)); }},
        {"learning started again",
         [](test::TestContext &ctx) { ctx.preferences.setReflexesSince(ctx.clock.now().addDays(-5)); }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        test::TestContext ctx;
        // 1500 topics are derived in place by the constructor, so decisionsBefore is a settled
        // count and not that of a model still waiting.
        ctx.addTopics(test::learnedStore(1500, 7, ctx.clock.now(), 50));
        ReflexesModel model(ctx.topics, ctx.preferences, ctx.clock);
        const int decisionsBefore = model.decisions();
        model.setInPlaceLimit(-1);
        ASSERT_TRUE(model.isDeriving());
        // Made while the first derivation is still under way and before the event loop turns, so
        // its result has not landed and is already out of date.
        change.make(ctx);
        QSignalSpy changed(&model, &ReflexesModel::changed);
        ASSERT_TRUE(QTest::qWaitFor([&model] { return !model.isDeriving(); }, pelko::test::waitMs()));
        // Leaves time for the outdated result to turn up late. Were it accepted, a second signal
        // would be counted below.
        QTest::qWait(50);
        EXPECT_EQ(changed.count(), 1);

        // Built from the final state with the normal limit. It is compared without waiting, so its
        // list, at most 1500 + 600 topics, has to be one that is derived in place.
        ReflexesModel fresh(ctx.topics, ctx.preferences, ctx.clock);
        EXPECT_EQ(model.reflexes(), fresh.reflexes());
        EXPECT_EQ(model.decisions(), fresh.decisions());
        // Makes sure the change really altered the outcome; otherwise a model stuck on the old
        // reflexes would pass too.
        EXPECT_NE(model.decisions(), decisionsBefore);
    }
}

// Paused (a hidden screen's), the model derives nothing from a change of the topics or of the
// learning start: both only leave it behind. Followed again, it catches up on the turn after,
// once for all that waited, not in the turn that follows it.
TEST(ReflexesModel, PausedItDerivesNothingAndCatchesUpOnTheTurnAfterItFollows)
{
    test::TestContext ctx;
    ReflexesModel model(ctx.topics, ctx.preferences, ctx.clock);
    QSignalSpy changed(&model, &ReflexesModel::changed);
    model.pause();
    ctx.addTopics(test::fiveReflexTopics());
    ctx.preferences.setReflexesSince(ctx.clock.now().addDays(-30));
    // Gives any derivation that was queued in spite of the pause a chance to run before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(model.isBehind());
    EXPECT_TRUE(model.reflexes().isEmpty());

    model.follow();
    // Following only schedules the catching up. The model stays behind until the event loop turns,
    // so a caller must not expect fresh reflexes right after follow().
    EXPECT_EQ(changed.count(), 0) << "caught up in the turn that followed it";
    ASSERT_TRUE(changed.wait(pelko::test::waitMs()));
    // Two changes waited, the topics and the learning start, and one signal covers both. All 20
    // decisions still count, each being later than the start set 30 days back.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(model.isBehind());
    EXPECT_EQ(model.reflexes().size(), 5);
    EXPECT_EQ(model.decisions(), 20);

    // Followed, a change is derived at once, as ever.
    ctx.addTopics({test::topic("Encore", 6, TopicStatus::program)});
    // The event loop does not run between the addition and this check, so the signal was sent
    // during addTopics itself.
    EXPECT_EQ(changed.count(), 2);
}
