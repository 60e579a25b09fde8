#pragma once

#include <QImage>
#include <QSize>

#include <initializer_list>
#include <memory>
#include <vector>

namespace pelko::design {

// Memory for pictures drawn and dropped within one paint (a fade's picture of its viewport), kept
// from paint to paint and shared by every such drawing of the thread. Fresh memory is dear the
// first time it is written: 2.5 MB of it take 5 to 7 ms to fill on a virtual machine, one frame's
// worth for a paint that reuses memory in 0.1 ms. A picture taken while another is held (one
// drawn inside the other) gets memory of its own, kept as well.
class PictureMemory {
public:
    // A picture held until it goes: an image over the shared memory.
    class Picture {
    public:
        Picture(Picture &&other) noexcept;
        Picture(const Picture &) = delete;
        Picture &operator=(const Picture &) = delete;
        Picture &operator=(Picture &&) = delete;
        ~Picture();
        QImage &image() { return m_image; }

    private:
        friend class PictureMemory;
        Picture(bool *held, QImage image) : m_held(held), m_image(std::move(image)) {}
        bool *m_held;
        QImage m_image;
    };

    // A premultiplied picture of `pixels` device pixels at `ratio`, cleared to transparent.
    Picture take(QSize pixels, qreal ratio);
    // Writes ahead, on a quiet turn, the memory of pictures of these sizes (in device pixels)
    // taken together, one inside the other, while none is held.
    void reserve(std::initializer_list<QSize> pictures);
    // The bytes kept.
    qsizetype kept() const;

    // The interface thread's memory, where every fade draws.
    static PictureMemory &forInterface();

private:
    struct Block {
        std::unique_ptr<uchar[]> bytes;
        qsizetype size = 0;
        bool held = false;
        bool written = false; // fresh memory costs its first writing
    };
    Block &blockFor(qsizetype bytes);
    static qsizetype bytesOf(QSize pixels);

    std::vector<std::unique_ptr<Block>> m_blocks;
};

} // namespace pelko::design
