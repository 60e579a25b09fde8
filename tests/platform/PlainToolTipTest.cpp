#include "platform/PlainToolTip.h"
#include "support/ToolTips.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using pelko::platform::plainToolTip;
using pelko::test::readAs;

// Whatever the text, the tooltip reads as that text; text that does not look like HTML is left
// as it is.
TEST(PlainToolTip, AnyTextReadsAsItselfAndOrdinaryTextIsUntouched)
{
    const QString cases[] = {
        pelko::test::hostileText,
        QStringLiteral("<b>gras</b>"),
        QStringLiteral("<qt>Titre"),
        QStringLiteral("Deux lignes\n<i>la seconde</i>  avec  des espaces"),
        QStringLiteral("Canva · Le retirer"),
        QStringLiteral("a < b && c > d"),
        QStringLiteral("https://example.org/?q=1&r=2"),
        QString(),
    };
    for (const QString &text : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(readAs(plainToolTip(text)), text);
        if (!Qt::mightBeRichText(text)) {
            EXPECT_EQ(plainToolTip(text), text);
        }
    }
    // The hostile text would not read as itself without it.
    EXPECT_NE(readAs(pelko::test::hostileText), pelko::test::hostileText);
}
