/*
 * Keeps a text as packed bytes, in UTF-8 where that can carry it and otherwise as marked UTF-16,
 * and reads it back. The form depends on the text alone, so equal texts built from a QString or
 * from UTF-8 hold equal bytes, which lets operator== compare the blocks. Readers look for the mark
 * first to know which form they have.
 */
#include "model/KeptText.h"

#include <QByteArray>
#include <QUtf8StringView>

#include <cstring>

namespace pelko {

namespace {

// The first bytes of a text kept as UTF-16: no UTF-8 text holds them.
constexpr QByteArrayView kUtf16Mark("\xff\xff", 2);

} // namespace

bool KeptText::isPlainUtf8(QByteArrayView bytes)
{
    // QString::fromUtf8() drops a leading byte order mark, so these bytes would not come back the
    // same.
    if (bytes.startsWith("\xef\xbb\xbf"))
        return false;
    const auto *at = reinterpret_cast<const uchar *>(bytes.data());
    const auto *end = at + bytes.size();
    while (at < end) {
        const uchar lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        qsizetype following = 0;
        char32_t code = 0;
        // Starts at 0xc2 because 0xc0 and 0xc1 could only begin overlong forms of ASCII.
        if (lead >= 0xc2 && lead <= 0xdf) {
            following = 1;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            following = 2;
            code = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            following = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The lead and its followers must all fit: e2 82 at the end leaves 2 bytes where 3 are
        // needed. This check keeps the loop below inside the buffer.
        if (end - at <= following)
            return false;
        for (qsizetype i = 1; i <= following; ++i) {
            if ((at[i] & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (at[i] & 0x3f);
        }
        // Needs the whole code: e0 80 80 gives 0, an overlong form, and ed a0 80 gives 0xd800, a
        // surrogate.
        if ((following == 2 && code < 0x800) || (following == 3 && (code < 0x10000 || code > 0x10ffff)) ||
            (code >= 0xd800 && code <= 0xdfff))
            return false;
        at += following + 1;
    }
    return true;
}

KeptText KeptText::fromUtf8(QByteArrayView utf8)
{
    if (!isPlainUtf8(utf8))
        return KeptText(QString::fromUtf8(utf8));
    KeptText text;
    text.m_bytes = PackedBytes(utf8);
    return text;
}

KeptText::KeptText(QStringView text)
{
    if (text.isEmpty())
        return;
    if (text.isValidUtf16()) {
        m_bytes = PackedBytes(text.toUtf8());
        return;
    }
    // Two mark bytes, then two per character: a lone surrogate by itself takes 4 bytes.
    QByteArray raw(kUtf16Mark.size() + text.size() * qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(raw.data(), kUtf16Mark.data(), size_t(kUtf16Mark.size()));
    std::memcpy(raw.data() + kUtf16Mark.size(), text.utf16(), size_t(text.size()) * sizeof(char16_t));
    m_bytes = PackedBytes(raw);
}

KeptText KeptText::fromPackedBytes(QByteArrayView bytes)
{
    KeptText text;
    text.m_bytes = PackedBytes(bytes);
    return text;
}

// Points into the block without copying, so it must not outlive the block.
QAnyStringView KeptText::view() const
{
    const QByteArrayView bytes = m_bytes.view();
    if (bytes.startsWith(kUtf16Mark)) {
        const QByteArrayView utf16 = bytes.sliced(kUtf16Mark.size());
        return QStringView(reinterpret_cast<const char16_t *>(utf16.data()), utf16.size() / 2);
    }
    return QUtf8StringView(bytes.data(), bytes.size());
}

bool KeptText::equals(QStringView other, Qt::CaseSensitivity cs) const
{
    // UTF-8 and UTF-16 compare a character at a time; a lone surrogate half is no character.
    if (!other.isValidUtf16())
        return QStringView(toString()).compare(other, cs) == 0;
    return QAnyStringView::compare(view(), other, cs) == 0;
}

QString KeptText::toString() const
{
    const QByteArrayView bytes = m_bytes.view();
    // An empty text has no block and reads back as a null QString.
    if (bytes.isEmpty())
        return {};
    if (bytes.startsWith(kUtf16Mark)) {
        const QByteArrayView utf16 = bytes.sliced(kUtf16Mark.size());
        QString text(utf16.size() / 2, Qt::Uninitialized);
        std::memcpy(text.data(), utf16.data(), size_t(text.size()) * sizeof(char16_t));
        return text;
    }
    return QString::fromUtf8(bytes);
}

} // namespace pelko
