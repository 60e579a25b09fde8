#include "app/DeepLinks.h"

#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::app;

namespace {

// When `section` is empty the link must give no result, and the two fields after it are not looked
// at.
struct LinkCase {
    const char *link;
    // Expected: nothing (ignored), or a section with or without a topic and a search.
    std::optional<AppSection> section;
    int topicIndex; // -1: no topic selected
    bool search;
};

class DeepLinkTable : public ::testing::TestWithParam<LinkCase> {
protected:
    static void SetUpTestSuite()
    {
        home = new test::TempHome;
        clock = new FixedClock(test::utc("2026-12-07T10:00:00Z"));
        pair = new test::TopicListOnFile(home->filePath("topics.json"), *clock);
        list = &pair->topics;
        QList<Topic> topics;
        // This order is what the indexes 0 to 5 mean in `{0}`…`{5}` and in `topicIndex`; a status
        // inserted in the middle would shift the cases after it.
        for (TopicStatus status : {TopicStatus::pending, TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve,
                                   TopicStatus::done, TopicStatus::dismissed}) {
            Topic topic;
            topic.title = "Sujet";
            topic.status = status;
            topics << topic;
        }
        list->add(topics);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the setup: `pair` was built on the clock and on a path inside `home`, so
        // it goes first.
        delete pair;
        delete clock;
        delete home;
    }
    static QUuid id(int index) { return list->topics().at(index).id; }

    static inline test::TempHome *home = nullptr;
    static inline FixedClock *clock = nullptr;
    static inline test::TopicListOnFile *pair = nullptr;
    static inline TopicList *list = nullptr;
};

// Placeholders in the links: {0}…{5} stand for the ids of the pending, inbox, program,
// reserve, done and dismissed topics, {L} for the reserve topic's id in lower case.
QString expand(QString link, const TopicList &list)
{
    // Ids go in as upper case, so `{3}` and `{L}` check that both spellings find the same topic.
    // Only the inner braces of `{{2}}` are replaced, which leaves the id wrapped in one pair.
    for (int i = 0; i < 6; ++i)
        link.replace(QStringLiteral("{%1}").arg(i), list.topics().at(i).id.toString(QUuid::WithoutBraces).toUpper());
    link.replace("{L}", list.topics().at(3).id.toString(QUuid::WithoutBraces).toLower());
    return link;
}

} // namespace

TEST_P(DeepLinkTable, ReadsTheLinkAsWritten)
{
    const LinkCase &c = GetParam();
    const QString link = expand(c.link, *list);
    SCOPED_TRACE(link.toStdString());
    const std::optional<DeepLink> got = DeepLink::interpret(link, *list);
    if (!c.section) {
        EXPECT_FALSE(got.has_value());
        return;
    }
    // Stops the case here when there is no result, since the lines below dereference it.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->section, *c.section);
    EXPECT_EQ(got->search, c.search);
    if (c.topicIndex < 0)
        EXPECT_FALSE(got->topic.has_value());
    else
        EXPECT_EQ(got->topic, std::optional<QUuid>(id(c.topicIndex)));
}

// A topic link whose id is malformed, unknown or absent still opens the inbox with nothing
// selected, while an unknown section or a scheme in capitals gives no result.
INSTANTIATE_TEST_SUITE_P(
    Links, DeepLinkTable,
    ::testing::Values(
        LinkCase{"pelko://inbox", AppSection::inbox, -1, false},
        LinkCase{"pelko://program", AppSection::program, -1, false},
        LinkCase{"pelko://complete-week", AppSection::program, -1, true},
        LinkCase{"pelko://inbox?from=widget#top", AppSection::inbox, -1, false},
        LinkCase{"pelko://inbox/more/parts", AppSection::inbox, -1, false},
        LinkCase{"PELKO://inbox", std::nullopt, -1, false}, LinkCase{"Pelko://inbox", std::nullopt, -1, false},
        LinkCase{"pelko://INBOX", std::nullopt, -1, false}, LinkCase{"pelko:inbox", std::nullopt, -1, false},
        LinkCase{"pelko://settings", std::nullopt, -1, false}, LinkCase{"pelko://", std::nullopt, -1, false},
        LinkCase{"https://inbox", std::nullopt, -1, false}, LinkCase{"inbox", std::nullopt, -1, false},
        LinkCase{"", std::nullopt, -1, false}, LinkCase{"pelko://topic/{0}", AppSection::inbox, 0, false},
        LinkCase{"pelko://topic/{1}", AppSection::inbox, 1, false},
        LinkCase{"pelko://topic/{2}", AppSection::program, 2, false},
        LinkCase{"pelko://topic/{3}", AppSection::reserve, 3, false},
        LinkCase{"pelko://topic/{L}", AppSection::reserve, 3, false},
        LinkCase{"pelko://topic/{4}", AppSection::library, 4, false},
        LinkCase{"pelko://topic/{5}", AppSection::inbox, 5, false},
        LinkCase{"pelko://topic/{4}?x=1", AppSection::library, 4, false},
        LinkCase{"pelko://topic/other/{2}", AppSection::program, 2, false},
        LinkCase{"pelko://topic/{{2}}", AppSection::inbox, -1, false},
        LinkCase{"pelko://topic/not-a-uuid", AppSection::inbox, -1, false},
        LinkCase{"pelko://topic/6f1c1a52-7a41-4bd7-9c39-3f1d2a9e0c11", AppSection::inbox, -1, false},
        LinkCase{"pelko://topic", AppSection::inbox, -1, false}));
