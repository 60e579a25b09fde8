#include "model/Clock.h"
#include "model/ShareInbox.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace pelko;
using test::utc;

namespace {

// Dates at the edges of what the files can hold. `utc` is the instant when the text is read,
// nullptr when it must be refused.
struct Boundary {
    const char *text;
    const char *utc;
};

const Boundary kBoundaries[] = {
    {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
    {"0001-01-01T00:00:00-23:59", "0001-01-01T23:59:00Z"},
    {"0001-01-01T00:00:00-00:01", "0001-01-01T00:01:00Z"},
    {"0001-01-01T00:00:00+00:01", nullptr}, // before year 1
    {"0001-01-01T00:00:00+23:59", nullptr},
    {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
    {"9999-12-31T23:59:59+23:59", "9999-12-31T00:00:59Z"},
    {"9999-12-31T23:59:59+00:01", "9999-12-31T23:58:59Z"},
    {"9999-12-31T23:59:59-00:01", nullptr}, // year 10000
    {"9999-12-31T23:59:59-01:00", nullptr},
    {"0000-06-15T12:00:00Z", nullptr},
    {"2016-12-31T23:59:60Z", nullptr}, // leap second
    {"2017-01-01T00:59:60+01:00", nullptr},
    // The other ISO 8601 forms programs write: a fraction is dropped, the instant kept.
    {"2026-10-26T08:00:00.5Z", "2026-10-26T08:00:00Z"},
    {"2026-12-18T10:00:00.123Z", "2026-12-18T10:00:00Z"},
    {"9999-12-31T23:59:59.999+01:00", "9999-12-31T22:59:59Z"},
    {"0001-01-01T00:00:00.000Z", "0001-01-01T00:00:00Z"},
    {"2026-12-18T10:00:00,25+02:00", "2026-12-18T08:00:00Z"},
    {"2026-12-18T10:00:00+0530", "2026-12-18T04:30:00Z"},
    {"2026-12-18T10:00Z", "2026-12-18T10:00:00Z"},
    {"2026-12-18 10:00:00Z", "2026-12-18T10:00:00Z"},
    {"2026-12-18t10:00:00z", "2026-12-18T10:00:00Z"},
    {"2026-12-18T10:00:00", nullptr},             // no zone: which instant is not said
    {"2026-12-18T10:00:00.Z", nullptr},           // a point with no figure
    {"2026-12-18T10:00:00.1234567890Z", nullptr}, // finer than a nanosecond
    {"2026-12-18T24:00:00Z", nullptr},
};

Topic sampleTopic()
{
    Topic t;
    t.title = QStringLiteral("Bornes");
    t.score = 5;
    t.minutes = 10;
    t.setSummary(QStringLiteral("Résumé"));
    t.setWhy(QStringLiteral("Parce que"));
    t.setFirstStep(QStringLiteral("Lire"));
    t.status = TopicStatus::done;
    t.foundAt = utc("2026-10-20T10:00:00Z");
    t.triagedAt = utc("2026-10-21T10:00:00Z");
    t.doneAt = utc("2026-10-22T10:00:00Z");
    t.correction = Correction{6, {}, std::nullopt, utc("2026-10-23T10:00:00Z")};
    t.brief = Brief{{QStringLiteral("Point")},  {}, std::nullopt, std::nullopt, std::nullopt, {}, 5,
                    utc("2026-10-24T10:00:00Z")};
    return t;
}

// The topic's JSON with one of its dates replaced by `text`.
using DatePlacer = void (*)(QJsonObject &, const QString &);
void setNested(QJsonObject &topic, const char *record, const char *key, const QString &text)
{
    QJsonObject inner = topic.value(QLatin1String(record)).toObject();
    inner.insert(QLatin1String(key), text);
    topic.insert(QLatin1String(record), inner);
}
const std::pair<const char *, DatePlacer> kTopicDates[] = {
    {"foundAt", [](QJsonObject &o, const QString &t) { o.insert(QStringLiteral("foundAt"), t); }},
    {"triagedAt", [](QJsonObject &o, const QString &t) { o.insert(QStringLiteral("triagedAt"), t); }},
    {"doneAt", [](QJsonObject &o, const QString &t) { o.insert(QStringLiteral("doneAt"), t); }},
    {"correction.at", [](QJsonObject &o, const QString &t) { setNested(o, "correction", "at", t); }},
    {"brief.writtenAt", [](QJsonObject &o, const QString &t) { setNested(o, "brief", "writtenAt", t); }},
};

QByteArray fileWith(const QJsonObject &topic)
{
    return QJsonDocument(QJsonArray{topic}).toJson();
}

} // namespace

// Whatever date the topic file or a shared item lets in is written back in a form that reads
// again, equal; the rest is refused where it is read.
TEST(DateBounds, TopicFileDatesAreRefusedOrComeBackEqual)
{
    for (const auto &[field, place] : kTopicDates) {
        for (const Boundary &b : kBoundaries) {
            SCOPED_TRACE(std::string(field) + " = " + b.text);
            QJsonObject object = sampleTopic().toJson();
            place(object, QString::fromLatin1(b.text));
            const auto read = TopicFile::decode(fileWith(object));
            ASSERT_EQ(read.ok(), b.utc != nullptr) << read.errorText().toStdString();
            if (!read.ok())
                continue;
            const QByteArray written = TopicFile::encode(*read);
            EXPECT_TRUE(written.contains(QByteArray("\"") + QByteArray(b.utc) + "\"")) << written.constData();
            const auto again = TopicFile::decode(written);
            ASSERT_TRUE(again.ok()) << again.errorText().toStdString() << "\n" << written.constData();
            EXPECT_EQ(*again, *read);
            EXPECT_EQ(TopicFile::encode(*again), written);
        }
    }
}

TEST(DateBounds, SharedItemDatesAreRefusedOrComeBackEqual)
{
    for (const Boundary &b : kBoundaries) {
        SCOPED_TRACE(b.text);
        const QJsonObject object{
            {"title", "Page"}, {"url", "https://example.org/a"}, {"sharedAt", QString::fromLatin1(b.text)}};
        const auto read = ShareInbox::Item::fromJson(object);
        ASSERT_EQ(read.ok(), b.utc != nullptr) << read.errorText().toStdString();
        if (!read.ok())
            continue;
        EXPECT_EQ(read->sharedAt, utc(b.utc));
        const QJsonObject written = read->toJson();
        EXPECT_EQ(written.value(QLatin1String("sharedAt")).toString(), QString::fromLatin1(b.utc));
        const auto again = ShareInbox::Item::fromJson(written);
        ASSERT_TRUE(again.ok()) << again.errorText().toStdString();
        EXPECT_EQ(*again, *read);
    }
}

// A file holding an edge date: the topic file's sync loads it (or keeps its topic as it came when the
// date is refused), a decision is written, and the file it wrote loads again whole.
TEST(DateBounds, TheStoreReadsBackTheFileItWrote)
{
    for (const Boundary &b : kBoundaries) {
        SCOPED_TRACE(b.text);
        test::TempHome home;
        const QString path = home.filePath(QStringLiteral("topics.json"));
        QJsonObject object = sampleTopic().toJson();
        object.insert(QStringLiteral("status"), QStringLiteral("inbox"));
        object.insert(QStringLiteral("foundAt"), QString::fromLatin1(b.text));
        object.insert(QStringLiteral("triagedAt"), QString::fromLatin1(b.text));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(fileWith(object));
        }
        FixedClock clock(utc("2026-10-28T09:15:00Z"));
        test::TopicListOnFile onFile(path, clock);
        auto &[topics, topicFile] = onFile;
        onFile.whole();
        EXPECT_TRUE(topicFile.setAsidePath().isEmpty()); // nothing set aside
        if (b.utc) {
            ASSERT_EQ(topics.topics().size(), 1);
            EXPECT_EQ(topics.topics().first().foundAt, utc(b.utc));
            topics.move(topics.topics().first().id, TopicStatus::program);
        } else {
            EXPECT_TRUE(topics.topics().isEmpty()); // its one topic kept as it came
            topics.add({sampleTopic()});
        }
        ASSERT_TRUE(topicFile.flush());
        if (!b.utc) {
            QFile written(path);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.readAll().contains(QByteArray(b.text))) << "the refused date is written back";
        }

        test::TopicListOnFile reloadedPair(path, clock);
        auto &[reloaded, reloadedFile] = reloadedPair;
        EXPECT_TRUE(reloadedFile.setAsidePath().isEmpty());
        EXPECT_EQ(reloaded.topics(), topics.topics());
    }
}
