// The topic list and its file at the sizes a year of triage reaches: loading the file, one decision with
// its save, and undo. The time measured for a mutation is what the interface thread spends;
// the write itself happens on the writer thread (BM_MoveWritten includes it).
#include "BenchHome.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileScan.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicPrints.h"
#include "model/file/TopicStartRecord.h"
#include "support/TopicListOnFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

using namespace pelko;

namespace {

QString paragraph(int seed, int words)
{
    static const char *const vocabulary[] = {
        "la",        "version", "corrige",   "une",   "faille",        "dans",       "le",        "module",  "de",
        "connexion", "et",      "ajoute",    "un",    "mode",          "hors-ligne", "pour",      "les",     "projets",
        "Kotlin",    "qui",     "dépendent", "du",    "client",        "HTTP",       "migration", "simple",  "sauf",
        "si",        "vous",    "utilisez",  "l’API", "expérimentale", "annoncée",   "cette",     "semaine", "avec",
        "des",       "gains",   "mesurés",   "à",     "20 %"};
    constexpr int count = sizeof(vocabulary) / sizeof(vocabulary[0]);
    QStringList out;
    for (int i = 0; i < words; ++i)
        out << QString::fromUtf8(vocabulary[(seed * 7 + i * 13) % count]);
    return out.join(QLatin1Char(' ')) + QLatin1Char('.');
}

// A topic as a search makes it: judged, with sources and criteria; a quarter is done with a
// reading brief, as in a year-old file.
Topic realisticTopic(int i)
{
    const QDateTime base = QDateTime::fromSecsSinceEpoch(1767225600 + qint64(i) * 3600, Qt::UTC);
    Topic t;
    t.title = QStringLiteral("Ktor %1.%2 : nouveautés et correctifs du client").arg(2 + i % 3).arg(i % 40);
    t.score = i % 11;
    t.gallery = Gallery(i % 4 == 0 ? Gallery::stack : Gallery::suggestion);
    t.project = QStringLiteral("Kovalo");
    t.interest = i % 3 ? std::optional<QString>(QStringLiteral("Sécurité mobile")) : std::nullopt;
    t.minutes = 5 + i % 30;
    t.kind = QStringLiteral("version");
    t.setSummary(paragraph(i, 45));
    t.setWhy(paragraph(i + 1, 30));
    t.setFirstStep(paragraph(i + 2, 12));
    t.setChanges(QStringList{paragraph(i + 3, 10), paragraph(i + 4, 8), paragraph(i + 5, 9)});
    t.setTldr(paragraph(i + 6, 14));
    t.readLevel = ReadLevel::full;
    t.criteria = Judgment::Criteria{};
    t.dependency = QStringLiteral("io.ktor:ktor-client-core");
    t.currentVersion = QStringLiteral("2.3.%1").arg(i % 12);
    t.newVersion = QStringLiteral("3.0.%1").arg(i % 7);
    t.publishedOn = QStringLiteral("2026-10-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    t.sources = {
        TopicSource{QStringLiteral("Notes de version"),
                    QUrl(QStringLiteral("https://example.org/ktor/releases/%1").arg(i))},
        TopicSource{QStringLiteral("Discussion"), QUrl(QStringLiteral("https://forum.example.net/t/%1").arg(i))}};
    t.foundAt = base;
    static const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve,
                                           TopicStatus::done, TopicStatus::dismissed};
    t.status = statuses[i % 5];
    if (t.status != TopicStatus::inbox)
        t.triagedAt = base.addSecs(7200);
    if (t.status == TopicStatus::done) {
        t.doneAt = base.addSecs(86400);
        t.worth = Worth::useful;
        Brief brief;
        brief.essentials = {paragraph(i + 7, 20), paragraph(i + 8, 18), paragraph(i + 9, 16)};
        brief.details = {Brief::Part{QStringLiteral("Ce qui change"), paragraph(i + 10, 60)},
                         Brief::Part{QStringLiteral("Pour ton projet"), paragraph(i + 11, 50)}};
        brief.sources = {Brief::Source{QStringLiteral("Notes"), QUrl(QStringLiteral("https://example.org/n/%1").arg(i)),
                                       paragraph(i + 12, 10)}};
        brief.minutes = 12;
        brief.writtenAt = base.addSecs(90000);
        t.brief = brief;
    }
    return t;
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    QList<Topic> topics;
    FixedClock clock{QDateTime::fromSecsSinceEpoch(1790000000, Qt::UTC)};

    explicit Fixture(int count) : path(dir.filePath("topics.json"))
    {
        for (int i = 0; i < count; ++i)
            topics.append(realisticTopic(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture");
        file.write(TopicFile::encode(topics));
    }
};

// Drops the writer's queued hand-overs that an event loop would have run.
void settle(TopicFileSync &topicFile)
{
    topicFile.flush();
    QCoreApplication::processEvents();
}

void BM_Load(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    state.counters["fileMiB"] = double(QFile(f.path).size()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        auto onFile = std::make_unique<test::TopicListOnFile>(f.path, f.clock);
        benchmark::DoNotOptimize(onFile->topics.topics().size());
        state.PauseTiming();
        onFile.reset();
        state.ResumeTiming();
    }
}

// One decision and its save as the interface thread pays it, in the steady state (every
// topic already encoded once).
void BM_Move(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    test::TopicListOnFile onFile(f.path, f.clock);
    auto &[topics, topicFile] = onFile;
    topics.add({});
    settle(topicFile);
    int i = 0;
    for (auto _ : state) {
        const Topic &t = f.topics[(qsizetype(i) * 37) % f.topics.size()];
        topics.move(t.id, i % 2 ? TopicStatus::program : TopicStatus::reserve);
        state.PauseTiming();
        settle(topicFile);
        ++i;
        state.ResumeTiming();
    }
}

// The first decision after start-up: no topic is encoded yet, the writer encodes them all.
void BM_FirstMoveAfterLoad(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto onFile = std::make_unique<test::TopicListOnFile>(f.path, f.clock);
        state.ResumeTiming();
        onFile->topics.move(f.topics[0].id, TopicStatus::program);
        state.PauseTiming();
        settle(onFile->file);
        onFile.reset();
        state.ResumeTiming();
    }
}

// One decision until its file is on disk (writer thread included).
void BM_MoveWritten(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    test::TopicListOnFile onFile(f.path, f.clock);
    auto &[topics, topicFile] = onFile;
    topics.add({});
    settle(topicFile);
    int i = 0;
    for (auto _ : state) {
        const Topic &t = f.topics[(qsizetype(i) * 37) % f.topics.size()];
        topics.move(t.id, i % 2 ? TopicStatus::program : TopicStatus::reserve);
        settle(topicFile);
        ++i;
    }
}

void BM_Undo(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    test::TopicListOnFile onFile(f.path, f.clock);
    auto &[topics, topicFile] = onFile;
    topics.add({});
    settle(topicFile);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        topics.move(f.topics[(qsizetype(i) * 37) % f.topics.size()].id, TopicStatus::done);
        settle(topicFile);
        ++i;
        state.ResumeTiming();
        topics.undo();
        state.PauseTiming();
        settle(topicFile);
        state.ResumeTiming();
    }
}

// The topic file's side of a start, on a person's topic file (a fifth of it to sort, BenchStore.h): what the
// interface thread spends before the first frame can show the inbox (the sync made, the list
// holding the first screens), and when the whole file is in (`whole_ms`, from the same start).
// From the file as Pelko wrote it, with its start record (by_another=0), and from the same bytes
// put in place again by another program before each start (by_another=1).
void BM_StartOfStore(benchmark::State &state)
{
    if (bench::CorpusText::instance().isEmpty()) {
        state.SkipWithError("the corpora's feeds could not be read");
        return;
    }
    const int count = int(state.range(0));
    const auto writtenBy = bench::TopicFileWrittenBy(state.range(1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("topics.json"));
    if (!bench::writeStoreFile(path, bench::personStore(count, count / 5))) {
        state.SkipWithError("cannot write the topic file");
        return;
    }
    if (writtenBy == bench::TopicFileWrittenBy::pelko)
        bench::writtenAgainByPelko(path);
    state.counters["fileMiB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    double wholeMs = 0;
    qsizetype shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (writtenBy == bench::TopicFileWrittenBy::another)
            bench::copiedByAnother(path);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        auto onFile = std::make_unique<test::TopicListOnFile>(path, SystemClock::instance());
        shown += onFile->topics.topics().size();
        state.PauseTiming();
        if (!QTest::qWaitFor([&] { return onFile->topics.isComplete(); }, 60000)) {
            state.SkipWithError("the whole file never came in");
            return;
        }
        wholeMs += double(clock.nsecsElapsed()) / 1e6;
        onFile.reset();
        state.ResumeTiming();
    }
    state.counters["whole_ms"] = benchmark::Counter(wholeMs, benchmark::Counter::kAvgIterations);
    state.counters["first_topics"] = benchmark::Counter(double(shown), benchmark::Counter::kAvgIterations);
}

// The part of that start from another program's file that comes before the topic list is made: the
// scan giving its first screens (TopicFileScan), from the file on disk (read:1, as a start does)
// and from its bytes already in memory (read:0): the difference is the read.
void BM_ScanOfAnothersFile(benchmark::State &state)
{
    if (bench::CorpusText::instance().isEmpty()) {
        state.SkipWithError("the corpora's feeds could not be read");
        return;
    }
    const int count = int(state.range(0));
    const bool fromDisk = state.range(1) != 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("topics.json"));
    const QByteArray bytes = TopicFile::encode(bench::personStore(count, count / 5));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
            state.SkipWithError("cannot write the topic file");
            return;
        }
    }
    const QDateTime at = QDateTime::currentDateTimeUtc();
    qsizetype held = 0;
    for (auto _ : state) {
        const auto record = fromDisk ? TopicFileScan::read(path, at) : TopicFileScan::scan(bytes, at);
        if (!record) {
            state.SkipWithError("the file was not scanned");
            return;
        }
        held += record->topics.size();
    }
    state.counters["held"] = benchmark::Counter(double(held), benchmark::Counter::kAvgIterations);
}

// The part of a start from Pelko's own topic file the window waits for: the start record beside the
// file read and decoded (the topics to sort, in the program and done this week), as the topic file's
// own writer left it. The file holds `topics`, a fifth of them to sort.
void BM_StartRecordRead(benchmark::State &state)
{
    if (bench::CorpusText::instance().isEmpty()) {
        state.SkipWithError("the corpora's feeds could not be read");
        return;
    }
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("topics.json"));
    if (!bench::writeStoreFile(path, bench::personStore(count, count / 5))) {
        state.SkipWithError("cannot write the topic file");
        return;
    }
    bench::writtenAgainByPelko(path);
    state.counters["recordMiB"] = double(QFile(TopicStartRecord::pathFor(path)).size()) / (1024.0 * 1024.0);
    qsizetype held = 0;
    for (auto _ : state) {
        const auto record = TopicStartRecord::read(path);
        if (!record) {
            state.SkipWithError("the record was not taken");
            return;
        }
        held += record->topics.size();
    }
    state.counters["held"] = benchmark::Counter(double(held), benchmark::Counter::kAvgIterations);
}

// What the writer's thread pays once, after the first save of a session: the file the list was
// read from printed, so that it need not stay open (TopicPrints), from its fragments where they
// stand as this build encodes them (fragments:1), and decoded whole (fragments:0, a file laid out
// by another program).
void BM_OriginPrints(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    QFile file(f.path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture");
    const QByteArray bytes = file.readAll();
    QList<TopicFile::Range> ranges;
    const QList<Topic> topics = TopicFile::decode(bytes, ranges, false).value();
    for (auto _ : state) {
        TopicPrints prints;
        if (state.range(1)) {
            for (qsizetype i = 0; i < topics.size(); ++i)
                prints.add(topics[i].id,
                           TopicPrints::printOf(QByteArrayView(bytes).sliced(ranges[i].offset, ranges[i].size)));
            prints.seal();
        } else {
            prints = TopicPrints::of(TopicFile::decode(bytes).value());
        }
        benchmark::DoNotOptimize(prints.size());
    }
    state.counters["fileMiB"] = double(bytes.size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_OriginPrints)
    ->ArgNames({"topics", "fragments"})
    ->ArgsProduct({{10000, 50000}, {1, 0}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_StartOfStore)
    ->ArgNames({"topics", "by_another"})
    ->Args({10000, int(bench::TopicFileWrittenBy::pelko)})
    ->Args({50000, int(bench::TopicFileWrittenBy::pelko)})
    ->Args({10000, int(bench::TopicFileWrittenBy::another)})
    ->Args({50000, int(bench::TopicFileWrittenBy::another)})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_StartRecordRead)
    ->ArgNames({"topics"})
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ScanOfAnothersFile)
    ->ArgNames({"topics", "read"})
    ->ArgsProduct({{10000, 50000}, {0, 1}})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

// Fixed iteration counts: each iteration waits for a whole-file write outside the timing, so
// the library's time-based choice would run for minutes.
BENCHMARK(BM_Load)->Arg(500)->Arg(5000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Move)->Arg(500)->Arg(5000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstMoveAfterLoad)->Arg(500)->Arg(5000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveWritten)->Arg(500)->Arg(5000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo)->Arg(500)->Arg(5000)->Iterations(100)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return pelko::bench::run(argc, argv);
}
