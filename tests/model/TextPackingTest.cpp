#include "model/TextPacking.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace pelko;

namespace {

// Texts as odd as a topic's JSON may hold, and bytes no text holds: nothing, one byte, non-ASCII
// and broken UTF-8, a text starting with the packed form's own first byte, a long repetitive
// text, random bytes (which grow when compressed), texts made of the words the packing expects.
struct Case {
    const char *name;
    QByteArray text;
};

std::vector<Case> cases()
{
    QByteArray repetitive;
    for (int i = 0; i < 20000; ++i)
        repetitive += "la version " + QByteArray::number(i % 37) + " corrige une faille, ";
    QRandomGenerator random(11);
    QByteArray noise(70000, Qt::Uninitialized);
    for (char &c : noise)
        c = char(random.bounded(256));
    return {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"a zero byte", QByteArray(1, '\0')},
        {"texts' JSON", QByteArray(R"({"summary":"Résumé : une faille","tldr":"En bref","why":"Parce que"})")},
        {"non-ASCII", QByteArray("caf\xc3\xa9 \xf0\x9f\x94\x92 \xe4\xb8\xad\xe6\x96\x87 \xd7\xa2\xd7\x91")},
        {"broken UTF-8", QByteArray("\xed\xa0\x80 \xc3 \xff\xfe\x80")},
        {"starts like a packed text", QByteArray("\x01\x05hello")},
        {"long and repetitive", repetitive},
        {"random bytes", noise},
        {"the expected words", QByteArray(R"({"changes":["the","de la"],"firstStep":"https://github.com/"})")},
    };
}

} // namespace

TEST(TextPacking, ReadsBackExactlyWhatItPackedAtEachLevel)
{
    for (const int level : {-1, 1, 9}) {
        for (const Case &c : cases()) {
            SCOPED_TRACE(c.name);
            // Twice: the second packing reuses the thread's compressor.
            const QByteArray packed = packText(c.text, level);
            EXPECT_EQ(packText(c.text, level), packed) << "level " << level;
            EXPECT_TRUE(isPackedText(packed));
            EXPECT_FALSE(packed.startsWith('{'));
            const std::optional<QByteArray> back = unpackText(packed);
            ASSERT_TRUE(back.has_value()) << "level " << level;
            EXPECT_EQ(*back, c.text) << "level " << level;
        }
    }
}

// A text of a few hundred bytes made of common words packs smaller than zlib's own stream of it.
TEST(TextPacking, PacksAShortTextSmallerThanQtsCompression)
{
    const QByteArray text = R"({"firstStep":"Read the release notes before the end of the week.",)"
                            R"("summary":"The new version fixes a security issue in the network module, )"
                            R"(and the old options are deprecated: they will be removed in the next major )"
                            R"(version. Pour votre projet, cela change la manière dont les dépendances sont )"
                            R"(chargées au démarrage.","why":"It is what your project uses for its builds."})";
    EXPECT_LT(packText(text, 1).size(), qCompress(text, 1).size());
}

TEST(TextPacking, RefusesWhatItDidNotPack)
{
    const QByteArray text = "une faille corrigée dans la version 2, et une autre dans la version 3";
    const QByteArray packed = packText(text, 1);
    ASSERT_GT(packed.size(), 4);
    QByteArray longer = packed;
    longer[1] = char(packed[1] + 1); // says one byte more than it gives
    QByteArray shorter = packed;
    shorter[1] = char(packed[1] - 1);
    QByteArray flipped = packed;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5a);
    const struct {
        const char *name;
        QByteArray bytes;
    } refused[] = {
        {"nothing", QByteArray()},
        {"plain JSON", QByteArray(R"({"why":"x"})")},
        {"qCompress's form", qCompress(text)},
        {"only the first byte", packed.left(1)},
        {"cut", packed.left(packed.size() - 2)},
        {"a byte after the end", packed + 'x'},
        {"a length too long", longer},
        {"a length too short", shorter},
        {"a length that never ends", QByteArray("\x01\xff\xff\xff\xff\xff\xff")},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(unpackText(r.bytes).has_value());
    }
    // A stream damaged inside either does not read back or reads back as something else.
    const std::optional<QByteArray> damaged = unpackText(flipped);
    EXPECT_TRUE(!damaged || *damaged != text);
}

namespace {

// packText's form of `packed` with its text's length said to be `size`.
QByteArray claiming(const QByteArray &packed, quint64 size)
{
    qsizetype at = 1;
    while (quint8(packed[at]) & 0x80)
        ++at;
    QByteArray out(1, packed[0]);
    for (;; size >>= 7) {
        if (size < 0x80) {
            out += char(size);
            break;
        }
        out += char((size & 0x7f) | 0x80);
    }
    return out + packed.mid(at + 1);
}

} // namespace

// A length its stream cannot give (deflate gives at most 1032 bytes for one of its own), or beyond
// what is ever packed, is damage: refused from the header alone, before anything is inflated.
TEST(TextPacking, RefusesALengthItsStreamCannotGive)
{
    // The best a stream does: one byte over and over, at the highest level.
    const QByteArray same(8 << 20, 'a');
    const QByteArray dense = packText(same, 9);
    ASSERT_TRUE(isPackedText(dense));
    EXPECT_EQ(packedTextSize(dense), same.size());
    EXPECT_EQ(unpackText(dense), same);

    const QByteArray text = "une faille corrigée dans la version 2, et une autre dans la version 3";
    const QByteArray packed = packText(text, 1);
    const auto stream = quint64(packed.size() - 2); // after the mark and a one-byte length
    ASSERT_EQ(claiming(packed, quint64(text.size())), packed);
    for (const quint64 claim : {stream * 1032 + 1, quint64(2000000000), quint64(kLongestPackedText) + 1}) {
        SCOPED_TRACE(claim);
        const QByteArray forged = claiming(packed, claim);
        EXPECT_FALSE(packedTextSize(forged));
        EXPECT_FALSE(unpackText(forged));
    }

    // Nothing longer is packed: such a text is kept as it is.
    EXPECT_TRUE(packText(QByteArray(kLongestPackedText + 1, 'a')).isEmpty());
}

TEST(TextPacking, ThreadsPackAlikeAndReadBackAtTheSameTime)
{
    const std::vector<Case> all = cases();
    std::vector<std::vector<QByteArray>> packed(4);
    std::vector<int> wrong(packed.size(), 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < packed.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (const Case &c : all) {
                    packed[t].push_back(packText(c.text, 1));
                    wrong[t] += unpackText(packed[t].back()) != c.text;
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (size_t t = 0; t < packed.size(); ++t) {
        EXPECT_EQ(wrong[t], 0);
        ASSERT_EQ(packed[t].size(), all.size() * 20);
        for (size_t i = 0; i < packed[t].size(); ++i)
            EXPECT_EQ(packed[t][i], packed[0][i % all.size()]);
    }
}
