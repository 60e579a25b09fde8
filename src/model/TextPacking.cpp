#include "model/TextPacking.h"

#include "model/Deflater.h"

#include <QtGlobal>

#include <array>
#include <memory>
#include <utility>

#include <zlib.h>

namespace pelko {

namespace {

// The dictionary the long texts are packed with: what their JSON is made of (the keys of the texts
// and of a brief, the shape of a link, a date) and the common words of texts about software in
// French and English, in sentences of our own. Deflate finds its matches anywhere in it, the
// nearest at the least cost: the most common come last.
constexpr char kTextDictionary[] =
    "La nouvelle version corrige une faille de sécurité dans le module réseau : il faut mettre "
    "à jour avant la fin de la semaine. Les notes de version indiquent aussi que les anciennes "
    "options sont dépréciées et seront retirées dans la prochaine version majeure. Pour votre "
    "projet, cela change la manière dont les dépendances sont chargées au démarrage, et les "
    "tests devraient le montrer. Commencez par lire l'annonce, puis essayez la mise à jour "
    "sur une branche à part. Ce qui change, comment s'y prendre, pourquoi c'est important "
    "pour vous, ce qu'il faut retenir.\n"
    "The new release fixes a security issue in the network layer, so you should update before "
    "the end of the week. The release notes also say that the old options are deprecated "
    "and will be removed in the next major version. For your project, this changes how dependencies "
    "are loaded at startup, and your tests should show it. It is worth reading the announcement "
    "first, then trying the upgrade on a separate branch. This is what changed, how to get "
    "started, why it matters for you, and what to keep in mind when you have more time.\n"
    " with the of the to the in the and the for the on the from the that this which there "
    "their about would could should have has been was were are is not but also more than "
    "when what how why who will can you your our they them it its as at by an or if so do "
    "no up out into over after before between because through https://github.com/ https://www. "
    ".html .org/ .com/\n"
    "{\"details\":[{\"body\":\"\",\"title\":\"\"}],\"essentials\":[\"\",\"\"],\"minutes\":,\"sources\":[{\"adds\":\"\","
    "\"title\":\"\",\"url\":\"https://\"}],\"writtenAt\":\"2026-01-01T00:00:00Z\"}\n"
    "{\"changes\":[\"\",\"\"],\"firstStep\":\"\",\"risks\":\"\",\"seenText\":\"\",\"summary\":\"\",\"tldr\":\"\","
    "\"why\":\"\"}\n"
    " de la les des une est pour que qui dans sur avec pas plus par vous ce il en du au et "
    "à le un the and to of a in is that for it";

// packText's first byte, before the text's length (seven bits a byte, lowest first, the high bit
// set on all but the last) and the raw deflate stream.
constexpr char kPackedTextMark = '\x01';

// The most a raw deflate stream gives for each of its bytes: a match of 258 bytes written in two
// bits, its length code and its distance code each one bit long.
constexpr quint64 kMostInflatedPerByte = 1032;

// The dictionary as zlib takes it (without the literal's closing zero).
const Bytef *dictionaryBytes()
{
    return reinterpret_cast<const Bytef *>(kTextDictionary);
}
constexpr uInt kDictionarySize = sizeof(kTextDictionary) - 1;

// One raw inflater primed with the dictionary, kept by each thread that reads packed texts.
class TextDecompressor {
public:
    TextDecompressor() { m_ok = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK; }
    ~TextDecompressor()
    {
        if (m_ok)
            inflateEnd(&m_stream);
    }
    TextDecompressor(const TextDecompressor &) = delete;
    TextDecompressor &operator=(const TextDecompressor &) = delete;

    // `size` bytes from the raw stream `data`; nothing unless the stream ends with exactly them.
    std::optional<QByteArray> decompress(QByteArrayView data, qsizetype size)
    {
        if (!m_ok || inflateReset(&m_stream) != Z_OK ||
            inflateSetDictionary(&m_stream, dictionaryBytes(), kDictionarySize) != Z_OK)
            return std::nullopt;
        // One byte of room more than the text: a stream that gives more is damaged.
        QByteArray out(size + 1, Qt::Uninitialized);
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
        m_stream.avail_in = uInt(data.size());
        m_stream.next_out = reinterpret_cast<Bytef *>(out.data());
        m_stream.avail_out = uInt(out.size());
        if (inflate(&m_stream, Z_FINISH) != Z_STREAM_END || m_stream.total_out != uLong(size) || m_stream.avail_in != 0)
            return std::nullopt;
        out.resize(size);
        return out;
    }

private:
    z_stream m_stream{};
    bool m_ok = false;
};

} // namespace

QByteArray packText(QByteArrayView text, int level)
{
    if (level < -1 || level > 9)
        level = -1;
    // Far beyond any topic's texts: kept as it is.
    if (text.size() > kLongestPackedText)
        return {};
    QByteArray header(1, kPackedTextMark);
    for (auto size = quint64(text.size());; size >>= 7) {
        if (size < 0x80) {
            header += char(size);
            break;
        }
        header += char((size & 0x7f) | 0x80);
    }
    thread_local std::array<std::unique_ptr<Deflater>, 11> compressors;
    std::unique_ptr<Deflater> &compressor = compressors[level < 0 ? 0 : size_t(level) + 1];
    if (!compressor)
        compressor = std::make_unique<Deflater>(level, QByteArrayView(kTextDictionary, kDictionarySize));
    QByteArray out = header;
    if (!compressor->compress(text, out, header.size()))
        return {};
    return out;
}

bool isPackedText(QByteArrayView bytes)
{
    return !bytes.isEmpty() && bytes.front() == kPackedTextMark;
}

namespace {

// The text's length and where the stream begins.
std::optional<std::pair<qsizetype, qsizetype>> headerOf(QByteArrayView packed)
{
    if (!isPackedText(packed))
        return std::nullopt;
    quint64 size = 0;
    qsizetype at = 1;
    for (int shift = 0;; shift += 7) {
        if (at >= packed.size() || shift > 28)
            return std::nullopt;
        const auto byte = quint8(packed[at++]);
        size |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            break;
    }
    const auto stream = quint64(packed.size() - at);
    if (size > quint64(kLongestPackedText) || size > stream * kMostInflatedPerByte)
        return std::nullopt;
    return std::pair{qsizetype(size), at};
}

} // namespace

std::optional<qsizetype> packedTextSize(QByteArrayView packed)
{
    const auto header = headerOf(packed);
    return header ? std::optional(header->first) : std::nullopt;
}

std::optional<QByteArray> unpackText(QByteArrayView packed)
{
    const auto header = headerOf(packed);
    if (!header)
        return std::nullopt;
    thread_local TextDecompressor decompressor;
    return decompressor.decompress(packed.sliced(header->second), header->first);
}

} // namespace pelko
