#include "design/InlineMarkdown.h"
#include "design/Inset.h"
#include "support/DesignEnvironment.h"
#include "ui/common/SourceList.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

TEST(InlineMarkdown, Cases)
{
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
    emit label.linkActivated(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(spy.count(), 0);
    emit label.linkActivated(QStringLiteral("https://qt.io"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://qt.io")));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
}

TEST(SourceList, NumberedInOrderWithAddressTooltips)
{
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
        row->setOpensLinks(false);
        QObject::connect(row, &SourceRow::opened, [&](const QUrl &url) { opened << url; });
        QTest::mouseClick(row, Qt::LeftButton);
    }
    EXPECT_EQ(opened.size(), 2) << "a file link is never opened";
}

TEST(Inset, GrowsToShowAllOfItsContent)
{
    const test::DesignEnvironment design;
    auto *content = new InlineMarkdownLabel(
        design, QString(40, QLatin1Char('x')).repeated(1) + QStringLiteral(" ") + QStringLiteral("mot ").repeated(80));
    Inset inset(QStringLiteral("Pourquoi pour toi"), content);
    const int narrow = inset.heightForWidth(200);
    const int wide = inset.heightForWidth(800);
    EXPECT_GT(narrow, wide) << "a narrower inset is taller, never cut";
}

} // namespace
