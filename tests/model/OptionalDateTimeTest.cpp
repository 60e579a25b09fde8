// A date that may be absent reads and compares like a std::optional<QDateTime> holding the date
// it was given, and orders as one; a null date is absent.
#include "model/OptionalDateTime.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pelko;

namespace {

TEST(OptionalDateTime, ReadsLikeTheOptionalItWasGiven)
{
    const QDateTime utc = QDateTime::fromString(QStringLiteral("2026-10-20T10:00:00Z"), Qt::ISODate);
    // The null case and five dates chosen to be hard to keep apart from it: an instant in UTC, the
    // same instant at +2 h, one millisecond before the epoch, the epoch itself and a date 300
    // years back. A form that used -1 or 0 milliseconds to mean absent would fail here.
    const std::optional<QDateTime> cases[] = {
        std::nullopt,
        utc,
        utc.toOffsetFromUtc(7200),
        QDateTime::fromMSecsSinceEpoch(-1, Qt::UTC),
        QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
        utc.addYears(-300),
    };
    for (const std::optional<QDateTime> &a : cases) {
        const OptionalDateTime kept(a);
        EXPECT_EQ(kept.has_value(), a.has_value());
        EXPECT_EQ(bool(kept), a.has_value());
        EXPECT_EQ(std::optional<QDateTime>(kept), a);
        EXPECT_EQ(kept.value_or(utc.addDays(1)), a.value_or(utc.addDays(1)));
        if (a) {
            EXPECT_EQ(*kept, *a);
            // QDateTime compares instants, so the UTC date and its +2 h twin are equal; only the
            // offset shows that the date came back as it was given.
            EXPECT_EQ(kept->offsetFromUtc(), a->offsetFromUtc());
            EXPECT_TRUE(kept == *a);
        }
        EXPECT_EQ(kept == std::nullopt, !a);
        for (const std::optional<QDateTime> &b : cases) {
            EXPECT_EQ(kept == OptionalDateTime(b), a == b);
            EXPECT_EQ(kept == b, a == b);
            if (b) {
                // With a absent, std::optional orders nothing before any date, so < and <= must be
                // true and > and >= false.
                EXPECT_EQ(kept < *b, a < *b);
                EXPECT_EQ(kept > *b, a > *b);
                EXPECT_EQ(kept <= *b, a <= *b);
                EXPECT_EQ(kept >= *b, a >= *b);
            }
        }
        OptionalDateTime reset = kept;
        reset.reset();
        EXPECT_FALSE(reset.has_value());
    }
    EXPECT_FALSE(OptionalDateTime(QDateTime()).has_value()) << "a null date is absent";
}

} // namespace
