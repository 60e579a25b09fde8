// Reading costs: extracting a page cut at the body cap, excerpting it, and parsing the largest
// real feeds of the corpus.
#include "reading/PageReader.h"
#include "search/Feeds.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Stops at the first paragraph that reaches kBodyCap, then adds the closing tags, so the page ends
// slightly above the cap. Script, style, menu and footer surround the article, and each paragraph
// holds entities.
QString bigPage()
{
    QString html = QStringLiteral("<html><head><title>Big</title><meta property=\"og:description\" content=\"d\">"
                                  "<script>var x = 1;</script><style>p{}</style></head><body><nav>menu</nav><article>");
    const QString paragraph =
        QStringLiteral("<p>Une phrase de texte ordinaire avec des &eacute;l&eacute;ments &amp; du bruit.</p>\n");
    while (html.size() < pelko::PageReader::kBodyCap)
        html += paragraph;
    return html + QStringLiteral("</article><footer>f</footer></body></html>");
}

void ExtractPageAtTheCap(benchmark::State &state)
{
    const QString html = bigPage();
    const QUrl url(QStringLiteral("https://example.com/post"));
    for (auto _ : state)
        benchmark::DoNotOptimize(pelko::PageReader::extract(html, url, pelko::ItemKind::article));
    // size() counts UTF-16 units of two bytes each, hence the doubling.
    state.SetBytesProcessed(state.iterations() * html.size() * 2);
}
BENCHMARK(ExtractPageAtTheCap)->Unit(benchmark::kMillisecond);

// Of the focus's words only "released" occurs in the text, once, after two million characters, so
// a search from the start has to cross them all to find it.
void ExcerptNearAFocus(benchmark::State &state)
{
    const QString text =
        QString(2'000'000, QLatin1Char('x')) + QStringLiteral(" released ") + QString(100'000, QLatin1Char('y'));
    const std::optional<QString> focus = QStringLiteral("React 18.2.0 released");
    for (auto _ : state)
        benchmark::DoNotOptimize(pelko::PageReader::excerpt(text, focus, pelko::PageReader::kExcerptLength));
}
BENCHMARK(ExcerptNearAFocus)->Unit(benchmark::kMillisecond);

// The file is read before the loop, so disk time stays out of the figure. The data is a
// QByteArray, whose size is already in bytes and needs no doubling.
void ParseCorpusFeed(benchmark::State &state, const char *name)
{
    QFile file(QStringLiteral(PELKO_CORPORA_DIR "/feeds/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("corpus file missing");
        return;
    }
    const QByteArray data = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(pelko::Feeds::parse(data));
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK_CAPTURE(ParseCorpusFeed, yakubin_atom, "yakubin.atom")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseCorpusFeed, atp_rss, "atp.rss")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must precede the run: it takes the benchmark flags, such as the filter, out of the
    // arguments.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
