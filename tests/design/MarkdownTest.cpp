/*
 * Checks how reading text reaches the screen: inline Markdown turned into HTML, links filtered
 * before they are reported, room added between lines, clickable source rows and an inset that
 * grows with its content. The conversion cases pass strings through a plain function, while the
 * other tests build real widgets. Where a widget takes a test::DesignEnvironment, that object is
 * declared first and so outlives it. Heights are compared with font metrics or with each other,
 * not with fixed pixel counts, so the checks do not hinge on one font.
 */
#include "design/ElidedLabel.h"
#include "design/ElidedText.h"
#include "design/InlineMarkdown.h"
#include "design/Inset.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "support/DesignEnvironment.h"
#include "ui/common/topic/SourceList.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace pelko;
using namespace pelko::design;
using namespace pelko::ui::common;

namespace {

TEST(InlineMarkdown, Cases)
{
    // The whole output string is compared, so escaping and the order of nested tags count as much
    // as the words. A refused link keeps its label and loses its address, as "local" shows; a
    // marker without its partner, or an underscore inside a word, stays as typed.
    const struct {
        const char *markdown;
        const char *html;
    } cases[] = {
        {"plain text", "plain text"},
        {"**bold** and *italic* and _also_", "<b>bold</b> and <i>italic</i> and <i>also</i>"},
        {"__strong__ ***both***", "<b>strong</b> <b><i>both</i></b>"},
        {"`a <b> & c`", "<code>a &lt;b&gt; &amp; c</code>"},
        {"``code with ` inside``", "<code>code with ` inside</code>"},
        {"~~gone~~ and ~one~", "<s>gone</s> and <s>one</s>"},
        {"**Titre**\n# pas un titre", "<b>Titre</b><br/># pas un titre"},
        {"- pas une liste\n> pas une citation", "- pas une liste<br/>&gt; pas une citation"},
        {"deux  espaces", "deux  espaces"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"[Qt](https://qt.io/blog)", "<a href=\"https://qt.io/blog\">Qt</a>"},
        {"[**Qt**](https://qt.io)", "<a href=\"https://qt.io\"><b>Qt</b></a>"},
        {"[local](file:///etc/passwd)", "local"},
        {"[js](javascript:alert(1))", "js"},
        {"<https://example.org/a>", "<a href=\"https://example.org/a\">https://example.org/a</a>"},
        {"[a](https://x.org/\"onmouseover=\"x)", "a"}, // never an attribute of its own
        {"snake_case_name", "snake_case_name"},
        {"2 * 3 * 4", "2 * 3 * 4"},
        {"\\*not italic\\*", "*not italic*"},
        {"**unclosed", "**unclosed"},
        {"[not a link]", "[not a link]"},
        {"![alt text](https://x.org/p.png)", "alt text"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inlineMarkdownToHtml(QString::fromUtf8(c.markdown)), QString::fromUtf8(c.html)) << c.markdown;
}

TEST(InlineMarkdown, OnlyWebLinksAreActivated)
{
    const test::DesignEnvironment design;
    InlineMarkdownLabel label(design, QStringLiteral("voir [ici](https://qt.io)"));
    label.setOpenLinks(false);
    QSignalSpy spy(&label, &InlineMarkdownLabel::webLinkActivated);
    // Emitting the label's own signal stands in for a click, with no need to find the link in the
    // laid-out text. This file address is not in the label's Markdown, so the check at activation
    // is tested apart from the one made during conversion.
    emit label.linkActivated(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(spy.count(), 0);
    emit label.linkActivated(QStringLiteral("https://qt.io"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://qt.io")));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
}

// A reading text keeps room between its lines: the rich label and the plain one each grow by about
// the room asked for each of their lines.
TEST(ReadingText, LineSpacingAddsRoomBetweenLines)
{
    const test::DesignEnvironment design;
    const QString text = QStringLiteral("Une phrase assez longue pour tenir sur plusieurs lignes quand la place vient "
                                        "à manquer, puis une autre encore, et une troisième pour faire bonne mesure.");
    const int width = 220;
    InlineMarkdownLabel tight(design.env, text);
    tight.setFont(Type::body.font());
    InlineMarkdownLabel spaced(design.env, text);
    spaced.setFont(Type::body.font());
    spaced.setLineSpacing(6);
    // The line count is worked out from the height: 101 units with a line spacing of 20 gives
    // 5.05, rounded to 5.
    const int lines = int(std::round(tight.heightForWidth(width) / QFontMetricsF(Type::body.font()).lineSpacing()));
    ASSERT_GE(lines, 3);
    // The bounds are loose because the rich layout need not place the room exactly: with 5 lines
    // and 6 asked, between 16 and 36 more is accepted.
    const int added = spaced.heightForWidth(width) - tight.heightForWidth(width);
    EXPECT_GE(added, 4 * (lines - 1)) << lines << " lines";
    EXPECT_LE(added, 6 * (lines + 1)) << lines << " lines";

    ElidedLabel plain(text, Type::body.font(), Theme::ink(), 0);
    const int plainTight = plain.heightForWidth(width);
    // Laid out with the label's own font, width and last argument, so this counts the lines the
    // label wraps to.
    const qsizetype plainLines = ElidedText::layout(text, Type::body.font(), width, 0).lines.size();
    ASSERT_GE(plainLines, 3);
    plain.setLineSpacing(6);
    // Room goes between lines only and rounding up happens once, on the sum: 4 lines of 17.3 give
    // 69.2 + 18 = 87.2, so 88.
    EXPECT_EQ(plain.heightForWidth(width),
              int(std::ceil(plainLines * QFontMetricsF(Type::body.font()).lineSpacing() + 6 * (plainLines - 1))));
    EXPECT_GT(plain.heightForWidth(width), plainTight);
}

TEST(SourceList, NumberedInOrderWithAddressTooltips)
{
    // Two entries share an address on purpose: both must keep their row. The third has a row too,
    // but clicking it must report nothing.
    const QList<TopicSource> sources = {
        {QStringLiteral("Annonce"), QUrl(QStringLiteral("https://qt.io/blog/annonce"))},
        {QStringLiteral("Même adresse"), QUrl(QStringLiteral("https://qt.io/blog/annonce"))},
        {QStringLiteral("Fichier"), QUrl(QStringLiteral("file:///tmp/x"))},
    };
    const test::DesignEnvironment design;
    SourceList list(design, sources);
    ASSERT_EQ(list.rows().size(), 3);
    EXPECT_EQ(list.rows()[1]->toolTip(), QStringLiteral("https://qt.io/blog/annonce"));
    list.resize(300, 200);
    list.show();
    QList<QUrl> opened;
    for (SourceRow *row : list.rows()) {
        // Turned off before the click, so that the signal is all the test relies on.
        row->setOpensLinks(false);
        QObject::connect(row, &SourceRow::opened, [&](const QUrl &url) { opened << url; });
        QTest::mouseClick(row, Qt::LeftButton);
    }
    EXPECT_EQ(opened.size(), 2) << "a file link is never opened";
}

TEST(Inset, GrowsToShowAllOfItsContent)
{
    const test::DesignEnvironment design;
    // Forty letters with no space to break at, then eighty short words whose wrapping depends
    // strongly on the width.
    auto *content = new InlineMarkdownLabel(
        design, QString(40, QLatin1Char('x')).repeated(1) + QStringLiteral(" ") + QStringLiteral("mot ").repeated(80));
    Inset inset(QStringLiteral("Pourquoi pour toi"), content);
    const int narrow = inset.heightForWidth(200);
    const int wide = inset.heightForWidth(800);
    EXPECT_GT(narrow, wide) << "a narrower inset is taller, never cut";
}

} // namespace
