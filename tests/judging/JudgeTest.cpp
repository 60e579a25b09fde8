/*
 * Pins down the exact text that Judge builds for the model. Judge::prompt takes a template, a
 * profile, a list of items, a list of examples, a moment and a character limit, and swaps the @
 * placeholders for text made from them. Judge::itemBlock, Judge::exampleLine and
 * Judge::languageName each make one part of that text, so they are also tested alone with small
 * tables of cases. Nearly all comparisons are on whole strings, so a changed space, line break or
 * separator fails a test. Nothing is shared between tests except constants and two small builders.
 */
#include "judging/Judge.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>

namespace pelko {
namespace {

using test::utc;

// A template of our own that shows each placeholder on a line of its own.
const QString kTemplate = QStringLiteral("Today: @TODAY\n"
                                         "Job: @JOB\n"
                                         "Projects: @PROJECTS\n"
                                         "Interests: @INTERESTS\n"
                                         "Reflexes: @REFLEXES\n"
                                         "Tools: @TOOLS\n"
                                         "Examples:\n@EXAMPLES\n"
                                         "Write in @LANGUAGE.\n"
                                         "Items:\n@ITEMS\n"
                                         "End.");

// Starts from an article that was read in full. Tests that need another kind, read level, link or
// note change the returned copy, so a new default here changes the expected text of several tests.
BenchItem item(const QString &id, const QString &title, const QString &content)
{
    BenchItem it;
    it.id = id;
    it.title = title;
    it.kind = ItemKind::article;
    it.readLevel = ReadLevel::full;
    it.content = content;
    it.origin = QStringLiteral("scope");
    it.collectedAt = utc("2026-10-26T07:00:00Z");
    return it;
}

// Fills only what an example line shows: kind, title, score, tags and text. The other item fields
// keep their defaults. Passing std::nullopt for the text means that no text was given, which is a
// different input from an empty string.
Judge::Example example(ItemKind kind, const QString &title, int score, QStringList tags, std::optional<QString> text)
{
    Judge::Example ex;
    ex.item.kind = kind;
    ex.item.title = title;
    ex.label.score = score;
    ex.label.tags = std::move(tags);
    ex.label.text = std::move(text);
    return ex;
}

// A missing value never removes its line from the prompt. Lists fall back to fixed words, while
// job and language have no such words and leave their place blank. With no items, @ITEMS becomes
// nothing, so an empty line stays between "Items:" and "End.".
TEST(JudgePrompt, EmptyProfileGetsTheFixedWords)
{
    BenchProfile profile;
    const QString filled = Judge::prompt(kTemplate, profile, {}, {}, utc("2026-10-26T08:00:00Z"), 3000);
    EXPECT_EQ(filled,
              QStringLiteral("Today: 2026-10-26\n"
                             "Job: \n"
                             "Projects: nothing declared\n"
                             "Interests: none declared\n"
                             "Reflexes: none yet.\n"
                             "Tools: none declared\n"
                             "Examples:\n  none yet.\n"
                             "Write in .\n"
                             "Items:\n\n"
                             "End."));

    // The tools are optional, so a list that is set but empty is a separate input from one that
    // was never set. Code that only asks whether the optional has a value would print a blank
    // here.
    profile.tools = QStringList{};
    EXPECT_EQ(Judge::prompt(QStringLiteral("@TOOLS"), profile, {}, {}, utc("2026-10-26T08:00:00Z"), 3000),
              "none declared")
        << "an empty tool list reads like an absent one";
}

// Each section has its own separator: "; " between projects, ", " between interests and tools, a
// single space between reflexes, and a line break between examples. Item blocks are set apart by
// one blank line, with none after the last.
TEST(JudgePrompt, FullProfileFillsEverySection)
{
    BenchProfile profile;
    profile.id = QStringLiteral("me");
    profile.name = QStringLiteral("Camille");
    profile.job = QStringLiteral("Développeuse iOS indépendante");
    profile.language = QStringLiteral("fr");
    // The second project has no description and still gets its brackets, giving "Brume ()". The
    // pair is always written as name and bracketed description in this test, whatever the
    // description holds.
    profile.projects = {{QStringLiteral("Kovalo"), QStringLiteral("une app de covoiturage")},
                        {QStringLiteral("Brume"), QString()}};
    // The number beside each interest is printed in brackets after the name, and the list keeps
    // the order of the profile: Rust (5) and then typographie (2).
    profile.interests = {{QStringLiteral("Rust"), 5}, {QStringLiteral("typographie"), 2}};
    profile.reflexes = {QStringLiteral("They put off long items: give a short first step and a realistic time."),
                        QStringLiteral("Topics that touch what they already use matter more.")};
    profile.tools = QStringList{QStringLiteral("Xcode"), QStringLiteral("Figma")};

    BenchItem first =
        item(QStringLiteral("a1"), QStringLiteral("Swift 6.1 est sorti"), QStringLiteral("Les nouveautés…"));
    first.url = QUrl(QStringLiteral("https://swift.org/blog/swift-6.1/"));
    first.kind = ItemKind::announcement;
    first.note = QStringLiteral("à lire pour Kovalo");
    // This item lacks a link, a note and content. Its block therefore has no "Link:" and no note
    // line, but keeps the content section with the words "(nothing could be read)".
    BenchItem second = item(QStringLiteral("b2"), QStringLiteral("Un fil sur les polices"), QString());
    second.kind = ItemKind::discussion;
    second.readLevel = ReadLevel::none;

    // The first example has two tags and a text, which end up in one bracket in that order. The
    // second has neither, so its line stops right after the score, without an empty bracket.
    const QList<Judge::Example> examples{
        example(ItemKind::package, QStringLiteral("Alamofire 6 — Kovalo, github.com (pelko had said 8)"), 3,
                {QStringLiteral("déjà vu"), QStringLiteral("trop général")}, QStringLiteral("on l’a déjà")),
        example(ItemKind::video, QStringLiteral("Une conférence"), 8, {}, std::nullopt),
    };

    const QString filled =
        Judge::prompt(kTemplate, profile, {first, second}, examples, utc("2026-03-02T10:15:00Z"), 3000);
    EXPECT_EQ(filled,
              QStringLiteral("Today: 2026-03-02\n"
                             "Job: Développeuse iOS indépendante\n"
                             "Projects: Kovalo (une app de covoiturage); Brume ()\n"
                             "Interests: Rust (5), typographie (2)\n"
                             "Reflexes: They put off long items: give a short first step and a realistic time. "
                             "Topics that touch what they already use matter more.\n"
                             "Tools: Xcode, Figma\n"
                             "Examples:\n"
                             "  - [package] Alamofire 6 — Kovalo, github.com (pelko had said 8): they scored it 3 "
                             "(déjà vu; trop général; on l’a déjà)\n"
                             "  - [video] Une conférence: they scored it 8\n"
                             "Write in French.\n"
                             "Items:\n"
                             "### id: a1\n"
                             "Title: Swift 6.1 est sorti\n"
                             "Link: https://swift.org/blog/swift-6.1/\n"
                             "Kind (guessed): announcement\n"
                             "Read level: full\n"
                             "Their note when saving it: à lire pour Kovalo\n"
                             "Content:\n"
                             "\"\"\"\n"
                             "Les nouveautés…\n"
                             "\"\"\"\n"
                             "\n"
                             "### id: b2\n"
                             "Title: Un fil sur les polices\n"
                             "Kind (guessed): discussion\n"
                             "Read level: none\n"
                             "Content:\n"
                             "\"\"\"\n"
                             "(nothing could be read)\n"
                             "\"\"\"\n"
                             "End."));
}

// Runs the template from the Qt resources through the same steps as the small one above. The
// resource must be linked into the test program, or the open fails and the test stops there.
TEST(JudgePrompt, ShippedTemplateGetsEachPlaceholderReplaced)
{
    QFile resource(QStringLiteral(":/prompts/judge-prompt.md"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QString templateText = QString::fromUtf8(resource.readAll());
    // The comparison at the end can't notice a placeholder that has vanished from the template,
    // because replacing absent text changes neither side. This loop catches that case and names
    // the missing placeholder.
    for (const char *placeholder :
         {"@TODAY", "@JOB", "@PROJECTS", "@INTERESTS", "@REFLEXES", "@TOOLS", "@EXAMPLES", "@LANGUAGE", "@ITEMS"})
        EXPECT_TRUE(templateText.contains(QLatin1String(placeholder))) << placeholder;

    BenchProfile profile;
    profile.job = QStringLiteral("Data engineer");
    profile.language = QStringLiteral("de");
    profile.projects = {{QStringLiteral("Atlas"), QStringLiteral("ETL in Python")}};
    profile.interests = {{QStringLiteral("DuckDB"), 4}};
    profile.tools = QStringList{QStringLiteral("VS Code")};
    const BenchItem one = item(QStringLiteral("x1"), QStringLiteral("DuckDB 1.2"), QStringLiteral("Release notes"));
    const Judge::Example ex = example(ItemKind::tool, QStringLiteral("Polars"), 7, {}, QStringLiteral("kept it"));

    // Builds the expected text by plain replacement, one placeholder after another. That gives the
    // same result as Judge::prompt only because none of the values used here contains a
    // placeholder, so keep "@" names out of the profile, item and example above.
    QString expected = templateText;
    expected.replace("@TODAY", "2026-10-26")
        .replace("@JOB", "Data engineer")
        .replace("@PROJECTS", "Atlas (ETL in Python)")
        .replace("@INTERESTS", "DuckDB (4)")
        .replace("@REFLEXES", "none yet.")
        .replace("@TOOLS", "VS Code")
        .replace("@EXAMPLES", "  - [tool] Polars: they scored it 7 (kept it)")
        .replace("@LANGUAGE", "German")
        .replace("@ITEMS", Judge::itemBlock(one, 3000));
    EXPECT_EQ(Judge::prompt(templateText, profile, {one}, {ex}, utc("2026-10-26T08:00:00Z"), 3000), expected);
}

// Replacement has to treat the template as the only source of placeholders. If it were done as a
// chain of replace calls, the job text below would have its own "@TOOLS" turned into "Vim", and
// text from a profile or an item could pull in other sections.
TEST(JudgePrompt, PlaceholdersAreReplacedEverywhereOnceAndValuesAreNotExpandedAgain)
{
    BenchProfile profile;
    profile.job = QStringLiteral("writes about @TOOLS and @ITEMS");
    profile.tools = QStringList{QStringLiteral("Vim")};
    BenchItem it = item(QStringLiteral("i"), QStringLiteral("Title with @JOB inside"), QStringLiteral("@TODAY"));
    const QDateTime now = utc("2026-10-26T08:00:00Z");

    EXPECT_EQ(Judge::prompt(QStringLiteral("@TOOLS / @TOOLS"), profile, {}, {}, now, 3000), "Vim / Vim");
    EXPECT_EQ(Judge::prompt(QStringLiteral("job=@JOB"), profile, {it}, {}, now, 3000),
              "job=writes about @TOOLS and @ITEMS");
    // An item that is passed in appears only where the template asks for it. Without @ITEMS in the
    // template, the list is left out and nothing is appended at the end.
    EXPECT_EQ(Judge::prompt(QStringLiteral("no items here: @TOOLS"), profile, {it}, {}, now, 3000),
              "no items here: Vim");
    EXPECT_TRUE(Judge::prompt(QStringLiteral("@ITEMS"), profile, {it}, {}, now, 3000)
                    .contains("Title: Title with @JOB inside\n"));
}

// The moment must be converted to UTC before its date is taken. Taking the date straight from the
// local time below would give the 26th, since 00:30 at UTC+1 is 23:30 on the day before.
TEST(JudgePrompt, TodayIsTheUtcCalendarDate)
{
    // Half past midnight in Paris on 26 October 2026 (UTC+1) is still the 25th in UTC.
    const QDateTime local(QDate(2026, 10, 26), QTime(0, 30), QTimeZone("Europe/Paris"));
    EXPECT_EQ(Judge::prompt("@TODAY", {}, {}, {}, local, 3000), "2026-10-25");
    // One second before midnight in UTC still belongs to the same day, so nothing is rounded up.
    EXPECT_EQ(Judge::prompt("@TODAY", {}, {}, {}, utc("2027-01-05T23:59:59Z"), 3000), "2027-01-05");
}

// The limit counts grapheme clusters and not QChar units. Cutting by units could split a surrogate
// pair or part a letter from its accent. The closing quotes must follow the cut text directly, so
// no ellipsis or other mark is added.
TEST(JudgeItemBlock, ContentIsCutAtTheLimitInUserPerceivedCharacters)
{
    const QString longText = QString(5000, QLatin1Char('a'));
    // 5000 letters with a limit of 3000 lose the last 2000. Here one letter is one unit, so this
    // is the plain case before the harder ones below.
    const QString block = Judge::itemBlock(item("id", "t", longText), 3000);
    EXPECT_TRUE(block.endsWith("Content:\n\"\"\"\n" + QString(3000, QLatin1Char('a')) + "\n\"\"\""));

    struct Case {
        const char *name;
        QString content;
        int limit;
        QString shown;
    };
    const QString accented = QStringLiteral("e\u0301"); // e + combining acute: one character
    const QString emoji = QStringLiteral("\U0001F600"); // outside the basic plane: two UTF-16 units
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one cluster
    // Three accented letters are six UTF-16 units, and two emoji are four. The family is eight
    // units but one cluster, so with limit 2 the "x" after it still fits. A limit of zero or less
    // shows an empty text and not the "(nothing could be read)" words, which belong to items that
    // had no content to begin with.
    const Case cases[] = {
        {"shorter than the limit", "court", 3000, "court"},
        {"exactly the limit", "abc", 3, "abc"},
        {"combining marks", accented.repeated(5), 3, accented.repeated(3)},
        {"surrogate pairs", emoji.repeated(4), 2, emoji.repeated(2)},
        {"joined emoji", family + "x" + family, 2, family + "x"},
        {"not trimmed", "  spaced out  \n", 3000, "  spaced out  \n"},
        {"limit zero", "abc", 0, ""},
        {"negative limit", "abc", -5, ""},
    };
    for (const auto &c : cases) {
        const QString b = Judge::itemBlock(item("id", "t", c.content), c.limit);
        EXPECT_TRUE(b.endsWith("Content:\n\"\"\"\n" + c.shown + "\n\"\"\"")) << c.name << "\n" << b.toStdString();
    }
}

// The id, title, kind, read level and content lines are there even for a bare item. The link and
// the note add a line only when they hold something, so their absence must not leave a blank line
// behind.
TEST(JudgeItemBlock, LinesComeAndGoWithLinkNoteAndContent)
{
    BenchItem bare = item(QStringLiteral("bare-1"), QStringLiteral("Bare"), QString());
    bare.kind = ItemKind::security;
    bare.readLevel = ReadLevel::meta;
    EXPECT_EQ(Judge::itemBlock(bare, 3000),
              "### id: bare-1\n"
              "Title: Bare\n"
              "Kind (guessed): security\n"
              "Read level: meta\n"
              "Content:\n"
              "\"\"\"\n"
              "(nothing could be read)\n"
              "\"\"\"");

    BenchItem emptyNote = bare;
    // The note is now set but holds an empty string, so testing only whether the optional has a
    // value would add a line with nothing after the colon.
    emptyNote.note = QString();
    EXPECT_EQ(Judge::itemBlock(emptyNote, 3000), Judge::itemBlock(bare, 3000)) << "an empty note gives no line";

    BenchItem full = bare;
    // The link is printed in its encoded form: the space becomes %20 and é becomes %C3%A9. That
    // keeps the address in one unbroken piece on its line.
    full.url = QUrl(QStringLiteral("https://example.org/a b?q=é"));
    full.note = QStringLiteral("pour plus tard");
    full.readLevel = ReadLevel::seen;
    full.kind = ItemKind::video;
    // Only the first seven lines are compared, which is enough to fix the order: the link comes
    // after the title, and the note after the read level. The content part is covered by the bare
    // item above.
    EXPECT_EQ(Judge::itemBlock(full, 3000).split('\n').mid(0, 7),
              QStringList({"### id: bare-1", "Title: Bare", "Link: https://example.org/a%20b?q=%C3%A9",
                           "Kind (guessed): video", "Read level: seen", "Their note when saving it: pour plus tard",
                           "Content:"}));
}

// The bracket is built from the tags followed by the text, after empty strings are dropped. When
// nothing is left, the bracket goes too.
TEST(JudgeExampleLine, DetailsKeepOnlyNonEmptyTagsAndText)
{
    struct Case {
        const char *name;
        QStringList tags;
        std::optional<QString> text;
        QString line;
    };
    // In the last row the tags "A", "" and "B" give "(A; B)", so the empty one leaves no doubled
    // separator. A comma inside a text is kept as it is, since the separator is "; ".
    const Case cases[] = {
        {"no tags, no text", {}, std::nullopt, "  - [tool] T: they scored it 6"},
        {"only empty tags", {"", ""}, std::nullopt, "  - [tool] T: they scored it 6"},
        {"empty text", {}, QString(""), "  - [tool] T: they scored it 6"},
        {"tags and text", {"A", "B"}, QString("C"), "  - [tool] T: they scored it 6 (A; B; C)"},
        {"text only", {}, QString("a gem, worth it"), "  - [tool] T: they scored it 6 (a gem, worth it)"},
        {"an empty tag among others", {"A", "", "B"}, std::nullopt, "  - [tool] T: they scored it 6 (A; B)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Judge::exampleLine(example(ItemKind::tool, "T", 6, c.tags, c.text)), c.line) << c.name;
    EXPECT_EQ(Judge::exampleLine(example(ItemKind::security, "Faille", 10, {}, std::nullopt)),
              "  - [security] Faille: they scored it 10");
}

// Known codes give an English name, because the prompt around them is in English. An unknown code
// comes back unchanged, so a profile with an unlisted language still gives the model something to
// go on.
TEST(JudgeLanguage, CodesGiveTheirEnglishNames)
{
    // "pt_BR" and "pt-BR" must give the same name, so the underscore is accepted as a separator.
    // "pt" and "zh" have entries of their own and don't take the name of a regional variant.
    const std::pair<const char *, const char *> cases[] = {
        {"fr", "French"},
        {"en", "English"},
        {"es", "Spanish"},
        {"de", "German"},
        {"it", "Italian"},
        {"pt-BR", "Brazilian Portuguese"},
        {"nl", "Dutch"},
        {"ja", "Japanese"},
        {"zh-Hans", "Simplified Chinese"},
        {"ko", "Korean"},
        {"pt_BR", "Brazilian Portuguese"},
        {"pt", "Portuguese"},
        {"zh", "Chinese"},
        {"xx", "xx"},
        {"zz-Top", "zz-Top"},
        {"", ""},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(Judge::languageName(QString::fromUtf8(code)), QString::fromUtf8(name)) << code;

    // The same fallback has to hold inside a full prompt: an unknown code reaches the text as "qq"
    // and is not replaced by a default language.
    BenchProfile profile;
    profile.language = QStringLiteral("qq");
    EXPECT_EQ(Judge::prompt("in @LANGUAGE", profile, {}, {}, utc("2026-10-26T08:00:00Z"), 3000), "in qq");
}

} // namespace
} // namespace pelko
