#include "design/PackedFrame.h"

#include <algorithm>
#include <cstring>

namespace pelko::design {

namespace {
constexpr quint32 repeatedBit = 0x80000000u;
// A repeat costs two words, so shorter runs stay with the pixels as they stand around them.
constexpr qsizetype shortestRepeat = 3;

// The box of the pixels not fully transparent (a premultiplied transparent pixel is 0).
QRect visibleBox(const QImage &image)
{
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && line[first] == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (line[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0)
        return {};
    // One transparent pixel around: a scaled drawing samples past the box's edge as it would past
    // the drawing's edge.
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1).intersected(image.rect());
}
} // namespace

PackedFrame PackedFrame::pack(const QImage &source)
{
    PackedFrame packed;
    if (source.isNull())
        return packed;
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
        ? source
        : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    packed.m_size = image.size();
    packed.m_box = visibleBox(image);
    if (packed.m_box.isEmpty())
        return packed;

    // The box's rows walked as one stream, runs going on from one row to the next; packed into
    // a scratch kept by the thread, then copied at its exact length.
    const qsizetype width = packed.m_box.width();
    const qsizetype count = width * packed.m_box.height();
    thread_local std::vector<quint32> joined;
    thread_local std::vector<quint32> scratch;
    joined.resize(static_cast<size_t>(count));
    for (int y = 0; y < packed.m_box.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(packed.m_box.top() + y));
        std::memcpy(joined.data() + y * width, line + packed.m_box.left(), size_t(width) * sizeof(quint32));
    }
    const quint32 *pixels = joined.data();
    scratch.clear();
    scratch.reserve(static_cast<size_t>(count) + 64);
    const auto flushStanding = [&](const quint32 *from, qsizetype length) {
        if (length <= 0)
            return;
        scratch.push_back(static_cast<quint32>(length));
        scratch.insert(scratch.end(), from, from + length);
    };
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
    packed.m_words.assign(scratch.begin(), scratch.end());
    return packed;
}

void PackedFrame::unpackBoxInto(QImage &image) const
{
    if (m_box.isEmpty()) {
        image = QImage();
        return;
    }
    if (image.size() != m_box.size() || image.format() != QImage::Format_ARGB32_Premultiplied ||
        image.bytesPerLine() != m_box.width() * qsizetype(sizeof(quint32)))
        image = QImage(m_box.size(), QImage::Format_ARGB32_Premultiplied);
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
    image.setOffset(m_box.topLeft());
}

QImage PackedFrame::unpack() const
{
    if (isNull())
        return {};
    QImage frame(m_size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QImage part;
    unpackBoxInto(part);
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(frame.scanLine(m_box.top() + y) + m_box.left() * qsizetype(sizeof(quint32)), part.constScanLine(y),
                    size_t(part.width()) * sizeof(quint32));
    return frame;
}

} // namespace pelko::design
