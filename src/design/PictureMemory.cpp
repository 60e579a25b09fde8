#include "design/PictureMemory.h"

#include <cstring>
#include <utility>

namespace pelko::design {

PictureMemory::Picture::Picture(Picture &&other) noexcept
    : m_held(std::exchange(other.m_held, nullptr)), m_image(std::move(other.m_image))
{}

PictureMemory::Picture::~Picture()
{
    m_image = QImage(); // lets the memory go before another takes it
    if (m_held)
        *m_held = false;
}

qsizetype PictureMemory::bytesOf(QSize pixels)
{
    return pixels.isEmpty() ? 0 : qsizetype(pixels.width()) * pixels.height() * 4;
}

PictureMemory::Block &PictureMemory::blockFor(qsizetype bytes)
{
    Block *free = nullptr;
    for (const auto &block : m_blocks) {
        if (block->held)
            continue;
        if (block->size >= bytes)
            return *block;
        if (!free)
            free = block.get();
    }
    if (!free)
        free = m_blocks.emplace_back(std::make_unique<Block>()).get();
    free->bytes = std::make_unique_for_overwrite<uchar[]>(size_t(bytes));
    free->size = bytes;
    free->written = false;
    return *free;
}

PictureMemory::Picture PictureMemory::take(QSize pixels, qreal ratio)
{
    if (pixels.isEmpty())
        return Picture(nullptr, QImage());
    Block &block = blockFor(bytesOf(pixels));
    block.held = true;
    block.written = true;
    QImage image(block.bytes.get(), pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return Picture(&block.held, std::move(image));
}

void PictureMemory::reserve(std::initializer_list<QSize> pictures)
{
    // Each picture of the set in a block of its own, as if taken one inside the other.
    std::vector<Block *> set;
    for (const QSize pixels : pictures) {
        const qsizetype bytes = bytesOf(pixels);
        if (bytes == 0)
            continue;
        Block &block = blockFor(bytes);
        if (!block.written) {
            std::memset(block.bytes.get(), 0, size_t(block.size));
            block.written = true;
        }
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

PictureMemory &PictureMemory::forInterface()
{
    static PictureMemory memory;
    return memory;
}

} // namespace pelko::design
