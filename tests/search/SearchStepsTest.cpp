#include "FakeServices.h"

#include "search/SearchSteps.h"

#include "support/Await.h"
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::Pipeline;
using pelko::test::FakeWorld;

namespace {

Manifest manifest(const QString &name, const QString &content)
{
    Manifest m;
    m.name = name;
    m.content = content;
    return m;
}

TEST(SearchSteps, ScopeTextTable)
{
    struct Case {
        const char *name;
        Scope scope;
        QString text;
    };
    const Case cases[] = {
        {"project with description",
         {Scope::Project{QStringLiteral("kovalo"), manifest(QStringLiteral("package.json"), QStringLiteral("{}")),
                         QStringLiteral("a budgeting app")}},
         QStringLiteral("Project watched: **kovalo**, a budgeting app. Its dependency file `package.json` is below. "
                        "Work out which parts matter most, then look for news on those dependencies, their tooling, "
                        "and the project's field.\n\n```\n{}\n```")},
        {"project without description",
         {Scope::Project{QStringLiteral("k"), manifest(QStringLiteral("go.mod"), QStringLiteral("module k")),
                         std::nullopt}},
         QStringLiteral("Project watched: **k**. Its dependency file `go.mod` is below. Work out which parts matter "
                        "most, then look for news on those dependencies, their tooling, and the project's field."
                        "\n\n```\nmodule k\n```")},
        {"described",
         {Scope::Described{QStringLiteral("Atelier"), QStringLiteral("a pottery studio")}},
         QStringLiteral("Project watched: **Atelier**, a pottery studio. It may not be code. Look for what would help "
                        "it move forward: news in its field, tools, methods, examples of similar projects.")},
        {"interests, topics only",
         {Scope::Interests{{QStringLiteral("Kotlin (5)"), QStringLiteral("Glaze (3)")}, {}, {}}},
         QStringLiteral("Topics the person follows (weight 1 to 5, 5 matters most). Search each one on its own and "
                        "bring back at least one link for every topic, more for the heavier ones. A topic far from "
                        "their job counts as much as the others: they chose it.\n- Kotlin (5)\n- Glaze (3)")},
        {"interests, tools and apps",
         {Scope::Interests{{}, {QStringLiteral("vim"), QStringLiteral("git")}, {QStringLiteral("Krita")}}},
         QStringLiteral("Tools they told me they use: vim, git. Look for what is new in them: features, versions, ways "
                        "of using them.\n\nApps on their computer, as context on how they work, not topics to search "
                        "for their own sake: Krita.")},
        {"empty topics",
         {Scope::EmptyTopics{{QStringLiteral("B"), QStringLiteral("C")}}},
         QStringLiteral("Topics the person follows that a first search came back empty on. There is always news on a "
                        "living topic: look where its community talks, not only in the press. Community sites and "
                        "forums, Reddit, Discord or forum recaps, YouTube videos, patch notes and official blogs, "
                        "newsletters, case studies, practitioners' posts. Search in English and in the language the "
                        "topic is written in. Bring at least two links for every topic below.\n- B\n- C")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scopeText(c.scope), c.text) << c.name;
}

TEST(SearchSteps, PromptTextsOfDatesAndKnownEntries)
{
    EXPECT_EQ(promptDate(QDateTime(QDate(2026, 10, 26), QTime(8, 0), Qt::UTC)), QStringLiteral("October 26, 2026"));
    // Local time (Europe/Paris in tests): 23:30 UTC on the 31st is already November 1st.
    EXPECT_EQ(promptDate(QDateTime(QDate(2026, 10, 31), QTime(23, 30), Qt::UTC)), QStringLiteral("November 1, 2026"));
    EXPECT_EQ(knownText({}), QStringLiteral("none"));
    EXPECT_EQ(knownText({QStringLiteral("A (a.org/x)"), QStringLiteral("B")}), QStringLiteral("A (a.org/x) ; B"));
}

QStringList leftPlaceholders(const QString &prompt)
{
    QStringList found;
    static const QRegularExpression pattern(QStringLiteral("@[A-Z]{3,}"));
    for (const QRegularExpressionMatch &m : pattern.globalMatch(prompt))
        found << m.captured();
    return found;
}

TEST(SearchSteps, CandidatesStepFillsItsPromptAndSearchesTheWeb)
{
    auto world = std::make_shared<FakeWorld>();
    world->answers = {[](const AgentRequest &) {
        return test::answer(R"({"candidates":[{"title":"b","url":"weird","kind":"x","about":"y"},
                                              {"title":"a","url":"https://a.org","kind":"tool","about":"Kotlin"}]})",
                            0.5);
    }};
    const Scope scope{Scope::Described{QStringLiteral("Atelier"), QStringLiteral("uses @RADIUS literally")}};
    const auto [found, cost] =
        test::await(candidates(test::fakeServices(world), scope, QDateTime(QDate(2026, 10, 12), QTime(8, 0), Qt::UTC),
                               {}, QStringLiteral("Stay close."), 10));
    ASSERT_EQ(found.size(), 2); // unfiltered, in the agent's order
    EXPECT_EQ(found.first().url, QStringLiteral("weird"));
    EXPECT_DOUBLE_EQ(cost, 0.5);
    ASSERT_EQ(world->requests.size(), 1);
    const AgentRequest &request = world->requests.first();
    EXPECT_TRUE(request.search);
    EXPECT_TRUE(request.schema.contains(QStringLiteral("\"candidates\"")));
    const QString &prompt = request.prompt;
    EXPECT_TRUE(prompt.contains(QStringLiteral("Today is October 26, 2026.")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("since October 12, 2026")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Stay close.")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("at most 10 candidates")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("\n\nnone\n")));
    EXPECT_EQ(leftPlaceholders(prompt), QStringList{QStringLiteral("@RADIUS")}); // only the one inside the scope text
}

TEST(SearchSteps, SitesStepKeepsOnlyOfferedAddresses)
{
    auto world = std::make_shared<FakeWorld>();
    world->answers = {[](const AgentRequest &) {
        return test::answer(R"({"candidates":[
            {"title":"x","url":"https://other.org/not-offered","kind":"article","about":"k"},
            {"title":"b","url":"https://blog.example/b","kind":"article","about":"kovalo"},
            {"title":"a","url":"https://blog.example/a/","kind":"article","about":"k"}]})");
    }};
    const QList<SiteItem> items = {
        {QStringLiteral("blog.example"),
         Feeds::Item{QStringLiteral("A post"), QUrl(QStringLiteral("https://blog.example/a")), std::nullopt}},
        {QStringLiteral("blog.example"),
         Feeds::Item{QStringLiteral("B post"), QUrl(QStringLiteral("https://blog.example/b")), std::nullopt}},
    };
    BenchProfile profile;
    profile.job = QStringLiteral("developer");
    const auto [kept, cost] =
        test::await(sites(test::fakeServices(world), items, profile, {QStringLiteral("Known (a.org)")}, 8));
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().url, QStringLiteral("https://blog.example/b"));
    EXPECT_DOUBLE_EQ(cost, 0.0);
    const AgentRequest &request = world->requests.first();
    EXPECT_FALSE(request.search);
    EXPECT_TRUE(request.schema.contains(QStringLiteral("\"candidates\"")));
    const QString &prompt = request.prompt;
    EXPECT_TRUE(prompt.contains(QStringLiteral("- [blog.example] A post — https://blog.example/a\n"
                                               "- [blog.example] B post — https://blog.example/b")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Their projects: nothing declared")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Topics they follow: none declared")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Tools and apps they use: none declared")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("What they do: developer")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Known (a.org)")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("at most 8 items")));
    EXPECT_TRUE(leftPlaceholders(prompt).isEmpty());

    profile.projects = {{QStringLiteral("kovalo"), QStringLiteral("a project; uses ktor")},
                        {QStringLiteral("b"), QString()}};
    profile.interests = {{QStringLiteral("Kotlin"), 5}, {QStringLiteral("Glaze"), 3}};
    profile.tools = QStringList{QStringLiteral("vim")};
    world->answers = {[](const AgentRequest &) { return test::answer(R"({"candidates":[]})"); }};
    test::await(sites(test::fakeServices(world), items, profile, {}, 8));
    const QString &second = world->requests.last().prompt;
    EXPECT_TRUE(second.contains(QStringLiteral("Their projects: kovalo (a project; uses ktor); b ()")));
    EXPECT_TRUE(second.contains(QStringLiteral("Topics they follow: Kotlin, Glaze\n")));
    EXPECT_TRUE(second.contains(QStringLiteral("Tools and apps they use: vim\n")));
}

} // namespace
