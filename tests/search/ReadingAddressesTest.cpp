#include "agent/AgentEngine.h"
#include "model/Clock.h"
#include "search/LiveSearchBackend.h"
#include "support/Await.h"
#include "support/FakeAgentTool.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

#include <chrono>

#include <gtest/gtest.h>

using namespace pelko;
using namespace std::chrono_literals;

namespace {

// The links a search reads (the agent's candidates, the items of a feed, what the re-search
// dug up) go through one reading of the pipeline: only those on public addresses are fetched,
// and an item that could not be read leaves its text empty, so nothing of the person's machine
// or network reaches the judge's prompt.
TEST(ReadingAddresses, ASearchReadsOnlyPublicAddresses)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.serve("/item", test::readablePage("Page on the web"));
    server.serve("/secret", test::readablePage("Router admin"));
    server.redirect("/jump", server.urlOn("home.example", "/secret").toEncoded());

    QNetworkAccessManager network;
    test::NameTable names = test::addressTable();
    names.insert(QStringLiteral("feed.example"), {test::publicAddress()});
    test::routeToLoopback(network, names);
    const AgentEngine agents;
    const FixedClock clock(QDateTime::currentDateTimeUtc());
    LiveSearchBackend backend(agents, &network, clock);

    QList<PageRequest> requests;
    for (const test::AddressCase &entry : test::addressCases())
        requests.append(
            PageRequest{entry.name, server.urlOn(entry.name, "/item"), std::nullopt, "candidate", std::nullopt});
    requests.append(PageRequest{"jump", server.urlOn("feed.example", "/jump"), std::nullopt, "feed", std::nullopt});

    const QList<BenchItem> items = test::await(backend.read(requests, AccessGate()));
    ASSERT_EQ(items.size(), requests.size());
    for (qsizetype i = 0; i < test::addressCases().size(); ++i) {
        const test::AddressCase &entry = test::addressCases().at(i);
        SCOPED_TRACE(entry.name.toStdString());
        EXPECT_EQ(items[i].readLevel, entry.readable ? ReadLevel::full : ReadLevel::none);
        EXPECT_EQ(items[i].content.contains("Page on the web"), entry.readable);
        EXPECT_EQ(server.hitsOn(entry.name), entry.readable ? 1 : 0);
    }
    EXPECT_EQ(items.last().readLevel, ReadLevel::none);
    EXPECT_FALSE(items.last().content.contains("Router admin"));
    EXPECT_EQ(server.hits("/secret"), 0);
}

// The re-search of pages that did not read: the agent answers with a link for each item, one on
// every name of the table (and one through a public page that redirects to the own network).
// Only the public pages are read; the others keep no text of the page.
TEST(ReadingAddresses, TheReSearchReadsOnlyTheLinksItFoundOnPublicAddresses)
{
    test::TempHome home;
    test::ScopedEnv noRetries = test::ScopedEnv::unset("CLAUDE_CODE_MAX_RETRIES");
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.serve("/found", test::readablePage("Found again"));
    server.serve("/secret", test::readablePage("Router admin"));
    server.redirect("/jump", server.urlOn("home.example", "/secret").toEncoded());

    const QString executable = test::installFakeAgentTool(home.filePath("agent/claude"));
    home.setEnv("PELKO_CLAUDE_BIN", executable.toUtf8());
    home.setEnv("PELKO_AGENT", "claude");
    home.write(".claude.json", R"({"oauthAccount": {"emailAddress": "me@example.org"}})");

    QList<BenchItem> unreadable;
    QJsonArray results;
    const auto add = [&](const QString &id, const QUrl &found) {
        BenchItem item;
        item.id = id;
        item.title = id;
        item.url = QUrl(QStringLiteral("https://gone.example/") + id);
        unreadable.append(item);
        results.append(QJsonObject{{"id", id}, {"found", true}, {"url", found.toString()}, {"title", id}});
    };
    for (const test::AddressCase &entry : test::addressCases())
        add(entry.name, server.urlOn(entry.name, "/found"));
    add(QStringLiteral("jump"), server.urlOn("elsewhere.example", "/jump"));
    home.write("agent/dig.json", QJsonDocument(QJsonObject{{"results", results}}).toJson(QJsonDocument::Compact));

    QNetworkAccessManager network;
    test::NameTable names = test::addressTable();
    names.insert(QStringLiteral("elsewhere.example"), {test::publicAddress()});
    test::routeToLoopback(network, names);
    AgentEngineOptions options;
    options.systemDirectories = {home.filePath("agent")};
    options.searchPath = false;
    const AgentEngine agents(AgentEngine::StoredChoice{}, options);
    const FixedClock clock(QDateTime::currentDateTimeUtc());
    LiveSearchBackend backend(agents, &network, clock, 10ms);

    const DigAnswer dug = test::await(backend.dig(unreadable, AccessGate(), RunContext{}));
    ASSERT_EQ(dug.items.size(), unreadable.size());
    for (qsizetype i = 0; i < test::addressCases().size(); ++i) {
        const test::AddressCase &entry = test::addressCases().at(i);
        SCOPED_TRACE(entry.name.toStdString());
        EXPECT_EQ(dug.items[i].readLevel, entry.readable ? ReadLevel::full : ReadLevel::none);
        EXPECT_EQ(dug.items[i].content.contains("Found again"), entry.readable);
        EXPECT_EQ(server.hitsOn(entry.name), entry.readable ? 1 : 0);
    }
    EXPECT_EQ(dug.items.last().readLevel, ReadLevel::none);
    EXPECT_FALSE(dug.items.last().content.contains("Router admin"));
    EXPECT_EQ(server.hits("/secret"), 0);
    EXPECT_EQ(server.hits("/jump"), 1);
}

} // namespace
