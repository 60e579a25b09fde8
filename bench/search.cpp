// The search of the main window over the topics of a year and of a few years (10,000 and 50,000
// topics): what one keystroke costs the interface thread (the header's count and the grouped
// results), the first search after start-up, which folds every topic's text once, and a search
// typed while the texts are still folded ahead.
#include "BenchHome.h"
#include "BenchMain.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "model/file/TopicFileSync.h"
#include "support/TopicListOnFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

using namespace pelko;

namespace {

QString sentence(int seed, int words)
{
    static const char *const vocabulary[] = {"la",         "version",
                                             "corrige",    "une",
                                             "faille",     "dans",
                                             "le",         "module",
                                             "de",         "connexion",
                                             "et",         "ajoute",
                                             "un",         "mode",
                                             "hors-ligne", "pour",
                                             "les",        "projets",
                                             "Kotlin",     "qui",
                                             "dépendent",  "du",
                                             "client",     "HTTP",
                                             "migration",  "sécurité",
                                             "Réseau",     "école",
                                             "Élément",    "déjà",
                                             "pénalité",   "mémoire",
                                             "cœur",       "expérimentale",
                                             "annoncée",   "cette",
                                             "semaine",    "avec",
                                             "des",        "gains",
                                             "mesurés",    "à",
                                             "20 %"};
    constexpr int count = sizeof(vocabulary) / sizeof(vocabulary[0]);
    QStringList out;
    for (int i = 0; i < words; ++i)
        out << QString::fromUtf8(vocabulary[(seed * 7 + i * 13) % count]);
    return out.join(QLatin1Char(' '));
}

Topic topicNumber(int i)
{
    Topic t;
    t.title = QStringLiteral("Ktor %1.%2 : %3").arg(2 + i % 3).arg(i % 40).arg(sentence(i, 6));
    t.setSummary(sentence(i + 1, 45));
    t.setWhy(sentence(i + 2, 30));
    t.setFirstStep(sentence(i + 3, 12));
    t.project = QStringLiteral("Kovalo");
    t.dependency = QStringLiteral("io.ktor:ktor-client-core");
    if (i % 4 == 0)
        t.note = sentence(i + 4, 10);
    static const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::program,   TopicStatus::reserve,
                                           TopicStatus::done,  TopicStatus::dismissed, TopicStatus::pending};
    t.status = statuses[i % 6];
    t.minutes = 5 + i % 30;
    return t;
}

struct Fixture {
    QTemporaryDir dir;
    FixedClock clock{QDateTime::fromSecsSinceEpoch(1790000000, Qt::UTC)};
    std::unique_ptr<test::TopicListOnFile> onFile;
    TopicList *list = nullptr;
    TopicFileSync *topicFile = nullptr;

    explicit Fixture(int count)
    {
        onFile = std::make_unique<test::TopicListOnFile>(dir.filePath("topics.json"), clock);
        list = &onFile->topics;
        topicFile = &onFile->file;
        QList<Topic> topics;
        for (int i = 0; i < count; ++i)
            topics.append(topicNumber(i));
        list->add(topics);
        topicFile->flush();
    }
};

// One keystroke: the text typed so far read once, the header's count, the grouped results.
void BM_Keystroke(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    TopicSearchIndex index(*f.list);
    index.count(TopicQuery::parse(QStringLiteral("x"))); // the texts are folded once, at the first search
    const QStringList typed{QStringLiteral("e"),          QStringLiteral("ec"),        QStringLiteral("eco"),
                            QStringLiteral("ecol"),       QStringLiteral("ecole"),     QStringLiteral("ecole m"),
                            QStringLiteral("ecole me"),   QStringLiteral("ecole mem"), QStringLiteral("ÉCOLE MÉMOIRE"),
                            QStringLiteral("ktor réseau")};
    qsizetype i = 0;
    for (auto _ : state) {
        const TopicQuery query = TopicQuery::parse(typed[i++ % typed.size()]);
        benchmark::DoNotOptimize(index.count(query));
        benchmark::DoNotOptimize(index.results(query).size());
    }
}

// The first search after start-up (or after the topic file was reloaded). Folded ahead 0: nothing
// was, every text is folded by the search itself. 1: the search field took the keyboard first
// and the index folded the texts ahead, off this thread (prepare_ms: how long that took, the
// longest slice this thread spent copying topics for it in slice_ms).
void BM_FirstSearch(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    const bool ahead = state.range(1) != 0;
    double prepareMs = 0;
    double sliceMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto index = std::make_unique<TopicSearchIndex>(*f.list);
        if (ahead) {
            QElapsedTimer preparing;
            preparing.start();
            index->prepare();
            while (index->isPreparing()) {
                QElapsedTimer slice;
                slice.start();
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                sliceMs = std::max(sliceMs, double(slice.nsecsElapsed()) / 1e6);
                QThread::usleep(200);
            }
            prepareMs = std::max(prepareMs, double(preparing.nsecsElapsed()) / 1e6);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(index->results(TopicQuery::parse(QStringLiteral("ecole"))).size());
        state.PauseTiming();
        index.reset();
        state.ResumeTiming();
    }
    if (ahead) {
        state.counters["prepare_ms"] = prepareMs;
        state.counters["slice_ms"] = sliceMs;
    }
}

// The longest stretch this thread spent away from its event loop since it was made: a timer due
// every millisecond notes how late each of its turns comes; the stretch running when asked counts.
class Stretches {
public:
    Stretches()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { turn(); });
        m_since.start();
        m_timer.start();
    }
    double longestMs() const { return std::max(m_longest, double(m_since.nsecsElapsed()) / 1e6); }
    // The most processor time the thread spent in one stretch: what other programs do not change.
    double longestCpuMs() const { return std::max(m_longestCpu, threadCpuMs() - m_cpuSince); }

private:
    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    void turn()
    {
        const double cpu = threadCpuMs();
        m_longest = std::max(m_longest, double(m_since.nsecsElapsed()) / 1e6);
        m_longestCpu = std::max(m_longestCpu, cpu - m_cpuSince);
        m_since.restart();
        m_cpuSince = cpu;
    }
    QTimer m_timer;
    QElapsedTimer m_since;
    double m_longest = 0;
    double m_cpuSince = threadCpuMs();
    double m_longestCpu = 0;
};

// A search typed soon after the search field took the keyboard (after_ms: 50, while the texts
// are still folded ahead; 150, while the entries are made), the event loop running meanwhile as
// the application's does. The iteration's time is the longest stretch the interface thread spent
// away from its loop from the keystroke until the results are there. Waits 0: the keystroke
// searches at once, folding itself what is not folded yet; 1: it searches at once only when the
// index is ready, else the results come with ready(). shown_ms: from the keystroke to the results
// (the longest of the iterations), busy_cpu_ms: the processor time of the longest stretch.
void BM_EarlySearch(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    const int afterMs = int(state.range(1));
    const bool waits = state.range(2) != 0;
    const TopicQuery query = TopicQuery::parse(QStringLiteral("ecole"));
    double shownMs = 0;
    double busyCpuMs = 0;
    qsizetype found = -1;
    for (auto _ : state) {
        auto index = std::make_unique<TopicSearchIndex>(*f.list);
        index->prepare(); // the field takes the keyboard
        {
            QEventLoop loop;
            QTimer::singleShot(afterMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QEventLoop loop;
        bool shown = false;
        const auto show = [&] {
            found = index->count(query);
            shown = true;
            loop.quit();
        };
        QObject::connect(index.get(), &TopicSearchIndex::ready, &loop, show);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        Stretches stretches;
        QElapsedTimer key;
        key.start();
        if (!waits || index->isReady())
            show();
        if (!shown)
            loop.exec();
        const double longest = stretches.longestMs();
        busyCpuMs = std::max(busyCpuMs, stretches.longestCpuMs());
        shownMs = std::max(shownMs, double(key.nsecsElapsed()) / 1e6);
        if (!shown) {
            state.SkipWithError("the results never came");
            break;
        }
        state.SetIterationTime(longest / 1000.0);
    }
    state.counters["shown_ms"] = shownMs;
    state.counters["busy_cpu_ms"] = busyCpuMs;
    state.SetLabel(QStringLiteral("load average %1").arg(bench::loadAverage()).toStdString());
    state.counters["found"] = double(found);
}

} // namespace

BENCHMARK(BM_EarlySearch)
    ->ArgNames({"topics", "after_ms", "waits"})
    ->Args({10000, 50, 0})
    ->Args({10000, 50, 1})
    ->Args({50000, 50, 0})
    ->Args({50000, 50, 1})
    ->Args({50000, 150, 0})
    ->Args({50000, 150, 1})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Keystroke)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSearch)
    ->ArgNames({"topics", "ahead"})
    ->Args({10000, 0})
    ->Args({50000, 0})
    ->Args({10000, 1})
    ->Args({50000, 1})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
