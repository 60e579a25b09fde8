// Start-up as a person meets it: a fresh `pelko` process on a warm disk cache, on a desktop of
// its own (Xvfb with a window manager, a compositor and a panel), from its start to the first
// frame on screen that shows the inbox as it stays (its rows, the card, the sidebar's counts),
// and its memory (resident and proportional) five seconds after start. The topic file is generated in
// a private home: empty, 10,000 and 50,000 topics, a fifth of them to sort, a dozen in the
// program, hundreds in the reserve, the rest done, with their reading briefs, or set aside, with
// titles of 40 to 110 characters, summaries, reasons and briefs, their words and links read at
// bench time from the real feeds of the shared corpora (see BenchText.h). Each size is started
// two ways: from the topic file as Pelko's own sync wrote it, with the start record its writer keeps
// beside it (by_another=0), and from the same file put in place again by another program before
// each start (by_another=1: a copy, as a sync tool or a restored backup makes, so the record no
// longer names the file).
//
// The painted inbox is found on screen, not in the program's own words: a first process is left
// to settle and its screen is kept as the inbox's look (less the pixels that keep moving, as the
// mascot's animation); each measured process is then timed to the first grab of the screen that
// shows that look (all but a sliver of its pixels alike, a shade apart counting as alike). Each
// repetition is one process; the figures are the median and minimum of seven, with the load
// average of the machine at the end of each (without --benchmark_report_aggregates_only). PELKO_BENCH_PELKO names another build
// of the program to measure, for a comparison on the same machine at the same moment;
// PELKO_BENCH_MEMORY_AT_MS reads the memory at another moment than five seconds after start (a
// program that puts work off past five seconds shows its cost only later, e.g. at 30000).
//
// BM_MapToFirstPaint watches the main window's first frame: from the moment the window stands on
// screen (mapped, managed by the window manager) to the first grab of the screen where the
// window's own rectangle shows a picture of it, and how many grabs meanwhile showed the window's
// place empty (the wallpaper through it, or one flat colour).
#include "BenchHome.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "support/Desktop.h"
#include "support/TempHome.h"
#include "support/XWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <unistd.h>

#include <xcb/xcb.h>

namespace {

using namespace pelko;

// The screen of a private display, grabbed over one connection kept open.
class ScreenGrabber {
public:
    explicit ScreenGrabber(const QString &display)
        : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }
    ~ScreenGrabber() { xcb_disconnect(m_connection); }
    ScreenGrabber(const ScreenGrabber &) = delete;
    ScreenGrabber &operator=(const ScreenGrabber &) = delete;

    // The whole screen as 32-bit pixels; empty when it could not be read.
    std::vector<quint32> grab() const
    {
        if (!m_screen)
            return {};
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, 0, 0,
                                              m_screen->width_in_pixels, m_screen->height_in_pixels, ~0u),
                                nullptr),
            &std::free);
        if (!reply || m_screen->root_depth != 24)
            return {};
        const auto *data = reinterpret_cast<const quint32 *>(xcb_get_image_data(reply.get()));
        return std::vector<quint32>(data, data + size_t(m_screen->width_in_pixels) * m_screen->height_in_pixels);
    }
    // One rectangle of the screen as 32-bit pixels, row after row; empty when it could not be read.
    std::vector<quint32> grab(const QRect &area) const
    {
        const QRect inside = area.intersected(
            QRect(0, 0, m_screen ? m_screen->width_in_pixels : 0, m_screen ? m_screen->height_in_pixels : 0));
        if (!m_screen || inside.isEmpty() || inside != area)
            return {};
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root,
                                              int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()),
                                              uint16_t(area.height()), ~0u),
                                nullptr),
            &std::free);
        if (!reply || m_screen->root_depth != 24)
            return {};
        const auto *data = reinterpret_cast<const quint32 *>(xcb_get_image_data(reply.get()));
        return std::vector<quint32>(data, data + size_t(area.width()) * area.height());
    }
    QImage image(const std::vector<quint32> &pixels) const
    {
        if (pixels.empty())
            return {};
        return QImage(reinterpret_cast<const uchar *>(pixels.data()), m_screen->width_in_pixels,
                      m_screen->height_in_pixels, QImage::Format_RGB32)
            .copy();
    }

private:
    xcb_connection_t *m_connection;
    const xcb_screen_t *m_screen = nullptr;
};

// Whether two pixels differ to the eye: a channel a few levels apart does not (a half-transparent
// fade blended a shade apart by one paint and the next).
bool differs(quint32 a, quint32 b)
{
    constexpr int kShade = 2;
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > kShade)
            return true;
    return false;
}

// The share of pixels that differ between two grabs of the screen, among those `steady` marks
// (all when empty); 1 when they cannot be compared.
double difference(const std::vector<quint32> &a, const std::vector<quint32> &b, const std::vector<bool> &steady = {})
{
    if (a.empty() || a.size() != b.size() || (!steady.empty() && steady.size() != a.size()))
        return 1.0;
    size_t differing = 0;
    size_t compared = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!steady.empty() && !steady[i])
            continue;
        ++compared;
        differing += differs(a[i], b[i]);
    }
    return compared ? double(differing) / double(compared) : 1.0;
}

// Two grabs show the same thing when fewer pixels than this share differ: the blinking text
// cursor, a clock's second or a tile still settling may differ, the inbox's rows or card not.
constexpr double kSameLook = 0.004;

// A figure in kB of a /proc file of the process ("VmRSS:" of status, "Pss:" of smaps_rollup), in MB.
double procMB(qint64 pid, const char *file, const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The processor time a process has had so far, in ms: its main (interface) thread's, and all its
// threads' together. On a busy machine they show what start-up costs whatever the wait for a
// processor.
std::pair<double, double> processorMs(qint64 pid)
{
    double interface = 0;
    double all = 0;
    QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (schedstat.open(QIODevice::ReadOnly))
        interface = schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // After the command's closing parenthesis: utime and stime are the 12th and 13th fields.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        all = (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }
    return {interface, all};
}

// The program measured: this build's, or the one PELKO_BENCH_PELKO names (another build of it, to
// compare).
QString pelkoProgram()
{
    const QString other = qEnvironmentVariable("PELKO_BENCH_PELKO");
    return other.isEmpty() ? QStringLiteral(PELKO_BINARY_DIR "/pelko") : other;
}

// When, after start, memory is read: five seconds unless PELKO_BENCH_MEMORY_AT_MS says otherwise.
qint64 memoryMoment()
{
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("PELKO_BENCH_MEMORY_AT_MS", &given);
    return given && ms > 0 ? ms : 5000;
}

// The one desktop of the whole run.
test::Desktop &desktop()
{
    static test::Desktop shared;
    return shared;
}

// A home with a generated topic file whose owner finished the first run long ago, and the look of
// its inbox once settled.
struct StartupHome {
    test::TempHome home;
    std::vector<quint32> inboxLook;
    // The pixels that stay still on the settled screen: what moves for ever (the mascot's
    // animation, a spinner) is left out of the comparison.
    std::vector<bool> steady;
    int topics;
    bench::TopicFileWrittenBy writtenBy;

    StartupHome(int count, bench::TopicFileWrittenBy by) : topics(count), writtenBy(by)
    {
        bench::settleHome(home, bench::personStoreFile(count, count / 5), writtenBy);
    }

    // Before a start from a file another program put in place: a fresh copy of it (the record the
    // last process wrote beside it names the file it read).
    void prepare()
    {
        if (writtenBy == bench::TopicFileWrittenBy::another)
            bench::copiedByAnother(home.filePath(QStringLiteral("data/pelko/topics.json")));
    }

    QProcessEnvironment environment() const
    {
        // The person's desktop as it is: motion as the program's default, no assistive tools
        // forced on.
        QProcessEnvironment env = desktop().environment(home);
        env.remove(QStringLiteral("PELKO_REDUCE_MOTION"));
        env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        return env;
    }

    // Blank screen between two processes: the last one's window is gone.
    static bool waitForEmptyScreen(const ScreenGrabber &screen, const std::vector<quint32> &empty)
    {
        return QTest::qWaitFor([&] { return difference(screen.grab(), empty) < kSameLook; }, 20000);
    }

    // The first process: left to settle, its screen kept as the inbox's look (and as a picture
    // under build/screenshots/startup/).
    bool learnLook(const ScreenGrabber &screen, const std::vector<quint32> &empty)
    {
        // Only here does the program say when its inbox's list is painted (an empty inbox has
        // none: the window on screen is waited for): the look is learnt after it.
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("PELKO_TRACE_STARTUP"), QStringLiteral("1"));
        prepare();
        test::Program pelko(pelkoProgram(), {}, env);
        if (!QTest::qWaitFor([&] { return difference(screen.grab(), empty) > 0.1; }, 120000))
            return false;
        if (topics > 0 && !pelko.waitForLog("pelko: startup: inbox painted", 120000))
            return false;
        // Settled: two grabs a second apart alike, after any entrance has long ended.
        QTest::qWait(2000);
        std::vector<quint32> previous;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            std::vector<quint32> now = screen.grab();
            if (!previous.empty() && difference(now, previous) < kSameLook) {
                inboxLook = std::move(now);
                break;
            }
            previous = std::move(now);
            QTest::qWait(1000);
        }
        if (inboxLook.empty())
            return false;
        // Two seconds of grabs: a pixel that changes in any of them moves on its own.
        steady.assign(inboxLook.size(), true);
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(100);
            const std::vector<quint32> now = screen.grab();
            if (now.size() != steady.size())
                return false;
            for (size_t p = 0; p < now.size(); ++p)
                if (differs(now[p], inboxLook[p]))
                    steady[p] = false;
        }
        QDir().mkpath(QStringLiteral(PELKO_BINARY_DIR "/screenshots/startup"));
        screen.image(inboxLook).save(QStringLiteral(PELKO_BINARY_DIR "/screenshots/startup/inbox-%1.png").arg(topics));
        return true;
    }

    struct Figures {
        double ms = 0;             // to the first grab that shows the inbox's look
        double rssMB = 0;          // five seconds after start (or memoryMoment())
        double pssMB = 0;          // the same, shared pages shared out
        double interfaceCpuMs = 0; // processor time until then: the interface thread's
        double cpuMs = 0;          // all threads'
    };
    // One process; nothing when the look never came.
    std::optional<Figures> run(const ScreenGrabber &screen)
    {
        // Nothing of the look before the process starts.
        if (difference(screen.grab(), inboxLook, steady) < kSameLook)
            return std::nullopt;
        prepare();
        QElapsedTimer clock;
        clock.start();
        test::Program pelko(pelkoProgram(), {}, environment());
        std::optional<double> shown;
        std::pair<double, double> cpu;
        std::vector<quint32> last;
        while (clock.elapsed() < 60000 && pelko.process().state() != QProcess::NotRunning) {
            QCoreApplication::processEvents();
            last = screen.grab();
            if (difference(last, inboxLook, steady) < kSameLook) {
                shown = double(clock.nsecsElapsed()) / 1e6;
                cpu = processorMs(pelko.pid());
                break;
            }
        }
        if (!shown) {
            screen.image(last).save(QStringLiteral(PELKO_BINARY_DIR "/screenshots/startup/never-%1.png").arg(topics));
            return std::nullopt;
        }
        const qint64 memoryAt = memoryMoment();
        while (clock.elapsed() < memoryAt)
            QTest::qWait(int(std::min<qint64>(100, memoryAt - clock.elapsed())));
        return Figures{*shown, procMB(pelko.pid(), "status", "VmRSS:"), procMB(pelko.pid(), "smaps_rollup", "Pss:"),
                       cpu.first, cpu.second};
    }
};

// Whether a start can be measured here: the test desktop up and the topics' text at hand (else
// the case says why it is skipped).
bool canStart(benchmark::State &state)
{
    if (!desktop().unavailable().isEmpty()) {
        state.SkipWithError(qPrintable(desktop().unavailable()));
        return false;
    }
    if (bench::CorpusText::instance().isEmpty()) {
        state.SkipWithError("the corpora's feeds could not be read");
        return false;
    }
    return true;
}

void BM_StartToPaintedInbox(benchmark::State &state)
{
    static std::map<std::pair<int, int>, std::unique_ptr<StartupHome>> homes;
    if (!canStart(state))
        return;
    static const ScreenGrabber screen(desktop().display().name());
    static const std::vector<quint32> empty = screen.grab();
    const int topics = int(state.range(0));
    const auto writtenBy = bench::TopicFileWrittenBy(state.range(1));
    auto &home = homes[{topics, int(writtenBy)}];
    if (!home) {
        home = std::make_unique<StartupHome>(topics, writtenBy);
        // Also warms the disk cache.
        if (!home->learnLook(screen, empty) || difference(home->inboxLook, empty) < 0.1 ||
            !StartupHome::waitForEmptyScreen(screen, empty)) {
            state.SkipWithError("the inbox did not settle");
            return;
        }
    }
    for (auto _ : state) {
        const auto figures = home->run(screen);
        if (!figures) {
            state.SkipWithError("the inbox was never shown");
            return;
        }
        state.SetIterationTime(figures->ms / 1000.0);
        state.counters["rss_MB"] = figures->rssMB;
        state.counters["pss_MB"] = figures->pssMB;
        state.counters["ui_cpu_ms"] = figures->interfaceCpuMs;
        state.counters["cpu_ms"] = figures->cpuMs;
        StartupHome::waitForEmptyScreen(screen, empty);
    }
    state.counters["topics"] = topics;
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

BENCHMARK(BM_StartToPaintedInbox)
    ->ArgNames({"topics", "by_another"})
    ->Args({0, int(bench::TopicFileWrittenBy::pelko)})
    ->Args({10000, int(bench::TopicFileWrittenBy::pelko)})
    ->Args({50000, int(bench::TopicFileWrittenBy::pelko)})
    ->Args({0, int(bench::TopicFileWrittenBy::another)})
    ->Args({10000, int(bench::TopicFileWrittenBy::another)})
    ->Args({50000, int(bench::TopicFileWrittenBy::another)})
    ->Iterations(1)
    ->Repetitions(pelko::bench::repetitions(7))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });

// The pixels of `area` in a grab of the whole screen.
std::vector<quint32> cut(const std::vector<quint32> &screen, int screenWidth, const QRect &area)
{
    std::vector<quint32> part;
    if (screen.empty())
        return part;
    part.reserve(size_t(area.width()) * area.height());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto row = screen.begin() + qsizetype(y) * screenWidth;
        part.insert(part.end(), row + area.left(), row + area.left() + area.width());
    }
    return part;
}

// Whether a window's rectangle on screen shows nothing of the window: nearly all of it is what
// lies behind (`behind`, the same rectangle of the empty screen), or nearly all of it one colour.
bool showsEmpty(const std::vector<quint32> &shown, const std::vector<quint32> &behind)
{
    if (shown.empty())
        return true;
    if (difference(shown, behind) < 0.1)
        return true;
    std::map<quint32, size_t> colours;
    for (quint32 pixel : shown)
        ++colours[pixel & 0xffffff];
    size_t most = 0;
    for (const auto &[colour, count] : colours)
        most = std::max(most, count);
    return double(most) / double(shown.size()) > 0.97;
}

void BM_MapToFirstPaint(benchmark::State &state)
{
    static std::map<int, std::unique_ptr<StartupHome>> homes;
    if (!canStart(state))
        return;
    static const ScreenGrabber screen(desktop().display().name());
    static const std::vector<quint32> empty = screen.grab();
    static test::XWindows windows(desktop().display().name());
    static const int screenWidth = windows.size().width();
    const int topics = int(state.range(0));
    auto &home = homes[topics];
    if (!home) {
        home = std::make_unique<StartupHome>(topics, bench::TopicFileWrittenBy::pelko);
        // A first process warms the disk cache.
        test::Program warm(pelkoProgram(), {}, home->environment());
        if (!QTest::qWaitFor([&] { return windows.shown("pelko") != 0; }, 120000)) {
            state.SkipWithError("the window never came");
            return;
        }
        QTest::qWait(3000);
    }
    for (auto _ : state) {
        if (!StartupHome::waitForEmptyScreen(screen, empty)) {
            state.SkipWithError("the last window did not go");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        test::Program pelko(pelkoProgram(), {}, home->environment());
        std::optional<double> mapped;
        std::optional<double> painted;
        QRect place;
        std::vector<quint32> behind;
        int emptyNow = 0;
        while (clock.elapsed() < 60000 && pelko.process().state() != QProcess::NotRunning && !painted) {
            if (!mapped) {
                const test::XWindows::Window main = windows.shown("pelko");
                for (const auto &[window, rect] : windows.mapped()) {
                    if (main && window == main) {
                        mapped = double(clock.nsecsElapsed()) / 1e6;
                        place = rect;
                        behind = cut(empty, screenWidth, place);
                    }
                }
                if (!mapped) {
                    QCoreApplication::processEvents();
                    continue;
                }
            }
            const double now = double(clock.nsecsElapsed()) / 1e6;
            if (showsEmpty(screen.grab(place), behind))
                ++emptyNow;
            else
                painted = now;
        }
        if (!painted) {
            state.SkipWithError("the window was never painted");
            return;
        }
        state.SetIterationTime((*painted - *mapped) / 1000.0);
        state.counters["start_to_map_ms"] = *mapped;
        state.counters["empty_grabs"] = emptyNow;
        pelko.stop();
    }
    state.counters["topics"] = topics;
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
}

BENCHMARK(BM_MapToFirstPaint)
    ->ArgNames({"topics"})
    ->Args({10000})
    ->Iterations(1)
    ->Repetitions(pelko::bench::repetitions(7))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
