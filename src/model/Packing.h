#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace pelko {

// Compresses `data` into the very bytes qCompress(data, level) gives (its length on four bytes,
// most significant first, then the zlib stream), so that qUncompress reads them back; `level` is
// zlib's, -1 for its default. Each thread keeps one compressor and starts it afresh for each text
// instead of making a new one: a store packs the texts of thousands of topics as it reads its file,
// and making a compressor takes longer than packing a short text. Safe on any thread.
QByteArray pack(QByteArrayView data, int level = -1);

} // namespace pelko
