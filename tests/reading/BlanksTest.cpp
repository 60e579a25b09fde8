#include "reading/Blanks.h"

#include <gtest/gtest.h>

using namespace pelko;

// Tabs and every kind of space go from both ends; line breaks and the inside stay.
TEST(Blanks, TrimmedBlanks)
{
    const struct {
        const char16_t *in;
        const char16_t *out;
    } cases[] = {
        {u"", u""},
        {u" \t ", u""},
        {u"  Web front  ", u"Web front"},
        {u"\t\u00a0Rust\u2003", u"Rust"},
        {u"\u3000Vidéo\u202f", u"Vidéo"},
        {u"\nA b\n", u"\nA b\n"},
        {u" \n ", u"\n"},
        {u"a\t\tb", u"a\t\tb"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trimmedBlanks(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
    EXPECT_TRUE(isBlank(QChar(0x2009)));
    EXPECT_FALSE(isBlank(QLatin1Char('\n')));
    EXPECT_FALSE(isBlank(QLatin1Char('x')));
}
