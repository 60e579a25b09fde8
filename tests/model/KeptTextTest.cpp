// A text kept as UTF-8 reads back exactly as the QString it was given, whatever it holds (lone
// surrogate halves too), compares with QStrings as they compare without making one, and takes the
// room of its UTF-8 bytes when UTF-8 can carry it.
#include "model/KeptText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

struct Case {
    const char *name;
    QString text;
};

QString withChar(QChar c)
{
    return QStringLiteral("avant ") + c + QStringLiteral(" après");
}

const Case kCases[] = {
    {"empty", QString()},
    {"one character", QStringLiteral("x")},
    {"ASCII", QStringLiteral("Rust 1.80 stabilises LazyCell")},
    {"accents and typography", QStringLiteral("Sécurité : « déjà vu » — l’été")},
    {"other scripts", QStringLiteral("中文 עברית Ελληνικά")},
    {"emoji (surrogate pairs)", QStringLiteral("🔒 verrou 👩‍💻 et 🇫🇷")},
    {"a NUL inside", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")},
    {"the last character of the plane", withChar(QChar(0xffff))},
    {"very long", QStringLiteral("la version 4 corrige une faille de sécurité ; ").repeated(4000)},
    {"lone high surrogate", withChar(QChar(0xd83d))},
    {"lone low surrogate", withChar(QChar(0xdd12))},
    {"lone surrogate at the end", QStringLiteral("fin ") + QChar(0xd83d)},
    {"surrogates in the wrong order", QString(QChar(0xdd12)) + QChar(0xd83d)},
};

TEST(KeptText, ReadsBackExactlyAndComparesWithTheTextItWasGiven)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const KeptText kept(c.text);
        EXPECT_EQ(kept.toString(), c.text);
        EXPECT_EQ(QString(kept), c.text);
        EXPECT_EQ(kept.isEmpty(), c.text.isEmpty());
        EXPECT_EQ(kept.size(), c.text.size());
        EXPECT_TRUE(kept == c.text);
        EXPECT_TRUE(c.text == kept);
        EXPECT_TRUE(kept.equals(c.text));
        const KeptText copy = kept; // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_EQ(copy, kept);
        EXPECT_EQ(KeptText::fromPackedBytes(kept.packedBytes()), kept);
        EXPECT_EQ(KeptText::fromPackedBytes(kept.packedBytes()).toString(), c.text);

        const QString longer = c.text + QStringLiteral("!");
        EXPECT_FALSE(kept == longer);
        EXPECT_NE(KeptText(longer), kept);
        EXPECT_FALSE(kept.equals(longer, Qt::CaseInsensitive));
        EXPECT_FALSE(KeptText(longer).equals(c.text));
    }
}

// UTF-8 holds what it can carry in its own bytes; a text it cannot carry keeps every character.
TEST(KeptText, TakesTheRoomOfItsUtf8Bytes)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const KeptText kept(c.text);
        if (c.text.isValidUtf16()) {
            EXPECT_EQ(kept.packedBytes(), c.text.toUtf8());
        } else {
            EXPECT_GT(kept.packedSize(), c.text.size() * qsizetype(sizeof(char16_t)));
            EXPECT_LT(kept.packedSize(), c.text.size() * qsizetype(sizeof(char16_t)) + 8);
        }
    }
}

// Equal to a text when QString::compare() finds them equal, with or without case, whether either
// side is kept as UTF-8 or as its characters.
TEST(KeptText, EqualsAsItsText)
{
    QStringList texts;
    for (const Case &c : kCases)
        texts << c.text << c.text.toUpper() << c.text.toLower();
    texts << QStringLiteral("ÉTÉ À PARIS") << QStringLiteral("été à paris") << QStringLiteral("Straße")
          << QStringLiteral("STRASSE");
    for (const QString &a : std::as_const(texts)) {
        for (const QString &b : std::as_const(texts)) {
            for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                EXPECT_EQ(KeptText(a).equals(b, cs), a.compare(b, cs) == 0)
                    << a.left(40).toStdString() << " / " << b.left(40).toStdString() << " / " << cs;
            }
            EXPECT_EQ(KeptText(a) == KeptText(b), a == b);
            EXPECT_EQ(KeptText(a) == b, a == b);
        }
    }
}

// Read from UTF-8 bytes, a text is the one QString::fromUtf8() reads from them, kept alike
// whether the bytes were kept as they stand or read through a QString: well-formed UTF-8 or not.
TEST(KeptText, FromUtf8BytesIsTheTextQtReadsFromThem)
{
    const struct {
        const char *name;
        QByteArray bytes;
        bool plain;
    } cases[] = {
        {"empty", QByteArray(), true},
        {"ASCII", QByteArray("Rust 1.80"), true},
        {"two, three and four bytes", QStringLiteral("é € 🔒 中").toUtf8(), true},
        {"the last code point", QByteArray("\xf4\x8f\xbf\xbf"), true},
        {"a NUL inside", QByteArray("a\0b", 3), true},
        {"a byte order mark in front",
         QByteArray("\xef\xbb\xbf"
                    "BOM"),
         false},
        {"a byte order mark inside", QByteArray("x\xef\xbb\xbfy"), true},
        {"a cut sequence at the end", QByteArray("caf\xc3"), false},
        {"a lone continuation byte",
         QByteArray("a\x80"
                    "b"),
         false},
        {"an overlong slash", QByteArray("\xc0\xaf"), false},
        {"an overlong three-byte form", QByteArray("\xe0\x80\xaf"), false},
        {"an encoded surrogate", QByteArray("\xed\xa0\xbd"), false},
        {"past U+10FFFF", QByteArray("\xf4\x90\x80\x80"), false},
        {"a byte UTF-8 never holds", QByteArray("\xff\xfe"), false},
        {"a lead byte before ASCII", QByteArray("\xe2\x82x"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeptText::isPlainUtf8(c.bytes), c.plain);
        const QString read = QString::fromUtf8(c.bytes);
        const KeptText kept = KeptText::fromUtf8(c.bytes);
        EXPECT_EQ(kept.toString(), read);
        EXPECT_EQ(kept, KeptText(read));
        if (c.plain) {
            EXPECT_EQ(kept.packedBytes(), c.bytes);
            EXPECT_EQ(read.toUtf8(), c.bytes);
        }
    }
}

} // namespace
