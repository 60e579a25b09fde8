#pragma once

#include <QImage>
#include <QSize>

#include <initializer_list>
#include <memory>
#include <vector>

namespace pelko::design {

// The memory of every still picture the interface keeps for a while or draws and drops within one
// paint: a fade's picture of its viewport, the still a veil draws in the place of a view, the
// backdrop behind it. Fresh memory is dear the first time it is written: 2.5 MB of it take 5 to 7 ms
// to fill on a virtual machine, one frame's worth for a paint that reuses memory in 0.1 ms.
//
// It owns every byte, and one rule says when they are free: a picture taken is an image over a
// block of the memory, and the block is held while that image or any copy of it lives (a veil
// drawing it, the owner that drew it); when the last goes, the block is free for the next picture.
// Blocks are kept for the memory's life, never handed back to the system: a free block too small
// for a new picture is grown. Pictures held together never share a block.
class PictureMemory {
public:
    PictureMemory() = default;
    PictureMemory(const PictureMemory &) = delete;
    PictureMemory &operator=(const PictureMemory &) = delete;
    ~PictureMemory();

    // A premultiplied picture of `pixels` device pixels at `ratio`, cleared to transparent (none for
    // an empty size). Drawn into while it is the only copy, it stays in its block.
    QImage take(QSize pixels, qreal ratio);
    // Writes ahead, on a quiet turn, the memory of pictures of these sizes (in device pixels)
    // taken together, while those held now stay held.
    void reserve(std::initializer_list<QSize> pictures);
    // The bytes kept, and those held by a picture now.
    qsizetype kept() const;
    qsizetype held() const;

    // The interface thread's memory, where every fade and veil draws.
    static PictureMemory &forInterface();

private:
    struct Block;
    const std::shared_ptr<Block> &blockFor(qsizetype bytes);
    static qsizetype bytesOf(QSize pixels);
    // Told by the last image over a block as it goes.
    static void letGo(void *block);

    // Shared with the images over them: a block outlives the memory until its last image goes.
    std::vector<std::shared_ptr<Block>> m_blocks;
};

} // namespace pelko::design
