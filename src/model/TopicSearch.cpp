#include "model/TopicSearch.h"

#include "base/HandOver.h"
#include "model/TopicList.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pelko {

namespace topicSearch {

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029: return false;
    default: return c.isSpace();
    }
}

namespace {

// One character decomposed, its marks dropped and its case folded.
QString foldCharacter(QChar c)
{
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
    QString kept;
    for (QChar d : decomposed) {
        switch (d.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: break;
        default: kept.append(d);
        }
    }
    return kept.toCaseFolded();
}

// The folded form of every character of the Latin blocks, where nearly all text is, made once.
constexpr char16_t kTableEnd = 0x0250;
const std::array<QString, kTableEnd> &latinTable()
{
    static const std::array<QString, kTableEnd> table = [] {
        std::array<QString, kTableEnd> t;
        for (char16_t c = 0; c < kTableEnd; ++c)
            t[c] = foldCharacter(QChar(c));
        return t;
    }();
    return table;
}

// The same folded forms in UTF-8.
const std::array<QByteArray, kTableEnd> &latinUtf8Table()
{
    static const std::array<QByteArray, kTableEnd> table = [] {
        std::array<QByteArray, kTableEnd> t;
        for (char16_t c = 0; c < kTableEnd; ++c)
            t[c] = latinTable()[c].toUtf8();
        return t;
    }();
    return table;
}

// Appends fold(text) in UTF-8: from the table while the text stays within the Latin blocks, the
// rest the slow way (a character is folded on its own: the two parts join as the whole would).
void appendFolded(std::string &out, QStringView text)
{
    const auto &table = latinUtf8Table();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.push_back(char(u >= u'A' && u <= u'Z' ? u + 32 : u));
        } else if (u < kTableEnd) {
            const QByteArray &folded = table[u];
            out.append(folded.constData(), size_t(folded.size()));
        } else {
            const QByteArray rest = fold(text.mid(i)).toUtf8();
            out.append(rest.constData(), size_t(rest.size()));
            return;
        }
    }
}

} // namespace

QString fold(QStringView text)
{
    const auto &table = latinTable();
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u < 0x80) {
            folded.append(u >= u'A' && u <= u'Z' ? QChar(u + 32) : c);
        } else if (u < kTableEnd) {
            folded.append(table[u]);
        } else if (c.isSurrogate()) {
            folded.append(c); // outside the basic plane: kept as it is
        } else {
            folded.append(foldCharacter(c));
        }
    }
    return folded;
}

QString haystack(const Topic &topic)
{
    const QChar space(u' ');
    const TopicTexts texts = topic.decodeTexts();
    const QString title = topic.title;
    QString text;
    text.reserve(title.size() + texts.summary.size() + texts.why.size() + 64);
    text += title;
    text += space;
    text += texts.summary;
    text += space;
    text += texts.why;
    text += space;
    text += topic.project.value_or(QString());
    text += space;
    text += topic.dependency.value_or(QString());
    text += space;
    text += topic.note.value_or(QString());
    return text;
}

QByteArray foldedHaystack(const Topic &topic)
{
    const TopicTexts texts = topic.decodeTexts();
    thread_local std::string out;
    out.clear();
    appendFolded(out, topic.title.toString());
    out.push_back(' ');
    appendFolded(out, texts.summary);
    out.push_back(' ');
    appendFolded(out, texts.why);
    out.push_back(' ');
    if (topic.project)
        appendFolded(out, *topic.project);
    out.push_back(' ');
    if (topic.dependency)
        appendFolded(out, *topic.dependency);
    out.push_back(' ');
    if (topic.note)
        appendFolded(out, *topic.note);
    // Of its own size: thousands of them are kept.
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace topicSearch

TopicQuery TopicQuery::parse(const QString &raw)
{
    qsizetype start = 0;
    qsizetype end = raw.size();
    while (start < end && topicSearch::isSeparator(raw.at(start)))
        ++start;
    while (end > start && topicSearch::isSeparator(raw.at(end - 1)))
        --end;
    TopicQuery query;
    query.text = raw.mid(start, end - start);
    qsizetype wordStart = -1;
    for (qsizetype i = 0; i <= query.text.size(); ++i) {
        const bool separator = i == query.text.size() || topicSearch::isSeparator(query.text.at(i));
        if (!separator && wordStart < 0)
            wordStart = i;
        else if (separator && wordStart >= 0) {
            const QString word = topicSearch::fold(QStringView(query.text).mid(wordStart, i - wordStart));
            if (!word.isEmpty())
                query.words.append(word);
            wordStart = -1;
        }
    }
    return query;
}

bool TopicQuery::isBlank(QStringView raw)
{
    for (QChar c : raw) {
        if (!topicSearch::isSeparator(c))
            return false;
    }
    return true;
}

bool TopicQuery::matches(const QString &foldedHaystack) const
{
    for (const QString &word : words) {
        if (!foldedHaystack.contains(word))
            return false;
    }
    return true;
}

bool TopicQuery::matches(const Topic &topic) const
{
    return topic.status != TopicStatus::dismissed && matches(topicSearch::fold(topicSearch::haystack(topic)));
}

const QList<TopicStatus> &TopicSearchIndex::searchedStatuses()
{
    static const QList<TopicStatus> statuses{TopicStatus::inbox, TopicStatus::pending, TopicStatus::program,
                                             TopicStatus::reserve, TopicStatus::done};
    return statuses;
}

namespace {

// How many topics a slice copies for the preparing threads (about a millisecond of this thread),
// and how many preparing threads fold them.
constexpr qsizetype kSlice = 1500;
// How many topics a slice of the entries made ahead looks at (about a millisecond too).
constexpr qsizetype kEntrySlice = 6000;
constexpr int kPreparingThreads = 3;

} // namespace

// A few threads of the index's own that fold the topics copied ahead, batch after batch, and hand
// each batch back to the index on its thread. Stopped and waited for by the index as it goes
// (a batch is folded in a few milliseconds): nothing is handed to an index that is gone.
class TopicSearchIndex::Preparer {
public:
    explicit Preparer(TopicSearchIndex *index)
    {
        for (int i = 0; i < kPreparingThreads; ++i)
            m_threads.emplace_back([this, index] { run(index); });
    }
    ~Preparer()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    Preparer(const Preparer &) = delete;
    Preparer &operator=(const Preparer &) = delete;

    void submit(Batch batch)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(batch));
        }
        m_wake.notify_one();
    }

private:
    void run(TopicSearchIndex *index)
    {
        for (;;) {
            Batch batch;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                if (m_stop)
                    return;
                batch = std::move(m_queue.front());
                m_queue.pop_front();
            }
            batch.folded.reserve(batch.topics.size());
            for (const Topic &topic : batch.topics)
                batch.folded.push_back(topicSearch::foldedHaystack(topic));
            // The copies go here, not on the interface thread.
            std::vector<QUuid> ids;
            ids.reserve(batch.topics.size());
            for (const Topic &topic : batch.topics)
                ids.push_back(topic.id);
            batch.topics.clear();
            batch.ids = std::move(ids);
            // The folded texts go to the interface thread through Qt's event queue.
            QMetaObject::invokeMethod(index, base::handedOver([index, batch = std::move(batch)]() mutable {
                                          index->takePrepared(std::move(batch));
                                      }),
                                      Qt::QueuedConnection);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Batch> m_queue;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

TopicSearchIndex::TopicSearchIndex(const TopicList &topics, QObject *parent) : QObject(parent), m_topics(topics)
{
    connect(&topics, &TopicList::topicsUpdated, this, &TopicSearchIndex::onChange);
    // A start's part of the topics grows into the whole list. The list tells a reload when the
    // whole list holds any topic of the part otherwise: otherwise the part's topics are the whole
    // list's own, and their folded texts stay (the other topics are folded at the next search).
    connect(&topics, &TopicList::completed, this, [this] {
        onChange(TopicChange{});
        if (m_prepareWanted)
            prepareFromStart();
    });
}

TopicSearchIndex::~TopicSearchIndex() = default;

void TopicSearchIndex::onChange(const TopicChange &change)
{
    m_last.reset();
    m_entriesValid = false;
    m_entries.clear();
    if (change.reloaded) {
        m_folded.clear();
        // What is being folded ahead was copied from the list before: none of it is taken.
        ++m_generation;
        m_changedAt.clear();
        if (m_prepareWanted)
            prepareFromStart();
        return;
    }
    // Added and changed topics are folded again the next time a search reads them; a copy of
    // them still being folded ahead is not taken.
    ++m_serial;
    // A topic in or out moves the ones after it: the slices may pass one by, and start over once.
    if (m_prepareWanted && m_prepareFrom > 0 && (!change.added.isEmpty() || !change.removed.isEmpty()))
        m_movedWhileSliced = true;
    for (const QList<QUuid> *ids : {&change.removed, &change.added, &change.changed}) {
        for (const QUuid &id : *ids) {
            m_folded.remove(id);
            if (m_inFlight > 0)
                m_changedAt.insert(id, m_serial);
        }
    }
}

void TopicSearchIndex::prepare()
{
    m_prepareWanted = true;
    if (!m_preparer)
        m_preparer = std::make_unique<Preparer>(this);
    // Already on its way: starting over would copy again the topics being folded.
    if (isPreparing())
        return;
    prepareFromStart();
}

bool TopicSearchIndex::isReady() const
{
    if (entriesCurrent())
        return true;
    // The entries are being made ahead, a slice at a time: ready() comes within a frame or two.
    if (m_buildQueued)
        return false;
    // Texts on their way are not kept yet: while many are folded ahead, many are missing.
    // Changed and dismissed topics leave the folded texts: those kept are of searched topics.
    const QList<Topic> &topics = m_topics.topics();
    const auto searched = std::count_if(topics.cbegin(), topics.cend(),
                                        [](const Topic &topic) { return topic.status != TopicStatus::dismissed; });
    return qsizetype(searched) - m_folded.size() <= foldedBySearch;
}

void TopicSearchIndex::tellIfReady()
{
    if (!isPreparing() && isReady())
        emit ready();
}

void TopicSearchIndex::prepareFromStart()
{
    m_prepareFrom = 0;
    m_movedWhileSliced = false;
    // Room for every topic at once: growing the table as batches come in would take this thread
    // a few milliseconds at a time.
    m_folded.reserve(m_topics.topics().size());
    if (!m_sliceQueued) {
        m_sliceQueued = true;
        QTimer::singleShot(0, this, &TopicSearchIndex::prepareSlice);
    }
}

void TopicSearchIndex::prepareSlice()
{
    m_sliceQueued = false;
    const QList<Topic> &topics = m_topics.topics();
    const QList<TopicStatus> &statuses = searchedStatuses();
    Batch batch;
    batch.generation = m_generation;
    batch.serial = m_serial;
    const qsizetype end = std::min(topics.size(), m_prepareFrom + kSlice);
    batch.topics.reserve(size_t(std::max<qsizetype>(0, end - m_prepareFrom)));
    for (qsizetype i = m_prepareFrom; i < end; ++i) {
        const Topic &topic = topics[i];
        if (statuses.contains(topic.status) && !m_folded.contains(topic.id))
            batch.topics.push_back(topic);
    }
    m_prepareFrom = end;
    if (m_prepareFrom >= topics.size() && std::exchange(m_movedWhileSliced, false))
        m_prepareFrom = 0; // what was already folded is passed by quickly
    if (!batch.topics.empty()) {
        ++m_inFlight;
        m_preparer->submit(std::move(batch));
    }
    // A few batches ahead of the preparing threads, no more: the copies wait for them otherwise.
    if (m_prepareFrom < topics.size() && m_inFlight <= kPreparingThreads) {
        m_sliceQueued = true;
        QTimer::singleShot(0, this, &TopicSearchIndex::prepareSlice);
    } else if (!isFolding() && !m_entriesValid) {
        buildEntriesFromStart(); // every text was folded already
    } else {
        tellIfReady();
    }
}

void TopicSearchIndex::takePrepared(Batch batch)
{
    --m_inFlight;
    if (batch.generation == m_generation) {
        for (size_t i = 0; i < batch.ids.size(); ++i) {
            const auto changed = m_changedAt.constFind(batch.ids[i]);
            if (changed != m_changedAt.cend() && *changed > batch.serial)
                continue;
            m_folded.insert(batch.ids[i], batch.folded[i]);
        }
    }
    if (m_inFlight == 0)
        m_changedAt.clear();
    if (!m_sliceQueued && m_prepareFrom < m_topics.topics().size()) {
        m_sliceQueued = true;
        QTimer::singleShot(0, this, &TopicSearchIndex::prepareSlice);
    }
    // Every text folded: the entries are made ahead too, a slice at a time.
    if (!isFolding() && !m_entriesValid)
        buildEntriesFromStart();
    else
        tellIfReady();
}

void TopicSearchIndex::buildEntriesFromStart()
{
    m_building.clear();
    m_building.reserve(size_t(m_topics.topics().size()));
    m_buildFrom = 0;
    m_buildOf = m_topics.topics().constData();
    m_buildSerial = m_serial;
    m_buildGeneration = m_generation;
    if (!m_buildQueued) {
        m_buildQueued = true;
        QTimer::singleShot(0, this, &TopicSearchIndex::buildEntriesSlice);
    }
}

void TopicSearchIndex::buildEntriesSlice()
{
    m_buildQueued = false;
    const QList<Topic> &topics = m_topics.topics();
    if (m_entriesValid || isFolding()) {
        m_building = {};
        tellIfReady();
        return;
    }
    // The list changed since the first slice: the entries made so far may point at topics gone.
    if (m_buildSerial != m_serial || m_buildGeneration != m_generation || m_buildOf != topics.constData()) {
        buildEntriesFromStart();
        return;
    }
    const QList<TopicStatus> &statuses = searchedStatuses();
    const qsizetype end = std::min(topics.size(), m_buildFrom + kEntrySlice);
    for (qsizetype i = m_buildFrom; i < end; ++i) {
        const Topic &topic = topics[i];
        const qsizetype slot = statuses.indexOf(topic.status);
        if (slot < 0)
            continue;
        auto found = m_folded.constFind(topic.id);
        if (found == m_folded.cend())
            found = m_folded.insert(topic.id, topicSearch::foldedHaystack(topic)); // one the slices passed by
        m_building.push_back(Entry{&topic, slot, *found});
    }
    m_buildFrom = end;
    if (m_buildFrom < topics.size()) {
        m_buildQueued = true;
        QTimer::singleShot(0, this, &TopicSearchIndex::buildEntriesSlice);
        return;
    }
    m_last.reset();
    m_entries = std::move(m_building);
    m_building = {};
    m_entriesOf = topics.constData();
    m_entriesValid = true;
    tellIfReady();
}

namespace {

// Runs work(begin, end) over [0, count) shared out among a few threads when there is enough
// of it to pay for them.
void shareOut(qsizetype count, const std::function<void(qsizetype, qsizetype)> &work)
{
    constexpr qsizetype perThread = 4096;
    const qsizetype threads = std::clamp<qsizetype>(
        std::min<qsizetype>(count / perThread, qsizetype(std::thread::hardware_concurrency())), 1, 4);
    if (threads == 1) {
        work(0, count);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(size_t(threads - 1));
    for (qsizetype part = 1; part < threads; ++part)
        workers.emplace_back(work, count * part / threads, count * (part + 1) / threads);
    work(0, count / threads);
    for (std::thread &worker : workers)
        worker.join();
}

bool holdsAll(const QByteArray &haystack, const std::vector<QByteArray> &words)
{
    for (const QByteArray &word : words) {
        if (!::memmem(haystack.constData(), size_t(haystack.size()), word.constData(), size_t(word.size())))
            return false;
    }
    return true;
}

// Whether every topic `words` find is among those `last` found: each word of the last search
// stands inside a word of this one.
bool narrows(const QStringList &words, const QStringList &last)
{
    return std::all_of(last.cbegin(), last.cend(), [&](const QString &old) {
        return std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return word.contains(old); });
    });
}

} // namespace

bool TopicSearchIndex::entriesCurrent() const
{
    const QList<Topic> &topics = m_topics.topics();
    return m_entriesValid && m_entriesOf == topics.constData() && qsizetype(m_entries.size()) <= topics.size();
}

const std::vector<TopicSearchIndex::Entry> &TopicSearchIndex::entries() const
{
    const QList<Topic> &topics = m_topics.topics();
    if (entriesCurrent())
        return m_entries;
    m_last.reset();
    const QList<TopicStatus> &statuses = searchedStatuses();
    m_entries.clear();
    m_entries.reserve(size_t(topics.size()));
    std::vector<qsizetype> unfolded;
    for (const Topic &topic : topics) {
        const qsizetype slot = statuses.indexOf(topic.status);
        if (slot < 0)
            continue;
        const auto found = m_folded.constFind(topic.id);
        if (found == m_folded.cend())
            unfolded.push_back(qsizetype(m_entries.size()));
        m_entries.push_back(Entry{&topic, slot, found == m_folded.cend() ? QByteArray() : *found});
    }
    // The first search after a start or a reload folds every topic: on a few threads.
    shareOut(qsizetype(unfolded.size()), [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            Entry &entry = m_entries[size_t(unfolded[size_t(i)])];
            entry.folded = topicSearch::foldedHaystack(*entry.topic);
        }
    });
    for (const qsizetype i : unfolded)
        m_folded.insert(m_entries[size_t(i)].topic->id, m_entries[size_t(i)].folded);
    m_entriesOf = topics.constData();
    m_entriesValid = true;
    return m_entries;
}

QList<TopicSearchIndex::Group> TopicSearchIndex::results(const TopicQuery &query) const
{
    const std::vector<Entry> &all = entries();
    // The header and the results ask for the same keystroke: it is computed once.
    if (m_last && m_last->words == query.words)
        return m_last->groups;
    std::vector<QByteArray> words;
    for (const QString &word : query.words)
        words.push_back(word.toUtf8());
    // A keystroke that narrows the last search looks among its hits only.
    const bool narrowed = m_last && narrows(query.words, m_last->words);
    const qsizetype candidates = narrowed ? qsizetype(m_last->hits.size()) : qsizetype(all.size());
    const auto candidate = [&](qsizetype i) { return narrowed ? m_last->hits[size_t(i)] : i; };
    std::vector<char> found(size_t(candidates), 0);
    shareOut(candidates, [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i)
            found[size_t(i)] = holdsAll(all[size_t(candidate(i))].folded, words) ? 1 : 0;
    });
    const QList<TopicStatus> &statuses = searchedStatuses();
    QList<Group> groups;
    for (TopicStatus status : statuses)
        groups.append(Group{status, {}});
    std::vector<qsizetype> hits;
    for (qsizetype i = 0; i < candidates; ++i) {
        if (!found[size_t(i)])
            continue;
        const qsizetype at = candidate(i);
        hits.push_back(at);
        groups[all[size_t(at)].slot].topics.append(all[size_t(at)].topic);
    }
    groups.removeIf([](const Group &group) { return group.topics.isEmpty(); });
    m_last = Last{query.words, std::move(hits), groups};
    return groups;
}

qsizetype TopicSearchIndex::count(const TopicQuery &query) const
{
    // Every status but dismissed is searched: the count is the groups' hits.
    qsizetype found = 0;
    for (const Group &group : results(query))
        found += group.topics.size();
    return found;
}

} // namespace pelko
