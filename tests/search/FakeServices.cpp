/*
 * Stands in for the services a pipeline calls, so tests run without an agent, a network or real
 * pauses. The functions share one FakeWorld, which supplies scripted answers and pages and records
 * what was asked. A separate capture collects log lines while it is alive.
 */
#include "FakeServices.h"

#include "base/Log.h"

#include <QCoro/QCoroTimer>

#include <QMutex>
#include <QMutexLocker>

namespace pelko::test {

namespace {

// The coroutine takes its arguments by value: its own shared pointer keeps the world alive even if
// the caller lets go while the task is waiting.
QCoro::Task<AgentAnswer> fakeAsk(std::shared_ptr<FakeWorld> world, AgentRequest request)
{
    world->requests.append(request);
    if (world->answers.isEmpty())
        throw EngineAgent::CallError::agent(QStringLiteral("unexpected agent call"));
    // Answers are used up in the order of the calls, one for each, so a test must queue them in
    // the order it expects.
    const auto next = world->answers.takeFirst();
    co_return next(request);
}

QCoro::Task<PageReader::Page> fakeFetch(std::shared_ptr<FakeWorld> world, QUrl url, std::optional<QString> focus, int)
{
    world->fetched.append(url);
    world->focuses.append(focus);
    ++world->inFlight;
    // Keeps the highest number of fetches under way at once, which lets a test check a limit on
    // parallel reading.
    world->mostInFlight = std::max(world->mostInFlight, world->inFlight);
    const auto found = world->pages.constFind(url);
    PageReader::Page page;
    int delay = 1;
    if (found != world->pages.constEnd()) {
        page = found->page;
        // At least one millisecond, so each fetch is really suspended and others can start in
        // between. Without that the peak above could not show any overlap.
        delay = std::max(1, found->delayMs);
    } else {
        page.title = url.host();
        page.readLevel = ReadLevel::none;
        page.kind = ItemKind::article;
    }
    co_await QCoro::sleepFor(std::chrono::milliseconds(delay));
    --world->inFlight;
    co_return page;
}

QCoro::Task<void> fakePause(std::shared_ptr<FakeWorld> world, std::chrono::milliseconds length)
{
    // The length is noted and the task ends at once, so a test can check long waits without
    // sitting through them.
    world->pauses.append(length);
    co_return;
}

// Qt's message handler is a plain function without an object, so its state lives here. The mutex
// is needed because messages can come from several threads.
QMutex logMutex;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker lock(&logMutex);
    logLines.append(log::line(context.category, message));
}

} // namespace

Pipeline::Services fakeServices(const std::shared_ptr<FakeWorld> &world)
{
    Pipeline::Services services;
    services.requireReady = [world](const RunContext &context) {
        if (world->notReady)
            world->notReady();
        // An agent pinned in the run's context goes before the world's own.
        return context.pinnedAgent.value_or(world->agent);
    };
    services.ask = [world](AgentRequest request) { return fakeAsk(world, std::move(request)); };
    services.fetch = [world](QUrl url, std::optional<QString> focus, int timeout, const AccessGate &) {
        return fakeFetch(world, std::move(url), std::move(focus), timeout);
    };
    services.pause = [world](std::chrono::milliseconds length) { return fakePause(world, length); };
    services.now = [world] { return world->now; };
    return services;
}

AgentAnswer answer(const QByteArray &json, std::optional<double> cost)
{
    return AgentAnswer{json, cost};
}

LogCapture::LogCapture()
{
    QMutexLocker lock(&logMutex);
    // Lines from an earlier capture are dropped before the handler is installed, so a capture
    // starts empty.
    logLines.clear();
    previousHandler = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&logMutex);
    return logLines;
}

} // namespace pelko::test
