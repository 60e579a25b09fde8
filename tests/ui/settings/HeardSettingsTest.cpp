// What a screen reader reads of the settings: values as they are shown, the chosen pane, theme
// and accent.

#include "design/MenuButton.h"
#include "design/SegmentedControl.h"
#include "design/Slider.h"
#include "design/TabCycle.h"
#include "design/TimeField.h"
#include "model/Preferences.h"
#include "support/HeardEvents.h"
#include "support/TestContext.h"
#include "ui/settings/AppearancePane.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/WatchPane.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::settings;
using app::SettingsPane;

namespace {

// The panel on a window-sized stage, its pane `pane`.
struct Panel {
    test::TestContext ctx;
    QWidget stage;
    SettingsPanel *panel = nullptr;

    explicit Panel(SettingsPane pane)
    {
        ctx.ui.setSettingsPane(pane);
        ctx.preferences.setWeeklyMinutes(180);
        stage.resize(900, 700);
        panel = new SettingsPanel(ctx, &stage);
        panel->move(20, 20);
        stage.show();
        stage.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stage));
    }
    template <class P>
    P *pane() const
    {
        return panel->findChild<P *>();
    }
};

// The text a screen reader reads out of an object: its text, else nothing.
QString readText(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface || !iface->textInterface())
        return {};
    return iface->textInterface()->text(0, iface->textInterface()->characterCount());
}

} // namespace

// The weekly time reads "3 h", the time of the search "08:00", the language box the language
// shown: what the reader says is what the screen shows, never 180 nor 480.
TEST(HeardSettings, ValuesReadAsTheyAreShown)
{
    test::HeardEvents heard;
    Panel watch(SettingsPane::watch);
    auto *pane = watch.pane<WatchPane>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(readText(pane->budgetSlider()), QStringLiteral("3 h"));
    QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(pane->budgetSlider());
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 180);
    pane->budgetSlider()->setValue(300);
    EXPECT_EQ(readText(pane->budgetSlider()), QStringLiteral("5 h"));
    pane->timeField()->setTime(QTime(8, 0));
    EXPECT_EQ(readText(pane->timeField()), QStringLiteral("08:00"));

    Panel looks(SettingsPane::appearance);
    auto *appearance = looks.pane<AppearancePane>();
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(readText(appearance->languagePicker()), appearance->languagePicker()->currentText());
    EXPECT_FALSE(readText(appearance->languagePicker()).isEmpty());
}

// The theme is a group named by its row, the chosen theme the radio button the keyboard lands on
// (told after the group itself); the accents a group of radio buttons, the chosen one checked,
// each named once;
// the panes page tabs, the shown one selected.
TEST(HeardSettings, TheChosenPaneThemeAndAccentAreTold)
{
    test::HeardEvents heard;
    Panel looks(SettingsPane::appearance);
    looks.ctx.preferences.setAppearance(Preferences::Appearance::dark);
    auto *pane = looks.pane<AppearancePane>();
    ASSERT_NE(pane, nullptr);

    design::SegmentedControl *theme = pane->appearancePicker();
    EXPECT_EQ(theme->accessibleName(), QStringLiteral("Apparence"));
    heard.clear();
    theme->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    const auto told = heard.lastFocus();
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->role, QAccessible::RadioButton) << heard.describe().toStdString();
    EXPECT_EQ(told->name, Preferences::appearanceLabel(Preferences::Appearance::dark));
    EXPECT_TRUE(told->state.checked);

    int checked = 0;
    for (AccentSwatch *swatch : pane->swatches()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(swatch);
        EXPECT_EQ(iface->role(), QAccessible::RadioButton) << swatch->accessibleName().toStdString();
        // Named once: a description repeating the name is read after it.
        EXPECT_NE(iface->text(QAccessible::Description).toStdString(), iface->text(QAccessible::Name).toStdString());
        const bool chosen = swatch->theme() == looks.ctx.preferences.accent();
        EXPECT_EQ(bool(iface->state().checked), chosen) << swatch->accessibleName().toStdString();
        checked += iface->state().checked ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);

    int tabs = 0;
    for (QAbstractButton *row : looks.panel->findChildren<QAbstractButton *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
        if (iface->role() != QAccessible::PageTab)
            continue;
        ++tabs;
        EXPECT_EQ(bool(iface->state().selected),
                  iface->text(QAccessible::Name) == SettingsPanel::title(SettingsPane::appearance))
            << iface->text(QAccessible::Name).toStdString();
    }
    EXPECT_EQ(tabs, 5);
}

namespace {

// The panel's pane tabs, in order.
QList<QAbstractButton *> paneTabs(SettingsPanel &panel)
{
    QList<QAbstractButton *> tabs;
    for (QAbstractButton *row : panel.findChildren<QAbstractButton *>())
        if (QAccessible::queryAccessibleInterface(row)->role() == QAccessible::PageTab)
            tabs << row;
    return tabs;
}

} // namespace

// The pane tabs are one stop, the chosen pane's tab (a reader's "page tab" is then the pane shown);
// an arrow moves to the tab beside and shows its pane, the reader told the tab, selected, after
// the pane is in. The arrows stop at the ends.
TEST(HeardSettings, AnArrowOnThePaneTabsShowsThePaneItReaches)
{
    test::HeardEvents heard;
    Panel panel(SettingsPane::watch);
    const QList<QAbstractButton *> tabs = paneTabs(*panel.panel);
    ASSERT_EQ(tabs.size(), 5);
    for (QAbstractButton *tab : tabs)
        EXPECT_EQ(bool(tab->focusPolicy() & Qt::TabFocus), tab == tabs[1]) << tab->accessibleName().toStdString();
    tabs[1]->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        SettingsPane shown;
    } walk[] = {{Qt::Key_Down, SettingsPane::launch},        {Qt::Key_Right, SettingsPane::capture},
                {Qt::Key_Down, SettingsPane::notifications}, {Qt::Key_Down, SettingsPane::notifications},
                {Qt::Key_Up, SettingsPane::capture},         {Qt::Key_Left, SettingsPane::launch},
                {Qt::Key_Up, SettingsPane::watch},           {Qt::Key_Up, SettingsPane::appearance},
                {Qt::Key_Up, SettingsPane::appearance}};
    for (const auto &step : walk) {
        const QString title = SettingsPanel::title(step.shown);
        SCOPED_TRACE(title.toStdString());
        heard.clear();
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QTest::qWait(0);
        EXPECT_EQ(panel.ctx.ui.settingsPane(), step.shown);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), title);
        for (QAbstractButton *tab : tabs)
            EXPECT_EQ(bool(tab->focusPolicy() & Qt::TabFocus), tab->accessibleName() == title)
                << tab->accessibleName().toStdString();
        const auto told = heard.lastFocus();
        if (heard.all().isEmpty())
            continue; // an end: nothing moved
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_EQ(told->name, title);
        EXPECT_EQ(told->role, QAccessible::PageTab);
        EXPECT_TRUE(told->state.selected) << heard.describe().toStdString();
    }
}

// Round the panel by Tab as it stands over the window, in each pane: every stop is a control a
// reader names for itself, never the panel nor a container in it, which a reader heard as the
// panel's name alone ("Réglages.", twice a round).
TEST(HeardSettings, EveryTabStopIsAControlOfItsOwn)
{
    const QList<QAccessible::Role> containers{QAccessible::Client, QAccessible::Grouping, QAccessible::Pane,
                                              QAccessible::Window, QAccessible::Dialog};
    for (SettingsPane pane : app::SettingsPanes::all()) {
        SCOPED_TRACE(SettingsPanel::title(pane).toStdString());
        Panel shown(pane);
        const QString panelName = shown.panel->accessibleName();
        shown.panel->setFocus(Qt::OtherFocusReason);
        QList<QWidget *> stops;
        while (design::cycleTab(shown.panel, true) && !stops.contains(QApplication::focusWidget())) {
            QWidget *at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            stops << at;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(at);
            ASSERT_NE(iface, nullptr);
            const QString name = iface->text(QAccessible::Name);
            EXPECT_FALSE(at == shown.panel ||
                         (containers.contains(iface->role()) && (name.isEmpty() || name == panelName)))
                << "a stop said as the panel's name alone: " << at->metaObject()->className() << " “"
                << name.toStdString() << "”";
        }
        EXPECT_GE(stops.size(), 2); // the shown pane's tab and the close button at least
    }
}
