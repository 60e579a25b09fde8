// The inbox's promise: from a decision key to the next card painted within one frame, with
// 10,000 and 50,000 topics in the topic list (2,000 of them still to sort). One iteration is one key
// press G on the inbox screen (the topic list's move, the list updated row by row, the next card on
// show) and the paint of the whole screen; the decision is then undone outside the timing.
//
// Settled (third argument 1): between two decisions the screen has its quiet moment, in which it
// makes the next card ahead (a person reads a card before deciding). Back to back (0): keys come
// faster than that, every card is made after its key.
//
// Apart: the list model alone taking a decision (the topic list's move and the rows following it), and
// the key Down (next row, its card) with the paint of the screen.
//
// At start: a key 100 ms after the main window shows, on the topic file of bench_startup (10,000 and
// 50,000 topics, written by Pelko with its start record), whose whole file may still be on its way
// in: the decision key G (section 0) or the reserve's section (1, Ctrl+3), whose list needs every
// topic. The iteration's time is the longest the interface thread stayed busy at a stretch from
// the key until the whole list was in (and the decision written); apart, the key's own handling
// (key_ms), whether it came while the file was still being read (during_read), and whether the
// next start starts from the record again (next_from_record). On a busy machine the stretches grow
// with the time the thread waits for a processor: busy_cpu_ms is the processor time the thread
// itself spent in its longest stretch by that measure, which the other programs do not change.
//
// An undo: a topic decided (to the program from the inbox, section 0; back to the inbox from the
// reserve, section 2) then Ctrl+Z once the screens settled, on the topic file of bench_startup: the
// longest stretch the interface thread stayed busy from the undo until its motion ended (the row
// brought back grows to its height as the card and the selection come back).
//
// A section later: Ctrl+1..Ctrl+6 once the whole file is in and the screens settled, measured by
// the same longest stretch, from the key until the new section faded in and settled; apart, the
// longest stretch while the content fades out (out_ms), the stretch in which the new screen is
// swapped in (swap_ms) and the longest after it, while it fades in (in_ms); each with the most
// processor time the thread spent in one stretch of that part (*_cpu_ms).
#include "BenchHome.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "StallMeter.h"
#include "StartedWindow.h"
#include "app/AppContext.h"
#include "app/AppSection.h"
#include "app/Commands.h"
#include "app/TopicListModel.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicStartRecord.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using namespace pelko;

QList<Topic> generatedTopics(int total, int inbox)
{
    const TopicStatus others[] = {TopicStatus::program, TopicStatus::reserve, TopicStatus::done,
                                  TopicStatus::dismissed};
    QList<Topic> topics;
    topics.reserve(total);
    for (int i = 0; i < total; ++i) {
        Topic t = test::topic(QStringLiteral("Sujet numéro %1 avec un titre de longueur ordinaire").arg(i), i % 11,
                              i < inbox ? TopicStatus::inbox : others[i % 4]);
        t.setTldr(QStringLiteral("Ce qui change, en une ligne, pour le sujet %1.").arg(i));
        t.criteria = Judgment::Criteria{4, 3, 2, 5, 20};
        t.readLevel = ReadLevel::full;
        t.sources = {TopicSource{QStringLiteral("Annonce"), QUrl(QStringLiteral("https://example.org/%1").arg(i))}};
        topics << t;
    }
    return topics;
}

// The inbox screen over a topic list of state.range(0) topics, state.range(1) of them in the inbox,
// read from its file as at start-up, shown and painted once (the list laid out at its width, as
// on screen before any key).
struct ShownInbox {
    explicit ShownInbox(const benchmark::State &state)
    {
        ctx.network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
        ctx.preferences.setCalibrated(true);
        QFile file(ctx.topicFile.filePath());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(TopicFile::encode(generatedTopics(int(state.range(0)), int(state.range(1))))) < 0)
            qFatal("cannot write the topic file");
        file.close();
        ctx.topicFile.load();
        screen = std::make_unique<ui::inbox::InboxScreen>(ctx);
        screen->setAttribute(Qt::WA_DontShowOnScreen);
        screen->resize(1300, 820);
        screen->show();
        QCoreApplication::processEvents();
        screen->repaint();
    }
    test::TestContext ctx;
    std::unique_ptr<ui::inbox::InboxScreen> screen;
};

void BM_DecisionToNextCard(benchmark::State &state)
{
    ShownInbox shown(state);
    auto &ctx = shown.ctx;
    auto &screen = *shown.screen;
    const bool settled = state.range(2) != 0;
    for (auto _ : state) {
        QTest::keyClick(&screen, Qt::Key_G);
        screen.repaint();
        state.PauseTiming();
        ctx.topics.undo();
        QCoreApplication::processEvents();
        if (settled && !QTest::qWaitFor([&screen] { return screen.spare() != nullptr; }, 5000)) {
            state.SkipWithError("the next card was not made ahead");
            break;
        }
        state.ResumeTiming();
    }
    ctx.topicFile.flush();
}

void BM_DecisionInTheList(benchmark::State &state)
{
    test::TestContext ctx;
    ctx.addTopics(generatedTopics(int(state.range(0)), int(state.range(1))));
    app::TopicListModel model(ctx.topics, app::TopicListModel::inbox());
    for (auto _ : state) {
        ctx.topics.move(model.topics().at(model.rowCount() / 2).id, TopicStatus::program);
        state.PauseTiming();
        ctx.topics.undo();
        // The writer's thread done and its encodings back, as between two keys of a person.
        ctx.topicFile.flush();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_NextRow(benchmark::State &state)
{
    ShownInbox shown(state);
    auto &screen = *shown.screen;
    for (auto _ : state) {
        QTest::keyClick(&screen, Qt::Key_Down);
        screen.repaint();
        state.PauseTiming();
        QTest::keyClick(&screen, Qt::Key_Up);
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor([&screen] { return screen.spare() != nullptr; }, 5000)) {
            state.SkipWithError("the next card was not made ahead");
            break;
        }
        state.ResumeTiming();
    }
}

using bench::StallMeter;
using bench::waitInLoop;

using bench::StartedWindow;

void BM_KeyAtStart(benchmark::State &state)
{
    const QByteArray &bytes = bench::personStoreFile(int(state.range(0)));
    const bool decision = state.range(1) == 0;
    for (auto _ : state) {
        auto started = std::make_unique<StartedWindow>(bytes);
        auto &ctx = started->ctx;
        auto &window = started->window;
        const qsizetype toSort = ctx->topics.count(TopicStatus::inbox);
        if (!started->exposed) {
            state.SkipWithError("the window never showed");
            break;
        }
        QTest::qWait(100);

        StallMeter meter;
        const bool duringRead = !ctx->topics.isComplete();
        QElapsedTimer key;
        key.start();
        if (decision) {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
            QTest::keyClick(target, Qt::Key_G, Qt::NoModifier);
        } else {
            ctx->commands.openSection(app::AppSection::reserve); // Ctrl+3
        }
        const double keyMs = double(key.nsecsElapsed()) / 1e6;
        const quint64 request = ctx->topicFile.lastSaveRequest();
        quint64 saved = 0;
        QObject::connect(&ctx->topicFile, &TopicFileSync::saved, [&saved](quint64 sequence) { saved = sequence; });
        const bool done =
            waitInLoop([&] { return ctx->topics.isComplete() && (!decision || saved >= request); }, 60000);
        // The screens settle after the list came in.
        waitInLoop([] { return false; }, 300);
        const double stallMs = meter.longestMs();
        const double stallCpuMs = meter.longestCpuMs();
        if (!done || (decision && ctx->topics.count(TopicStatus::inbox) != toSort - 1)) {
            state.SkipWithError("the decision was not made and written");
            break;
        }
        window.reset();
        ctx->topicFile.flush();
        // The next start starts from the record written with the decision.
        FixedClock clock(QDateTime::currentDateTimeUtc());
        const bool nextFromRecord = !test::TopicListOnFile(started->path, clock).topics.isComplete();
        started.reset();
        state.SetIterationTime(stallMs / 1000.0);
        state.counters["key_ms"] = keyMs;
        state.counters["busy_cpu_ms"] = stallCpuMs;
        state.counters["during_read"] = duringRead ? 1 : 0;
        state.counters["next_from_record"] = nextFromRecord ? 1 : 0;
    }
    state.counters["topics"] = double(state.range(0));
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

// Whether the started window showed and the whole list came in (else the case says so).
bool shownWhole(const StartedWindow &started, benchmark::State &state)
{
    if (started.exposed && waitInLoop([&started] { return started.ctx->topics.isComplete(); }, 60000))
        return true;
    state.SkipWithError("the window never showed with the whole list");
    return false;
}

// A section change once the whole file is in and the screens settled: Ctrl+N to section
// state.range(1) (from the inbox; to the inbox, from the reserve), measured as at start, the
// longest stretch the interface thread stayed busy from the key until the new screen faded in
// and settled.
void BM_SectionAfterRead(benchmark::State &state)
{
    const QByteArray &bytes = bench::personStoreFile(int(state.range(0)));
    const auto section = app::AppSection(state.range(1));
    for (auto _ : state) {
        StartedWindow started(bytes);
        auto &ctx = *started.ctx;
        if (!shownWhole(started, state))
            break;
        if (section == app::AppSection::inbox)
            ctx.commands.openSection(app::AppSection::reserve);
        waitInLoop([] { return false; }, 600);

        StallMeter meter;
        auto *content = started.window->findChild<ui::main::ContentArea *>();
        double swapAt = -1;
        QObject::connect(content, &ui::main::ContentArea::swapped, [&] { swapAt = meter.nowMs(); });
        QElapsedTimer key;
        key.start();
        ctx.commands.openSection(section);
        const double keyMs = double(key.nsecsElapsed()) / 1e6;
        waitInLoop([] { return false; }, 600);
        if (swapAt < 0) {
            state.SkipWithError("the section was never swapped in");
            break;
        }
        // The stretch the swap fell in, and the longest before it (the fade-out) and after it (the
        // fade-in and what settles then).
        const StallMeter::Stretch swapTurn =
            meter.longestWhere([swapAt](const auto &s) { return s.startMs <= swapAt && swapAt <= s.endMs; });
        const double swapStart = swapTurn.ms() > 0 ? swapTurn.startMs : swapAt;
        const double swapEnd = swapTurn.ms() > 0 ? swapTurn.endMs : swapAt;
        state.SetIterationTime(meter.longestMs() / 1000.0);
        state.counters["key_ms"] = keyMs;
        state.counters["busy_cpu_ms"] = meter.longestCpuMs();
        const auto before = [swapStart](const auto &s) { return s.endMs <= swapStart; };
        const auto after = [swapEnd](const auto &s) { return s.startMs >= swapEnd; };
        state.counters["out_ms"] = meter.longestWhere(before).ms();
        state.counters["out_cpu_ms"] = meter.mostCpuWhere(before);
        state.counters["swap_ms"] = swapTurn.ms();
        state.counters["swap_cpu_ms"] = swapTurn.cpuMs;
        state.counters["in_ms"] = meter.longestWhere(after).ms();
        state.counters["in_cpu_ms"] = meter.mostCpuWhere(after);
    }
    state.counters["topics"] = double(state.range(0));
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

void BM_UndoComesBack(benchmark::State &state)
{
    const QByteArray &bytes = bench::personStoreFile(int(state.range(0)));
    const auto section = app::AppSection(state.range(1));
    const TopicStatus from = section == app::AppSection::inbox ? TopicStatus::inbox : TopicStatus::reserve;
    const TopicStatus to = section == app::AppSection::inbox ? TopicStatus::program : TopicStatus::inbox;
    for (auto _ : state) {
        StartedWindow started(bytes);
        auto &ctx = *started.ctx;
        if (!shownWhole(started, state))
            break;
        ctx.commands.openSection(section);
        waitInLoop([] { return false; }, 800);
        const QList<Topic> shown = ctx.topics.topicsIn(from);
        if (shown.size() < 3) {
            state.SkipWithError("no topics to decide on");
            break;
        }
        const QUuid id = shown.at(shown.size() / 2).id;
        ctx.commands.triage(id, to);
        waitInLoop([] { return false; }, 800);

        StallMeter meter;
        QElapsedTimer key;
        key.start();
        ctx.commands.undo(); // Ctrl+Z
        const double keyMs = double(key.nsecsElapsed()) / 1e6;
        waitInLoop([] { return false; }, 900);
        const std::optional<Topic> back = ctx.topics.topic(id);
        if (!back || back->status != from) {
            state.SkipWithError("the undo did not bring the topic back");
            break;
        }
        state.SetIterationTime(meter.longestMs() / 1000.0);
        state.counters["key_ms"] = keyMs;
        state.counters["busy_cpu_ms"] = meter.longestCpuMs();
    }
    state.counters["topics"] = double(state.range(0));
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

} // namespace

BENCHMARK(BM_UndoComesBack)
    ->ArgNames({"topics", "section"})
    ->ArgsProduct({{50000}, {0, 2}})
    ->Iterations(1)
    ->Repetitions(pelko::bench::repetitions(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });

BENCHMARK(BM_KeyAtStart)
    ->ArgNames({"topics", "section"})
    ->Args({10000, 0})
    ->Args({50000, 0})
    ->Args({10000, 1})
    ->Args({50000, 1})
    ->Iterations(1)
    ->Repetitions(pelko::bench::repetitions(7))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });

BENCHMARK(BM_SectionAfterRead)
    ->ArgNames({"topics", "section"})
    ->ArgsProduct({{50000}, {0, 1, 2, 3, 4, 5}})
    ->Iterations(1)
    ->Repetitions(pelko::bench::repetitions(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });

BENCHMARK(BM_DecisionInTheList)
    ->ArgNames({"topics", "inbox"})
    ->Args({10000, 2000})
    ->Args({50000, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

BENCHMARK(BM_NextRow)
    ->ArgNames({"topics", "inbox"})
    ->Args({10000, 2000})
    ->Args({50000, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

BENCHMARK(BM_DecisionToNextCard)
    ->ArgNames({"topics", "inbox", "settled"})
    ->Args({10000, 2000, 1})
    ->Args({10000, 2000, 0})
    ->Args({50000, 2000, 1})
    ->Args({50000, 2000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
