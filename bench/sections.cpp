// The sections that sum up the whole store, "Ton territoire" (Ctrl+5) and "Bilan" (Ctrl+6), must
// come on screen within one frame at 50,000 topics. One iteration starts the main window on the
// store of bench_startup (written by Pelko with its start record), waits for the whole file to be
// in, then opens the section (first arg: 4 territory, 5 report) once the inbox has settled:
//   moment 0: the section's first show;
//   moment 1: a later show (the section opened, left for the inbox, opened again);
//   moment 2: a show right after a decision changed the store (opened, left, a topic kept).
// The iteration's time is the longest the interface thread stayed busy at a stretch from the key
// until the section settled (whatever came back from other threads included); busy_cpu_ms is the
// processor time the thread itself spent in that stretch, which the other programs do not change.
#include "BenchHome.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "StallMeter.h"
#include "StartedWindow.h"
#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "model/TopicFile.h"
#include "model/TopicFileSync.h"
#include "model/TopicList.h"
#include "support/TestContext.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using namespace pelko;

// The main window started on the store file `bytes`, shown, with the whole file in.
struct StartedWindow : bench::StartedWindow {
    explicit StartedWindow(const QByteArray &bytes) : bench::StartedWindow(bytes)
    {
        ready = exposed && bench::waitInLoop([this] { return ctx->store.isComplete(); }, 60000);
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
        const QList<Topic> &topics = ctx->store.topics();
        const auto it =
            std::find_if(topics.cbegin(), topics.cend(), [](const Topic &t) { return t.status == TopicStatus::inbox; });
        if (it == topics.cend())
            return false;
        ctx->store.move(it->id, TopicStatus::program);
        bench::waitInLoop([] { return false; }, 300);
        return true;
    }

    bool ready = false;
};

void BM_SectionShow(benchmark::State &state)
{
    const QByteArray bytes = TopicFile::encode(bench::personStore(50000));
    const auto section = app::AppSection(state.range(0));
    const int moment = int(state.range(1));
    for (auto _ : state) {
        StartedWindow started(bytes);
        if (!started.ready) {
            state.SkipWithError("the window never showed with the whole list");
            break;
        }
        started.open(app::AppSection::inbox);
        if (moment >= 1) {
            started.open(section);
            started.open(app::AppSection::inbox);
        }
        if (moment == 2 && !started.decide()) {
            state.SkipWithError("no topic to decide");
            break;
        }

        bench::StallMeter meter;
        QElapsedTimer key;
        key.start();
        started.ctx->commands.openSection(section);
        const double keyMs = double(key.nsecsElapsed()) / 1e6;
        bench::waitInLoop([] { return false; }, 600);
        state.SetIterationTime(meter.longestMs() / 1000.0);
        state.counters["key_ms"] = keyMs;
        state.counters["busy_cpu_ms"] = meter.longestCpuMs();
    }
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

} // namespace

BENCHMARK(BM_SectionShow)
    ->ArgNames({"section", "moment"})
    ->ArgsProduct({{int(app::AppSection::territory), int(app::AppSection::report)}, {0, 1, 2}})
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
