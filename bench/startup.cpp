// Start-up as a person meets it, at the size a person reaches after a few years of use: a fresh
// `pelko` process on a warm disk cache, from its start to the inbox painted with its topics, and
// its resident memory five seconds after start. The store is generated in a private home (10,000
// and 50,000 topics: a few dozen to sort, a dozen in the program, hundreds in the reserve, the
// rest done, with their reading briefs, or set aside). Run on a private X server (Xvfb) when one
// can start, else offscreen. Each repetition is one process; the figures are the medians of
// seven (the "_median" rows); one process runs first to warm the disk cache.
#include "BenchHome.h"
#include "BenchMain.h"
#include "support/PrivateSession.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pelko;

QString lorem(int words, int seed)
{
    static const char *vocabulary[] = {"version", "paquet",      "compilateur", "mémoire",      "serveur",
                                       "requête", "outil",       "projet",      "migration",    "sécurité",
                                       "faille",  "performance", "navigateur",  "bibliothèque", "interface",
                                       "réseau",  "modèle",      "données",     "fichier",      "cache"};
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += u' ';
        text += QString::fromUtf8(vocabulary[(seed * 7 + i * 13) % 20]);
    }
    return text + u'.';
}

QList<Topic> generatedStore(int total)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Topic> topics;
    topics.reserve(total);
    for (int i = 0; i < total; ++i) {
        Topic t;
        t.title = QStringLiteral("Sujet %1 : %2").arg(i).arg(lorem(7, i));
        t.score = i % 11;
        t.gallery = Gallery(i % 4);
        if (i % 3 == 0)
            t.project = QStringLiteral("Atlas");
        else
            t.interest = QStringLiteral("Rust");
        t.minutes = 5 + i % 40;
        t.kind = QStringLiteral("article");
        t.summary = lorem(60, i);
        t.why = lorem(25, i + 1);
        t.firstStep = lorem(12, i + 2);
        t.changes = QStringList{lorem(10, i + 3), lorem(10, i + 4)};
        t.tldr = lorem(14, i + 5);
        t.readLevel = ReadLevel::full;
        t.criteria = Judgment::Criteria{4, 3, 2, 5, 20};
        t.publishedOn = QStringLiteral("2025-03-14");
        t.sources = {
            TopicSource{QStringLiteral("Annonce"), QUrl(QStringLiteral("https://example.org/articles/%1").arg(i))},
            TopicSource{QStringLiteral("Discussion"), QUrl(QStringLiteral("https://forum.example.org/t/%1").arg(i))}};
        t.foundAt = now.addSecs(-qint64(total - i) * 3600);
        // A few dozen to sort, a dozen in the program, hundreds in the reserve; of the rest, a
        // third done (with the brief written when it was kept), two thirds set aside.
        const int fromEnd = total - 1 - i;
        if (fromEnd < 40)
            t.status = TopicStatus::inbox;
        else if (fromEnd < 52)
            t.status = TopicStatus::program;
        else if (fromEnd < 452)
            t.status = TopicStatus::reserve;
        else
            t.status = i % 3 == 0 ? TopicStatus::done : TopicStatus::dismissed;
        if (t.status != TopicStatus::inbox)
            t.triagedAt = t.foundAt.addDays(2);
        if (t.status == TopicStatus::done || t.status == TopicStatus::program) {
            t.keptAt = t.triagedAt;
            Brief brief;
            brief.essentials = {lorem(20, i), lorem(20, i + 1), lorem(20, i + 2)};
            brief.details = {Brief::Part{QStringLiteral("Ce qui change"), lorem(80, i)},
                             Brief::Part{QStringLiteral("Comment s’y prendre"), lorem(80, i + 9)}};
            brief.sources = {Brief::Source{QStringLiteral("Annonce"), t.sources[0].url, lorem(10, i)}};
            brief.minutes = t.minutes;
            brief.writtenAt = *t.triagedAt;
            t.brief = brief;
        }
        if (t.status == TopicStatus::done) {
            t.doneAt = t.triagedAt->addDays(3);
            t.worth = Worth(i % 3);
        }
        if (i % 20 == 0)
            t.correction = Correction{(t.score + 3) % 11, {QStringLiteral("déjà vu")}, std::nullopt, *t.triagedAt};
        topics << t;
    }
    return topics;
}

// A home with a generated store whose owner finished the first run long ago.
struct StartupHome {
    test::TempHome home;
    std::unique_ptr<test::PrivateDisplay> display = std::make_unique<test::PrivateDisplay>();

    explicit StartupHome(int topics) { bench::settleHome(home, generatedStore(topics)); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = home.programEnvironment();
        if (display->isRunning()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), display->name());
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        env.insert(QStringLiteral("PELKO_TRACE_STARTUP"), QStringLiteral("1"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // One process: the milliseconds to the painted inbox, and (when `rssAfterMs`) the resident
    // memory in MB that long after start; nothing when the inbox never came.
    std::optional<std::pair<double, double>> run(int rssAfterMs)
    {
        QProcess pelko;
        pelko.setProcessEnvironment(environment());
        QElapsedTimer clock;
        clock.start();
        pelko.start(QStringLiteral(PELKO_BINARY_DIR "/pelko"), {});
        QByteArray log;
        const bool painted =
            QTest::qWaitFor(
                [&] {
                    log += pelko.readAllStandardError();
                    return log.contains("pelko: startup: inbox painted") || pelko.state() == QProcess::NotRunning;
                },
                120000) &&
            log.contains("pelko: startup: inbox painted");
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        double rss = 0;
        if (painted && rssAfterMs > 0) {
            while (clock.elapsed() < rssAfterMs)
                QTest::qWait(int(std::min<qint64>(100, rssAfterMs - clock.elapsed())));
            QFile status(QStringLiteral("/proc/%1/status").arg(pelko.processId()));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray &line : status.readAll().split('\n'))
                    if (line.startsWith("VmRSS:"))
                        rss = line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
        pelko.terminate();
        if (!pelko.waitForFinished(30000))
            pelko.kill();
        if (!painted)
            return std::nullopt;
        return std::pair{ms, rss};
    }
};

void BM_StartToPaintedInbox(benchmark::State &state)
{
    static std::map<int, std::unique_ptr<StartupHome>> homes;
    const int topics = int(state.range(0));
    auto &home = homes[topics];
    if (!home) {
        home = std::make_unique<StartupHome>(topics);
        home->run(0); // warms the disk cache
    }
    for (auto _ : state) {
        const auto figures = home->run(5000);
        if (!figures) {
            state.SkipWithError("the inbox was never painted");
            return;
        }
        state.SetIterationTime(figures->first / 1000.0);
        state.counters["rss_MB"] = figures->second;
    }
    state.counters["topics"] = topics;
}

BENCHMARK(BM_StartToPaintedInbox)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(1)
    ->Repetitions(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
