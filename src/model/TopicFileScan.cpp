#include "model/TopicFileScan.h"

#include "model/Json.h"
#include "model/TopicFile.h"

#include <cstring>
#include <vector>

namespace pelko::TopicFileScan {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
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

class Scanner {
public:
    explicit Scanner(const QByteArray &bytes) : m_data(bytes.constData()), m_size(bytes.size()) {}

    // The elements of the one array the bytes hold; nothing when they are not one array of objects.
    std::optional<std::vector<Element>> elements()
    {
        std::vector<Element> found;
        skipSpace();
        if (!take('['))
            return std::nullopt;
        skipSpace();
        if (take(']')) {
            skipSpace();
            return m_at == m_size ? std::optional(found) : std::nullopt;
        }
        while (true) {
            skipSpace();
            Element element;
            if (!object(element))
                return std::nullopt;
            found.push_back(element);
            skipSpace();
            if (take(','))
                continue;
            if (!take(']'))
                return std::nullopt;
            skipSpace();
            return m_at == m_size ? std::optional(found) : std::nullopt;
        }
    }

private:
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
    // From an opening quote to just after its closing one; false when it never closes.
    // `escaped` tells whether it holds a backslash.
    bool string(bool &escaped)
    {
        escaped = false;
        qsizetype i = m_at + 1;
        while (true) {
            const void *quote = std::memchr(m_data + i, '"', size_t(m_size - i));
            if (!quote)
                return false;
            const qsizetype q = static_cast<const char *>(quote) - m_data;
            if (!escaped && std::memchr(m_data + m_at + 1, '\\', size_t(q - m_at - 1)))
                escaped = true;
            qsizetype backslashes = 0;
            while (data(q - 1 - backslashes) == '\\')
                ++backslashes;
            if (backslashes % 2 == 0) {
                m_at = q + 1;
                return true;
            }
            i = q + 1;
        }
    }
    char data(qsizetype i) const { return i >= 0 && i < m_size ? m_data[i] : '\0'; }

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
                bool escaped = false;
                if (!string(escaped))
                    return false;
                if (depth == 1 && expectKey) {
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
            if (!string(escaped))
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
    qsizetype m_at = 0;
};

// A status and finish read from their plain texts, as the decoder reads them; nothing when it
// would not read them so (the decoder then reads them itself).
std::optional<std::pair<TopicStatus, std::optional<QDateTime>>> plainly(const Element &element)
{
    if (!element.plain || !element.hasStatus)
        return std::nullopt;
    const auto status = fromText<TopicStatus>(QString::fromUtf8(element.status));
    if (!status)
        return std::nullopt;
    std::optional<QDateTime> doneAt;
    if (*status == TopicStatus::done && element.hasDoneAt && !element.doneAt.isNull()) {
        doneAt = json::parseDate(QString::fromUtf8(element.doneAt));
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

} // namespace

std::optional<TopicStartRecord> scan(const QByteArray &bytes, const QDateTime &at, const TopicFileWriter::Stamp &stamp)
{
    const auto elements = Scanner(bytes).elements();
    if (!elements)
        return std::nullopt;
    TopicStartRecord record;
    record.stamp = stamp;
    record.at = at;
    const QDateTime since = TopicStartRecord::doneSince(at);
    std::vector<const Element *> held;
    Topic probe;
    for (const Element &element : *elements) {
        const QByteArray raw = QByteArray::fromRawData(bytes.constData() + element.begin, element.end - element.begin);
        TopicStatus status;
        std::optional<QDateTime> doneAt;
        if (const auto read = plainly(element)) {
            status = read->first;
            doneAt = read->second;
        } else {
            const Decoded<QJsonValue> parsed = json::parse(raw);
            if (!parsed)
                return std::nullopt;
            const Decoded<Topic> topic = Topic::fromJson(*parsed);
            if (!topic)
                return std::nullopt;
            status = topic->status;
            doneAt = topic->doneAt;
        }
        ++record.counts[size_t(status)];
        probe.status = status;
        probe.doneAt = doneAt;
        if (TopicStartRecord::holds(probe, since))
            held.push_back(&element);
    }
    // The held topics, decoded together as the whole file's decoding does.
    QList<QByteArray> fragments;
    fragments.reserve(qsizetype(held.size()));
    for (const Element *element : held)
        fragments.append(QByteArray::fromRawData(bytes.constData() + element->begin, element->end - element->begin));
    auto topics = TopicFile::decode(TopicFile::assemble(fragments));
    if (!topics || topics->size() != qsizetype(held.size()))
        return std::nullopt;
    record.topics = std::move(topics).value();
    for (qsizetype i = 0; i < record.topics.size(); ++i) {
        if (mayHoldLabel(fragments[i]))
            TopicFile::cleanSummary(record.topics[i]);
    }
    return record;
}

std::optional<TopicStartRecord> read(const QString &path, const QDateTime &at)
{
    const TopicFileWriter::Stamp stamp = TopicFileWriter::Stamp::of(path);
    if (!stamp.exists || stamp.size < kWorthScanning)
        return std::nullopt;
    const auto file = TopicFileWriter::OpenFile::open(path);
    if (!file || !(file->stamp() == stamp))
        return std::nullopt;
    const std::optional<QByteArray> bytes = file->readAll();
    if (!bytes || !file->unchanged())
        return std::nullopt;
    return scan(*bytes, at, stamp);
}

} // namespace pelko::TopicFileScan
