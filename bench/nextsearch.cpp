// The next-search panel as a person meets it with many pending items: a fresh `pelko` process on
// a private X server (Xvfb), its topic list holding 20,000 pending items (links of many sites, videos
// and closed sites with their notes, ideas) beside a short inbox. Once the inbox is painted and
// the window calm, the keys a person presses (Left to the sidebar, Down to the week tile's
// next-search half, Return) open the panel. The figures: the time from the keys to the panel
// painted (the iteration time), the longest time the interface thread went without a tick from
// the keys to three seconds after (longest_frame_ms: the longest frame), the processor time used
// in those three seconds (cpu_pct) and the resident memory at their end (rss_MB). Each
// repetition is one process; needs Xvfb and xdotool (tools/setup.sh installs both).
#include "BenchHome.h"
#include "BenchMain.h"
#include "support/PrivateSession.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <variant>

namespace {

using namespace pelko;

// The pending count is the caller's, the thirty inbox topics are fixed. The periods 5, 7, 8 and 11
// share no factor, so ideas, links, notes, projects and sites mix in every combination once the
// list is long enough: item 77 is a link to example.org carrying both the note and the project.
QList<Topic> generatedStore(int pending)
{
    static const char *hosts[] = {"lwn.net",           "www.youtube.com", "github.com",     "blog.rust-lang.org",
                                  "www.instagram.com", "example.org",     "www.tiktok.com", "news.example.com"};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Topic> topics;
    for (int i = 0; i < pending; ++i) {
        Topic t;
        t.status = TopicStatus::pending;
        // One minute apart going back from now, so 20,000 items reach almost fourteen days into
        // the past and no two share a time.
        t.foundAt = now.addSecs(-qint64(i) * 60);
        // Every fifth item is an idea, with a title and no capturedURL; the other four are links
        // whose site turns with i % 8.
        if (i % 5 == 4) {
            t.title = QStringLiteral("Idée %1 : regarder comment le cache de compilation se partage").arg(i);
        } else {
            t.title = QStringLiteral("Article partagé %1 sur la migration du serveur").arg(i);
            t.capturedURL = QUrl(QStringLiteral("https://%1/articles/%2").arg(QLatin1String(hosts[i % 8])).arg(i));
        }
        if (i % 7 == 0)
            t.note = QStringLiteral("pour le projet Atlas");
        if (i % 11 == 0)
            t.project = QStringLiteral("Atlas");
        topics << t;
    }
    for (int i = 0; i < 30; ++i) {
        Topic t;
        t.title = QStringLiteral("Sujet à trier %1").arg(i);
        t.status = TopicStatus::inbox;
        t.score = i % 11;
        t.setSummary(QStringLiteral("Un résumé court."));
        t.foundAt = now.addSecs(-qint64(i) * 3600);
        topics << t;
    }
    return topics;
}

// The settled home and private display that every run at one size shares. The constructor writes
// the topics once; run() then starts a new process on them each time.
struct PanelHome {
    test::TempHome home;
    test::PrivateDisplay display;

    explicit PanelHome(int pending) { bench::settleHome(home, generatedStore(pending)); }

    // The program's environment, pointed at the private display. Without WAYLAND_DISPLAY and the
    // session bus address, it has no route to the desktop of whoever runs the benchmark. run()
    // depends on the "pelko: startup:" and "pelko: frames:" lines, so both trace variables must
    // stay set.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = home.programEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.insert(QStringLiteral("PELKO_TRACE_STARTUP"), QStringLiteral("1"));
        env.insert(QStringLiteral("PELKO_TRACE_FRAMES"), QStringLiteral("1"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // Runs one xdotool command against the private display and blocks until it ends. False means
    // it did not start, took over 20 seconds or exited with an error; output is written only on
    // success.
    bool xdotool(const QStringList &arguments, QByteArray *output = nullptr) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display.name());
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
            return false;
        if (output)
            *output = tool.readAllStandardOutput();
        return true;
    }

    // User and system time used so far by the process, in seconds, or 0 if its stat file cannot be
    // opened. Only the difference between two calls is of use to run().
    static double cpuSeconds(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray line = stat.readAll();
        // The command name sits in parentheses and may itself hold spaces, so fields are counted
        // after the last ')'. Index 0 is then the state, and 11 and 12 are the user and system
        // ticks: 250 ticks at 100 per second make 2.5 s.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

    // The kernel gives this figure in kB: "VmRSS: 204800 kB" becomes 200. The result is 0 when the
    // file or the line is absent.
    static double rssMB(qint64 pid)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        return 0;
    }

    struct Figures {
        double panelMs = 0;
        double longestFrameMs = 0;
        double cpuPct = 0;
        double rssMB = 0;
    };

    // One whole measurement, from process start to process end: the figures on success, or a
    // message for SkipWithError. Each way out after the start calls stop(), so the next run does
    // not share the home with a process left over from this one.
    std::variant<Figures, QString> run()
    {
        QProcess pelko;
        pelko.setProcessEnvironment(environment());
        pelko.start(QStringLiteral(PELKO_BINARY_DIR "/pelko"), {});
        QByteArray log;
        // Gathers standard error until the line appears. A process that exits also ends the wait,
        // so a crash does not cost the full timeout; the second contains() then tells success from
        // an early exit or a timeout.
        const auto waitFor = [&](const QByteArray &line, int ms) {
            return QTest::qWaitFor(
                       [&] {
                           log += pelko.readAllStandardError();
                           return log.contains(line) || pelko.state() == QProcess::NotRunning;
                       },
                       ms) &&
                log.contains(line);
        };
        const auto stop = [&] {
            pelko.terminate();
            if (!pelko.waitForFinished(30000))
                pelko.kill();
        };
        if (!waitFor("pelko: startup: inbox painted", 120000)) {
            stop();
            return QStringLiteral("the inbox was never painted: ") + QString::fromUtf8(log.right(2000));
        }
        // xdotool sends keys to the focused window when none is named, so focus has to be settled
        // before any key. The search may print several window ids, one per line; the first is
        // taken.
        QByteArray window;
        if (!xdotool(
                {"search", "--sync", "--onlyvisible", "--pid", QString::number(pelko.processId()), "--name", "Pelko"},
                &window) ||
            !xdotool({"windowfocus", "--sync", QString::fromUtf8(window.split('\n').first())})) {
            stop();
            return QStringLiteral("the window could not be focused");
        }
        QTest::qWait(1500); // the window settles (first frames, the minute tick)
        // What is already buffered must be read before clearing, or frame lines from startup would
        // be added to the log later and count towards the longest frame.
        log += pelko.readAllStandardError();
        log.clear();

        QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30"),
                         QStringLiteral("Left")};
        for (int i = 0; i < 12; ++i)
            keys << QStringLiteral("Down");
        keys << QStringLiteral("Return");
        QElapsedTimer clock;
        clock.start();
        if (!xdotool(keys)) {
            stop();
            return QStringLiteral("the keys could not be pressed");
        }
        const qint64 keysMs = clock.elapsed(); // the Return went last
        if (!waitFor("pelko: startup: next search panel painted", 120000)) {
            stop();
            return QStringLiteral("the panel was never painted: ") + QString::fromUtf8(log.right(2000));
        }
        Figures figures;
        // The clock started before xdotool did, so its running time is taken off: if it returns at
        // 450 ms and the panel line is seen at 530 ms, the figure is 80 ms.
        figures.panelMs = double(clock.nsecsElapsed()) / 1e6 - double(keysMs);
        // Sampled after the panel is painted, so the percentage covers the open panel at rest and
        // not the work of opening it.
        const double cpuBefore = cpuSeconds(pelko.processId());
        QElapsedTimer open;
        open.start();
        QTest::qWait(3000);
        log += pelko.readAllStandardError();
        // Divided by the time really elapsed, not the nominal 3000 ms. One full core is 100: 0.6 s
        // of processor time over 3 s gives 20.
        figures.cpuPct = 100.0 * (cpuSeconds(pelko.processId()) - cpuBefore) / (double(open.elapsed()) / 1000.0);
        figures.rssMB = rssMB(pelko.processId());
        static const QRegularExpression frame(QStringLiteral("pelko: frames: longest ([0-9.]+) ms"));
        // The log holds everything since the clearing before the keys, so this maximum spans both
        // the opening and the three seconds after. It stays 0 if no frame line was written.
        for (auto it = frame.globalMatch(QString::fromUtf8(log)); it.hasNext();)
            figures.longestFrameMs = std::max(figures.longestFrameMs, it.next().captured(1).toDouble());
        stop();
        return figures;
    }
};

void BM_OpenNextSearchPanel(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        state.SkipWithError("xdotool is not installed");
        return;
    }
    // Kept across calls, so that the costly filling of a home happens once per size and outside
    // the timed loop.
    static std::map<int, std::unique_ptr<PanelHome>> homes;
    const int pending = int(state.range(0));
    auto &home = homes[pending];
    if (!home)
        home = std::make_unique<PanelHome>(pending);
    if (!home->display.isRunning()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    double longest = 0, cpu = 0, rss = 0;
    for (auto _ : state) {
        const auto result = home->run();
        if (const auto *problem = std::get_if<QString>(&result)) {
            state.SkipWithError(qPrintable(*problem));
            return;
        }
        const auto &figures = std::get<PanelHome::Figures>(result);
        // The library expects seconds. It reports the mean of these times, whereas the counters
        // below keep the maximum: panel times of 80, 90 and 100 ms show as 90, frames of 40, 55
        // and 48 ms as 55.
        state.SetIterationTime(figures.panelMs / 1000.0);
        longest = std::max(longest, figures.longestFrameMs);
        cpu = std::max(cpu, figures.cpuPct);
        rss = std::max(rss, figures.rssMB);
    }
    state.counters["pending"] = pending;
    state.counters["longest_frame_ms"] = longest; // the worst of the repetitions
    state.counters["cpu_pct"] = cpu;
    state.counters["rss_MB"] = rss;
}

// The iteration count is fixed because each one starts a process and waits several seconds; the
// library would otherwise pick the number itself.
BENCHMARK(BM_OpenNextSearchPanel)->Arg(500)->Arg(20000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
