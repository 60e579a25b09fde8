#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <zlib.h>

namespace pelko {

// One zlib deflate stream kept and started afresh for each text, rather than made anew: a topic list
// packs the texts of thousands of topics as it reads its file, and making a stream takes longer
// than packing a short text. Either a zlib stream (qCompress's), or a raw one primed with
// `dictionary` for each text. One thread's own.
class Deflater {
public:
    // `level` is zlib's, -1 for its default. The dictionary's bytes must outlive the stream.
    explicit Deflater(int level, QByteArrayView dictionary = {});
    ~Deflater();
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // Puts the stream of `data` in `out` after its first `header` bytes (left for the caller);
    // false when zlib failed.
    bool compress(QByteArrayView data, QByteArray &out, qsizetype header);

private:
    z_stream m_stream{};
    QByteArrayView m_dictionary;
    bool m_ok = false;
};

} // namespace pelko
