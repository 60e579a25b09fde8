#include "model/Packing.h"

#include <QtGlobal>

#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include <zlib.h>

namespace pelko {

namespace {

// One zlib compressor for each level a thread uses, made at its first text and kept.
class Compressor {
public:
    explicit Compressor(int level) { m_ok = deflateInit(&m_stream, level) == Z_OK; }
    ~Compressor()
    {
        if (m_ok)
            deflateEnd(&m_stream);
    }
    Compressor(const Compressor &) = delete;
    Compressor &operator=(const Compressor &) = delete;

    // The whole zlib stream of `data` after `header` bytes left free; nothing when zlib failed.
    bool compress(QByteArrayView data, QByteArray &out, qsizetype header)
    {
        if (!m_ok || deflateReset(&m_stream) != Z_OK)
            return false;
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

private:
    z_stream m_stream{};
    bool m_ok = false;
};

} // namespace

QByteArray pack(QByteArrayView data, int level)
{
    if (level < -1 || level > 9)
        level = -1;
    // qCompress's own form for nothing, and beyond what one zlib call takes.
    if (data.isEmpty() || data.size() > qsizetype(0x7fffffff))
        return qCompress(reinterpret_cast<const uchar *>(data.data()), data.size(), level);
    // Kept for the life of the thread.
    thread_local std::array<std::unique_ptr<Compressor>, 11> compressors;
    std::unique_ptr<Compressor> &compressor = compressors[level < 0 ? 0 : size_t(level) + 1];
    if (!compressor)
        compressor = std::make_unique<Compressor>(level);
    QByteArray out;
    if (!compressor->compress(data, out, 4))
        return qCompress(reinterpret_cast<const uchar *>(data.data()), data.size(), level);
    const auto size = quint32(data.size());
    out[0] = char(size >> 24);
    out[1] = char(size >> 16);
    out[2] = char(size >> 8);
    out[3] = char(size);
    return out;
}

PackedBytes::PackedBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // Beyond what a topic file may hold (a gigabyte) many times over.
    if (bytes.size() > qsizetype(std::numeric_limits<quint32>::max()) - qsizetype(sizeof(Block)))
        qBadAlloc();
    void *room = std::malloc(sizeof(Block) + size_t(bytes.size()));
    Q_CHECK_PTR(room);
    m_block = new (room) Block{QAtomicInt(1), quint32(bytes.size())};
    std::memcpy(static_cast<char *>(room) + sizeof(Block), bytes.data(), size_t(bytes.size()));
}

void PackedBytes::release() noexcept
{
    if (m_block && !m_block->ref.deref()) {
        m_block->~Block();
        std::free(m_block);
    }
    m_block = nullptr;
}

} // namespace pelko
