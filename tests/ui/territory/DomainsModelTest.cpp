#include "ui/territory/DomainsModel.h"
#include "model/Preferences.h"
#include "support/TestContext.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;

namespace {

struct Domains {
    test::TestContext ctx;
    DomainsModel model{ctx.preferences};
    QSignalSpy focus{&model, &DomainsModel::emptySlotSelected};

    explicit Domains(const QStringList &interests = {}, const QMap<QString, int> &weights = {})
    {
        ctx.preferences.setInterests(interests);
        ctx.preferences.setInterestWeights(weights);
    }
    const QStringList &interests() const { return ctx.preferences.interests(); }
};

} // namespace

// What the card shows for a stored list: the count, the slot it edits, its title, the chips.
TEST(DomainsModel, DerivedFromTheStoredList)
{
    const QStringList six{"A", "B", "C", "D", "E", "F"};
    struct Case {
        QStringList interests;
        QString count;
        int slot;
        QString title;
        QStringList chips;
    } cases[] = {
        {{},
         "0 sur 6 · le poids de chacun dans la fouille",
         0,
         "Ajouter un domaine",
         {"Agents IA", "Android", "Swift et SwiftUI", "Design produit", "Design systems", "Web front"}},
        {{"Android", "Rust"},
         "2 sur 6 · le poids de chacun dans la fouille",
         2,
         "Ajouter un domaine",
         {"Agents IA", "Swift et SwiftUI", "Design produit", "Design systems", "Web front", "Web perf"}},
        {six,
         "6 sur 6 · le poids de chacun dans la fouille",
         5,
         "Remplacer « F » par",
         {"Agents IA", "Android", "Swift et SwiftUI", "Design produit", "Design systems", "Web front"}},
        // Stored by another part: the count stops at six, every stored domain leaves the chips.
        {{"A", "B", "C", "D", "E", "F", "Agents IA", "Web front"},
         "6 sur 6 · le poids de chacun dans la fouille",
         5,
         "Remplacer « F » par",
         {"Android", "Swift et SwiftUI", "Design produit", "Design systems", "Web perf", "Sécurité mobile"}},
    };
    for (const Case &c : cases) {
        Domains d(c.interests);
        d.model.appear();
        EXPECT_EQ(d.model.countText(), c.count) << c.interests.join(',').toStdString();
        EXPECT_EQ(d.model.slot(), c.slot);
        EXPECT_EQ(d.model.editorTitle(), c.title);
        EXPECT_EQ(d.model.available(), c.chips);
        // Appearing on an empty slot asks for the add field; on a filled one it does not.
        EXPECT_EQ(d.focus.size(), c.slot >= c.interests.size() ? 1 : 0);
        const auto shown = d.model.slotDomains();
        ASSERT_EQ(shown.size(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(shown[i], i < c.interests.size() ? std::optional<QString>(c.interests[i]) : std::nullopt);
    }
}

// choose(): the text trimmed, appended or put in place, the selection moving on, the focus.
TEST(DomainsModel, ChooseAddsOrReplaces)
{
    struct Case {
        const char *name;
        QStringList before;
        QMap<QString, int> weights;
        int selected;
        QString text;
        QStringList after;
        int selectedAfter;
        int focusRequests; // after the choice
        QMap<QString, int> weightsAfter;
    } cases[] = {
        {"chip on the third slot", {"A", "B"}, {}, 2, "Agents IA", {"A", "B", "Agents IA"}, 3, 1, {}},
        {"sixth domain stays on slot 5",
         {"A", "B", "C", "D", "E"},
         {},
         5,
         "Rust",
         {"A", "B", "C", "D", "E", "Rust"},
         5,
         0,
         {}},
        {"spaces trimmed", {"A", "B"}, {}, 2, "  Web front  ", {"A", "B", "Web front"}, 3, 1, {}},
        {"tabs and no-break spaces trimmed", {}, {}, 0, "\t\u00a0Rust\u2003", {"Rust"}, 1, 1, {}},
        {"line breaks stay", {}, {}, 0, "Rust\n", {"Rust\n"}, 1, 1, {}},
        {"empty slot 5 appends at the end", {"A", "B"}, {}, 5, "Rust", {"A", "B", "Rust"}, 3, 1, {}},
        {"blank ignored", {"A"}, {}, 1, " \t ", {"A"}, 1, 0, {}},
        {"already chosen ignored", {"A", "Rust"}, {}, 2, "Rust", {"A", "Rust"}, 2, 0, {}},
        {"canonically equal ignored",
         {QString::fromUtf8("Vidéo")},
         {},
         1,
         QString::fromUtf8("Vide\u0301o"),
         {QString::fromUtf8("Vidéo")},
         1,
         0,
         {}},
        {"other capitals is another domain", {"Rust"}, {}, 1, "rust", {"Rust", "rust"}, 2, 1, {}},
        {"replacing drops the old weight",
         {"A", "B"},
         {{"A", 5}, {"B", 2}},
         0,
         "Rust",
         {"Rust", "B"},
         0,
         0,
         {{"B", 2}}},
        {"replacing keeps a weight stored under the new name",
         {"A"},
         {{"A", 5}, {"Rust", 1}},
         0,
         "Rust",
         {"Rust"},
         0,
         0,
         {{"Rust", 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Domains d(c.before, c.weights);
        d.model.setSelected(c.selected);
        d.focus.clear();
        d.model.choose(c.text, d.model.slot());
        EXPECT_EQ(d.interests(), c.after);
        EXPECT_EQ(d.model.selected(), c.selectedAfter);
        EXPECT_EQ(d.focus.size(), c.focusRequests);
        EXPECT_EQ(d.ctx.preferences.interestWeights(), c.weightsAfter);
    }
}

// remove(): every equal entry and its weight go, the others move down, the selection stays.
TEST(DomainsModel, RemoveMovesTheOthersDown)
{
    Domains d({"A", "B", "C", "D"}, {{"A", 4}, {"B", 5}, {"C", 1}});
    d.model.setSelected(1);
    d.model.remove(*d.model.currentDomain());
    EXPECT_EQ(d.interests(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(d.ctx.preferences.interestWeights(), (QMap<QString, int>{{"A", 4}, {"C", 1}}));
    EXPECT_EQ(d.model.selected(), 1);
    EXPECT_EQ(d.model.currentDomain(), QString("C"));
    EXPECT_EQ(d.model.weightOf("C"), 1);
    EXPECT_EQ(d.model.weightOf("D"), 3);
    // Removing the last slot's domain leaves the selected slot empty: the title asks to add.
    d.model.setSelected(2);
    d.model.remove("D");
    EXPECT_EQ(d.model.editorTitle(), "Ajouter un domaine");
}

// The selection asks for the add field only when it changes to an empty slot.
TEST(DomainsModel, FocusFollowsSelectionChanges)
{
    Domains d;
    d.model.appear();
    EXPECT_EQ(d.focus.size(), 1);
    d.model.setSelected(0); // the same empty slot again
    EXPECT_EQ(d.focus.size(), 1);
    d.model.setSelected(4);
    EXPECT_EQ(d.focus.size(), 2);
    d.ctx.preferences.setInterests({"A", "B"});
    d.model.setSelected(1); // filled
    EXPECT_EQ(d.focus.size(), 2);
    d.model.setSelected(std::nullopt);
    EXPECT_EQ(d.focus.size(), 2);
}
