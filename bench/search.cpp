// The search of the main window over the store of a year and of a few years (10,000 and 50,000
// topics): what one keystroke costs the interface thread (the header's count and the grouped
// results), and the first search after start-up, which folds every topic's text once.
#include "BenchMain.h"
#include "model/TopicFileSync.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "support/StoreOnFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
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
    std::unique_ptr<test::StoreOnFile> storePair;
    TopicList *store = nullptr;
    TopicFileSync *storeFile = nullptr;

    explicit Fixture(int count)
    {
        storePair = std::make_unique<test::StoreOnFile>(dir.filePath("topics.json"), clock);
        store = &storePair->store;
        storeFile = &storePair->file;
        QList<Topic> topics;
        for (int i = 0; i < count; ++i)
            topics.append(topicNumber(i));
        store->add(topics);
        storeFile->flush();
    }
};

// One keystroke: the text typed so far read once, the header's count, the grouped results.
void BM_Keystroke(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    TopicSearchIndex index(*f.store);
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

// The first search after start-up (or after the store was reloaded). Folded ahead 0: nothing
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
        auto index = std::make_unique<TopicSearchIndex>(*f.store);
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

} // namespace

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
