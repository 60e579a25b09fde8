#include "model/file/TopicFile.h"
#include "support/Topics.h"

#include <QUuid>

#include <algorithm>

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
        t.setSummary(QStringLiteral("Un résumé, avec ] et } puis \"guillemets\" et \\\" et\nune ligne"));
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

// Decoding can say where each topic's fragment stands in the file: only where its bytes are
// exactly what this build encodes for it (taken as they are when the file is vouched for as this
// build's), so that a writer copying those bytes writes the file in its format.
TEST(TopicFileDecode, GivesTheRangeOfEachTopicWrittenInTheFilesFormat)
{
    for (int count : {1, 3, 300}) {
        SCOPED_TRACE(count);
        const QList<Topic> topics = trickyTopics(count);
        const QByteArray ours = TopicFile::encode(topics);
        QByteArray compact = "[";
        for (int i = 0; i < count; ++i)
            compact += (i ? "," : "") + TopicFile::encodeFragment(topics[i]).simplified();
        compact += "]";
        // The topic file's layout with the second topic's keys given in another order.
        QByteArray reordered = ours;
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
        const struct {
            const char *name;
            QByteArray bytes;
            bool asWritten;
            bool secondKept; // the second topic's bytes are taken as its fragment
            bool othersKept;
        } cases[] = {
            {"ours, vouched", ours, true, true, true},
            {"ours, compared", ours, false, true, true},
            {"compact, vouched", compact, true, false, false},
            {"compact, compared", compact, false, false, false},
            {"reordered, compared", reordered, false, count == 1, true},
            // Vouched for, the bytes are taken as they are (which is why only files this build
            // wrote are vouched for).
            {"reordered, vouched", reordered, true, true, true},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            QList<TopicFile::Range> ranges{TopicFile::Range{0, 1}};
            const auto decoded = TopicFile::decode(c.bytes, ranges, c.asWritten);
            ASSERT_TRUE(decoded) << decoded.errorText().toStdString();
            EXPECT_EQ(decoded.value(), topics);
            ASSERT_EQ(ranges.size(), topics.size());
            QList<QByteArray> fragments;
            for (qsizetype i = 0; i < count; ++i) {
                EXPECT_EQ(ranges[i].isValid(), i == 1 ? c.secondKept : c.othersKept) << i;
                if (!ranges[i].isValid()) {
                    fragments << TopicFile::encodeFragment(topics[i]);
                    continue;
                }
                const QByteArray bytes = c.bytes.mid(ranges[i].offset, ranges[i].size);
                EXPECT_TRUE(TopicFile::looksLikeFragment(bytes)) << i;
                if (!c.asWritten) {
                    EXPECT_EQ(bytes, TopicFile::encodeFragment(topics[i])) << i;
                }
                fragments << bytes;
            }
            // The file assembled from the kept bytes and the encoded topics reads back the same.
            const auto again = TopicFile::decode(TopicFile::assemble(fragments));
            ASSERT_TRUE(again);
            EXPECT_EQ(again.value(), topics);
            if (!c.asWritten) {
                EXPECT_EQ(TopicFile::assemble(fragments), ours);
            }
        }
    }
    // A file that does not decode gives no ranges.
    QList<TopicFile::Range> none{TopicFile::Range{0, 1}};
    EXPECT_FALSE(TopicFile::decode("[{]", none, true));
    EXPECT_TRUE(none.isEmpty());
}

// Topics already held (a start's part) are taken for the decoded ones they equal: the list holds
// those very topics, sharing their texts, and the file's version of any other; whatever is held,
// the list is the file's.
TEST(TopicFileDecode, TakesTheHeldTopicsItEquals)
{
    for (int count : {3, 600}) {
        SCOPED_TRACE(count);
        const QList<Topic> topics = trickyTopics(count);
        const QByteArray compact = [&] {
            QByteArray bytes = "[";
            for (int i = 0; i < count; ++i)
                bytes += (i ? "," : "") + TopicFile::encodeFragment(topics[i]).simplified();
            return bytes + "]";
        }();
        // Held as decoded from the file (not the list the file was written from): each held topic
        // has texts of its own, so sharing them says which one the list holds.
        const QList<Topic> decodedAlone = TopicFile::decode(TopicFile::encode(topics)).value();
        Topic changed = decodedAlone[1];
        changed.score += 1;
        Topic elsewhere = decodedAlone[2];
        elsewhere.id = QUuid::createUuid();
        const struct {
            const char *name;
            QList<Topic> held;
            QList<qsizetype> shared; // the indexes of the file's topics that are held ones
        } cases[] = {
            {"none held", {}, {}},
            {"first and last", {decodedAlone.first(), decodedAlone.last()}, {0, count - 1}},
            {"all", decodedAlone,
             [&] {
                 QList<qsizetype> all;
                 for (qsizetype i = 0; i < count; ++i)
                     all << i;
                 return all;
             }()},
            {"changed since", {changed}, {}},
            {"not in the file", {elsewhere}, {}},
        };
        for (const QByteArray &bytes : {TopicFile::encode(topics), compact}) {
            for (const auto &c : cases) {
                SCOPED_TRACE(c.name);
                QList<TopicFile::Range> ranges;
                const auto decoded = TopicFile::decode(bytes, ranges, false, c.held);
                ASSERT_TRUE(decoded) << decoded.errorText().toStdString();
                EXPECT_EQ(decoded.value(), topics);
                for (qsizetype i = 0; i < count; ++i) {
                    const auto held = std::find_if(c.held.cbegin(), c.held.cend(),
                                                   [&](const Topic &t) { return t.id == topics[i].id; });
                    const bool sharesTitle = held != c.held.cend() && decoded.value()[i].title.sharesWith(held->title);
                    EXPECT_EQ(sharesTitle, c.shared.contains(i)) << i;
                }
            }
        }
    }
}
