#include "agent/AgentEngine.h"
#include "model/Clock.h"
#include "search/LiveSearchBackend.h"
#include "support/Await.h"
#include "support/FakeAgentTool.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestNetwork.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace pelko;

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

} // namespace
