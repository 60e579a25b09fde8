#include "design/PackedFrame.h"

#include <algorithm>
#include <cstring>

namespace pelko::design {

namespace {
constexpr quint32 repeatedBit = 0x80000000u;
// A repeat costs two words, so shorter runs stay with the pixels as they stand around them.
constexpr qsizetype shortestRepeat = 3;
} // namespace

PackedFrame PackedFrame::pack(const QImage &source)
{
    PackedFrame packed;
    if (source.isNull())
        return packed;
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
        ? source
        : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype width = image.width();
    const qsizetype count = width * image.height();

    // Packed into a scratch kept by the thread, then copied at its exact length.
    thread_local std::vector<quint32> scratch;
    scratch.clear();
    scratch.reserve(static_cast<size_t>(count) + 64);

    const auto flushStanding = [&](const quint32 *from, qsizetype length) {
        if (length <= 0)
            return;
        scratch.push_back(static_cast<quint32>(length));
        scratch.insert(scratch.end(), from, from + length);
    };
    // Rows are walked as one stream: runs continue from one row to the next.
    std::vector<quint32> rowsJoined;
    const quint32 *pixels = nullptr;
    if (image.bytesPerLine() == width * qsizetype(sizeof(quint32))) {
        pixels = reinterpret_cast<const quint32 *>(image.constBits());
    } else {
        rowsJoined.resize(static_cast<size_t>(count));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(rowsJoined.data() + y * width, image.constScanLine(y), size_t(width) * sizeof(quint32));
        pixels = rowsJoined.data();
    }

    qsizetype standingFrom = 0;
    qsizetype i = 0;
    while (i < count) {
        const quint32 pixel = pixels[i];
        qsizetype end = i + 1;
        while (end < count && pixels[end] == pixel)
            ++end;
        if (end - i >= shortestRepeat) {
            flushStanding(pixels + standingFrom, i - standingFrom);
            scratch.push_back(repeatedBit | static_cast<quint32>(end - i));
            scratch.push_back(pixel);
            standingFrom = end;
        }
        i = end;
    }
    flushStanding(pixels + standingFrom, count - standingFrom);

    packed.m_size = image.size();
    packed.m_words.assign(scratch.begin(), scratch.end());
    return packed;
}

void PackedFrame::unpackInto(QImage &image) const
{
    if (isNull()) {
        image = QImage();
        return;
    }
    if (image.size() != m_size || image.format() != QImage::Format_ARGB32_Premultiplied ||
        image.bytesPerLine() != m_size.width() * qsizetype(sizeof(quint32)))
        image = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
    auto *out = reinterpret_cast<quint32 *>(image.bits()); // detaches a shared image
    const quint32 *word = m_words.data();
    const quint32 *const end = word + m_words.size();
    while (word < end) {
        const quint32 head = *word++;
        const quint32 length = head & ~repeatedBit;
        if (head & repeatedBit) {
            std::fill_n(out, length, *word++);
        } else {
            std::memcpy(out, word, size_t(length) * sizeof(quint32));
            word += length;
        }
        out += length;
    }
}

QImage PackedFrame::unpack() const
{
    QImage image;
    unpackInto(image);
    return image;
}

} // namespace pelko::design
