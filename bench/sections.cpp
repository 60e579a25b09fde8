// Every section must come on screen within one frame at 50,000 topics. One iteration starts the
// main window on the topic file of bench_startup (written by Pelko with its start record), waits for
// the whole file to be in, then opens the section (first arg: 0 inbox, 1 program, 2 reserve,
// 3 library, 4 territory, 5 report; the inbox is opened from the program, the others from the
// inbox) once the screen shown first has settled:
//   moment 0: the section's first show;
//   moment 1: a later show (the section opened, left, opened again);
//   moment 2: a show right after a decision changed the topics (opened, left, a topic kept).
// The iteration's time is the longest the interface thread stayed busy at a stretch from the key
// until the section settled (whatever came back from other threads included); busy_cpu_ms is the
// processor time the thread itself spent in that stretch, which the other programs do not change;
// fade_frame_ms is the longest frame the window drew while the change's veil stood over the content
// (from the key until the fade is back in), fade_frames how many it drew.
//
// A burst: Ctrl+2, Ctrl+3, Ctrl+4, Ctrl+5, Ctrl+6 and Ctrl+3, 60 ms apart, 100 ms after the window
// shows while the whole file may still be on its way (arg 0), or once it is in and the inbox
// settled (arg 1); measured the same way, from the first key until the whole list is in and the
// reserve settled.
//
// With PELKO_BENCH_TURNS set, each section change also prints which turns of the interface thread
// took long (bench::TurnLog) beside the meter's longest stretches: which turn holds the stretch.
#include "BenchHome.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "StallMeter.h"
#include "StartedWindow.h"
#include "TurnLog.h"
#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TestContext.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using namespace pelko;

// The main window started on the topic file `bytes`, shown, with the whole file in.
struct StartedWindow : bench::StartedWindow {
    explicit StartedWindow(const QByteArray &bytes) : bench::StartedWindow(bytes)
    {
        ready = exposed && bench::waitInLoop([this] { return ctx->topics.isComplete(); }, 60000);
    }
    // Opens `section` and lets it settle.
    void open(app::AppSection section) const
    {
        ctx->commands.openSection(section);
        bench::waitInLoop([] { return false; }, 600);
    }
    // Keeps the first topic still to sort.
    bool decide() const
    {
        const QList<Topic> &topics = ctx->topics.topics();
        const auto it =
            std::find_if(topics.cbegin(), topics.cend(), [](const Topic &t) { return t.status == TopicStatus::inbox; });
        if (it == topics.cend())
            return false;
        ctx->topics.move(it->id, TopicStatus::program);
        bench::waitInLoop([] { return false; }, 300);
        return true;
    }

    bool ready = false;
};

// The frames a window draws while the content area's veil stands: how long the longest took, and
// how many there were. A frame is the window's paint of what changed (its update request).
class FadeFrames : public QObject {
public:
    FadeFrames(QWidget &window, const ui::main::ContentArea &area) : m_window(window), m_area(area)
    {
        window.installEventFilter(this);
    }
    double longestMs = 0;
    int frames = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window || event->type() != QEvent::UpdateRequest || m_inFrame || !m_area.veil())
            return false;
        m_inFrame = true;
        QElapsedTimer frame;
        frame.start();
        QCoreApplication::sendEvent(&m_window, event);
        longestMs = std::max(longestMs, double(frame.nsecsElapsed()) / 1e6);
        ++frames;
        m_inFrame = false;
        return true;
    }

private:
    QWidget &m_window;
    const ui::main::ContentArea &m_area;
    bool m_inFrame = false;
};

void BM_SectionShow(benchmark::State &state)
{
    const QByteArray &bytes = bench::personStoreFile(50000);
    const auto section = app::AppSection(state.range(0));
    const int moment = int(state.range(1));
    const app::AppSection from = section == app::AppSection::inbox ? app::AppSection::program : app::AppSection::inbox;
    for (auto _ : state) {
        StartedWindow started(bytes);
        if (!started.ready) {
            state.SkipWithError("the window never showed with the whole list");
            break;
        }
        started.open(from);
        if (moment >= 1) {
            started.open(section);
            started.open(from);
        }
        if (moment == 2 && !started.decide()) {
            state.SkipWithError("no topic to decide");
            break;
        }

        bench::StallMeter meter;
        std::optional<bench::TurnLog> turns;
        if (qEnvironmentVariableIsSet("PELKO_BENCH_TURNS"))
            turns.emplace(meter.clock());
        FadeFrames fade(*started.window, *started.window->contentArea());
        QElapsedTimer key;
        key.start();
        started.ctx->commands.openSection(section);
        const double keyMs = double(key.nsecsElapsed()) / 1e6;
        bench::waitInLoop([] { return false; }, 600);
        if (turns)
            turns->print(QStringLiteral("section %1 moment %2").arg(int(section)).arg(moment), meter);
        state.SetIterationTime(meter.longestMs() / 1000.0);
        state.counters["key_ms"] = keyMs;
        state.counters["busy_cpu_ms"] = meter.longestCpuMs();
        state.counters["fade_frame_ms"] = fade.longestMs;
        state.counters["fade_frames"] = fade.frames;
    }
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

void BM_Burst(benchmark::State &state)
{
    const QByteArray &bytes = bench::personStoreFile(50000);
    const bool afterRead = state.range(0) == 1;
    using app::AppSection;
    const AppSection keys[] = {AppSection::program,   AppSection::reserve, AppSection::library,
                               AppSection::territory, AppSection::report,  AppSection::reserve};
    for (auto _ : state) {
        bench::StartedWindow started(bytes);
        if (!started.exposed) {
            state.SkipWithError("the window never showed");
            break;
        }
        auto &ctx = *started.ctx;
        if (afterRead) {
            bench::waitInLoop([&ctx] { return ctx.topics.isComplete(); }, 60000);
            bench::waitInLoop([] { return false; }, 600);
        } else {
            bench::waitInLoop([] { return false; }, 100);
        }
        const bool duringRead = !ctx.topics.isComplete();
        bench::StallMeter meter;
        for (const AppSection key : keys) {
            ctx.commands.openSection(key);
            bench::waitInLoop([] { return false; }, 60);
        }
        const bool whole = bench::waitInLoop([&ctx] { return ctx.topics.isComplete(); }, 60000);
        bench::waitInLoop([] { return false; }, 600);
        if (!whole) {
            state.SkipWithError("the whole list never came in");
            break;
        }
        state.SetIterationTime(meter.longestMs() / 1000.0);
        state.counters["busy_cpu_ms"] = meter.longestCpuMs();
        state.counters["during_read"] = duringRead ? 1 : 0;
    }
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

} // namespace

BENCHMARK(BM_Burst)
    ->ArgNames({"after_read"})
    ->Args({0})
    ->Args({1})
    ->Iterations(1)
    ->Repetitions(pelko::bench::repetitions(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });

BENCHMARK(BM_SectionShow)
    ->ArgNames({"section", "moment"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1, 2}})
    ->Iterations(1)
    ->Repetitions(pelko::bench::repetitions(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
