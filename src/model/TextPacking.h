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
QByteArray packText(QByteArrayView text, int level = -1);
// Whether `bytes` are in packText's form.
bool isPackedText(QByteArrayView bytes);
// The text packText packed in `packed`; nothing when it is not in that form or is damaged.
std::optional<QByteArray> unpackText(QByteArrayView packed);

} // namespace pelko
