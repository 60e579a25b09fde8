// A topic as the start record keeps it: read back, it is the topic as the topic file holds it,
// whatever fields it has and whatever its texts hold; a cut or lengthened entry is refused.
#include "model/file/TopicEntry.h"
#include "model/file/TopicFile.h"
#include "support/TempHome.h"
#include "support/Topics.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace pelko;
using test::utc;

namespace {

// The topic as a file Pelko wrote holds it.
Topic asTheFileHasIt(const Topic &topic)
{
    // A failed decode is recorded here but does not stop the test: the caller gets a default topic
    // back, and its own comparisons go on with that.
    const auto decoded = TopicFile::decode(TopicFile::encode({topic}));
    EXPECT_TRUE(decoded.ok()) << decoded.errorText().toStdString();
    return decoded.ok() && decoded.value().size() == 1 ? decoded.value().first() : Topic();
}

// Since append adds to the array it is given, starting from an empty one makes the entry stand
// alone, with offsets counted from its first byte.
QByteArray entryOf(const Topic &topic)
{
    QByteArray entry;
    TopicEntry::append(entry, topic);
    return entry;
}

// The number in each sentence keeps them from being identical: longText(3) holds phrases 0, 1 and
// 2. The accents and the curly apostrophe make it more than ASCII.
QString longText(int sentences)
{
    QString text;
    for (int i = 0; i < sentences; ++i)
        text += QStringLiteral("Phrase %1 d’un texte assez long pour être gardé compressé. ").arg(i);
    return text;
}

// The topic is built when a test calls make, not when the table is initialised, and each call
// builds a new one. The name goes into the trace of a failure.
struct Case {
    const char *name;
    std::function<Topic()> make;
};

const Case kCases[] = {
    {"nothing but what a topic must have",
     [] {
         Topic t;
         t.title = QStringLiteral("Nu");
         t.foundAt = utc("2026-10-20T10:00:00Z");
         return t;
     }},
    {"every field filled", [] { return TopicFile::sampleWithEveryField(); }},
    {"long texts kept compressed, a whole brief",
     [] {
         Topic t = test::judgedTopic(QStringLiteral("PostgreSQL 17"), 8, TopicStatus::program);
         t.setSummary(longText(30));
         t.setWhy(longText(12));
         // The empty string at the end must survive as a third element, next to two long ones.
         t.setChanges(QStringList{longText(3), longText(4), QString()});
         t.setSeenText(longText(80));
         t.brief = test::fullBrief();
         t.keptAt = utc("2026-10-22T08:00:00Z");
         return t;
     }},
    {"empty texts, present but empty optional ones",
     [] {
         Topic t = test::topic(QStringLiteral("Vide"));
         t.setSummary(QString());
         t.setWhy(QString());
         t.setFirstStep(QString());
         t.setTldr(QString());
         t.setChanges(QStringList{});
         t.setRisks(QString());
         // Set to an empty string, these fields are present, unlike in the first case, where they
         // are never touched. An entry has to keep the two apart.
         t.project = QString();
         t.note = QString();
         t.kind = QString();
         t.sources = {TopicSource{QString(), QUrl()}};
         return t;
     }},
    {"odd characters in every text",
     [] {
         // The NUL inside the text means its end cannot be found by a terminator. The emoji takes
         // two UTF-16 units, and U+202E reverses the display order of what follows.
         const QString odd = QStringLiteral("\"\\/\t\r\n\b\f ") + QChar(0) + QChar(0x1f) +
             QStringLiteral("é漢字🙂") + QChar(0x202e) + QStringLiteral("שלום");
         Topic t = test::topic(QStringLiteral("Titre ") + odd);
         t.setSummary(odd);
         t.setWhy(odd + odd);
         t.setTldr(odd);
         t.project = odd;
         t.interest = QStringLiteral("x").repeated(65) + odd; // longer than what is shared
         t.note = odd;
         t.dependency = odd;
         t.correction = Correction{3, {odd, QString()}, odd, utc("2026-10-21T00:00:00Z")};
         t.urgency = Judgment::Urgency{Judgment::Urgency::Level::now, std::nullopt, odd};
         // An escaped space, an accent in the query and a second # in the fragment: the address
         // must come back as the file holds it, without being escaped once more.
         t.sources = {TopicSource{odd, QUrl(QStringLiteral("https://exemple.fr/chemin%20avec?q=été&r=1#frag#ment"))},
                      TopicSource{t.title, QUrl(QStringLiteral("https://xn--bcher-kva.example/"))}};
         t.capturedURL = QUrl(QStringLiteral("https://example.org/a b?c=d é"));
         return t;
     }},
    {"dates far apart, in milliseconds and another zone",
     [] {
         Topic t = test::topic(QStringLiteral("Dates"), 2, TopicStatus::done);
         // A negative count is a date before 1970: 1234567 ms is 20 min 34.567 s, so this is
         // 1969-12-31T23:39:25.433Z.
         t.foundAt = QDateTime::fromMSecsSinceEpoch(-1234567, Qt::UTC);
         t.triagedAt = utc("9999-12-31T23:59:59Z");
         // With 123 ms and an offset of one hour, the entry must treat both exactly as the file
         // does, because the topic read from memory is compared with the filed one.
         t.doneAt = QDateTime::fromMSecsSinceEpoch(1792483200123, Qt::OffsetFromUTC, 3600);
         // Zero seconds is a real date, the epoch itself, and must not be read as a missing one.
         t.keptAt = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
         t.worth = Worth::meh;
         t.urgency = Judgment::Urgency{Judgment::Urgency::Level::none, std::nullopt, std::nullopt};
         return t;
     }},
    {"numbers at their bounds, many links",
     [] {
         Topic t = test::judged(QStringLiteral("Bornes"), std::numeric_limits<qint64>::max());
         t.minutes = std::numeric_limits<qint64>::min();
         t.postponedCount = -1;
         t.criteria = Judgment::Criteria{-1, 0, std::numeric_limits<qint64>::max(), 7, 0};
         t.readLevel = ReadLevel::none;
         t.gallery = Gallery::surface;
         t.status = TopicStatus::dismissed;
         for (int i = 0; i < 40; ++i)
             t.sources << TopicSource{i % 2 ? t.title.toString() : QStringLiteral("Lien %1").arg(i),
                                      QUrl(QStringLiteral("https://example.org/%1").arg(i))};
         t.capturedURL = QUrl();
         return t;
     }},
};

} // namespace

TEST(TopicEntry, GivesBackTheTopicAsTheFileHoldsIt)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // One topic serves both routes, through the file and straight from memory, so anything
        // make sets afresh cannot differ between them.
        const Topic topic = c.make();
        const Topic filed = asTheFileHasIt(topic);
        const auto fromFiled = TopicEntry::read(entryOf(filed));
        // An assertion, since the lines below dereference the result. A failure ends the whole
        // test, so later cases do not run.
        ASSERT_TRUE(fromFiled.has_value());
        EXPECT_EQ(*fromFiled, filed);
        EXPECT_EQ(TopicFile::encodeFragment(*fromFiled), TopicFile::encodeFragment(filed));
        // Made from the topic as it is in memory, it is what the file makes of it too.
        const auto fromMemory = TopicEntry::read(entryOf(topic));
        ASSERT_TRUE(fromMemory.has_value());
        EXPECT_EQ(*fromMemory, filed);
        // The texts are the very bytes the topic kept, not packed again differently.
        EXPECT_EQ(fromFiled->packedTextsSize(), filed.packedTextsSize());
        EXPECT_EQ(fromFiled->brief.packedSize(), filed.brief.packedSize());
        EXPECT_EQ(fromFiled->decodeTexts(), filed.decodeTexts());
    }
}

TEST(TopicEntry, ACutOrLengthenedEntryIsRefused)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const QByteArray entry = entryOf(asTheFileHasIt(c.make()));
        // Each shorter length is tried, from the empty entry to one byte short of whole, so a cut
        // falls inside every field as well as between them.
        for (qsizetype cut = 0; cut < entry.size(); ++cut)
            ASSERT_FALSE(TopicEntry::read(QByteArrayView(entry).first(cut)).has_value()) << "cut at " << cut;
        EXPECT_FALSE(TopicEntry::read(entry + '\0').has_value());
        // Without this check, a reader that refused everything would pass.
        EXPECT_TRUE(TopicEntry::read(entry).has_value());
    }
}

TEST(TopicEntry, AValueOutOfItsRangeIsRefused)
{
    const Topic topic = asTheFileHasIt(test::topic(QStringLiteral("Hors limites")));
    // The unspoilt entry. Each spoilt one differs from it by a single byte.
    const QByteArray entry = entryOf(topic);
    // The fields after the mask of optional fields and the id: the title, the score, the gallery.
    const qsizetype gallery = 4 + 4 + 16 + 4 + topic.title.packedSize() + 8;
    // Guards the offset worked out above: with a packed title of 12 bytes it is 4 + 4 + 16 + 4 +
    // 12 + 8 = 48. If the layout moves and another value stands there, the test stops instead of
    // spoiling the wrong field.
    ASSERT_EQ(quint8(entry[gallery]), quint8(topic.gallery));
    const struct {
        const char *name;
        qsizetype at;
        char byte;
    } spoils[] = {
        {"an optional field this layout does not know", 3, char(0x80)},
        {"an id of another length", 4, 15},
        {"a gallery that does not exist", gallery, 9},
        {"a status that does not exist", gallery + 1 + 8, 6},
    };
    for (const auto &s : spoils) {
        SCOPED_TRACE(s.name);
        // A fresh copy each time, so a refusal comes from this one byte and not from an earlier
        // spoil.
        QByteArray spoilt = entry;
        spoilt[s.at] = s.byte;
        EXPECT_FALSE(TopicEntry::read(spoilt).has_value());
    }
}
