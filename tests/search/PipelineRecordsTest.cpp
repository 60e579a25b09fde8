/*
 * Checks which JSON answers decode into the pipeline's record types and which are refused.
 * Candidates and dig answers run through tables of small documents, and judge answers start from
 * one good document that is then altered key by key. Decoding is all or nothing: one bad entry
 * fails the whole answer, while unknown extra keys are ignored.
 */
#include "search/PipelineRecords.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::Pipeline;

namespace {

TEST(PipelineRecords, CandidatesOutputTable)
{
    struct Case {
        const char *name;
        QByteArray json;
        bool ok;
        qsizetype count;
    };
    // The list key is required and must hold an array, so {} fails while an empty list is a valid
    // answer with no candidates. In a candidate, a missing about, a null title or a numeric url is
    // refused. The order matters, as the code after the loop picks a row by its index.
    const Case cases[] = {
        {"empty list", R"({"candidates":[]})", true, 0},
        {"empty object", R"({})", false, 0},
        {"not an object", R"([{"candidates":[]}])", false, 0},
        {"key holding an object", R"({"candidates":{}})", false, 0},
        {"two candidates, unknown keys ignored",
         R"({"candidates":[{"title":"a","url":"https://a.org","kind":"tool","about":"x","extra":1},
                           {"title":"b","url":"not a link","kind":"whatever","about":""}],"note":"hi"})",
         true, 2},
        {"candidate without about", R"({"candidates":[{"title":"a","url":"https://a.org","kind":"tool"}]})", false, 0},
        {"numeric url fails the whole list",
         R"({"candidates":[{"title":"a","url":"https://a.org","kind":"tool","about":"x"},
                           {"title":"b","url":42,"kind":"tool","about":"x"}]})",
         false, 0},
        {"null title", R"({"candidates":[{"title":null,"url":"https://a.org","kind":"tool","about":"x"}]})", false, 0},
    };
    for (const Case &c : cases) {
        const Decoded<CandidatesOutput> decoded = decodeAnswer<CandidatesOutput>(c.json);
        EXPECT_EQ(decoded.ok(), c.ok) << c.name;
        // The count is compared only after a successful decode, because a refused answer has no
        // records to look at.
        if (decoded.ok()) {
            EXPECT_EQ(decoded->candidates.size(), c.count) << c.name;
        }
    }
    // Index 4 is the row with two candidates. Its second entry has a url and a kind that make no
    // sense, yet both are plain text at this stage and do not fail the decode.
    const auto two = decodeAnswer<CandidatesOutput>(cases[4].json);
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(two->candidates.at(1).url, QStringLiteral("not a link")); // kept as written until it becomes a work item
    EXPECT_EQ(two->candidates.at(1).kind, QStringLiteral("whatever"));
}

TEST(PipelineRecords, DigOutputTable)
{
    struct Case {
        const char *name;
        QByteArray json;
        bool ok;
    };
    // Only id and found are required; url, title and what may be missing or null. Types are not
    // converted: "true" as text is no bool, and the number 1 is no id. Rows 0 and 2 are used again
    // below by index.
    const Case cases[] = {
        {"only id and found", R"({"results":[{"id":"abc","found":false}]})", true},
        {"nulls read as absent", R"({"results":[{"id":"abc","found":true,"url":null,"title":null,"what":null}]})",
         true},
        {"all keys", R"({"results":[{"id":"abc","found":true,"url":"https://a.org/x","title":"T","what":"W"}]})", true},
        {"without found", R"({"results":[{"id":"abc","url":"https://a.org"}]})", false},
        {"found as text", R"({"results":[{"id":"abc","found":"true"}]})", false},
        {"numeric id", R"({"results":[{"id":1,"found":false}]})", false},
        {"url as number", R"({"results":[{"id":"abc","found":true,"url":5}]})", false},
        {"candidates key instead", R"({"candidates":[]})", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeAnswer<DigOutput>(c.json).ok(), c.ok) << c.name;

    // The shortest valid row shows that missing keys end up as empty optionals and not as empty
    // strings, so later code can tell the two apart.
    const auto bare = decodeAnswer<DigOutput>(cases[0].json);
    ASSERT_TRUE(bare.ok());
    ASSERT_EQ(bare->results.size(), 1);
    const Dug &dug = bare->results.first();
    EXPECT_EQ(dug.id, QStringLiteral("abc"));
    EXPECT_FALSE(dug.found);
    EXPECT_FALSE(dug.url.has_value());
    EXPECT_FALSE(dug.title.has_value());
    EXPECT_FALSE(dug.what.has_value());

    const auto full = decodeAnswer<DigOutput>(cases[2].json);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->results.first().url, QStringLiteral("https://a.org/x"));
    EXPECT_EQ(full->results.first().title, QStringLiteral("T"));
    EXPECT_EQ(full->results.first().what, QStringLiteral("W"));
}

// The judge answer that the schema asks for (nulls where nothing applies) decodes into the
// judgment records; the camel-case spellings do not.
TEST(PipelineRecords, JudgeOutputFollowsTheSchemaKeys)
{
    // The two judgments cover both forms of urgency, one with a date and a reason, one with nulls.
    // The second also shows that empty texts and an empty list of changes are accepted.
    const QByteArray good = R"({"judgments":[{
        "id":"0123456789ab","kind":"security",
        "criteria":{"impact":5,"actionability":4,"novelty":3,"reliability":5,"effort_minutes":30},
        "relevance":9,"urgency":{"level":"before","date":"2026-11-02","reason":"End of support."},
        "tldr":"t","summary":"s","why":"w","changes":["a","b"],"first_step":"Upgrade."},
        {"id":"x","kind":"article",
        "criteria":{"impact":1,"actionability":1,"novelty":1,"reliability":1,"effort_minutes":5},
        "relevance":2,"urgency":{"level":"none","date":null,"reason":null},
        "tldr":"","summary":"","why":"","changes":[],"first_step":""}]})";
    const auto decoded = decodeAnswer<JudgeOutput>(good);
    ASSERT_TRUE(decoded.ok()) << qPrintable(decoded.errorText());
    ASSERT_EQ(decoded->judgments.size(), 2);
    const Judgment &first = decoded->judgments.first();
    EXPECT_EQ(first.kind, ItemKind::security);
    EXPECT_EQ(first.criteria.effortMinutes, 30);
    EXPECT_EQ(first.firstStep, QStringLiteral("Upgrade."));
    // The date is compared as the text from the answer, in the same spelling.
    EXPECT_EQ(first.urgency.date, QStringLiteral("2026-11-02"));
    EXPECT_FALSE(decoded->judgments.at(1).urgency.date.has_value());

    // The copy leaves good untouched, and replace changes the key in both judgments. The required
    // first_step is then missing and firstStep is just an unknown key, so the decode fails.
    QByteArray camel = good;
    camel.replace("first_step", "firstStep");
    EXPECT_FALSE(decodeAnswer<JudgeOutput>(camel).ok());
    // This starts again from good and not from camel, so the failure can only come from the key
    // inside criteria.
    QByteArray effort = good;
    effort.replace("effort_minutes", "effortMinutes");
    EXPECT_FALSE(decodeAnswer<JudgeOutput>(effort).ok());
    EXPECT_TRUE(decodeAnswer<JudgeOutput>(R"({"judgments":[]})").ok());
}

} // namespace
