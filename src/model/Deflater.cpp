/*
 * Packs one text per call with a single zlib stream. The constructor fixes the stream's format,
 * then compress() resets the stream, primes it with the dictionary if there is one, and deflates
 * the whole text in one step.
 */
#include "model/Deflater.h"

namespace pelko {

Deflater::Deflater(int level, QByteArrayView dictionary) : m_dictionary(dictionary)
{
    // Negative window bits make zlib write a raw stream, without header or checksum.
    m_ok = dictionary.isEmpty() ? deflateInit(&m_stream, level) == Z_OK
                                : deflateInit2(&m_stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
}

Deflater::~Deflater()
{
    if (m_ok)
        deflateEnd(&m_stream);
}

bool Deflater::compress(QByteArrayView data, QByteArray &out, qsizetype header)
{
    if (!m_ok || deflateReset(&m_stream) != Z_OK)
        return false;
    // The reset above drops the dictionary, so it is set again before each text.
    if (!m_dictionary.isEmpty() &&
        deflateSetDictionary(&m_stream, reinterpret_cast<const Bytef *>(m_dictionary.data()),
                             uInt(m_dictionary.size())) != Z_OK)
        return false;
    // Worst-case size, so that a single Z_FINISH call can reach the end of the stream.
    const uLong bound = deflateBound(&m_stream, uLong(data.size()));
    out.resize(header + qsizetype(bound));
    m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    m_stream.avail_in = uInt(data.size());
    m_stream.next_out = reinterpret_cast<Bytef *>(out.data() + header);
    m_stream.avail_out = uInt(bound);
    if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
        return false;
    out.resize(header + qsizetype(m_stream.total_out));
    return true;
}

} // namespace pelko
