/*
 * Checks the prompt templates and answer schemas kept as Qt resources against the code that fills
 * or expects them. Templates are read as text, scanned for upper-case @ names, filled and scanned
 * again, once with hand-written values and once through Judge::prompt. Schemas are parsed, walked
 * recursively for the strict form and then compared with exact lists of keys. A resource that
 * can't be opened reads as empty text, so the loops over resource names first assert that they got
 * something.
 */
#include "agent/Placeholders.h"
#include "judging/Judge.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A path that doesn't open gives an empty string, the same as an empty file, so callers have to
// check for emptiness themselves.
QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Returns each placeholder once, in sorted order, so two results compare as sets, whatever the
// order or number of uses in the text.
QStringList placeholdersIn(const QString &text)
{
    QStringList found;
    static const QRegularExpression pattern(QStringLiteral("@[A-Z][A-Z_]*"));
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
        found.append(m.captured());
    found.removeDuplicates();
    found.sort();
    return found;
}

// The name is the file name under :/prompts, without its extension.
struct TemplateCase {
    const char *name;
    QList<pelko::Placeholder> values; // a small profile's worth of values, one per placeholder
};

// Each template holds exactly the placeholders its step fills, and filling them leaves none behind.
TEST(Resources, TemplatesHoldExactlyTheirPlaceholders)
{
    // The values must not contain an at sign themselves, since the last check of the loop rejects
    // one anywhere in the filled text.
    const TemplateCase cases[] = {
        {"candidates-prompt",
         {{"@TODAY", "October 26, 2026"},
          {"@SINCE", "October 12, 2026"},
          {"@SCOPE", "Project watched: **kovalo**, a budgeting app."},
          {"@COUNT", "10"},
          {"@RADIUS", "Stay strictly on what this person already uses or names."},
          {"@KNOWN", "none"}}},
        {"sites-prompt",
         {{"@TODAY", "October 26, 2026"},
          {"@JOB", "mobile developer"},
          {"@PROJECTS", "kovalo (a budgeting app)"},
          {"@INTERESTS", "Kotlin, typography"},
          {"@TOOLS", "Android Studio"},
          {"@COUNT", "8"},
          {"@KNOWN", "none"},
          {"@ITEMS", "- [https://example.org] Kotlin 2.3 — https://example.org/kotlin-2-3"}}},
        {"judge-prompt",
         {{"@TODAY", "2026-10-26"},
          {"@JOB", "mobile developer"},
          {"@PROJECTS", "kovalo (a budgeting app)"},
          {"@INTERESTS", "Kotlin (5)"},
          {"@REFLEXES", "none yet."},
          {"@TOOLS", "none declared"},
          {"@EXAMPLES", "  none yet."},
          {"@LANGUAGE", "French"},
          {"@ITEMS", "### id: 0123456789ab\nTitle: Kotlin 2.3"}}},
        {"dig-prompt", {{"@TODAY", "2026-10-26"}, {"@ITEMS", "### id: 0123456789ab\nSaved as: Kotlin 2.3"}}},
    };
    for (const TemplateCase &c : cases) {
        const QString text = readResource(QStringLiteral(":/prompts/%1.md").arg(QLatin1String(c.name)));
        ASSERT_FALSE(text.isEmpty()) << c.name;
        QStringList expected;
        for (const pelko::Placeholder &p : c.values)
            expected.append(p.first);
        // Sorted to match placeholdersIn, but not freed of duplicates: a placeholder listed twice
        // in a case makes the comparison fail.
        expected.sort();
        EXPECT_EQ(placeholdersIn(text), expected) << c.name;
        const QString filled = pelko::fillPlaceholders(text, c.values);
        EXPECT_EQ(placeholdersIn(filled), QStringList()) << c.name;
        // Wider than the scan above: it also catches a lone sign or one followed by a lower-case
        // letter, which the pattern doesn't see.
        EXPECT_FALSE(filled.contains(QLatin1Char('@'))) << c.name;
    }
}

// The judge step fills its template through the judging code: with a small profile (and with an
// empty one) nothing is left unfilled, and the item and example lines land where they belong.
TEST(Resources, JudgePromptFilledByTheJudgeLeavesNoPlaceholder)
{
    const QString text = readResource(QStringLiteral(":/prompts/judge-prompt.md"));
    BenchProfile profile;
    profile.job = QStringLiteral("mobile developer");
    // The code goes in as "fr" and has to come out as the word "French" in the instructions
    // checked below.
    profile.language = QStringLiteral("fr");
    profile.projects = {{QStringLiteral("kovalo"), QStringLiteral("a budgeting app")}};
    profile.interests = {{QStringLiteral("Kotlin"), 5}};
    profile.reflexes = {QStringLiteral("Score security advisories for their stack higher.")};
    profile.tools = QStringList{QStringLiteral("Android Studio")};
    BenchItem item;
    item.id = QStringLiteral("0123456789ab");
    // Inserted text has to come through as written. A filling that went over its own output again
    // would replace this token with the tools of the profile.
    item.title = QStringLiteral("Kotlin 2.3 is out, @TOOLS inside");
    item.url = QUrl(QStringLiteral("https://example.org/kotlin"));
    item.readLevel = ReadLevel::full;
    item.content = QStringLiteral("Release notes.");
    // The same item serves as the one to judge and as the example. It is given no kind here, and
    // its example line is still expected to start with "[article]".
    Judge::Example example{item, BenchLabel{8, {QStringLiteral("déjà vu")}, std::nullopt}};
    // A fixed moment, so the expected date doesn't depend on the day the test runs.
    const QDateTime now(QDate(2026, 10, 26), QTime(8, 0), Qt::UTC);

    const QString filled = Judge::prompt(text, profile, {item}, {example}, now, 3000);
    EXPECT_EQ(placeholdersIn(filled), QStringList{QStringLiteral("@TOOLS")}); // only the one in the item's title
    EXPECT_TRUE(filled.contains(QStringLiteral("Today is 2026-10-26.")));
    EXPECT_TRUE(filled.contains(QStringLiteral(
        "Write \"tldr\", \"summary\", \"why\", \"changes\", \"first_step\" and the urgency \"reason\" in French.")));
    EXPECT_TRUE(
        filled.contains(QStringLiteral("Match their taste, not an average reader's:\n  - [article] Kotlin 2.3")));
    EXPECT_TRUE(filled.contains(QStringLiteral("## Items to judge\n\n### id: 0123456789ab\n")));

    // With nothing declared, each section checked here says so in words instead of staying blank,
    // so the prompt still reads as whole sentences.
    const QString empty = Judge::prompt(text, BenchProfile{}, {}, {}, now, 3000);
    EXPECT_TRUE(placeholdersIn(empty).isEmpty());
    EXPECT_TRUE(empty.contains(QStringLiteral("Their projects: nothing declared")));
    EXPECT_TRUE(empty.contains(QStringLiteral("they win: none yet.")));
    // The two leading spaces match the indentation of a real example line, "  - [article] ...", so
    // both forms fit the same place in the template.
    EXPECT_TRUE(empty.contains(QStringLiteral("reader's:\n  none yet.\n")));
}

// Strict form that structured output needs: every object lists all its properties as required and
// allows no others.
void expectStrict(const QJsonValue &value, const QString &where)
{
    // Elements keep the path of their array, so a failure inside one names the array but not the
    // index.
    if (value.isArray()) {
        for (const auto &element : value.toArray())
            expectStrict(element, where);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // The test for a schema object is the presence of this key. Strings, numbers and plain arrays
    // have none and are only walked through. A schema with a property itself called "properties"
    // would confuse the walk, because the map holding it would be taken for a schema.
    if (object.contains(QStringLiteral("properties"))) {
        QStringList names = object.value(QStringLiteral("properties")).toObject().keys();
        QStringList required;
        // An absent "required" reads as an empty array, so an object with properties but no such
        // list fails the comparison.
        for (const auto &name : object.value(QStringLiteral("required")).toArray())
            required.append(name.toString());
        names.sort();
        required.sort();
        EXPECT_EQ(required, names) << qPrintable(where);
        // An absent key gives an undefined value, which differs from false, so leaving the setting
        // out fails as well.
        EXPECT_EQ(object.value(QStringLiteral("additionalProperties")), QJsonValue(false)) << qPrintable(where);
    }
    // Goes into every member, which is how nested schemas are reached. The path grows on the way,
    // for example "judge-schema/properties/judgments/items".
    for (auto it = object.begin(); it != object.end(); ++it)
        expectStrict(it.value(), where + QLatin1Char('/') + it.key());
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. Text that doesn't
// parse gives an empty object, on which the caller has to stop.
QJsonObject schema(const char *name)
{
    const QByteArray bytes = readResource(QStringLiteral(":/schemas/%1.json").arg(QLatin1String(name))).toUtf8();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << name;
    return doc.object();
}

// Sorted, so the lists it is compared with must be written in alphabetical order. An object
// without properties gives an empty list.
QStringList propertyNames(const QJsonObject &object)
{
    QStringList names = object.value(QStringLiteral("properties")).toObject().keys();
    names.sort();
    return names;
}

// Follows properties, then the key, then items. A step that isn't there gives an empty object, so
// a wrong key ends as an empty list of names in the comparison and not as a crash.
QJsonObject itemSchema(const QJsonObject &root, const char *key)
{
    return root.value(QStringLiteral("properties"))
        .toObject()
        .value(QLatin1String(key))
        .toObject()
        .value(QStringLiteral("items"))
        .toObject();
}

// First the form common to the three schemas, then the exact keys of each. Adding or renaming a
// key in a schema therefore means changing the list here too.
TEST(Resources, SchemasAreStrictAndUseTheRecordsKeys)
{
    for (const char *name : {"candidates-schema", "judge-schema", "dig-schema"}) {
        const QJsonObject root = schema(name);
        ASSERT_FALSE(root.isEmpty()) << name;
        EXPECT_EQ(root.value(QStringLiteral("type")).toString(), QStringLiteral("object")) << name;
        expectStrict(root, QLatin1String(name));
    }

    const QJsonObject candidates = schema("candidates-schema");
    EXPECT_EQ(propertyNames(candidates), QStringList{"candidates"});
    EXPECT_EQ(propertyNames(itemSchema(candidates, "candidates")), (QStringList{"about", "kind", "title", "url"}));

    const QJsonObject dig = schema("dig-schema");
    EXPECT_EQ(propertyNames(dig), QStringList{"results"});
    EXPECT_EQ(propertyNames(itemSchema(dig, "results")), (QStringList{"found", "id", "title", "url", "what"}));

    const QJsonObject judge = schema("judge-schema");
    EXPECT_EQ(propertyNames(judge), QStringList{"judgments"});
    const QJsonObject judgment = itemSchema(judge, "judgments");
    EXPECT_EQ(propertyNames(judgment),
              (QStringList{"changes", "criteria", "first_step", "id", "kind", "relevance", "summary", "tldr", "urgency",
                           "why"}));
    const QJsonObject props = judgment.value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(propertyNames(props.value(QStringLiteral("criteria")).toObject()),
              (QStringList{"actionability", "effort_minutes", "impact", "novelty", "reliability"}));
    EXPECT_EQ(propertyNames(props.value(QStringLiteral("urgency")).toObject()),
              (QStringList{"date", "level", "reason"}));
    // Enumerations are compared as arrays, so the order of the values counts here, unlike that of
    // the property names.
    EXPECT_EQ(props.value(QStringLiteral("kind")).toObject().value(QStringLiteral("enum")).toArray(),
              QJsonArray::fromStringList(
                  {"article", "video", "tool", "package", "product", "discussion", "announcement", "security"}));
    EXPECT_EQ(props.value(QStringLiteral("urgency"))
                  .toObject()
                  .value(QStringLiteral("properties"))
                  .toObject()
                  .value(QStringLiteral("level"))
                  .toObject()
                  .value(QStringLiteral("enum"))
                  .toArray(),
              QJsonArray::fromStringList({"none", "before", "now"}));
}

} // namespace
