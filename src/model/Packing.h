#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QByteArrayView>

#include <utility>

namespace pelko {

// Compresses `data` into the very bytes qCompress(data, level) gives (its length on four bytes,
// most significant first, then the zlib stream), so that qUncompress reads them back; `level` is
// zlib's, -1 for its default. Each thread keeps one compressor and starts it afresh for each text
// instead of making a new one: the topic list packs the texts of thousands of topics as it reads its file,
// and making a compressor takes longer than packing a short text. Safe on any thread.
QByteArray pack(QByteArrayView data, int level = -1);

// Bytes that never change once made, held behind one pointer (a topic holds several such blocks:
// its links, its long texts, its brief): half the room of a QByteArray in the value that holds
// them, and half its header beside the bytes. Copies share the one block. Safe to copy and read
// on any thread.
class PackedBytes {
public:
    PackedBytes() = default;
    explicit PackedBytes(QByteArrayView bytes);
    PackedBytes(const PackedBytes &other) noexcept : m_block(other.m_block)
    {
        if (m_block)
            m_block->ref.ref();
    }
    PackedBytes(PackedBytes &&other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    PackedBytes &operator=(const PackedBytes &other) noexcept
    {
        PackedBytes(other).swap(*this);
        return *this;
    }
    PackedBytes &operator=(PackedBytes &&other) noexcept
    {
        PackedBytes(std::move(other)).swap(*this);
        return *this;
    }
    ~PackedBytes() { release(); }
    void swap(PackedBytes &other) noexcept { std::swap(m_block, other.m_block); }

    qsizetype size() const { return m_block ? qsizetype(m_block->size) : 0; }
    bool isEmpty() const { return size() == 0; }
    const char *data() const { return m_block ? reinterpret_cast<const char *>(m_block + 1) : nullptr; }
    QByteArrayView view() const { return {data(), size()}; }
    // The bytes without copying them: valid while this block is held.
    QByteArray raw() const { return QByteArray::fromRawData(data(), size()); }
    QByteArray toByteArray() const { return QByteArray(data(), size()); }

    // Whether this copy and `other` hold the one block.
    bool sharesWith(const PackedBytes &other) const { return m_block && m_block == other.m_block; }

    bool operator==(const PackedBytes &other) const { return m_block == other.m_block || view() == other.view(); }

private:
    struct Block {
        QAtomicInt ref;
        quint32 size;
    };
    void release() noexcept;

    Block *m_block = nullptr; // none for no bytes
};

} // namespace pelko
