/*
 * Pins down how single JSON values become dates, integers, identifiers and links, and how they are
 * written back. Tables pair an input with the expected value or a refusal, and each row is traced
 * so that a failure names its text. Decoding returns either a value or an error with the path of
 * the key at fault, so the tests check for success before they read the value. Reading is strict
 * about form, while writing gives one form: UTC dates, upper-case identifiers.
 */
#include "model/Json.h"
#include "model/Topic.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A text that does not parse fails the test here, yet a null value is returned so that the caller
// can go on without reading an absent result.
QJsonValue parsed(const char *text)
{
    const Decoded<QJsonValue> value = json::parse(QByteArray(text));
    EXPECT_TRUE(value.ok()) << value.errorText().toStdString();
    return value.ok() ? *value : QJsonValue();
}

} // namespace

TEST(Json, DatesAreUtcWithWholeSeconds)
{
    struct Case {
        const char *text;
        const char *utc; // nullptr: refused
    };
    // A date needs a full day, a time and a zone. An offset is converted: 10:00 at +02:00 becomes
    // 08:00 UTC. Days must exist in the calendar, so 29 February passes in 2028 and fails in 2026,
    // and the year must lie between 1 and 9999 after conversion to UTC.
    const Case cases[] = {
        {"2026-10-26T08:00:00Z", "2026-10-26T08:00:00Z"},
        {"2026-10-26T10:00:00+02:00", "2026-10-26T08:00:00Z"},
        {"2026-10-26T08:00:00.500Z", "2026-10-26T08:00:00Z"}, // the fraction dropped
        {"2026-10-26T08:00:00.000Z", "2026-10-26T08:00:00Z"},
        {"2026-10-26T08:00:00", nullptr},
        {"2026-10-26", nullptr},
        {"2026-02-30T08:00:00Z", nullptr},
        {"2026-10-26T24:00:00Z", nullptr},
        {"26/10/2026 08:00", nullptr},
        {" 2026-10-26T08:00:00Z", nullptr},
        {"2028-02-29T23:59:59Z", "2028-02-29T23:59:59Z"},
        {"2026-02-29T08:00:00Z", nullptr},
        {"0000-10-26T08:00:00Z", nullptr},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
        {"0001-01-01T00:30:00+01:00", nullptr}, // before year 1 in UTC
        {"2026-13-26T08:00:00Z", nullptr},
        {"2026-10-26T08:60:00Z", nullptr},
        {"2026-10-26t08:00:00Z", "2026-10-26T08:00:00Z"},
        {"2026-10-26T08:00:00z", "2026-10-26T08:00:00Z"},
        {"2026-1O-26T08:00:00Z", nullptr},
        {"２026-10-26T08:00:00Z", nullptr}, // a digit of another script
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Decoded<QDateTime> date = decodeJson<QDateTime>(QString::fromUtf8(c.text));
        // Stops on a mismatch, so the value below is read just when decoding succeeded.
        ASSERT_EQ(date.ok(), c.utc != nullptr) << date.errorText().toStdString();
        if (c.utc) {
            EXPECT_EQ(*date, test::utc(c.utc));
        }
    }
    // A number is refused even where it could be a count of seconds.
    EXPECT_FALSE(decodeJson<QDateTime>(QJsonValue(1761465600)).ok());

    // Written in UTC, whatever the zone it was held in, and without its fraction of a second.
    const QDateTime paris = test::utc("2026-10-26T08:00:00Z").addMSecs(750).toLocalTime();
    EXPECT_EQ(encodeJson(paris).toString(), QStringLiteral("2026-10-26T08:00:00Z"));
}

TEST(Json, NumbersMustBeWholeAndInRange)
{
    struct Case {
        const char *json;
        bool asInt64;
        bool asUInt32;
    };
    // 12.0 counts as whole and 12.5 does not. 4294967295 is the largest 32-bit unsigned value, so
    // the next number fits the 64-bit type alone. 1e300 is whole but too large for both. Texts,
    // booleans and null are not converted.
    const Case cases[] = {
        {"[12]", true, true},      {"[12.0]", true, true},       {"[12.5]", false, false},
        {"[-1]", true, false},     {"[4294967295]", true, true}, {"[4294967296]", true, false},
        {"[1e300]", false, false}, {"[\"12\"]", false, false},   {"[true]", false, false},
        {"[null]", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // The number goes through the JSON parser inside an array, so the decoder sees it as it
        // would come from a file.
        const QJsonValue value = parsed(c.json).toArray().at(0);
        EXPECT_EQ(decodeJson<qint64>(value).ok(), c.asInt64);
        EXPECT_EQ(decodeJson<quint32>(value).ok(), c.asUInt32);
    }
    EXPECT_EQ(*decodeJson<qint64>(QJsonValue(qint64(-7))), -7);
}

TEST(Json, IdentifiersReadEitherCaseAndWriteUpperCase)
{
    const Decoded<QUuid> lower = decodeJson<QUuid>(QStringLiteral("6f1c1b9e-0d7a-4d5e-9b1a-2c3d4e5f6a7b"));
    ASSERT_TRUE(lower.ok());
    EXPECT_EQ(encodeJson(*lower).toString(), QStringLiteral("6F1C1B9E-0D7A-4D5E-9B1A-2C3D4E5F6A7B"));
    // QUuid itself reads the form with braces; this decoder accepts the hyphenated form without
    // them and nothing shorter.
    for (const char *bad : {"{6f1c1b9e-0d7a-4d5e-9b1a-2c3d4e5f6a7b}", "6f1c1b9e0d7a4d5e9b1a2c3d4e5f6a7b",
                            "6f1c1b9e-0d7a-4d5e-9b1a-2c3d4e5f6a7", "not-a-uuid", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decodeJson<QUuid>(QString::fromLatin1(bad)).ok());
    }
}

TEST(Json, LinksReadBackAsWritten)
{
    // A space and an accent in the path or the query are tolerated, and writing must not change
    // what the link equals. A space in the host, tested below, is refused.
    const QUrl tolerant(QStringLiteral("https://exemple.fr/un chemin/é?q=a b"));
    const QJsonValue written = encodeJson(tolerant);
    const Decoded<QUrl> back = decodeJson<QUrl>(written);
    ASSERT_TRUE(back.ok()) << back.errorText().toStdString();
    EXPECT_EQ(*back, tolerant);
    EXPECT_FALSE(decodeJson<QUrl>(QStringLiteral("http://exa mple.fr/")).ok());
    EXPECT_FALSE(decodeJson<QUrl>(QJsonValue(3)).ok());

    // A link read from a file is the one it gives after being written and read again, whatever
    // raw form the file held (a "#" inside the fragment, accents).
    for (const char *text : {"https://exemple.fr/p#a#b", "https://exemple.fr/p##",
                             "https://exemple.fr/chemin/é?q=é#x%20y#z", "httpsi//s:te.example/page#####e"}) {
        SCOPED_TRACE(text);
        const Decoded<QUrl> read = decodeJson<QUrl>(QString::fromUtf8(text));
        ASSERT_TRUE(read.ok()) << read.errorText().toStdString();
        const Decoded<QUrl> again = decodeJson<QUrl>(encodeJson(*read));
        ASSERT_TRUE(again.ok());
        // The first reading may normalise the raw text; the second must then change nothing, or a
        // link would differ after each save.
        EXPECT_EQ(*again, *read);
    }
}

TEST(Json, ErrorsNameThePathOfTheFailingKey)
{
    // The second element has a number for its link, so the path is the index counted from zero and
    // then the key: "[1].url".
    const Decoded<QList<TopicSource>> sources =
        decodeJsonBytes<QList<TopicSource>>(R"([{"title": "a", "url": "https://a.fr"}, {"title": "b", "url": 4}])");
    ASSERT_FALSE(sources.ok());
    EXPECT_EQ(sources.error().path, QStringLiteral("[1].url"));
    EXPECT_TRUE(sources.errorText().startsWith(QStringLiteral("[1].url: ")));

    const Decoded<TopicSource> missing = TopicSource::fromJson(parsed(R"({"title": "a"})"));
    ASSERT_FALSE(missing.ok());
    // A missing key is named in the path as a wrong value would be; outside a list there is no
    // index in front.
    EXPECT_EQ(missing.error().path, QStringLiteral("url"));

    EXPECT_FALSE(decodeJsonBytes<QList<TopicSource>>("[{").ok());
    EXPECT_FALSE(TopicSource::fromJson(QJsonValue(QStringLiteral("a"))).ok());
}
