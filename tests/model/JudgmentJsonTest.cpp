/*
 * Checks the JSON form of judgments and of the bench's items, profiles and labels. A complete
 * judgment serves as the base: tests decode it as it is, or change one part of a fresh copy and
 * expect the decoding to refuse or keep it. Encoding the decoded value must give back the same
 * object, which shows that no key is lost, renamed or added. Wrong names and types are refused,
 * while numbers outside their usual range pass through unchanged.
 */
#include "model/Bench.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// Carries the optional date and reason of the urgency too, and two changes, which the test on
// order needs.
const char *const judgmentText = R"({
    "id": "a1b2c3",
    "kind": "package",
    "criteria": {"impact": 4, "actionability": 5, "novelty": 2, "reliability": 5, "effort_minutes": 30},
    "relevance": 8,
    "urgency": {"level": "before", "date": "2026-11-02", "reason": "fin du support"},
    "tldr": "Migrer",
    "summary": "Le paquet change.",
    "why": "Ton projet l'utilise.",
    "changes": ["API retirée", "nouvelle option"],
    "first_step": "Lire le guide."
})";

// Parses the text anew on each call, so a test can alter its object without touching another's.
QJsonObject judgment()
{
    return QJsonDocument::fromJson(judgmentText).object();
}

// Text that is not valid JSON gives an empty object here, and the failure then shows in the
// caller's decoding.
QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

TEST(JudgmentJson, DecodesAndEncodesWithSnakeCaseKeys)
{
    const Decoded<Judgment> j = Judgment::fromJson(judgment());
    ASSERT_TRUE(j.ok()) << j.errorText().toStdString();
    EXPECT_EQ(j->kind, ItemKind::package);
    EXPECT_EQ(j->criteria.effortMinutes, 30);
    EXPECT_EQ(j->urgency.level, Judgment::Urgency::Level::before);
    EXPECT_EQ(j->urgency.date, QStringLiteral("2026-11-02"));
    EXPECT_EQ(j->firstStep, QStringLiteral("Lire le guide."));
    // Comparing whole objects checks each key name at once, "first_step" and "effort_minutes"
    // included.
    EXPECT_EQ(j->toJson(), judgment());
}

TEST(JudgmentJson, StrictDecodingFailsTheWholeAnswer)
{
    struct Case {
        const char *what;
        QJsonObject value;
    };
    QJsonObject renamedStep = judgment();
    // take() removes the old key and hands over its value, so the content is right and just the
    // name is wrong.
    renamedStep.insert(QLatin1String("firstStep"), renamedStep.take(QLatin1String("first_step")));
    QJsonObject renamedEffort = judgment();
    QJsonObject criteria = renamedEffort.value(QLatin1String("criteria")).toObject();
    criteria.insert(QLatin1String("effortMinutes"), criteria.take(QLatin1String("effort_minutes")));
    // value() gave a copy of the inner object, so the changed criteria have to be put back into
    // the judgment.
    renamedEffort.insert(QLatin1String("criteria"), criteria);
    QJsonObject tutorial = judgment();
    tutorial.insert(QLatin1String("kind"), QStringLiteral("tutorial"));
    QJsonObject capitalKind = judgment();
    capitalKind.insert(QLatin1String("kind"), QStringLiteral("Package"));
    QJsonObject laterLevel = judgment();
    // The date and the reason may be absent, which leaves the unknown level as the sole cause of
    // the refusal.
    laterLevel.insert(QLatin1String("urgency"), QJsonObject{{"level", "later"}});
    QJsonObject halfRelevance = judgment();
    // A fraction is refused, not rounded to 7 or 8.
    halfRelevance.insert(QLatin1String("relevance"), 7.5);
    const Case cases[] = {
        {"firstStep", renamedStep}, {"effortMinutes", renamedEffort}, {"tutorial", tutorial}, {"Package", capitalKind},
        {"later", laterLevel},      {"7.5", halfRelevance},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Judgment::fromJson(c.value).ok());
        // A valid judgment stands in front of the bad one: the list fails as a whole and does not
        // return the part that decoded.
        EXPECT_FALSE(decodeJson<QList<Judgment>>(QJsonArray{judgment(), c.value}).ok());
    }
}

TEST(JudgmentJson, NothingIsClamped)
{
    // The decoder checks types, not ranges: 42 and -3 come out as they went in, so code that needs
    // limits has to apply them itself.
    QJsonObject odd = judgment();
    odd.insert(QLatin1String("relevance"), 42);
    odd.insert(
        QLatin1String("criteria"),
        QJsonObject{{"impact", -3}, {"actionability", 0}, {"novelty", 9}, {"reliability", 1}, {"effort_minutes", -5}});
    const Decoded<Judgment> j = Judgment::fromJson(odd);
    ASSERT_TRUE(j.ok());
    EXPECT_EQ(j->relevance, 42);
    EXPECT_EQ(j->criteria.impact, -3);
    EXPECT_EQ(j->criteria.effortMinutes, -5);
}

TEST(JudgmentJson, UrgencyWithLevelOnlyStaysOneKey)
{
    const QJsonObject levelOnly{{"level", "none"}};
    const Decoded<Judgment::Urgency> u = Judgment::Urgency::fromJson(levelOnly);
    ASSERT_TRUE(u.ok());
    EXPECT_FALSE(u->date || u->reason);
    // Absent parts are left out when written; a null date or reason would break this equality.
    EXPECT_EQ(u->toJson(), levelOnly);
}

TEST(JudgmentJson, EqualityFollowsChangesInOrder)
{
    const Judgment a = *Judgment::fromJson(judgment());
    Judgment b = a;
    EXPECT_EQ(a, b);
    // Equal values must hash alike under the same seed, or they could not be found in a QSet or
    // QHash.
    EXPECT_EQ(qHash(a, 1), qHash(b, 1));
    // The same two changes in another order make a different judgment.
    std::swap(b.changes[0], b.changes[1]);
    EXPECT_NE(a, b);
}

TEST(BenchJson, OptionalFieldsStayOptional)
{
    const QJsonObject itemJson = object(R"({"id": "x1", "title": "T", "kind": "article", "readLevel": "meta",
        "content": "", "origin": "candidates", "collectedAt": "2026-10-26T08:00:00Z"})");
    const Decoded<BenchItem> item = BenchItem::fromJson(itemJson);
    ASSERT_TRUE(item.ok()) << item.errorText().toStdString();
    // The link and the note are unset when their keys are missing, while the empty "content" is
    // kept as a present text.
    EXPECT_FALSE(item->url || item->note);
    EXPECT_EQ(item->toJson(), itemJson);

    // The first profile has no "tools" key and the second has an empty list. The two must stay
    // apart after decoding and after writing.
    const char *profiles[] = {
        R"({"id": "p", "name": "Léa", "job": "dev", "language": "fr", "projects": [{"name": "Kovalo", "description": "app"}],
            "interests": [{"topic": "Rust", "weight": 3}], "reflexes": []})",
        R"({"id": "p", "name": "Léa", "job": "dev", "language": "fr", "projects": [], "interests": [], "reflexes": ["r"],
            "tools": []})",
    };
    for (const char *text : profiles) {
        SCOPED_TRACE(text);
        const Decoded<BenchProfile> profile = BenchProfile::fromJson(object(text));
        ASSERT_TRUE(profile.ok()) << profile.errorText().toStdString();
        EXPECT_EQ(profile->tools.has_value(), object(text).contains(QLatin1String("tools")));
        EXPECT_EQ(profile->toJson(), object(text));
    }
    // An interest without its weight fails the whole profile: the entries of a list are decoded as
    // strictly as the object around them.
    EXPECT_FALSE(BenchProfile::fromJson(object(R"({"id": "p", "name": "Léa", "job": "dev", "language": "fr",
        "projects": [], "interests": [{"topic": "Rust"}], "reflexes": []})"))
                     .ok());

    const QJsonObject labelJson = object(R"({"score": 3, "tags": ["déjà vu"]})");
    const Decoded<BenchLabel> label = BenchLabel::fromJson(labelJson);
    ASSERT_TRUE(label.ok());
    EXPECT_EQ(label->toJson(), labelJson);
    // Without a note a label is valid, but "tags" is required.
    EXPECT_FALSE(BenchLabel::fromJson(object(R"({"score": 3})")).ok());
}

TEST(JudgmentJson, KindsAndLevelsFromText)
{
    EXPECT_EQ(fromText<ItemKind>(u"video"), ItemKind::video);
    // Names match in their exact case; a capital gives no value instead of a near match.
    EXPECT_EQ(fromText<ItemKind>(u"Video"), std::nullopt);
    EXPECT_EQ(fromText<ReadLevel>(u"seen"), ReadLevel::seen);
    EXPECT_EQ(fromText<ReadLevel>(u"NONE"), std::nullopt);
    // The lists are compared in order, so moving an entry among the values fails here as well as
    // removing one.
    EXPECT_EQ(allValues<ItemKind>(),
              (QList<ItemKind>{ItemKind::article, ItemKind::video, ItemKind::tool, ItemKind::package, ItemKind::product,
                               ItemKind::discussion, ItemKind::announcement, ItemKind::security}));
    EXPECT_EQ(allValues<ReadLevel>(),
              (QList<ReadLevel>{ReadLevel::full, ReadLevel::seen, ReadLevel::meta, ReadLevel::none}));
}
