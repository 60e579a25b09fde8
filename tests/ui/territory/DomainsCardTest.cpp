#include "ui/territory/DomainsCard.h"
#include "design/TextAction.h"
#include "model/Preferences.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/territory/DomainsModel.h"
#include "ui/territory/InterestRadar.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;

namespace {

struct Card {
    test::TestContext ctx;
    std::unique_ptr<DomainsCard> card;

    explicit Card(const QStringList &interests, const QMap<QString, int> &weights = {})
    {
        ctx.preferences.setInterests(interests);
        ctx.preferences.setInterestWeights(weights);
        card = std::make_unique<DomainsCard>(ctx.context);
        card->resize(640, 700);
        card->show();
        card->activateWindow();
        QCoreApplication::processEvents();
    }
    QLineEdit *field() const { return card->editor()->field(); }
    QAbstractButton *chip(const QString &text) const
    {
        for (auto *button : card->editor()->findChildren<QAbstractButton *>())
            if (button->text() == text && button->isVisible())
                return button;
        return nullptr;
    }
    void clickLabel(int slot) const
    {
        QTest::mouseClick(card->radar(), Qt::LeftButton, {}, card->radar()->labelRect(slot).center().toPoint());
        QCoreApplication::processEvents();
    }
    const QStringList &interests() const { return ctx.preferences.interests(); }
};

} // namespace

// No domains: slot 0 chosen on appearance, the field takes the keyboard, six suggestions.
TEST(DomainsCard, EmptyCardAsksForAFirstDomain)
{
    Card c({});
    EXPECT_EQ(c.card->countText(), "0 sur 6 · le poids de chacun dans la fouille");
    EXPECT_EQ(c.card->model().selected(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.field()->hasFocus(); }, pelko::test::waitMs()));
    EXPECT_EQ(c.card->editor()->title(), "Ajouter un domaine");
    EXPECT_EQ(
        c.card->editor()->chips(),
        (QStringList{"Agents IA", "Android", "Swift et SwiftUI", "Design produit", "Design systems", "Web front"}));
}

// Typing with spaces and Return stores the trimmed domain, empties the field and moves on; the
// chip leaves the suggestions and the next library entry comes in.
TEST(DomainsCard, TypingADomain)
{
    Card c({"Rust", "Android"});
    c.clickLabel(4);
    EXPECT_TRUE(c.field()->hasFocus());
    QTest::keyClicks(c.field(), "  Web front  ");
    QTest::keyClick(c.field(), Qt::Key_Return);
    EXPECT_EQ(c.interests(), (QStringList{"Rust", "Android", "Web front"}));
    EXPECT_TRUE(c.field()->text().isEmpty());
    EXPECT_EQ(c.card->model().selected(), 3);
    EXPECT_EQ(c.card->editor()->chips(),
              (QStringList{"Agents IA", "Swift et SwiftUI", "Design produit", "Design systems", "Web perf",
                           "Sécurité mobile"}));

    // An equal domain changes nothing and still empties the field; Return on nothing too.
    QTest::keyClicks(c.field(), "Rust");
    QTest::keyClick(c.field(), Qt::Key_Return);
    EXPECT_EQ(c.interests().size(), 3);
    EXPECT_TRUE(c.field()->text().isEmpty());
    QTest::keyClick(c.field(), Qt::Key_Return);
    EXPECT_EQ(c.interests().size(), 3);
}

// A chip replaces the domain of a filled slot, whose weight goes; "Retirer" removes it.
TEST(DomainsCard, ReplaceAndRemove)
{
    Card c({"Rust", "Android", "Vidéo", "Data viz"}, {{"Rust", 5}, {"Android", 1}});
    c.clickLabel(0);
    EXPECT_EQ(c.card->editor()->title(), "Remplacer « Rust » par");
    ASSERT_NE(c.chip("Agents IA"), nullptr);
    QTest::mouseClick(c.chip("Agents IA"), Qt::LeftButton);
    EXPECT_EQ(c.interests(), (QStringList{"Agents IA", "Android", "Vidéo", "Data viz"}));
    EXPECT_EQ(c.ctx.preferences.interestWeights(), (QMap<QString, int>{{"Android", 1}}));
    EXPECT_EQ(c.card->model().selected(), 0);
    EXPECT_EQ(c.card->radar()->accessibleText(0), "Agents IA, poids 3");

    c.clickLabel(1);
    QAbstractButton *remove = c.chip("Retirer");
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(c.interests(), (QStringList{"Agents IA", "Vidéo", "Data viz"}));
    EXPECT_TRUE(c.ctx.preferences.interestWeights().isEmpty());
    EXPECT_EQ(c.card->model().selected(), 1);
    EXPECT_EQ(c.card->editor()->title(), "Remplacer « Vidéo » par");
}

// With five domains and slot 5 picked, a chip adds the sixth; the focus stays where it was.
TEST(DomainsCard, SixthDomainKeepsTheSelection)
{
    Card c({"A", "B", "C", "D", "E"});
    EXPECT_EQ(c.card->model().selected(), 5);
    c.card->radar()->setFocus();
    QTest::mouseClick(c.chip("Agents IA"), Qt::LeftButton);
    EXPECT_EQ(c.interests().size(), 6);
    EXPECT_EQ(c.card->model().selected(), 5);
    EXPECT_FALSE(c.field()->hasFocus());
    EXPECT_EQ(c.card->countText(), "6 sur 6 · le poids de chacun dans la fouille");
    EXPECT_EQ(c.card->editor()->title(), "Remplacer « Agents IA » par");
}

// "Remplacer … par" ends on Escape, and when the card leaves the screen (another section): the
// card comes back on its first empty slot.
TEST(DomainsCard, ReplacingEndsOnEscapeAndWhenTheCardLeaves)
{
    Card c({"Rust", "Web front", "IA"});
    EXPECT_EQ(c.card->model().selected(), 3);
    c.clickLabel(1);
    ASSERT_EQ(c.card->model().selected(), 1);
    EXPECT_EQ(c.card->editor()->title(), "Remplacer « Web front » par");
    c.field()->setFocus();
    QTest::keyClick(c.field(), Qt::Key_Escape);
    EXPECT_EQ(c.card->model().selected(), 3);
    EXPECT_EQ(c.card->editor()->title(), "Ajouter un domaine");

    c.clickLabel(0);
    ASSERT_EQ(c.card->editor()->title(), "Remplacer « Rust » par");
    c.card->hide();
    c.card->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(c.card->model().selected(), 3);
    EXPECT_EQ(c.card->editor()->title(), "Ajouter un domaine");
    EXPECT_EQ(c.interests(), (QStringList{"Rust", "Web front", "IA"}));
}
