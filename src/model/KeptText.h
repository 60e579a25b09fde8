#pragma once

#include "model/Packing.h"

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include <string>
#include <type_traits>

namespace pelko {

// A text held as UTF-8 in one shared block and read back as a QString made on demand: a title
// takes half the room of its UTF-16 characters, and the topic list holds every topic's at once while
// only a screenful is shown. A text a QString holds but UTF-8 cannot carry (a lone surrogate) is
// kept as its UTF-16 characters instead, so that every QString reads back exactly as it was
// given. Copies share the one block; safe to copy and read on any thread.
class KeptText {
public:
    KeptText() = default;
    KeptText(QStringView text);
    KeptText(const QString &text) : KeptText(QStringView(text)) {}
    // From what makes a QString ("Atlas", a QLatin1String...).
    template <typename U>
    requires(std::is_constructible_v<QString, U &&> && !std::is_same_v<std::remove_cvref_t<U>, QString> &&
             !std::is_same_v<std::remove_cvref_t<U>, QStringView> &&
             // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
             !std::is_same_v<std::remove_cvref_t<U>, KeptText>) KeptText(U &&text)
        : KeptText(QString(std::forward<U>(text)))
    {}

    QString toString() const;
    operator QString() const { return toString(); }
    std::string toStdString() const { return toString().toStdString(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    // The text as a view for comparing it without making a QString.
    QAnyStringView view() const;
    // The number of UTF-16 characters, as QString::size() counts them.
    qsizetype size() const { return toString().size(); }
    // Whether QString::compare() finds it equal to `other`, without making a QString of it.
    bool equals(QStringView other, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // The bytes it is packed as.
    qsizetype packedSize() const { return m_bytes.size(); }
    // The bytes as they stand, for a copy of the block kept elsewhere (the start record), and the
    // text made back from them.
    QByteArrayView packedBytes() const { return m_bytes.view(); }
    static KeptText fromPackedBytes(QByteArrayView bytes);
    // The text QString::fromUtf8() reads from `utf8`, kept from those very bytes when they are
    // well-formed (no QString made on the way).
    static KeptText fromUtf8(QByteArrayView utf8);
    // Whether fromUtf8() keeps `utf8` as they stand: UTF-8 that QString::fromUtf8() reads without a
    // replacement character and toUtf8() gives back byte for byte (no overlong form, no surrogate,
    // nothing past U+10FFFF, no byte order mark in front).
    static bool isPlainUtf8(QByteArrayView utf8);
    // Whether this copy and `other` hold the one block.
    bool sharesWith(const KeptText &other) const { return m_bytes.sharesWith(other.m_bytes); }

    bool operator==(const KeptText &other) const { return m_bytes == other.m_bytes; }
    bool operator==(QStringView other) const { return QAnyStringView::equal(view(), other); }
    bool operator==(const QString &other) const { return *this == QStringView(other); }
    bool operator==(const char16_t *other) const { return *this == QStringView(other); }
    bool operator==(QLatin1String other) const { return QAnyStringView::equal(view(), other); }
    // A text as a QString reads it: UTF-8.
    bool operator==(const char *other) const { return QAnyStringView::equal(view(), QUtf8StringView(other)); }

private:
    // UTF-8, or two 0xff bytes (never in UTF-8) then the UTF-16 characters in this machine's order
    // (they then stand two bytes into the block, where a char16_t may stand).
    PackedBytes m_bytes;
};

} // namespace pelko
