/*
 * Packs a topic's links into one block of bytes and unpacks them one at a time. A Builder appends
 * a record per link to a byte buffer, and take() turns the buffer into a KeptSources. The iterator
 * walks those records with the matching length reader, so the writing and the reading side must
 * agree on the layout byte for byte. append() and prepend() unpack the block to a list and pack it
 * again.
 */
#include "model/TopicSources.h"

#include <limits>

namespace pelko {

namespace {

// A length in seven-bit groups, low first, the high bit of each byte but the last set.
void appendLength(QByteArray &out, qsizetype length)
{
    // A length of 300 gives the bytes 0xAC 0x02: its low seven bits (44) with the high bit set,
    // then 300 >> 7 = 2. Lengths under 128 take one byte.
    auto value = quint64(length);
    while (value >= 0x80) {
        out.append(char(0x80 | (value & 0x7f)));
        value >>= 7;
    }
    out.append(char(value));
}

// Leaves `at` just past the length, on the bytes it counts. 0xAC 0x02 reads as 44 + (2 << 7) =
// 300. `at` must stand where appendLength() began a length.
quint64 readLength(const char *&at)
{
    quint64 value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*at++);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

void appendBytes(QByteArray &out, QByteArrayView bytes)
{
    appendLength(out, bytes.size());
    out.append(bytes.data(), bytes.size());
}

// The view points into the block itself, so it must not outlive it.
QByteArrayView readBytes(const char *&at)
{
    const auto length = qsizetype(readLength(at));
    const QByteArrayView bytes(at, length);
    at += length;
    return bytes;
}

} // namespace

KeptUrl::KeptUrl(const QUrl &url) : m_text(url.toString(QUrl::FullyEncoded).toUtf8()) {}

QUrl KeptUrl::toUrl() const
{
    if (m_text.isEmpty())
        return {};
    return QUrl(QString::fromUtf8(m_text.view()), QUrl::StrictMode);
}

Decoded<KeptUrl> JsonCodec<KeptUrl>::decode(const QJsonValue &value)
{
    // Going through QUrl refuses what its codec refuses, and brings the text to the fully encoded
    // form that equality relies on.
    Decoded<QUrl> url = JsonCodec<QUrl>::decode(value);
    if (!url)
        return url.error();
    return KeptUrl(*url);
}

Decoded<TopicSource> TopicSource::fromJson(const QJsonValue &value)
{
    JsonReader in(value);
    TopicSource s;
    s.title = in.required<QString>("title");
    s.url = in.required<KeptUrl>("url");
    return in.finish(std::move(s));
}

QJsonObject TopicSource::toJson() const
{
    return JsonWriter().add("title", title).add("url", url).object();
}

KeptSources::Builder::Builder(const KeptText &title) : m_title(title), m_bytes(&m_own)
{
    // Empty unless another builder of this thread is at work.
    thread_local QByteArray buffer;
    if (buffer.isEmpty())
        m_bytes = &buffer;
}

KeptSources::Builder::~Builder()
{
    // Also covers a builder dropped without take(): text left in the thread's buffer would make
    // later builders avoid it.
    m_bytes->truncate(0);
}

void KeptSources::Builder::addTitledAsTopic(QByteArrayView url)
{
    // An empty title is held as any other: nothing to share.
    if (m_title.isEmpty()) {
        add({}, url);
        return;
    }
    m_bytes->append(char(1));
    appendBytes(*m_bytes, url);
    // take() hands the title over only when some record refers to it.
    m_sharesTitle = true;
}

void KeptSources::Builder::add(QByteArrayView keptTitle, QByteArrayView url)
{
    m_bytes->append(char(0));
    appendBytes(*m_bytes, keptTitle);
    appendBytes(*m_bytes, url);
}

void KeptSources::Builder::addUtf8Titled(QByteArrayView utf8Title, QByteArrayView url)
{
    // Plain text is already in its kept form and is appended as it stands. Otherwise the temporary
    // KeptText lives until add() has copied its bytes.
    if (KeptText::isPlainUtf8(utf8Title))
        add(utf8Title, url);
    else
        add(KeptText::fromUtf8(utf8Title).packedBytes(), url);
}

KeptSources KeptSources::Builder::take()
{
    KeptSources sources;
    sources.m_bytes = PackedBytes(*m_bytes);
    if (m_sharesTitle)
        sources.m_title = m_title;
    m_bytes->truncate(0);
    m_sharesTitle = false;
    return sources;
}

KeptSources::KeptSources(const QList<TopicSource> &sources) : KeptSources(sources, KeptText()) {}

KeptSources::KeptSources(const QList<TopicSource> &sources, const KeptText &title)
{
    Builder builder(title);
    for (const TopicSource &source : sources) {
        const QByteArrayView url = source.url.m_text.view();
        if (!title.isEmpty() && title == source.title)
            builder.addTitledAsTopic(url);
        else
            builder.add(KeptText(source.title).packedBytes(), url);
    }
    *this = builder.take();
}

TopicSource KeptSources::const_iterator::operator*() const
{
    // Reads through a copy of the position, so the iterator stays on this link.
    const char *at = m_at;
    TopicSource source;
    if (*at++ == 1)
        source.title = m_sources->m_title.toString();
    else
        source.title = KeptText::fromPackedBytes(readBytes(at)).toString();
    source.url.m_text = PackedBytes(readBytes(at));
    return source;
}

KeptSources::const_iterator &KeptSources::const_iterator::operator++()
{
    // A record marked 0 has two fields to pass, one marked 1 only the link's text; readBytes() is
    // called just to move m_at.
    if (*m_at++ != 1)
        readBytes(m_at);
    readBytes(m_at);
    return *this;
}

qsizetype KeptSources::size() const
{
    // Walks every record, as at() walks up to its index: go through the links with the iterator
    // rather than by index.
    return std::distance(begin(), end());
}

TopicSource KeptSources::at(qsizetype index) const
{
    auto it = begin();
    std::advance(it, index);
    return *it;
}

QList<TopicSource> KeptSources::toList() const
{
    QList<TopicSource> list;
    for (TopicSource source : *this)
        list.append(std::move(source));
    return list;
}

void KeptSources::append(const TopicSource &source)
{
    QList<TopicSource> list = toList();
    list.append(source);
    *this = KeptSources(list, m_title);
}

void KeptSources::prepend(const TopicSource &source)
{
    QList<TopicSource> list = toList();
    list.prepend(source);
    *this = KeptSources(list, m_title);
}

bool KeptSources::operator==(const KeptSources &other) const
{
    // Spares the decoding in the common case. Otherwise a link marked 1 under the topic title "A"
    // and one marked 0 holding "A" differ in bytes, yet are equal once read.
    if (m_bytes == other.m_bytes && m_title == other.m_title)
        return true;
    // Links kept alike are kept as the same bytes; only a title shared by one and held by the
    // other keeps equal links apart.
    if (m_title.isEmpty() && other.m_title.isEmpty())
        return false;
    return toList() == other.toList();
}

} // namespace pelko
