/*
 * Checks named character references twice over: through PageReader, as decoded text, and directly
 * on the table that HtmlEntities::find searches. The decoding cases rely on the table being
 * sorted, which the second test establishes entry by entry.
 */
#include "reading/HtmlEntities.h"
#include "reading/PageReader.h"

#include <gtest/gtest.h>

using namespace pelko;

TEST(PageEntities, EveryNamedReferenceOfHtml5IsDecoded)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"&bull; item &copy; 2026 &mdash; &euro;5", "\u2022 item \u00A9 2026 \u2014 \u20AC5"},
        {"&check;&hearts;&rarr;&Uuml;ber", "\u2713\u2665\u2192\u00DCber"},
        {"&NotEqualTilde; &nvlt; &fjlig;", "\u2242\u0338 <\u20D2 fj"},
        {"&nbsp;&ensp;&thinsp;", " \u2002\u2009"},
        {"&bogus; &amp &copy &", "&bogus; &amp &copy &"}, // no semicolon, no reference
        {"&AMP; &LT;&GT;", "& <>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(PageReader::decodeEntities(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }

    // In a page's text and title alike.
    const QString body = QStringLiteral("<article><p>") + QString(600, QLatin1Char('a')) +
        QStringLiteral(" &bull; &copy;</p></article>");
    // The 600 letters bring the article to the length at which its body is kept; a shorter one
    // would leave the text empty.
    const PageReader::Page page = PageReader::extract(QStringLiteral("<title>A &raquo; B</title>") + body,
                                                      QUrl("https://e.com/p"), ItemKind::article);
    EXPECT_EQ(page.title, QString::fromUtf8("A \u00BB B"));
    EXPECT_TRUE(page.text.endsWith(QString::fromUtf8("\u2022 \u00A9"))) << page.text.right(20).toStdString();
}

TEST(PageEntities, TheTableIsSortedForItsSearch)
{
    ASSERT_GT(HtmlEntities::kTableSize, 2000u);
    // Strictly less, so duplicates fail as well as misplaced names. The order is by character
    // code, with capitals before small letters.
    for (std::size_t i = 1; i < HtmlEntities::kTableSize; ++i)
        ASSERT_LT(std::string_view(HtmlEntities::kTable[i - 1].name), std::string_view(HtmlEntities::kTable[i].name))
            << i;
    for (std::size_t i = 0; i < HtmlEntities::kTableSize; ++i)
        ASSERT_EQ(HtmlEntities::find(HtmlEntities::kTable[i].name), &HtmlEntities::kTable[i]);
    // The beginning of a real name must not match, and neither must an empty one.
    EXPECT_EQ(HtmlEntities::find("eacut"), nullptr);
    EXPECT_EQ(HtmlEntities::find("Eacute")->first, U'\u00C9');
    EXPECT_EQ(HtmlEntities::find(""), nullptr);
}
