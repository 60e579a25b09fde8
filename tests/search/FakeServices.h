#pragma once

#include "search/PipelineServices.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace pelko::test {

// A scripted stand-in for the agent, the page reader and the pause, recording what the
// pipeline asked of them.
struct FakeWorld {
    // Ready agent, or the error requireReady throws.
    EngineAgent agent = EngineAgent::Claude;
    std::function<void()> notReady; // throws when set

    // One entry per expected agent call, in order: gives the answer or throws.
    QList<std::function<AgentAnswer(const AgentRequest &)>> answers;
    QList<AgentRequest> requests;

    // Pages by address; an address not listed reads as the failure page.
    struct FakePage {
        PageReader::Page page;
        int delayMs = 0;
    };
    QHash<QUrl, FakePage> pages;
    QList<QUrl> fetched;
    QList<std::optional<QString>> focuses;
    int inFlight = 0;
    int mostInFlight = 0;

    QList<std::chrono::milliseconds> pauses;
    QDateTime now = QDateTime(QDate(2026, 10, 26), QTime(8, 0), Qt::UTC);
};

// Services wired to the fake world.
Pipeline::Services fakeServices(const std::shared_ptr<FakeWorld> &world);

// An answer whose JSON is `json` (compact text), with an optional cost.
AgentAnswer answer(const QByteArray &json, std::optional<double> cost = std::nullopt);

// Collects the log lines written while it lives, as the programs write them ("pelko: …").
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;
    QStringList lines() const;
};

} // namespace pelko::test
