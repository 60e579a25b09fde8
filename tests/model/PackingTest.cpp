/*
 * Checks that pack() gives byte for byte what qCompress() gives, and that PackedBytes holds bytes
 * in a block its copies share. The sample texts feed both halves: they are packed at several
 * levels, then on four threads at once, and finally held, copied, moved and dropped. Because the
 * expected bytes come from Qt itself, the packed form stays readable by qUncompress().
 */
#include "model/Packing.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

using namespace pelko;

namespace {

// Texts of the kinds the topics pack: short, long and repetitive, random bytes (which grow when
// compressed), one byte.
std::vector<QByteArray> texts()
{
    std::vector<QByteArray> all{
        QByteArray("x"),
        QByteArray(R"({"summary":"Résumé","why":"Parce que"})"),
        QByteArray(20000, 'a'),
    };
    QByteArray words;
    // The number cycles through 0 to 36, so the text repeats itself every 37 sentences and gives
    // the compressor long matches to find.
    for (int i = 0; i < 400; ++i)
        words += "la version " + QByteArray::number(i % 37) + " corrige une faille, ";
    all.push_back(words);
    // The fixed seed makes the noise the same at each call, so a failure can be reproduced.
    QRandomGenerator random(7);
    QByteArray noise(5000, Qt::Uninitialized);
    for (char &c : noise)
        c = char(random.bounded(256));
    all.push_back(noise);
    return all;
}

TEST(Packing, GivesTheBytesOfQtsOwnCompressionAtEachLevelAndReadsBack)
{
    // -1 asks for zlib's default level and 12 is above its highest, 9: a level out of range must
    // end in the same bytes as with qCompress().
    for (const int level : {-1, 1, 6, 9, 12}) {
        // Twice each: the second packing reuses the thread's compressor.
        for (int round = 0; round < 2; ++round) {
            for (const QByteArray &text : texts()) {
                const QByteArray packed = pack(text, level);
                EXPECT_EQ(packed, qCompress(text, level)) << "level " << level << ", " << text.size() << " bytes";
                EXPECT_EQ(qUncompress(packed), text);
            }
        }
    }
    EXPECT_EQ(pack(QByteArray()), qCompress(QByteArray()));
}

TEST(Packing, ThreadsPackAlikeAtTheSameTime)
{
    const std::vector<QByteArray> all = texts();
    std::vector<std::vector<QByteArray>> packed(4);
    std::vector<std::thread> threads;
    // Each thread appends only to its own packed[t], and the outer vector is already at its full
    // size, so no lock is needed. t is captured by value because the loop goes on changing it.
    for (size_t t = 0; t < packed.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round)
                for (const QByteArray &text : all)
                    packed[t].push_back(pack(text, 1));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &one : packed) {
        ASSERT_EQ(one.size(), all.size() * 50);
        // Results were appended round after round, so the index wraps over the texts: with five
        // texts, result 7 is text 2 of the second round.
        for (size_t i = 0; i < one.size(); ++i)
            EXPECT_EQ(one[i], qCompress(all[i % all.size()], 1));
    }
}

// Held bytes read back as they were given, whatever they are; copies share one block, which lives
// while any copy does, also when copies are dropped on several threads at once; two blocks of the
// same bytes are equal, one byte apart they are not.
TEST(Packing, PackedBytesReadBackAndLiveWhileACopyDoes)
{
    std::vector<QByteArray> all = texts();
    all.push_back(QByteArray());
    // A single zero byte has to stay distinct from no bytes at all.
    all.push_back(QByteArray(1, '\0'));
    all.push_back(QByteArray("caf\xc3\xa9 \xf0\x9f\x94\x92"));
    for (const QByteArray &text : all) {
        const PackedBytes held(text);
        EXPECT_EQ(held.view(), QByteArrayView(text)) << text.size() << " bytes";
        EXPECT_EQ(held.size(), text.size());
        EXPECT_EQ(held.isEmpty(), text.isEmpty());
        EXPECT_EQ(held.toByteArray(), text);
        EXPECT_EQ(held.raw(), text);
        EXPECT_EQ(PackedBytes(text), held) << "made apart from the same bytes";
        if (!text.isEmpty()) {
            QByteArray other = text;
            // Flipping the lowest bit of the last byte keeps the size equal, so this comparison
            // has to look at the bytes; the shortened text below differs by its size.
            other[other.size() - 1] = char(other.back() ^ 1);
            EXPECT_NE(PackedBytes(other), held);
            EXPECT_NE(PackedBytes(text.left(text.size() - 1)), held);
            EXPECT_NE(PackedBytes(), held);
        }

        PackedBytes copy = held;
        EXPECT_EQ(copy.data(), held.data()) << "a copy shares the block";
        PackedBytes moved = std::move(copy);
        // The test counts on a moved-from object being empty, which is more than C++ promises for
        // moved-from objects in general.
        EXPECT_TRUE(copy.isEmpty()); // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(moved.view(), QByteArrayView(text));
        std::optional<PackedBytes> last = held;
        std::vector<std::thread> threads;
        std::vector<PackedBytes> copies(4, held);
        threads.reserve(copies.size());
        for (PackedBytes &one : copies)
            threads.emplace_back([&one] {
                // Each thread touches only its own handle, but all the handles point to one block:
                // copying, moving and dropping them puts only the shared ownership under
                // contention.
                for (int i = 0; i < 2000; ++i) {
                    PackedBytes again = one;
                    one = std::move(again);
                }
                one = PackedBytes();
            });
        for (std::thread &thread : threads)
            thread.join();
        moved = PackedBytes();
        EXPECT_EQ(last->view(), QByteArrayView(text)) << "held while a copy is";
    }
}

} // namespace
