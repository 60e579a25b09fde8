/*
 * Turns collected links and texts into items for the judge, in two separate steps. `readItems`
 * starts a few `readWorker` coroutines that share one `ReadQueue`; each takes the next index, lets
 * `readOne` build the item and stores it in the slot of that index. `dig` takes items that could
 * not be read, puts a `digBlock` for each into a single prompt, matches the answers back by
 * identifier and fetches the proposed pages one after another. Both steps ask `services.gate`
 * before a fetch and also hand the gate to the fetch.
 */
#include "search/ItemReading.h"

#include "agent/Placeholders.h"
#include "model/WebLink.h"
#include "search/StepRunner.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace pelko::Pipeline {

namespace {

// Counts UTF-16 units, as `QString::size` does, and applies only to text the person already saw;
// fetched page text is stored as the fetch returns it.
constexpr qsizetype seenLimit = 12'000;
constexpr int pageTimeoutSeconds = 15;

// The first `limit` characters, never cutting a surrogate pair in two.
QString firstCharacters(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // With a limit of 12'000 and a high surrogate at index 11'999, the cut moves back to 11'999,
    // so the whole pair is left out.
    qsizetype cut = limit;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

// `raw` is a copy that lives in the coroutine's frame, but `services` is a reference and must stay
// alive until the task ends.
QCoro::Task<BenchItem> readOne(const Services &services, RawItem raw)
{
    BenchItem item;
    item.id = PageReader::itemID(raw.url, raw.title);
    item.title = raw.title;
    item.url = raw.url;
    item.note = raw.note;
    item.origin = raw.origin;

    // An empty seen text counts as none, so such an item still gets its page read when it has a
    // link.
    if (raw.seen && !raw.seen->isEmpty()) {
        item.content = firstCharacters(*raw.seen, seenLimit);
        item.readLevel = ReadLevel::seen;
        item.kind = raw.url ? PageReader::linkKind(*raw.url) : ItemKind::article;
    } else if (raw.url) {
        item.kind = PageReader::linkKind(*raw.url);
        // Set before the gate is asked: a refused link keeps this level, empty content and the
        // kind derived from the link alone.
        item.readLevel = ReadLevel::none;
        if (services.gate.mayFetch(*raw.url)) {
            const PageReader::Page page =
                co_await services.fetch(*raw.url, raw.title, pageTimeoutSeconds, services.gate);
            item.content = page.text;
            item.readLevel = page.readLevel;
            item.kind = page.kind;
        }
    } else {
        item.readLevel = ReadLevel::none;
        item.kind = ItemKind::article;
    }
    item.collectedAt = services.now();
    co_return item;
}

// The pointers refer to the parameters and locals of `readItems`, whose frame stays alive while it
// awaits the workers.
struct ReadQueue {
    const Services *services = nullptr;
    const QList<RawItem> *raws = nullptr;
    QList<BenchItem> *results = nullptr;
    qsizetype next = 0;
};

// Takes the next raw item until none is left; each result goes into the slot of its position.
QCoro::Task<void> readWorker(ReadQueue *queue)
{
    while (queue->next < queue->raws->size()) {
        // The index is claimed before the `co_await`. If `next` advanced afterwards, another
        // worker running during the suspension would read the same item again.
        const qsizetype index = queue->next++;
        (*queue->results)[index] = co_await readOne(*queue->services, queue->raws->at(index));
    }
}

} // namespace

QCoro::Task<QList<BenchItem>> readItems(Services services, QList<RawItem> items)
{
    // Every slot exists before a worker starts, so pages may finish in any order without the list
    // growing or shifting.
    QList<BenchItem> results(items.size());
    // Also keeps the clamp below valid, since its upper bound must not be less than 1.
    if (items.isEmpty())
        co_return results;
    ReadQueue queue{&services, &items, &results, 0};
    // With 3 items, a setting of 8 gives 3 workers and a setting of 0 gives 1.
    const qsizetype workers = std::clamp<qsizetype>(services.readsInFlight, 1, items.size());
    std::vector<QCoro::Task<void>> running;
    running.reserve(std::size_t(workers));
    // QCoro tasks start when called, so each worker runs to its first suspension here and the
    // reads overlap; the awaits below only wait for them to end.
    for (qsizetype i = 0; i < workers; ++i)
        running.push_back(readWorker(&queue));
    for (QCoro::Task<void> &task : running)
        co_await task;
    co_return results;
}

QString digBlock(const BenchItem &item)
{
    QStringList lines;
    lines << QStringLiteral("### id: ") + item.id;
    lines << QStringLiteral("Saved as: ") + item.title;
    if (item.url)
        lines << QStringLiteral("Link (could not be read): ") + item.url->toString(QUrl::FullyEncoded);
    if (item.note)
        lines << QStringLiteral("Their note: ") + *item.note;
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<std::pair<QList<BenchItem>, double>> dig(Services services, QList<BenchItem> items)
{
    if (items.isEmpty())
        co_return std::pair<QList<BenchItem>, double>({}, 0.0);

    QStringList blocks;
    for (const BenchItem &item : items)
        blocks << digBlock(item);
    const QString today = services.now().toUTC().date().toString(Qt::ISODate);
    const QString prompt = fillPlaceholders(
        resource(QStringLiteral("dig-prompt"), QStringLiteral("md")),
        {{QStringLiteral("@TODAY"), today}, {QStringLiteral("@ITEMS"), blocks.join(QStringLiteral("\n\n"))}});

    auto [output, cost] = co_await runStep<DigOutput>(services, prompt, QStringLiteral("dig-schema"), true);

    // When the agent answers twice for one identifier, the first answer counts.
    QHash<QString, Dug> answers;
    for (const Dug &answer : output.results) {
        if (!answers.contains(answer.id))
            answers.insert(answer.id, answer);
    }

    for (BenchItem &item : items) {
        const auto answer = answers.constFind(item.id);
        if (answer == answers.constEnd() || !answer->found || !answer->url)
            continue;
        // The address is free text from the agent, so it must pass `webLink` and then the gate
        // before anything is fetched.
        const std::optional<QUrl> found = webLink(*answer->url);
        if (!found || !services.gate.mayFetch(*found))
            continue; // a page on a closed site is neither read nor cited

        const PageReader::Page page = co_await services.fetch(*found, std::nullopt, pageTimeoutSeconds, services.gate);
        const QString what = answer->what.value_or(QString());
        QStringList parts;
        if (!what.isEmpty())
            parts << what;
        if (!page.text.isEmpty())
            parts << page.text;
        // A full read stores the agent's account followed by the page text. Anything less needs
        // the account to count: an account with an unreadable page gives that account alone at
        // level meta, while no account leaves content and level untouched.
        if (page.readLevel == ReadLevel::full) {
            item.content = parts.join(QStringLiteral("\n\n"));
            item.readLevel = ReadLevel::full;
        } else if (!what.isEmpty()) {
            item.content = parts.join(QStringLiteral("\n\n"));
            item.readLevel = ReadLevel::meta;
        }
        // An item that is still unreadable keeps its own link; one that had no link takes the
        // found one either way.
        if (!item.url || item.readLevel != ReadLevel::none)
            item.url = *found;
        if (answer->title && !answer->title->isEmpty() && item.url && !item.url->host().isEmpty())
            item.kind = page.kind;
    }
    co_return std::pair<QList<BenchItem>, double>(std::move(items), cost);
}

} // namespace pelko::Pipeline
