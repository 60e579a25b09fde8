#include "ui/common/topic/TriageHint.h"

#include "design/Theme.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace pelko;
using pelko::ui::common::TriageHint;

namespace {

const QString kHint = QStringLiteral("↑ ↓ zum Blättern · Leertaste zum Vergrößern · Strg+Z zum Rückgängigmachen");

// The keyboard hint keeps the pieces that fit whole, from the first; only a first piece wider than
// the line is cut, with an ellipsis.
TEST(TriageHint, TheKeyboardHintKeepsTheWholePiecesThatFit)
{
    const QFontMetrics metrics(design::Theme::captionFont());
    const QString two = QStringLiteral("↑ ↓ zum Blättern · Leertaste zum Vergrößern");
    const QString one = QStringLiteral("↑ ↓ zum Blättern");
    struct Case {
        int width;
        QString shown;
    };
    const Case cases[] = {
        {metrics.horizontalAdvance(kHint), kHint}, {metrics.horizontalAdvance(kHint) - 1, two},
        {metrics.horizontalAdvance(two), two},     {metrics.horizontalAdvance(two) - 1, one},
        {metrics.horizontalAdvance(one), one},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TriageHint::fittedFallback(kHint, metrics, c.width), c.shown) << c.width;
    const QString cut = TriageHint::fittedFallback(kHint, metrics, metrics.horizontalAdvance(one) - 8);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut), metrics.horizontalAdvance(one) - 8);
}

// On screen, a line narrower than the hint shows its first pieces whole (nothing cut) inside it.
TEST(TriageHint, ANarrowLineShowsTheFirstPiecesWhole)
{
    test::TestContext ctx;
    TriageHint hint(ctx, kHint);
    const int width = QFontMetrics(design::Theme::captionFont()).horizontalAdvance(kHint) * 3 / 4;
    hint.resize(width, hint.sizeHint().height());
    hint.setAttribute(Qt::WA_DontShowOnScreen);
    hint.show();
    hint.grab();
    ASSERT_EQ(hint.paintedTexts().size(), 1);
    const design::PaintedText &painted = hint.paintedTexts().first();
    EXPECT_FALSE(painted.elided()) << painted.shown.toStdString();
    EXPECT_EQ(painted.shown, QStringLiteral("↑ ↓ zum Blättern · Leertaste zum Vergrößern"));
    EXPECT_LE(painted.rect.right(), width);
}

} // namespace
