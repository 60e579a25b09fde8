/*
 * Checks fillPlaceholders with one table of texts and values; a failing row prints the name of the
 * rule it stands for.
 */
#include "agent/Placeholders.h"

#include <gtest/gtest.h>

using pelko::fillPlaceholders;

namespace {

struct FillCase {
    const char *name;
    QString text;
    QList<pelko::Placeholder> values;
    QString expected;
};

TEST(Placeholders, FillTable)
{
    // Values that hold placeholders need a single pass over the original text: replacing @JOB
    // first and then @TOOLS in the result would give "uses vim then vim". The @ITEMS row catches
    // the opposite order, so no sequence of plain replacements passes both.
    const FillCase cases[] = {
        {"every occurrence", "@A and @A", {{"@A", "x"}}, "x and x"},
        {"value holding a placeholder is not expanded again",
         "@JOB then @TOOLS",
         {{"@JOB", "uses @TOOLS"}, {"@TOOLS", "vim"}},
         "uses @TOOLS then vim"},
        {"later value holding an earlier placeholder",
         "@ITEMS / @TODAY",
         {{"@TODAY", "2026-10-26"}, {"@ITEMS", "see @TODAY"}},
         "see @TODAY / 2026-10-26"},
        {"longer placeholder wins at the same place", "@ITEM @ITEMS", {{"@ITEM", "1"}, {"@ITEMS", "2"}}, "1 2"},
        {"missing placeholder left as is", "@TODAY @OTHER", {{"@TODAY", "d"}}, "d @OTHER"},
        {"case-sensitive", "@today", {{"@TODAY", "d"}}, "@today"},
        {"empty value", "[@A]", {{"@A", ""}}, "[]"},
        {"empty name ignored", "abc", {{"", "zzz"}}, "abc"},
        {"placeholder at both ends", "@A middle @B", {{"@A", "<"}, {"@B", ">"}}, "< middle >"},
        {"non-ASCII around", "é@Aè", {{"@A", "ü"}}, "éüè"},
    };
    for (const FillCase &c : cases)
        EXPECT_EQ(fillPlaceholders(c.text, c.values), c.expected) << c.name;
}

} // namespace
