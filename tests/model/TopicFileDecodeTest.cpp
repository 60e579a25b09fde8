#include "model/TopicFile.h"
#include "support/Topics.h"

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A file of `count` topics whose texts hold what a byte scanner could trip on: brackets, braces,
// commas, escaped quotes and backslashes, line breaks written as escapes, non-ASCII text.
QList<Topic> trickyTopics(int count)
{
    QList<Topic> topics;
    for (int i = 0; i < count; ++i) {
        Topic t = test::topic(QStringLiteral("Sujet %1 : \"[{,}]\" \\ fin").arg(i), i % 11);
        t.summary = QStringLiteral("Un résumé, avec ] et } puis \"guillemets\" et \\\" et\nune ligne");
        t.note = QStringLiteral("[%1]").arg(i);
        topics << t;
    }
    return topics;
}

} // namespace

// Large files are decoded from their bytes by several threads at once; whatever the way, a file
// decodes to the same topics, and a broken one gives the same error as the whole-file parser.
TEST(TopicFileDecode, ReadsBackWhatWasWrittenWhateverItsSize)
{
    for (int count : {0, 1, 3, 300, 2100}) {
        SCOPED_TRACE(count);
        const QList<Topic> topics = trickyTopics(count);
        const auto decoded = TopicFile::decode(TopicFile::encode(topics));
        ASSERT_TRUE(decoded) << decoded.errorText().toStdString();
        EXPECT_EQ(decoded.value(), topics);
        // Compact JSON on one line reads the same.
        QByteArray compact = "[";
        for (int i = 0; i < count; ++i)
            compact += (i ? "," : "") + TopicFile::encodeFragment(topics[i]).simplified();
        compact += "]";
        const auto fromCompact = TopicFile::decode(compact);
        ASSERT_TRUE(fromCompact) << fromCompact.errorText().toStdString();
        EXPECT_EQ(fromCompact.value(), topics);
    }
}

TEST(TopicFileDecode, BrokenFilesAreRefusedWithTheParsersOwnWords)
{
    const QByteArray good = TopicFile::encode(trickyTopics(600));
    const QByteArray cases[] = {
        good.left(good.size() / 2),                                      // cut in the middle
        good + "garbage",                                                // something after the list
        QByteArray(good).replace("\"status\"", "\"status\" \"status\""), // not JSON inside a topic
        QByteArray(good).insert(good.lastIndexOf('}') + 1, ","),         // a trailing comma
        "{\"title\": \"not a list\"}",
        "",
    };
    for (const QByteArray &bytes : cases) {
        const auto decoded = TopicFile::decode(bytes);
        EXPECT_FALSE(decoded) << bytes.left(80).toStdString();
        EXPECT_FALSE(decoded.errorText().isEmpty());
    }
    // A topic that is JSON but not a topic names its place in the list.
    QByteArray wrongType = good;
    const qsizetype at = wrongType.indexOf("\"score\": ", wrongType.size() / 2);
    wrongType.insert(at + 9, "\"many\", \"x\": ");
    const auto decoded = TopicFile::decode(wrongType);
    ASSERT_FALSE(decoded);
    EXPECT_TRUE(decoded.errorText().contains(QStringLiteral("score"))) << decoded.errorText().toStdString();
}

// Decoding can hand each topic's fragment back: the topic's own bytes when the file is known to
// be laid out by this build, otherwise (or where a topic does not stand as a fragment does)
// encoded again, so that every fragment is the one encodeFragment makes.
TEST(TopicFileDecode, GivesEachTopicsFragmentInTheFilesFormat)
{
    for (int count : {1, 3, 300}) {
        SCOPED_TRACE(count);
        const QList<Topic> topics = trickyTopics(count);
        QList<QByteArray> expected;
        for (const Topic &t : topics)
            expected << TopicFile::encodeFragment(t);
        QByteArray compact = "[";
        for (int i = 0; i < count; ++i)
            compact += (i ? "," : "") + TopicFile::encodeFragment(topics[i]).simplified();
        compact += "]";
        // The store's layout with the second topic's keys given in another order.
        QByteArray reordered = TopicFile::encode(topics);
        if (count > 1) {
            const QByteArray second = TopicFile::encodeFragment(topics[1]);
            QByteArray moved = second;
            const qsizetype idAt = moved.indexOf("\n        \"id\"");
            ASSERT_GE(idAt, 0);
            const qsizetype idEnd = moved.indexOf('\n', idAt + 1);
            const QByteArray idLine = moved.mid(idAt, idEnd - idAt);
            moved.remove(idAt, idLine.size());
            moved.insert(moved.indexOf('\n'), idLine);
            ASSERT_NE(moved, second);
            reordered.replace(second, moved);
        }
        for (const auto &[bytes, asWritten] :
             {std::pair{TopicFile::encode(topics), true}, std::pair{TopicFile::encode(topics), false},
              std::pair{compact, true}, std::pair{compact, false}, std::pair{reordered, false}}) {
            QList<QByteArray> fragments{"stale"};
            const auto decoded = TopicFile::decode(bytes, fragments, asWritten);
            ASSERT_TRUE(decoded) << decoded.errorText().toStdString();
            EXPECT_EQ(decoded.value(), topics);
            EXPECT_EQ(fragments, expected) << bytes.left(60).toStdString() << " asWritten " << asWritten;
        }
        // Taken as laid out by this build, the bytes are kept as they are: a topic whose keys
        // another hand reordered keeps that order (which is why only vouched files are taken so).
        QList<QByteArray> kept;
        ASSERT_TRUE(TopicFile::decode(reordered, kept, true));
        EXPECT_EQ(TopicFile::assemble(kept), reordered);
    }
    // A file that does not decode gives no fragments.
    QList<QByteArray> none{"stale"};
    EXPECT_FALSE(TopicFile::decode("[{]", none, true));
    EXPECT_TRUE(none.isEmpty());
}
