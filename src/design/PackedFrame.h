#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace pelko::design {

// A rendered animation frame kept in few bytes and given back pixel for pixel: its premultiplied
// pixels as runs, either one pixel repeated (the transparent surround, flat fills) or pixels as
// they stand (soft edges). Unpacking is a fill or a copy per run, fast enough for every shown frame.
class PackedFrame {
public:
    PackedFrame() = default;

    // `image` in any format; it is packed as premultiplied 32-bit pixels.
    static PackedFrame pack(const QImage &image);

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    // The bytes the packed pixels take.
    qsizetype byteSize() const { return static_cast<qsizetype>(m_words.size() * sizeof(quint32)); }

    // Writes the frame into `image`, which keeps its pixel buffer when it already has the frame's
    // size and format and is not shared; it is made anew otherwise.
    void unpackInto(QImage &image) const;
    QImage unpack() const;

private:
    QSize m_size;
    std::vector<quint32> m_words; // runs: a count (top bit: repeated) then one pixel or `count` pixels
};

} // namespace pelko::design
