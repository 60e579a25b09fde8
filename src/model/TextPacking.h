#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace pelko {

// The long texts a topic keeps (its texts' and its brief's JSON), packed small: a raw deflate
// stream at zlib's `level`, primed with a dictionary of the words and JSON keys such texts are made
// of (written for Pelko), after the text's length; no zlib header nor checksum. A text of a few
// hundred bytes packs a tenth smaller than alone. Its first byte is never "{" (nor that of
// qCompress's form for a text under 16 MB). Held in memory only: the dictionary may change from one
// build to the next. Safe on any thread, each keeping one compressor and one decompressor.
//
// A text longer than kLongestPackedText is not packed (packText gives nothing: it is kept as it
// is), so that a length claimed beyond it, or beyond what the stream's bytes can give at deflate's
// best ratio, is damage: it is refused before anything is inflated.
constexpr qsizetype kLongestPackedText = qsizetype(64) << 20;
QByteArray packText(QByteArrayView text, int level = -1);
// Whether `bytes` are in packText's form.
bool isPackedText(QByteArrayView bytes);
// The length of the text in `packed` as its header says it, when that header is whole and the
// stream after it can give that much; nothing otherwise. Reads only the header.
std::optional<qsizetype> packedTextSize(QByteArrayView packed);
// The text packText packed in `packed`; nothing when it is not in that form or is damaged.
std::optional<QByteArray> unpackText(QByteArrayView packed);

} // namespace pelko
