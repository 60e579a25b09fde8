// Reading feeds at scale: every feed of the corpus, repeated until the set weighs at least
// 50 MB, read by Pelko's feed reader, by its cleaning pass alone, and by bare libxml2 parses in
// recovery mode (to a tree, and for events with no handler), in the same run. Each document is read on its own, as a
// search reads them.
#include "search/Feeds.h"
#include "search/FeedReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <cstring>

namespace {

// Times four ways of going through one shared in-memory set of documents. The first benchmark to
// call corpus() builds the set, before its timed loop, and the later ones reuse it. Each reports
// its rate over the same byte count, so the rates compare directly.
constexpr qint64 kTargetBytes = 50LL * 1024 * 1024;

// `bytes` sums the sizes of `documents`, repeats included. Repeated entries share one buffer, as
// QByteArray copies do, so memory stays near the size of the files on disk.
struct Corpus {
    QList<QByteArray> documents;
    qint64 bytes = 0;
};

const Corpus &corpus()
{
    static const Corpus set = [] {
        QList<QByteArray> files;
        const QDir dir(QStringLiteral(PELKO_CORPORA_DIR "/feeds"));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            // Whatever else the directory holds is taken as a feed, whatever its extension.
            if (name.endsWith(QLatin1String(".html")) || name == QLatin1String("LICENSE"))
                continue;
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files.append(file.readAll());
        }
        Corpus c;
        // Whole passes only, so each file appears equally often and the last pass may overshoot:
        // files of 20 MB in all give three passes, 60 MB. With no file read, the emptiness test
        // keeps this from looping forever.
        while (!files.isEmpty() && c.bytes < kTargetBytes) {
            for (const QByteArray &file : std::as_const(files)) {
                c.documents.append(file);
                c.bytes += file.size();
            }
        }
        return c;
    }();
    return set;
}

void PelkoFeedReader(benchmark::State &state)
{
    const Corpus &c = corpus();
    if (c.documents.isEmpty()) {
        state.SkipWithError("corpus missing");
        return;
    }
    qint64 items = 0;
    for (auto _ : state) {
        for (const QByteArray &document : c.documents)
            items += pelko::Feeds::parse(document).size();
    }
    benchmark::DoNotOptimize(items);
    state.SetBytesProcessed(state.iterations() * c.bytes);
    // `items` adds up over all iterations; the division brings it back to the count for one pass
    // over the set.
    state.counters["items"] = benchmark::Counter(double(items) / double(state.iterations()));
}
BENCHMARK(PelkoFeedReader)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void PelkoCleaningPassAlone(benchmark::State &state)
{
    const Corpus &c = corpus();
    for (auto _ : state) {
        for (const QByteArray &document : c.documents)
            benchmark::DoNotOptimize(pelko::FeedReader::cleaned(document));
    }
    // The rate counts the bytes going in, not what cleaning leaves of them.
    state.SetBytesProcessed(state.iterations() * c.bytes);
}
BENCHMARK(PelkoCleaningPassAlone)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BareLibxml2Recover(benchmark::State &state)
{
    const Corpus &c = corpus();
    // Done ahead of the loop so that the library's global setup stays out of the timing.
    xmlInitParser();
    for (auto _ : state) {
        for (const QByteArray &document : c.documents) {
            xmlDocPtr doc =
                xmlReadMemory(document.constData(), int(document.size()), nullptr, nullptr,
                              XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            benchmark::DoNotOptimize(doc);
            // Recovery can still end without a tree. Freeing one is part of the measured time.
            if (doc)
                xmlFreeDoc(doc);
        }
    }
    state.SetBytesProcessed(state.iterations() * c.bytes);
}
BENCHMARK(BareLibxml2Recover)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same parse for events only, with no handler at all: the least libxml2 can do.
void BareLibxml2RecoverEventsOnly(benchmark::State &state)
{
    const Corpus &c = corpus();
    xmlInitParser();
    for (auto _ : state) {
        for (const QByteArray &document : c.documents) {
            xmlParserCtxtPtr context = xmlCreateMemoryParserCtxt(document.constData(), int(document.size()));
            // Allocated with libxml2's own allocator because the context owns its handler and
            // frees it along with itself.
            auto *handler = static_cast<xmlSAXHandler *>(xmlMalloc(sizeof(xmlSAXHandler)));
            std::memset(handler, 0, sizeof *handler);
            // Marks the zeroed table as a SAX2 one; its callbacks all stay null.
            handler->initialized = XML_SAX2_MAGIC;
            xmlFree(context->sax);
            context->sax = handler;
            xmlCtxtUseOptions(context, XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            xmlParseDocument(context);
            // Freeing a context does not free its document, so one that exists is released first.
            if (context->myDoc)
                xmlFreeDoc(context->myDoc);
            context->myDoc = nullptr;
            xmlFreeParserCtxt(context);
        }
    }
    state.SetBytesProcessed(state.iterations() * c.bytes);
}
BENCHMARK(BareLibxml2RecoverEventsOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the library's own flags out of argv, and has to precede the run that they configure.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
