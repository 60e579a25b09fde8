/*
 * Hands out images drawn straight into reused blocks of memory. Both take and reserve get their
 * block from blockFor, which passes over held ones, so the held flag alone keeps two live pictures
 * apart. QImage calls letGo when the last copy of an image goes, and that clears the flag.
 */
#include "design/PictureMemory.h"

#include <cstring>

namespace pelko::design {

struct PictureMemory::Block {
    std::unique_ptr<uchar[]> bytes;
    qsizetype size = 0;
    bool held = false;
    bool written = false; // fresh memory costs its first writing
};

void PictureMemory::letGo(void *block)
{
    // The block is free again; it lives on in the memory, or goes with this last hold when the
    // memory went first.
    auto *shared = static_cast<std::shared_ptr<Block> *>(block);
    (*shared)->held = false;
    // Comes after the flag is cleared: this may be the last owner, and the block goes with it.
    delete shared;
}

PictureMemory::~PictureMemory() = default;

qsizetype PictureMemory::bytesOf(QSize pixels)
{
    // Widened before multiplying, so a large picture does not overflow int; 100 by 50 pixels give
    // 20000 bytes.
    return pixels.isEmpty() ? 0 : qsizetype(pixels.width()) * pixels.height() * 4;
}

// The first free block large enough wins, else the first free one is grown. With free blocks of
// 100 and 400 bytes, 300 takes the second and 500 grows the first. The reference lasts only until
// m_blocks next grows.
const std::shared_ptr<PictureMemory::Block> &PictureMemory::blockFor(qsizetype bytes)
{
    const std::shared_ptr<Block> *free = nullptr;
    for (const auto &block : m_blocks) {
        if (block->held)
            continue;
        if (block->size >= bytes)
            return block;
        if (!free)
            free = &block;
    }
    if (!free)
        free = &m_blocks.emplace_back(std::make_shared<Block>());
    Block &grown = **free;
    grown.bytes = std::make_unique_for_overwrite<uchar[]>(size_t(bytes));
    grown.size = bytes;
    grown.written = false;
    return *free;
}

QImage PictureMemory::take(QSize pixels, qreal ratio)
{
    if (pixels.isEmpty())
        return {};
    const std::shared_ptr<Block> &block = blockFor(bytesOf(pixels));
    block->held = true;
    block->written = true;
    // The image carries its own heap-made share of the block, which letGo deletes.
    QImage image(block->bytes.get(), pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4,
                 QImage::Format_ARGB32_Premultiplied, &letGo, new std::shared_ptr<Block>(block));
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void PictureMemory::reserve(std::initializer_list<QSize> pictures)
{
    // Each picture of the set in a block of its own, as if taken together.
    std::vector<Block *> set;
    for (const QSize pixels : pictures) {
        const qsizetype bytes = bytesOf(pixels);
        if (bytes == 0)
            continue;
        Block &block = *blockFor(bytes);
        if (!block.written) {
            std::memset(block.bytes.get(), 0, size_t(block.size));
            block.written = true;
        }
        // Held for now, so the next size cannot get the same block.
        block.held = true;
        set.push_back(&block);
    }
    for (Block *block : set)
        block->held = false;
}

qsizetype PictureMemory::kept() const
{
    qsizetype sum = 0;
    for (const auto &block : m_blocks)
        sum += block->size;
    return sum;
}

qsizetype PictureMemory::held() const
{
    qsizetype sum = 0;
    for (const auto &block : m_blocks)
        sum += block->held ? block->size : 0;
    return sum;
}

PictureMemory &PictureMemory::forInterface()
{
    static PictureMemory memory;
    return memory;
}

} // namespace pelko::design
