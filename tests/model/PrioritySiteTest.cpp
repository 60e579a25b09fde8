/*
 * Pins down the JSON form of PrioritySite, its equality and identity, and the state change made by
 * afterLookup(). Records are decoded and encoded again and then compared as whole values, so a
 * field lost on one side of the round trip breaks the equality. Lists follow a stricter rule,
 * where one bad element rejects the whole list. A lookup with a final answer marks the site
 * checked, while a failed one returns it unchanged.
 */
#include "model/PrioritySite.h"

#include <gtest/gtest.h>

using namespace pelko;

TEST(PrioritySite, JsonTable)
{
    const struct {
        const char *json;
        // nullopt stands for input the decoder must refuse; toOptional() turns a failed decode
        // into the same value, so one comparison covers both outcomes.
        std::optional<PrioritySite> expected;
    } cases[] = {
        {R"({"address":"lwn.net","checked":false})", PrioritySite{"lwn.net", std::nullopt, false}},
        {R"({"address":"lwn.net","feed":null,"checked":true})", PrioritySite{"lwn.net", std::nullopt, true}},
        {R"({"address":"lwn.net","feed":"https://lwn.net/headlines/rss","checked":true,"x":1})",
         PrioritySite{"lwn.net", QUrl("https://lwn.net/headlines/rss"), true}},
        {R"({"address":"lwn.net"})", std::nullopt},
        {R"({"checked":true})", std::nullopt},
        {R"({"address":"lwn.net","checked":"true"})", std::nullopt},
        {R"({"address":7,"checked":true})", std::nullopt},
        {R"({"address":"lwn.net","feed":3,"checked":true})", std::nullopt},
        {R"({"address":"nas.lan","checked":true,"ownNetwork":true})",
         PrioritySite{"nas.lan", std::nullopt, true, true}},
        {R"({"address":"nas.lan","checked":true,"ownNetwork":false})", PrioritySite{"nas.lan", std::nullopt, true}},
        {R"({"address":"nas.lan","checked":true,"ownNetwork":"yes"})", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        const auto decoded = decodeJsonBytes<PrioritySite>(c.json);
        EXPECT_EQ(decoded.toOptional(), c.expected) << decoded.errorText().toStdString();
    }
    const PrioritySite bare{"example.org/blog", std::nullopt, false};
    // A missing feed is left out of the object, not written as null, though the decoder accepts
    // both forms.
    EXPECT_FALSE(bare.toJson().contains("feed"));
    EXPECT_EQ(PrioritySite::fromJson(bare.toJson()).toOptional(), bare);
    // "On my network" is written only when set, so older versions read every list as before.
    EXPECT_FALSE(bare.toJson().contains("ownNetwork"));
    // The fourth value is ownNetwork. Where it is left out, as in bare, it equals an explicit
    // false.
    const PrioritySite local{"nas.lan", std::nullopt, true, true};
    EXPECT_EQ(local.toJson().value("ownNetwork"), QJsonValue(true));
    EXPECT_EQ(PrioritySite::fromJson(local.toJson()).toOptional(), local);
    // The lookup result must carry the flag over; rebuilding the record from address, feed and
    // checked alone would lose it.
    EXPECT_EQ(local.afterLookup(PrioritySite::Lookup::noneFound).ownNetwork, true);
}

TEST(PrioritySite, ListDecodesAllOrNothing)
{
    const QList<PrioritySite> sites{{"a.fr", QUrl("https://a.fr/feed"), true}, {"b.fr", std::nullopt, false}};
    EXPECT_EQ(PrioritySite::decodeList(PrioritySite::encodeList(sites)).toOptional(), sites);
    // The first element is valid but the second lacks "checked", so the list is refused instead of
    // being shortened to one site.
    EXPECT_FALSE(PrioritySite::decodeList(R"([{"address":"a.fr","checked":true},{"address":"b.fr"}])"));
    EXPECT_FALSE(PrioritySite::decodeList(R"({"address":"a.fr","checked":true})"));
}

TEST(PrioritySite, IdentityAndEquality)
{
    const PrioritySite a{"lwn.net", std::nullopt, false};
    const PrioritySite b{"lwn.net", std::nullopt, true};
    EXPECT_NE(a, b);
    // The id stays the same when only checked differs, so a lookup can change a site's state
    // without changing which site it is.
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(b, (PrioritySite{"lwn.net", QUrl("https://lwn.net/rss"), true}));
}

TEST(PrioritySite, OnlyAFinalLookupChecksTheSite)
{
    const PrioritySite fresh{"lwn.net", std::nullopt, false};
    const QUrl feed("https://lwn.net/headlines/rss");

    const PrioritySite found = fresh.afterLookup(PrioritySite::Lookup::found, feed);
    EXPECT_EQ(found, (PrioritySite{"lwn.net", feed, true}));
    EXPECT_FALSE(found.needsLookup());

    const PrioritySite none = fresh.afterLookup(PrioritySite::Lookup::noneFound);
    // Finding no feed is a final answer too: checked becomes true with the feed still empty, and
    // that is enough to stop further lookups.
    EXPECT_EQ(none, (PrioritySite{"lwn.net", std::nullopt, true}));
    EXPECT_FALSE(none.needsLookup());

    // No network: nothing is settled, the next search asks again.
    const PrioritySite failed = fresh.afterLookup(PrioritySite::Lookup::failed);
    EXPECT_EQ(failed, fresh);
    EXPECT_TRUE(failed.needsLookup());
}
