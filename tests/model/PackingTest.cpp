#include "model/Packing.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <gtest/gtest.h>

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
    for (int i = 0; i < 400; ++i)
        words += "la version " + QByteArray::number(i % 37) + " corrige une faille, ";
    all.push_back(words);
    QRandomGenerator random(7);
    QByteArray noise(5000, Qt::Uninitialized);
    for (char &c : noise)
        c = char(random.bounded(256));
    all.push_back(noise);
    return all;
}

TEST(Packing, GivesTheBytesOfQtsOwnCompressionAtEachLevelAndReadsBack)
{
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
        for (size_t i = 0; i < one.size(); ++i)
            EXPECT_EQ(one[i], qCompress(all[i % all.size()], 1));
    }
}

} // namespace
