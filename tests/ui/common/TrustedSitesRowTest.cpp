#include "ui/common/territory/TrustedSitesRow.h"
#include "design/Spinner.h"
#include "model/Preferences.h"
#include "support/HeardEvents.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/common/FakeFeedLookup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;

namespace {

struct Row {
    test::TestContext ctx;
    test::FakeFeedLookup fake;
    TrustedSitesRow row{ctx.context.design, SiteList::of(ctx.preferences),
                        [this](QString a, bool own) { return fake.lookup(std::move(a), own); }};
    Row()
    {
        row.resize(600, 120);
        row.show();
        QCoreApplication::processEvents();
    }
    void type(const QString &text)
    {
        row.field()->clear();
        QTest::keyClicks(row.field(), text);
        QTest::keyClick(row.field(), Qt::Key_Return);
    }
    QStringList chipTexts() const
    {
        QStringList out;
        for (const SiteChip *chip : row.chips())
            out << chip->site().address + " " + chip->stateText();
        return out;
    }
};

} // namespace

// A typed site shows at once, pending; its answer turns the chip to what was found.
TEST(TrustedSitesRow, AddingShowsThePendingChip)
{
    Row r;
    r.type("  WWW.Example.COM/Blog//  ");
    EXPECT_TRUE(r.row.field()->text().isEmpty());
    EXPECT_EQ(r.chipTexts(), QStringList{"example.com/Blog je regarde…"});
    EXPECT_TRUE(r.row.chips().first()->toolTip().isEmpty());
    r.fake.answer("example.com/Blog", test::FakeFeedLookup::found("https://example.com/Blog/feed.xml"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return r.chipTexts() == QStringList{"example.com/Blog · je lis ses nouveautés"}; },
                        pelko::test::waitMs()));
    EXPECT_TRUE(r.row.chips().first()->toolTip().startsWith("Ce site publie ses nouveautés"));

    r.type("https://example.com/Blog/"); // the same site
    EXPECT_TRUE(r.row.field()->text().isEmpty());
    EXPECT_EQ(r.ctx.preferences.prioritySites().size(), 1);
}

// A look-up that failed on the network says so, and when it is tried again, instead of a spinner
// for a look-up that no longer runs; so does a site an earlier run left unchecked.
TEST(TrustedSitesRow, ALookUpThatFailedSaysSoAndWhenItIsTriedAgain)
{
    const auto spinner = [](const SiteChip *chip) { return chip->findChild<design::Spinner *>(); };
    Row r;
    r.type("flaky.org");
    EXPECT_EQ(r.chipTexts(), QStringList{"flaky.org je regarde…"});
    EXPECT_NE(spinner(r.row.chips().first()), nullptr);
    r.fake.answer("flaky.org", test::FakeFeedLookup::failed());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return r.chipTexts() == QStringList{"flaky.org · injoignable, je réessaie à la prochaine fouille"}; },
        pelko::test::waitMs()));
    EXPECT_EQ(spinner(r.row.chips().first()), nullptr);
    EXPECT_TRUE(r.row.chips().first()->toolTip().startsWith("Je n’ai pas pu joindre ce site"));
    EXPECT_FALSE(r.ctx.preferences.prioritySites().first().checked); // the next search asks again

    // Pelko started again: nothing looks the site up until the next search.
    TrustedSitesRow again(r.ctx.context);
    ASSERT_EQ(again.chips().size(), 1);
    EXPECT_EQ(again.chips().first()->stateText(), "· je regarde à la prochaine fouille");
    EXPECT_EQ(spinner(again.chips().first()), nullptr);
}

// A site typed again, in another form ("http://" in front), adds nothing and the field says why;
// a site whose look-up could not reach it is looked up again at once. The next keystroke gives the
// field its own words back.
TEST(TrustedSitesRow, ASiteTypedAgainSaysItIsListedAndIsAskedAgainWhenItWasUnreachable)
{
    Row r;
    r.type("127.0.0.1:18480");
    r.type("example.org");
    r.fake.answer("127.0.0.1:18480", test::FakeFeedLookup::failed());
    r.fake.answer("example.org", test::FakeFeedLookup::none());
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.row.list().pendingLookups() == 0; }, pelko::test::waitMs()));
    ASSERT_EQ(r.fake.asked, QStringList({"127.0.0.1:18480", "example.org"}));

    const struct {
        const char *typed;
        QStringList asked; // every look-up so far
    } cases[] = {
        {"http://127.0.0.1:18480", {"127.0.0.1:18480", "example.org", "127.0.0.1:18480"}},
        {"https://www.example.org/", {"127.0.0.1:18480", "example.org", "127.0.0.1:18480"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        r.type(c.typed);
        EXPECT_TRUE(r.row.field()->text().isEmpty());
        EXPECT_EQ(r.row.field()->placeholderText(), "Ce site est déjà dans ta liste");
        EXPECT_EQ(r.ctx.preferences.prioritySites().size(), 2);
        EXPECT_EQ(r.fake.asked, c.asked);
        EXPECT_TRUE(QTest::qWaitFor([&] { return r.row.list().pendingLookups() == 0; }, pelko::test::waitMs()));
    }
    QTest::keyClicks(r.row.field(), "l");
    EXPECT_EQ(r.row.field()->placeholderText(), "Un site que tu lis souvent…");
}

// Text that names no site stays, amber, until the next keystroke; blank text stays normal.
TEST(TrustedSitesRow, UnreadableTextTurnsAmber)
{
    Row r;
    r.type("lobsters");
    EXPECT_EQ(r.row.field()->text(), "lobsters");
    EXPECT_TRUE(r.row.isInvalid());
    EXPECT_TRUE(r.ctx.preferences.prioritySites().isEmpty());
    QTest::keyClicks(r.row.field(), ".");
    EXPECT_FALSE(r.row.isInvalid());
    r.type("   ");
    EXPECT_FALSE(r.row.isInvalid());
}

// The cross removes a site for good, even while its look-up runs.
TEST(TrustedSitesRow, RemovingWhileLookingUp)
{
    Row r;
    r.type("first.org");
    r.type("second.org");
    QTest::mouseClick(r.row.chips().first()->removeButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.row.chips().size() == 1; }, pelko::test::waitMs()));
    r.fake.answer("first.org", test::FakeFeedLookup::found("https://first.org/rss"));
    r.fake.answer("second.org", test::FakeFeedLookup::none());
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.row.list().pendingLookups() == 0; }, pelko::test::waitMs()));
    EXPECT_EQ(r.chipTexts(), QStringList{"second.org · je cherche dedans"});
    EXPECT_EQ(r.ctx.preferences.prioritySites(), (QList<PrioritySite>{{"second.org", std::nullopt, true}}));
}

// Picture of the row with the three states.
TEST(TrustedSitesRow, Screens)
{
    test::TestContext ctx;
    ctx.preferences.setPrioritySites({{"simonwillison.net", QUrl("https://simonwillison.net/atom/everything/"), true},
                                      {"developer.android.com/news", std::nullopt, true},
                                      {"lobste.rs", std::nullopt, false}});
    EXPECT_EQ(test::saveScreens(ctx, "territory", "sites-row", QSize(620, 192),
                                [&](QWidget *stage) {
                                    auto *box = new QWidget(stage);
                                    auto *row = new TrustedSitesRow(ctx.context, box);
                                    row->setGeometry(16, 16, 588, 160);
                                    return box;
                                })
                  .size(),
              2);
}

// The chip's context menu says whether the site lies on the person's own network; the chip then
// says so, and its feed is looked up again under that rule.
TEST(TrustedSitesRow, TheContextMenuPutsASiteOnTheOwnNetwork)
{
    Row r;
    r.type("nas.lan");
    r.fake.answer("nas.lan", test::FakeFeedLookup::none());
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.chipTexts() == QStringList{"nas.lan · je cherche dedans"}; },
                                pelko::test::waitMs()));
    SiteChip *chip = r.row.chips().first();
    EXPECT_EQ(chip->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_TRUE(chip->actions().contains(chip->ownNetworkAction()));
    EXPECT_FALSE(chip->ownNetworkAction()->isChecked());
    EXPECT_TRUE(chip->toolTip().contains("Sur mon réseau"));
    EXPECT_EQ(chip->findChild<QWidget *>("network"), nullptr);

    // On the own network, the look-up finds the feed.
    r.fake.answer("nas.lan", test::FakeFeedLookup::found("https://nas.lan/feed"));
    chip->ownNetworkAction()->trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return r.fake.askedOnOwnNetwork == QStringList{"nas.lan"}; }, pelko::test::waitMs()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return r.ctx.preferences.prioritySites().value(0).feed == QUrl("https://nas.lan/feed"); },
                        pelko::test::waitMs()));
    chip = r.row.chips().first();
    EXPECT_TRUE(r.ctx.preferences.prioritySites().first().ownNetwork);
    EXPECT_TRUE(chip->ownNetworkAction()->isChecked());
    EXPECT_NE(chip->findChild<QWidget *>("network"), nullptr);
    EXPECT_TRUE(chip->toolTip().contains("Sur ton réseau"));

    // Unchecking takes the mark away again.
    chip->ownNetworkAction()->trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !r.ctx.preferences.prioritySites().first().ownNetwork; }, pelko::test::waitMs()));
}

// The mark has a keyboard road: the chip takes the keyboard, Shift+F10 and the context-menu key
// open its menu, whose entry turns the mark on; Space turns it off again. Assistive tools see a
// check box named by the address, checked with the mark, whose toggle does the same.
TEST(TrustedSitesRow, TheOwnNetworkMarkHasAKeyboardRoadAndAState)
{
    Row r;
    r.type("nas.lan");
    r.fake.answer("nas.lan", test::FakeFeedLookup::none());
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.chipTexts() == QStringList{"nas.lan · je cherche dedans"}; },
                                pelko::test::waitMs()));
    r.row.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.row));
    SiteChip *chip = r.row.chips().first();
    EXPECT_EQ(chip->focusPolicy(), Qt::StrongFocus);
    chip->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(chip->hasFocus());
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(chip);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("nas.lan"));
    EXPECT_TRUE(box->state().focusable);
    EXPECT_TRUE(box->state().checkable);
    EXPECT_FALSE(box->state().checked);

    const auto own = [&] { return r.ctx.preferences.prioritySites().value(0).ownNetwork; };
    // The menu opens from the keyboard; its entry, chosen with the arrows and Return, turns the
    // mark on (Escape first leaves it as it was).
    struct Step {
        Qt::Key opener;
        Qt::KeyboardModifiers modifiers;
        QList<Qt::Key> inMenu;
        bool ownAfter;
    };
    for (const Step &step : {Step{Qt::Key_Menu, Qt::NoModifier, {Qt::Key_Escape}, false},
                             Step{Qt::Key_F10, Qt::ShiftModifier, {Qt::Key_Down, Qt::Key_Return}, true}}) {
        bool menuShown = false;
        QTimer::singleShot(0, [&] {
            QWidget *menu = QApplication::activePopupWidget();
            menuShown = menu != nullptr;
            if (!menu)
                return;
            for (Qt::Key key : step.inMenu)
                QTest::keyClick(menu, key);
        });
        QTest::keyClick(chip, step.opener, step.modifiers);
        EXPECT_TRUE(menuShown) << int(step.opener);
        ASSERT_TRUE(QTest::qWaitFor([&] { return own() == step.ownAfter; }, pelko::test::waitMs())) << int(step.opener);
        QTest::qWait(50);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return chip->ownNetworkAction()->isChecked(); }, pelko::test::waitMs()));
    EXPECT_TRUE(box->state().checked);
    EXPECT_EQ(r.row.chips().first(), chip) << "the chip stays, with the keyboard";

    // Space turns it off; the assistive tool's toggle turns it on again.
    chip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chip, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !own(); }, pelko::test::waitMs()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box->state().checked; }, pelko::test::waitMs()));
    ASSERT_NE(box->actionInterface(), nullptr);
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return own() && box->state().checked; }, pelko::test::waitMs()));
}

// A screen reader hears a site added (the chip comes away from the keyboard) with where its
// look-up stands, and a site typed again; a chip is described by its state, not by its check alone.
TEST(TrustedSitesRow, AddingASiteIsSaidAndItsChipDescribesItsState)
{
    test::HeardEvents heard;
    Row r;
    const auto description = [&](int chip) {
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(r.row.chips().at(chip));
        return told ? told->text(QAccessible::Description) : QString();
    };
    r.type("flaky.org");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.said().isEmpty(); }, pelko::test::waitMs()))
        << heard.describe().toStdString();
    EXPECT_EQ(heard.said().last(), QStringLiteral("flaky.org ajouté\u00a0: je regarde…"));
    // One stop after the state: the ellipsis ends its sentence already.
    EXPECT_TRUE(description(0).startsWith(QStringLiteral("je regarde… "))) << description(0).toStdString();
    EXPECT_FALSE(description(0).contains(QStringLiteral("…."))) << description(0).toStdString();

    heard.clear();
    r.fake.answer("flaky.org", test::FakeFeedLookup::failed());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return description(0).startsWith(QStringLiteral("injoignable, je réessaie à la prochaine fouille. ")); },
        pelko::test::waitMs()))
        << description(0).toStdString();
    const auto changed = heard.last(QAccessible::DescriptionChanged);
    ASSERT_TRUE(changed.has_value()) << heard.describe().toStdString();
    EXPECT_EQ(changed->object, r.row.chips().first());

    heard.clear();
    r.type("https://flaky.org/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.said().isEmpty(); }, pelko::test::waitMs()))
        << heard.describe().toStdString();
    EXPECT_EQ(heard.said().last(), QStringLiteral("Ce site est déjà dans ta liste"));
}
