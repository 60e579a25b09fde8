#include "model/file/TopicFileScan.h"

#include "model/Json.h"
#include "model/file/TopicFile.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

namespace pelko::TopicFileScan {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Runs `work(0)` … `work(count - 1)` at once, one on this thread and the others on threads of
// their own, and returns when all are done.
template <typename Work>
void inParallel(int count, const Work &work)
{
    std::vector<std::thread> workers;
    workers.reserve(size_t(std::max(count - 1, 0)));
    for (int part = 1; part < count; ++part)
        workers.emplace_back(work, part);
    if (count > 0)
        work(0);
    for (std::thread &worker : workers)
        worker.join();
}

int cores()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
}

// One topic of the file: where its object stands, and its status and finish as their texts when
// they are written plainly (`plain` false when the whole object must be decoded to know them).
struct Element {
    qsizetype begin = 0;
    qsizetype end = 0;
    QByteArrayView status;
    QByteArrayView doneAt; // empty when absent or null
    bool hasStatus = false;
    bool hasDoneAt = false;
    bool plain = true;
};

// Steps over the bytes of a topic file from a given place, as the array's elements.
class Walker {
public:
    Walker(const QByteArray &bytes, qsizetype at) : m_data(bytes.constData()), m_size(bytes.size()), m_at(at) {}

    qsizetype at() const { return m_at; }
    void skipSpace()
    {
        while (m_at < m_size && isSpace(m_data[m_at]))
            ++m_at;
    }
    bool take(char c)
    {
        if (m_at < m_size && m_data[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // One object at the top of an element: its own keys are read, what they hold stepped over.
    bool object(Element &element)
    {
        element.begin = m_at;
        if (!take('{'))
            return false;
        int depth = 1;
        bool expectKey = true;
        while (m_at < m_size) {
            const char c = m_data[m_at];
            if (c == '"') {
                const qsizetype start = m_at;
                if (depth != 1 || !expectKey) {
                    if (!string(nullptr))
                        return false;
                    continue;
                }
                bool escaped = false;
                if (!string(&escaped))
                    return false;
                expectKey = false;
                const QByteArrayView key(m_data + start + 1, m_at - start - 2);
                if (escaped) {
                    element.plain = false; // a key in an odd form: the decoder reads it
                } else {
                    const bool read = key == "status" ? value(element, element.status, element.hasStatus)
                        : key == "doneAt"             ? value(element, element.doneAt, element.hasDoneAt)
                                                      : true;
                    if (!read)
                        return false;
                }
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) {
                    ++m_at;
                    element.end = m_at;
                    return c == '}';
                }
            } else if (c == ',' && depth == 1) {
                expectKey = true;
            }
            ++m_at;
        }
        return false;
    }

private:
    // From an opening quote to just after its closing one; false when it never closes.
    // `escaped`, when asked, tells whether it holds a backslash.
    bool string(bool *escaped)
    {
        qsizetype i = m_at + 1;
        while (true) {
            const void *quote = std::memchr(m_data + i, '"', size_t(m_size - i));
            if (!quote)
                return false;
            const qsizetype q = static_cast<const char *>(quote) - m_data;
            qsizetype backslashes = 0;
            while (q - 1 - backslashes >= 0 && m_data[q - 1 - backslashes] == '\\')
                ++backslashes;
            if (backslashes % 2 == 0) {
                if (escaped)
                    *escaped = std::memchr(m_data + m_at + 1, '\\', size_t(q - m_at - 1)) != nullptr;
                m_at = q + 1;
                return true;
            }
            i = q + 1;
        }
    }

    // The value after a key the scan reads: a plain text, or null; anything else, or the key
    // again, leaves it to the decoder.
    bool value(Element &element, QByteArrayView &text, bool &seen)
    {
        if (seen)
            element.plain = false;
        seen = true;
        skipSpace();
        if (!take(':'))
            return false;
        skipSpace();
        if (m_at < m_size && m_data[m_at] == '"') {
            const qsizetype start = m_at;
            bool escaped = false;
            if (!string(&escaped))
                return false;
            text = QByteArrayView(m_data + start + 1, m_at - start - 2);
            if (escaped)
                element.plain = false;
            return true;
        }
        if (m_size - m_at >= 4 && std::memcmp(m_data + m_at, "null", 4) == 0) {
            text = {};
            m_at += 4;
            return true;
        }
        element.plain = false; // stepped over by the object's own walk
        return true;
    }

    const char *m_data;
    qsizetype m_size;
    qsizetype m_at;
};

// A date written plainly, read as the decoder reads it.
std::optional<QDateTime> dateOf(QByteArrayView text)
{
    char16_t wide[32];
    if (text.size() <= qsizetype(std::size(wide)) &&
        std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; })) {
        std::copy(text.begin(), text.end(), wide);
        return json::parseDate(QStringView(wide, text.size()));
    }
    return json::parseDate(QString::fromUtf8(text));
}

// A status and finish read from their plain texts, as the decoder reads them; nothing when it
// would not read them so (the decoder then reads them itself).
std::optional<std::pair<TopicStatus, std::optional<QDateTime>>> plainly(const Element &element)
{
    if (!element.plain || !element.hasStatus)
        return std::nullopt;
    // The decoder takes a status written exactly as one of its texts, which are plain ASCII.
    std::optional<TopicStatus> status;
    for (const auto &entry : EnumTable<TopicStatus>::entries) {
        if (element.status == QByteArrayView(entry.text))
            status = entry.value;
    }
    if (!status)
        return std::nullopt;
    std::optional<QDateTime> doneAt;
    if (*status == TopicStatus::done && element.hasDoneAt && !element.doneAt.isNull()) {
        doneAt = dateOf(element.doneAt);
        if (!doneAt)
            return std::nullopt;
    }
    return std::pair{*status, doneAt};
}

// Whether an element's bytes may hold an old summary label (" · Label"): only those are cleaned.
bool mayHoldLabel(QByteArrayView element)
{
    return element.indexOf("\xc2\xb7") >= 0 || element.indexOf("\\u00b7") >= 0 || element.indexOf("\\u00B7") >= 0;
}

// A stretch of the file's elements walked on its own: from `begin`, where its first topic was
// taken to begin, to the first topic at `end` or past it (the next piece's begin), or, for the
// last one, to the array's end.
struct Piece {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool last = false;
    // What the walk found: whether it went as one array's elements, and where it stopped (the
    // next topic's beginning, or the file's end after the array).
    bool walked = false;
    qsizetype reached = -1;
    std::array<qsizetype, TopicStartRecord::statusCount> counts{};
    std::vector<std::pair<qsizetype, qsizetype>> held; // the held topics' bytes, [begin, end)

    void walk(const QByteArray &bytes, const QDateTime &since)
    {
        Walker walker(bytes, begin);
        Topic probe;
        while (true) {
            Element element;
            if (!walker.object(element))
                return;
            if (const auto read = plainly(element)) {
                probe.status = read->first;
                probe.doneAt = read->second;
            } else {
                const Decoded<QJsonValue> parsed = json::parse(
                    QByteArray::fromRawData(bytes.constData() + element.begin, element.end - element.begin));
                if (!parsed)
                    return;
                const Decoded<Topic> topic = Topic::fromJson(*parsed);
                if (!topic)
                    return;
                probe.status = topic->status;
                probe.doneAt = topic->doneAt;
            }
            ++counts[size_t(probe.status)];
            if (TopicStartRecord::holds(probe, since))
                held.emplace_back(element.begin, element.end);
            walker.skipSpace();
            if (walker.take(',')) {
                walker.skipSpace();
                if (!last && walker.at() >= end) {
                    reached = walker.at();
                    walked = true;
                    return;
                }
                continue;
            }
            if (!walker.take(']'))
                return;
            walker.skipSpace();
            reached = walker.at();
            walked = last && reached == bytes.size();
            return;
        }
    }
};

// The held topics decoded, in order, shared out among a few threads as the whole file's
// decoding shares them out; nothing when one does not decode.
std::optional<QList<Topic>> decodeHeld(const QByteArray &bytes,
                                       const std::vector<std::pair<qsizetype, qsizetype>> &held)
{
    auto topics = TopicFile::decodeEach(qsizetype(held.size()), [&](qsizetype i) -> std::optional<Decoded<Topic>> {
        const auto [begin, end] = held[size_t(i)];
        const QByteArrayView element(bytes.constData() + begin, end - begin);
        const Decoded<QJsonValue> parsed = json::parse(QByteArray::fromRawData(element.data(), element.size()));
        if (!parsed)
            return std::nullopt;
        Decoded<Topic> topic = Topic::fromJson(*parsed);
        if (topic && mayHoldLabel(element))
            TopicFile::cleanSummary(*topic);
        return topic;
    });
    if (!topics || !*topics)
        return std::nullopt;
    return std::move(*topics).value();
}

// Where the array's first element begins; nothing when the bytes do not open an array that holds
// one.
std::optional<qsizetype> firstElement(const QByteArray &bytes)
{
    Walker walker(bytes, 0);
    walker.skipSpace();
    if (!walker.take('['))
        return std::nullopt;
    walker.skipSpace();
    if (walker.at() >= bytes.size() || bytes[walker.at()] == ']')
        return std::nullopt;
    return walker.at();
}

// The file's elements walked in pieces from `first`, cut at `starts`; nothing when a piece did
// not go as it should (a start that was no topic's beginning, or a file that is not what it seems).
std::optional<std::vector<Piece>> walkInPieces(const QByteArray &bytes, qsizetype first, const QList<qsizetype> &starts,
                                               const QDateTime &since)
{
    std::vector<Piece> pieces(1);
    pieces[0].begin = first;
    for (const qsizetype start : starts) {
        if (start > pieces.back().begin && start < bytes.size()) {
            pieces.back().end = start;
            pieces.emplace_back().begin = start;
        }
    }
    pieces.back().end = bytes.size();
    pieces.back().last = true;
    inParallel(int(pieces.size()), [&](int part) { pieces[size_t(part)].walk(bytes, since); });
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].walked || (!pieces[i].last && pieces[i].reached != pieces[i + 1].begin))
            return std::nullopt;
    }
    return pieces;
}

// Memory for a whole file's bytes, in the system's usual pages. Not in large ones: on a desktop up
// for a while, memory is fragmented and the system first moves pages about to make each large one,
// which held the start back by up to a second, where the copy itself takes a few dozen
// milliseconds.
class FileBuffer {
public:
    explicit FileBuffer(qsizetype size) : m_size(size)
    {
        void *memory = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        m_data = static_cast<char *>(memory);
    }
    ~FileBuffer()
    {
        if (m_data)
            ::munmap(m_data, size_t(m_size));
    }
    FileBuffer(const FileBuffer &) = delete;
    FileBuffer &operator=(const FileBuffer &) = delete;
    char *data() const { return m_data; }

private:
    char *m_data = nullptr;
    qsizetype m_size;
};

} // namespace

QList<qsizetype> pieceStarts(const QByteArray &bytes, int pieces)
{
    QList<qsizetype> starts;
    const auto first = firstElement(bytes);
    if (!first || pieces < 2)
        return starts;
    // The first topic's own line gives the array's indentation: every other topic is taken to
    // begin a line indented so, after the comma ending the one before.
    const qsizetype lineStart = bytes.lastIndexOf('\n', *first) + 1;
    if (lineStart == 0 || bytes[*first] != '{')
        return starts; // on one line: no line to cut it at
    for (qsizetype i = lineStart; i < *first; ++i) {
        if (!isSpace(bytes[i]))
            return starts; // the first topic on the array's own line
    }
    const QByteArray marker = "\n" + bytes.mid(lineStart, *first - lineStart) + "{";
    for (int k = 1; k < pieces; ++k) {
        const qsizetype limit = bytes.size() * (k + 1) / pieces;
        qsizetype at = std::max(bytes.size() * k / pieces, starts.isEmpty() ? *first : starts.back());
        while (true) {
            at = bytes.indexOf(marker, at);
            if (at < 0 || at >= limit)
                break;
            qsizetype before = at;
            while (before > 0 && isSpace(bytes[before - 1]))
                --before;
            const qsizetype start = at + marker.size() - 1;
            if (before > 0 && bytes[before - 1] == ',') {
                starts.append(start);
                break;
            }
            at = start;
        }
    }
    return starts;
}

std::optional<TopicStartRecord> scanInPieces(const QByteArray &bytes, const QDateTime &at,
                                             const TopicFileWriter::Stamp &stamp, const QList<qsizetype> &starts)
{
    TopicStartRecord record;
    record.stamp = stamp;
    record.at = at;
    const auto first = firstElement(bytes);
    if (!first) {
        // No element: an empty array, or no array at all.
        Walker walker(bytes, 0);
        walker.skipSpace();
        if (!walker.take('['))
            return std::nullopt;
        walker.skipSpace();
        if (!walker.take(']'))
            return std::nullopt;
        walker.skipSpace();
        return walker.at() == bytes.size() ? std::optional(record) : std::nullopt;
    }
    const QDateTime since = TopicStartRecord::doneSince(at);
    auto pieces = walkInPieces(bytes, *first, starts, since);
    if (!pieces && !starts.isEmpty())
        pieces = walkInPieces(bytes, *first, {}, since);
    if (!pieces)
        return std::nullopt;
    std::vector<std::pair<qsizetype, qsizetype>> held;
    for (const Piece &piece : *pieces) {
        for (int s = 0; s < TopicStartRecord::statusCount; ++s)
            record.counts[size_t(s)] += piece.counts[size_t(s)];
        held.insert(held.end(), piece.held.begin(), piece.held.end());
    }
    auto topics = decodeHeld(bytes, held);
    if (!topics)
        return std::nullopt;
    record.topics = std::move(*topics);
    return record;
}

std::optional<TopicStartRecord> scan(const QByteArray &bytes, const QDateTime &at, const TopicFileWriter::Stamp &stamp)
{
    // A piece per core, of a megabyte at least: below that, threads cost more than they give.
    const int pieces = int(std::clamp<qsizetype>(bytes.size() >> 20, 1, cores()));
    return scanInPieces(bytes, at, stamp, pieceStarts(bytes, pieces));
}

std::optional<TopicStartRecord> read(const QString &path, const QDateTime &at, const std::function<void()> &meanwhile)
{
    const TopicFileWriter::Stamp stamp = TopicFileWriter::Stamp::of(path);
    if (!stamp.exists || stamp.size < kWorthScanning || stamp.size > std::numeric_limits<qsizetype>::max() / 2)
        return std::nullopt;
    const auto file = TopicFileWriter::OpenFile::open(path);
    if (!file || !(file->stamp() == stamp))
        return std::nullopt;
    // Read into memory of its own: nothing holds the file, so another program writes it whenever it
    // likes, and a file cut short meanwhile only makes the read come short.
    const FileBuffer buffer(stamp.size);
    if (!buffer.data())
        return std::nullopt;
    // Read in stretches at once, so that the copies and the memory's first touches are shared out
    // too.
    const int stretches = int(std::clamp<qint64>(stamp.size >> 20, 1, cores()));
    std::atomic<bool> failed = false;
    inParallel(stretches, [&](int part) {
        const qint64 from = stamp.size * part / stretches;
        const qint64 to = stamp.size * (part + 1) / stretches;
        if (!file->read(from, to - from, buffer.data() + from))
            failed = true;
    });
    if (meanwhile)
        meanwhile();
    // Grown, shrunk or written since it was opened: its size or dates tell.
    if (failed || !file->unchanged())
        return std::nullopt;
    return scan(QByteArray::fromRawData(buffer.data(), qsizetype(stamp.size)), at, stamp);
}

} // namespace pelko::TopicFileScan
