/*
 * Checks the text and filtering of log output in three parts: how a category decides a line's
 * prefix, which levels are on for the listed categories, and how outside text is shortened. The
 * tests share no state.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

using namespace pelko;

TEST(Log, PelkoLinesStartWithPelkoAndOtherLinesStayAsTheyAre)
{
    // The prefix hangs on the category starting with "pelko." including its dot, so "pelkoish" is
    // left alone. A null category is accepted and leaves the message unchanged.
    const struct {
        const char *category;
        const char *message;
        const char *line;
    } cases[] = {
        {"pelko.topics", "topics: cannot save /a/topics.json : disk full",
         "pelko: topics: cannot save /a/topics.json : disk full"},
        {"pelko.search", "dig-schema failed, trying again: late", "pelko: dig-schema failed, trying again: late"},
        {"qt.qpa.xcb", "could not connect to display", "could not connect to display"},
        {"default", "a line of no category", "a line of no category"},
        {"pelkoish", "not one of ours", "not one of ours"},
        {nullptr, "no category at all", "no category at all"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(log::line(c.category, QString::fromUtf8(c.message)), QString::fromUtf8(c.line))
            << (c.category ? c.category : "(null)");
}

TEST(Log, EveryLayerLogsWarningsAndInfoButNoDebugUnlessAsked)
{
    using Category = const QLoggingCategory &(*)();
    // The flags follow the logging rules in force in the process, so a QT_LOGGING_RULES that
    // touches these categories changes the result.
    for (const Category category : {&lcTopics, &lcAgent, &lcReading, &lcJudging, &lcSearch, &lcPlatform, &lcDesign,
                                    &lcApp, &lcShell, &lcUi, &lcShare, &lcWidget}) {
        const QLoggingCategory &c = category();
        EXPECT_TRUE(QByteArray(c.categoryName()).startsWith("pelko.")) << c.categoryName();
        EXPECT_TRUE(c.isWarningEnabled()) << c.categoryName();
        EXPECT_TRUE(c.isInfoEnabled()) << c.categoryName();
        EXPECT_FALSE(c.isDebugEnabled()) << c.categoryName();
    }
}

TEST(Log, AnExcerptOfOutsideTextIsOneCappedLine)
{
    EXPECT_EQ(log::excerpt(QStringLiteral("court")), QStringLiteral("court"));
    // Each control or separator character becomes one space, so the \r\n pair leaves two.
    EXPECT_EQ(log::excerpt(QStringLiteral("une\nréponse\r\nsur\tplusieurs\u2028lignes")),
              QStringLiteral("une réponse  sur plusieurs lignes"));

    const QString answer = QString(1000, u'x');
    const QString kept = log::excerpt(answer, 300);
    EXPECT_EQ(kept, QString(300, u'x') + QStringLiteral("… (700 more characters)"));
    EXPECT_EQ(log::excerpt(answer, 1000), answer);

    // A cut never leaves half of a character written as a surrogate pair.
    const QString emoji = QStringLiteral("ab\U0001F600cd");
    // The text is six UTF-16 units and a cut at 3 would split the emoji, so it falls back to 2 and
    // counts 4 left.
    const QString cut = log::excerpt(emoji, 3);
    EXPECT_EQ(cut, QStringLiteral("ab… (4 more characters)"));
}
