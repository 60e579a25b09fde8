/*
 * Compresses data into the layout of qCompress, and holds bytes in shared, reference-counted
 * blocks.
 */
#include "model/Packing.h"

#include "model/Deflater.h"

#include <QtGlobal>

#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace pelko {

QByteArray pack(QByteArrayView data, int level)
{
    if (level < -1 || level > 9)
        level = -1;
    // qCompress's own form for nothing, and beyond what one zlib call takes.
    if (data.isEmpty() || data.size() > qsizetype(0x7fffffff))
        return qCompress(reinterpret_cast<const uchar *>(data.data()), data.size(), level);
    // Kept for the life of the thread.
    thread_local std::array<std::unique_ptr<Deflater>, 11> compressors;
    // Slot 0 is for level -1 and slots 1 to 10 for levels 0 to 9, hence 11.
    std::unique_ptr<Deflater> &compressor = compressors[level < 0 ? 0 : size_t(level) + 1];
    if (!compressor)
        compressor = std::make_unique<Deflater>(level);
    QByteArray out;
    if (!compressor->compress(data, out, 4))
        return qCompress(reinterpret_cast<const uchar *>(data.data()), data.size(), level);
    // The uncompressed size goes in front, high byte first, as qUncompress expects: 1000 becomes
    // 00 00 03 e8.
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
    // Header and bytes share one allocation, the bytes starting right after the Block.
    void *room = std::malloc(sizeof(Block) + size_t(bytes.size()));
    Q_CHECK_PTR(room);
    // The count starts at 1 for this holder.
    m_block = new (room) Block{QAtomicInt(1), quint32(bytes.size())};
    std::memcpy(static_cast<char *>(room) + sizeof(Block), bytes.data(), size_t(bytes.size()));
}

void PackedBytes::release() noexcept
{
    // deref() returns false once the count reaches zero, so only the last holder frees the block.
    // It came from malloc, hence the explicit destructor call and free rather than delete.
    if (m_block && !m_block->ref.deref()) {
        m_block->~Block();
        std::free(m_block);
    }
    m_block = nullptr;
}

} // namespace pelko
