#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

namespace pelko::design {

// A rendered animation frame kept in few bytes and given back pixel for pixel: of its
// premultiplied pixels only the box around those not fully transparent (and one transparent
// pixel around it), as runs, either one pixel repeated (flat fills) or pixels as they stand
// (soft edges). Unpacking is a fill or a copy per run, fast enough for every shown frame.
class PackedFrame {
public:
    PackedFrame() = default;

    // `image` in any format; it is packed as premultiplied 32-bit pixels.
    static PackedFrame pack(const QImage &image);

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    // Where the kept pixels sit in the frame; empty when the whole frame is transparent.
    QRect box() const { return m_box; }
    // The bytes the packed pixels take.
    qsizetype byteSize() const { return qsizetype(m_words.size()) * qsizetype(sizeof(quint32)); }

    // Writes the box's pixels into `image`, its offset() the box's place in the frame; `image`
    // keeps its pixel buffer when it already has the box's size and is not shared. A null image
    // when the frame is all transparent.
    void unpackBoxInto(QImage &image) const;
    // The whole frame.
    QImage unpack() const;

private:
    QSize m_size;
    QRect m_box;
    std::vector<quint32> m_words; // runs: a count (top bit: repeated) then one pixel or `count` pixels
};

} // namespace pelko::design
