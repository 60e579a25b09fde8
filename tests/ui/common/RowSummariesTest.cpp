#include "ui/common/topic/RowSummaries.h"
#include "model/Topic.h"

#include <gtest/gtest.h>

using namespace pelko;
using pelko::ui::common::RowSummaries;

namespace {

Topic withSummary(const QString &line)
{
    Topic topic;
    topic.setWhy(QStringLiteral("Parce que ton service l’appelle à chaque commande."));
    topic.setTldr(line);
    return topic;
}

// A row reads a topic's one-line summary from its packed texts once; a copy holding the same
// texts reads it without decoding; a topic whose texts changed reads its new line; only the topics
// shown last are kept.
TEST(RowSummaries, DecodesATopicsTextsOnceWhileTheyStayTheSame)
{
    Topic topic = withSummary(QStringLiteral("Le client 4 réutilise ses connexions."));
    quint64 before = Topic::decodeCount();
    EXPECT_EQ(RowSummaries::of(topic), QStringLiteral("Le client 4 réutilise ses connexions."));
    EXPECT_EQ(Topic::decodeCount(), before + 1);
    const Topic copy = topic;
    EXPECT_EQ(RowSummaries::of(copy), QStringLiteral("Le client 4 réutilise ses connexions."));
    EXPECT_EQ(RowSummaries::of(topic), QStringLiteral("Le client 4 réutilise ses connexions."));
    EXPECT_EQ(Topic::decodeCount(), before + 1) << "read again from what was kept";

    topic.setTldr(QStringLiteral("Le client 5 aussi."));
    EXPECT_EQ(RowSummaries::of(topic), QStringLiteral("Le client 5 aussi.")) << "changed texts are read anew";
    EXPECT_EQ(RowSummaries::of(copy), QStringLiteral("Le client 4 réutilise ses connexions."));

    Topic bare;
    before = Topic::decodeCount();
    EXPECT_EQ(RowSummaries::of(bare), QString());
    EXPECT_EQ(RowSummaries::of(withSummary(QString())), QString());
    bare.setWhy(QStringLiteral("Sans résumé en une ligne."));
    EXPECT_EQ(RowSummaries::of(bare), QString());

    // Past the topics kept, the first shown is decoded again.
    topic = withSummary(QStringLiteral("Premier montré."));
    (void)RowSummaries::of(topic);
    for (int i = 0; i < RowSummaries::kept; ++i)
        (void)RowSummaries::of(withSummary(QStringLiteral("Ligne %1").arg(i)));
    before = Topic::decodeCount();
    EXPECT_EQ(RowSummaries::of(topic), QStringLiteral("Premier montré."));
    EXPECT_EQ(Topic::decodeCount(), before + 1);
}

} // namespace
