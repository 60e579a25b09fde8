// What the topics of a person's topic file hold in memory once read, at 10,000 and 50,000 topics: the
// heap the topic list keeps after loading its file (the allocator's bytes in use, so neither the
// program's code nor Qt's own data count), per topic and in all, and how it divides among the
// topics' fields. The topic file is made of the corpora's real text (BenchStore.h), and written by the
// topic file's sync itself as a person's is.
//
// The division is found by taking each group of fields out of every topic of a copy of the list
// and measuring what the heap gives back; what is left when all are out is the topics' own
// structures ("left", with the list's own array). The search's index, built at the first search,
// is measured apart.
#include "BenchMain.h"
#include "BenchStore.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TopicListOnFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include <malloc.h>

using namespace pelko;

namespace {

// The bytes the heap has handed out and not yet been given back.
double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

constexpr double kMiB = 1024.0 * 1024.0;

void BM_StoreHeld(benchmark::State &state)
{
    if (bench::CorpusText::instance().isEmpty()) {
        state.SkipWithError("the corpora's feeds could not be read");
        return;
    }
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("topics.json"));
    if (!bench::writeStoreFile(path, bench::personStore(count))) {
        state.SkipWithError("cannot write the topic file");
        return;
    }
    const FixedClock clock(QDateTime::currentDateTimeUtc());
    for (auto _ : state) {
        const double before = heapBytes();
        auto pair = std::make_unique<test::TopicListOnFile>(path, clock);
        (void)QTest::qWaitFor([&] { return pair->topics.isComplete(); }, 60000);
        pair->file.flush();
        const TopicList *list = &pair->topics;
        QCoreApplication::processEvents();
        const double held = heapBytes() - before;
        state.counters["held_MiB"] = held / kMiB;
        state.counters["per_topic_B"] = held / count;

        // The search's index, as the first search builds it.
        const double beforeIndex = heapBytes();
        {
            TopicSearchIndex index(*list);
            benchmark::DoNotOptimize(index.count(TopicQuery::parse(QStringLiteral("x"))));
            state.counters["index_MiB"] = (heapBytes() - beforeIndex) / kMiB;
        }

        // The fields, group by group, out of every topic, once the list is the only one left.
        QList<Topic> topics = list->topics();
        pair.reset();
        const double listOnly = heapBytes() - before;
        state.counters["store_besides_list_B"] = (held - listOnly) / count;
        const auto share = [&](const char *name, const std::function<void(Topic &)> &drop) {
            const double at = heapBytes();
            for (Topic &topic : topics)
                drop(topic);
            state.counters[name] = (at - heapBytes()) / count;
        };
        share("brief_B", [](Topic &t) { t.brief.reset(); });
        share("long_texts_B", [](Topic &t) { t.setTexts({}); });
        share("title_B", [](Topic &t) { t.title = QString(); });
        share("sources_B", [](Topic &t) {
            t.sources = {};
            t.capturedURL.reset();
        });
        share("other_texts_B", [](Topic &t) {
            t.note.reset();
            t.correction.reset();
        });
        share("names_B", [](Topic &t) {
            t.project.reset();
            t.interest.reset();
            t.kind.reset();
            t.dependency.reset();
            t.currentVersion.reset();
            t.newVersion.reset();
            t.publishedOn.reset();
            t.urgency.reset();
        });
        state.counters["topic_struct_B"] = double(sizeof(Topic));
        state.counters["left_B"] = (heapBytes() - before) / count;
        topics = {};
    }
    state.counters["file_per_topic_B"] = double(QFile(path).size()) / count;
}

} // namespace

BENCHMARK(BM_StoreHeld)->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
