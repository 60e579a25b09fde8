#include "ui/settings/SettingsPanel.h"
#include "app/Notifier.h"
#include "app/ReminderArming.h"
#include "base/AppGroup.h"
#include "base/Autostart.h"
#include "design/AccentPalette.h"
#include "design/ActionButton.h"
#include "design/ElidedLabel.h"
#include "design/PaintedText.h"
#include "design/SegmentedControl.h"
#include "design/Slider.h"
#include "design/Switch.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "platform/DesktopNotifications.h"
#include "support/FontPixels.h"
#include "support/InterfaceLanguage.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/agent/AgentSetupTile.h"
#include "ui/common/schedule/ScheduleEdits.h"
#include "ui/settings/AppearancePane.h"
#include "ui/settings/CapturePane.h"
#include "ui/settings/LaunchPane.h"
#include "ui/settings/NotificationsPane.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/ShortcutRecorder.h"
#include "ui/settings/WatchPane.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace pelko;
using namespace pelko::ui::settings;
using namespace pelko::ui::common;
using app::SettingsPane;

namespace {

// The panel as the main window shows it: on a window-sized stage.
struct Shown {
    QWidget stage;
    // Owned by `stage` through Qt's parent link, so it goes when the stage does.
    SettingsPanel *panel;
    explicit Shown(test::TestContext &ctx)
    {
        // The stage is laid out and counts as visible to Qt without a window appearing on the
        // desktop.
        stage.setAttribute(Qt::WA_DontShowOnScreen);
        stage.resize(900, 700);
        panel = new SettingsPanel(ctx, &stage);
        panel->move(70, 70);
        stage.show();
        // Lets the first layout and show events run, so sizes and visibility can be read right
        // after construction.
        QCoreApplication::processEvents();
    }
    // Gives the pane now on show, or null when it is of another type, so a non-null result also
    // proves which pane is shown. Ask again after a change of pane: the panel builds a new one,
    // and a pointer kept from before may dangle.
    template <class Pane>
    Pane *pane() const
    {
        return qobject_cast<Pane *>(panel->pane());
    }
};

// Finds a button at any depth below `root` by its object name, which does not change with the
// interface language as its label does. Null when there is none.
QAbstractButton *named(QWidget &root, const char *name)
{
    return root.findChild<QAbstractButton *>(QString::fromLatin1(name));
}

} // namespace

TEST(SettingsPanel, TheMenuCommandOpensAppearanceEscapeClosesAndTheSidebarSwitchesPanes)
{
    test::TestContext ctx;
    // Starts on another pane, so that finding Appearance afterwards can be put down to the menu
    // command.
    ctx.ui.setSettingsPane(SettingsPane::notifications);
    ctx.commands.openSettings(); // "Réglages…"
    EXPECT_TRUE(ctx.ui.isPanelOpen(app::Panel::settings));
    Shown shown(ctx);
    EXPECT_EQ(shown.panel->shownPane(), SettingsPane::appearance);
    ASSERT_NE(shown.pane<AppearancePane>(), nullptr);

    // A click on "Veille" in the sidebar selects it in the interface state, and the pane follows.
    QList<QAbstractButton *> rows;
    for (QAbstractButton *button : shown.panel->findChildren<QAbstractButton *>())
        if (button->accessibleName() == QStringLiteral("Veille"))
            rows << button;
    // Exactly one button may carry the name; with two, the click below could land on something
    // other than the sidebar row.
    ASSERT_EQ(rows.size(), 1);
    QTest::mouseClick(rows.first(), Qt::LeftButton);
    EXPECT_EQ(ctx.ui.settingsPane(), SettingsPane::watch);
    EXPECT_NE(shown.pane<WatchPane>(), nullptr);

    // Escape, wherever the focus is inside the panel, closes the floating panels.
    shown.panel->setFocus();
    QTest::keyClick(shown.panel, Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::settings));

    // Reopened from the sidebar button (the pane is left alone): "Veille" again.
    ctx.ui.openPanel(app::Panel::settings);
    // A second panel over the same context: it has no memory of the first, so the pane it opens on
    // has to come from the interface state.
    Shown again(ctx);
    EXPECT_EQ(again.panel->shownPane(), SettingsPane::watch);
    QTest::mouseClick(named(*again.panel, "closeSettings"), Qt::LeftButton);
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::settings));
}

// Changing pane cross-fades the old pane out and the new one in; with less motion the fade is the
// short ease-in-out. At the end nothing of the old pane is left and the new one draws plainly.
// The sidebar's title reads whole in every language ("Configurações" is longer than "Réglages").
TEST(SettingsPanel, TheSidebarTitleReadsWholeInEveryLanguage)
{
    for (const QString &code : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(code.toStdString());
        // Loaded before the panel is built, as its texts are translated during construction. The
        // title is then looked up by the same translation of the French source text.
        test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded());
        test::TestContext ctx;
        Shown shown(ctx);
        design::ElidedLabel *title = nullptr;
        for (auto *label : shown.panel->findChildren<design::ElidedLabel *>())
            if (label->text() == SettingsPanel::tr("Réglages"))
                title = label;
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->isElided()) << title->text().toStdString() << " in " << title->width();
    }
}

// Each pane's row in the sidebar draws its title in the rows' type, chosen or not, in every
// language: a title too long for one line ("Benachrichtigungen") wraps onto a second, its row
// growing for it, rather than getting smaller than its neighbours or losing its end.
TEST(SettingsPanel, TheSidebarRowsTitlesKeepTheirTypeAndWords)
{
    const auto softHyphen = QChar(0x00AD);
    for (const QString &code : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(code.toStdString());
        test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded());
        test::TestContext ctx;
        Shown shown(ctx);
        // Every pane is chosen in turn and all rows are measured each time, because the chosen row
        // uses the strong type and may wrap where the plain one does not.
        for (const SettingsPane chosen : app::SettingsPanes::all()) {
            ctx.ui.setSettingsPane(chosen);
            QCoreApplication::processEvents();
            for (const SettingsPane pane : app::SettingsPanes::all()) {
                const QString title = SettingsPanel::title(pane);
                SCOPED_TRACE(title.toStdString());
                design::ActionButton *row = nullptr;
                // The accessible name alone could match another button; the cast keeps those that
                // can report the texts they painted.
                for (auto *button : shown.panel->findChildren<design::ActionButton *>())
                    if (button->accessibleName() == title && dynamic_cast<design::PaintedTexts *>(button))
                        row = button;
                ASSERT_NE(row, nullptr);
                // The picture is thrown away. Grabbing makes the row paint in its current state,
                // so that the texts read next belong to this choice and this language.
                row->grab();
                QString drawn;
                for (const design::PaintedText &text : dynamic_cast<design::PaintedTexts *>(row)->paintedTexts()) {
                    const design::TextStyle role = pane == chosen ? design::Type::bodyStrong : design::Type::body;
                    // Size and weight are compared separately, so a title that was shrunk to fit
                    // fails even when its weight is right.
                    EXPECT_EQ(test::fontPixels(text.font), test::fontPixels(role.font())) << text.shown.toStdString();
                    EXPECT_EQ(text.font.weight(), role.font().weight()) << text.shown.toStdString();
                    EXPECT_TRUE(QRectF(row->rect()).contains(text.rect)) << text.shown.toStdString();
                    QString line = text.shown;
                    // Joins the painted lines back into the title: a hyphen that ended the
                    // previous line is dropped before the next is added, so "Benachrichti-" and
                    // "gungen" give "Benachrichtigungen". The last line is not chopped, and soft
                    // hyphens are removed throughout, since the spoken title has none.
                    if (!drawn.isEmpty() && drawn.endsWith(QLatin1Char('-')))
                        drawn.chop(1);
                    drawn += line.remove(softHyphen);
                }
                EXPECT_EQ(drawn, title) << "drawn: " << drawn.toStdString();
                EXPECT_FALSE(title.contains(softHyphen)) << "the title a reader says has no soft hyphen";
            }
        }
    }
    // Writes pictures of the sidebar in two languages to the build folder, for the eye; nothing is
    // asserted on them.
    for (const char *code : {"fr", "de"}) {
        test::InterfaceLanguage language(QString::fromLatin1(code));
        test::TestContext ctx;
        ctx.ui.setSettingsPane(SettingsPane::notifications);
        Shown shown(ctx);
        const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/settings");
        QDir().mkpath(folder);
        shown.panel->grab().save(folder + QStringLiteral("/sidebar-notifications-%1.png").arg(QLatin1String(code)));
    }
}

TEST(SettingsPanel, PanesCrossFade)
{
    // Both motion settings must go through the same steps. The duration is checked for reduced
    // motion alone, at 120 ms.
    for (const bool reduce : {true, false}) {
        test::TestContext ctx;
        ctx.motion.setReduceMotion(reduce);
        Shown shown(ctx);
        ctx.ui.setSettingsPane(SettingsPane::watch);
        // The old pane survives the change as a label with this object name, and the animation
        // that fades it is its child. Its disappearance is therefore the sign that the fade is
        // over.
        auto *leaving = shown.panel->findChild<QLabel *>(QStringLiteral("leavingPane"));
        ASSERT_NE(leaving, nullptr) << reduce;
        auto *fade = leaving->findChild<QVariantAnimation *>();
        ASSERT_NE(fade, nullptr);
        if (reduce) {
            EXPECT_EQ(fade->duration(), 120);
        }
        EXPECT_NE(shown.pane<WatchPane>()->graphicsEffect(), nullptr) << "the new pane fades in";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.panel->findChild<QLabel *>(QStringLiteral("leavingPane")); },
                                    pelko::test::waitMs()));
        // An effect left on the pane would keep it drawing through an extra step after the fade,
        // so it has to be gone together with the label.
        EXPECT_EQ(shown.pane<WatchPane>()->graphicsEffect(), nullptr);
    }
}

// The copy the other programs read is the application's to write (AppShellTest).
TEST(AppearancePane, ASwatchStoresTheAccentEvenWhenAlreadyChosen)
{
    test::TestContext ctx;
    Shown shown(ctx);
    auto *pane = shown.pane<AppearancePane>();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->swatches().size(), 4);
    EXPECT_TRUE(pane->swatches().at(0)->isSelected());

    QTest::mouseClick(pane->swatches().at(2), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.accent(), AccentTheme::lagune);
    // The choice is checked in three places: the preference, the stored value, which is the word
    // "Lagune", and the live accent that the interface draws with.
    EXPECT_EQ(ctx.defaults.value(QStringLiteral("accent")).toString(), QStringLiteral("Lagune"));
    EXPECT_EQ(ctx.accent.value(), AccentTheme::lagune);
    EXPECT_TRUE(pane->swatches().at(2)->isSelected());
    EXPECT_FALSE(pane->swatches().at(0)->isSelected());

    // Counted just before the second click on the same swatch. The accent does not change, so the
    // write counter is the one thing that can show it was stored again.
    const int writes = ctx.defaults.writeCount(QStringLiteral("accent"));
    QTest::mouseClick(pane->swatches().at(2), Qt::LeftButton);
    EXPECT_EQ(ctx.defaults.writeCount(QStringLiteral("accent")), writes + 1);
    EXPECT_TRUE(pane->swatches().at(2)->isSelected());

    // The appearance segments write the setting.
    pane->appearancePicker()->setFocus();
    // The key goes to the picker itself, so this also covers choosing an appearance without the
    // mouse.
    QTest::keyClick(pane->appearancePicker(), Qt::Key_Right);
    EXPECT_EQ(ctx.preferences.appearance(), Preferences::Appearance::light);
}

TEST(AppearancePane, ALanguagePickStoresTheChoiceAndShowsTheRestartNoticeUntilPickedBack)
{
    test::TestContext ctx;
    Shown shown(ctx);
    auto *pane = shown.pane<AppearancePane>();
    ASSERT_NE(pane, nullptr);
    QWidget *notice = pane->findChild<QWidget *>(QStringLiteral("restartNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());

    design::MenuButton *picker = pane->languagePicker();
    EXPECT_EQ(picker->currentIndex(), 0); // the system's language
    const int english = picker->findData(QStringLiteral("en"));
    // `findData` gives −1 for a language that is missing, and 0 is the entry for the system's
    // language, so a usable index is above 0.
    ASSERT_GT(english, 0);
    // Emitting the signal stands for a pick in the menu without opening it.
    emit picker->activated(english);
    EXPECT_EQ(ctx.defaults.value(QStringLiteral("chosenLanguage")).toString(), QStringLiteral("en"));
    EXPECT_TRUE(pane->noticeShown());
    EXPECT_TRUE(notice->isVisible());

    // Back to the system's language: the key goes, and so does the notice.
    emit picker->activated(0);
    // Following the system is stored as the absence of the key, not as an empty or special value.
    EXPECT_FALSE(ctx.defaults.contains(QStringLiteral("chosenLanguage")));
    EXPECT_FALSE(notice->isVisible());

    // A pane made after a choice compares with that choice.
    emit picker->activated(picker->findData(QStringLiteral("de")));
    // Leaving and coming back replaces the pane, so `pane`, `picker` and `notice` belong to the
    // old one from here on and the rest goes through `fresh`.
    ctx.ui.setSettingsPane(SettingsPane::watch);
    ctx.ui.setSettingsPane(SettingsPane::appearance);
    QCoreApplication::processEvents();
    auto *fresh = shown.pane<AppearancePane>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->languagePicker()->currentData().toString(), QStringLiteral("de"));
    EXPECT_FALSE(fresh->noticeShown());

    // A restart that could not start the new process says so and quits nothing.
    emit fresh->languagePicker()->activated(fresh->languagePicker()->findData(QStringLiteral("ja")));
    int asked = 0;
    // Replaces the real relaunch, so no process is started. Returning false plays the failed
    // start, and the counter shows that one click asks once.
    fresh->setRelaunch([&asked] {
        ++asked;
        return false;
    });
    QTest::mouseClick(named(*fresh, "restart"), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fresh->noticeShown());
}

TEST(WatchPane, TheLastChosenDayStaysAndChipsKeepTheirOrder)
{
    test::TestContext ctx;
    // Weekday 2 is Monday, the single chosen day at 08:00. Weekdays run from 1 for Sunday to 7 for
    // Saturday, while the chips are laid out Monday first, which puts Sunday's 1 at the end.
    ctx.preferences.setSchedule(Schedule{{2}, 8, 0});
    ctx.ui.setSettingsPane(SettingsPane::watch);
    Shown shown(ctx);
    auto *pane = shown.pane<WatchPane>();
    ASSERT_NE(pane, nullptr);
    const QList<DayChip *> chips = pane->dayChips();
    ASSERT_EQ(chips.size(), 7);
    QList<int> order;
    for (DayChip *chip : chips)
        order << chip->weekday();
    EXPECT_EQ(order, (QList<int>{2, 3, 4, 5, 6, 7, 1}));
    // Assistive tools hear each whole day (the chips only show its letter) and whether it is chosen.
    QStringList names;
    for (DayChip *chip : chips) {
        names << chip->accessibleName();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->state().checked, chip->weekday() == 2)
            << chip->accessibleName().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"}));

    // Watches the preference's signal and not the chip, because a click that changes nothing in
    // the set must still be announced.
    QSignalSpy told(&ctx.preferences, &Preferences::scheduleChanged);
    QTest::mouseClick(chips.at(0), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{2}));
    EXPECT_EQ(told.count(), 1); // stored and told again, unchanged
    EXPECT_TRUE(chips.at(0)->isSelected());

    QTest::mouseClick(chips.at(6), Qt::LeftButton); // Sunday
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{1, 2}));
    // The same click on Monday that was refused above now works, since Sunday stays chosen.
    QTest::mouseClick(chips.at(0), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.schedule().weekdays, (std::set<int>{1}));
    EXPECT_FALSE(chips.at(0)->isSelected());
    EXPECT_TRUE(chips.at(6)->isSelected());
    // Read back from the stored bytes, so that the saved schedule is checked as well as the one in
    // memory.
    const auto stored = Schedule::fromJson(ctx.defaults.value(QStringLiteral("schedule")).toByteArray());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->weekdays, (std::set<int>{1}));

    // The hour: hour then minute, two writes.
    told.clear();
    // Both parts differ from 08:00, so each one causes its own write and its own signal. The spy
    // was cleared first, or the clicks on the chips would be counted too.
    pane->timeField()->setTime(QTime(7, 30));
    EXPECT_EQ(ctx.preferences.schedule().hour, 7);
    EXPECT_EQ(ctx.preferences.schedule().minute, 30);
    EXPECT_EQ(told.count(), 2);
}

TEST(WatchPane, TheBudgetSliderRoundsToWholeHours)
{
    test::TestContext ctx;
    // An hour and a half is not a slider step. Opening the pane must show it as it is and not
    // round it; rounding begins when the slider is moved.
    ctx.preferences.setWeeklyMinutes(90);
    ctx.ui.setSettingsPane(SettingsPane::watch);
    Shown shown(ctx);
    auto *pane = shown.pane<WatchPane>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->budgetText(), QStringLiteral("1 h 30"));
    EXPECT_EQ(pane->budgetSlider()->value(), 90); // between two steps

    // 150 / 60 = 2.5 rounds up to 3 hours, and the slider itself moves on to 180, so handle, text
    // and preference agree. 200 / 60 = 3.33 goes back down to 3.
    pane->budgetSlider()->setValue(150); // 2.5 h
    EXPECT_EQ(ctx.preferences.weeklyMinutes(), 180);
    EXPECT_EQ(pane->budgetText(), QStringLiteral("3 h"));
    EXPECT_EQ(pane->budgetSlider()->value(), 180);
    pane->budgetSlider()->setValue(200); // 3.33 h
    EXPECT_EQ(ctx.preferences.weeklyMinutes(), 180);
    pane->budgetSlider()->setFocus();
    // One key press is one hour: 180 becomes 240.
    QTest::keyClick(pane->budgetSlider(), Qt::Key_Right);
    EXPECT_EQ(ctx.preferences.weeklyMinutes(), 240);
    EXPECT_EQ(ctx.defaults.value(QStringLiteral("weeklyMinutes")).toInt(), 240);

    // More than ten hours: the exact text, the slider at its end.
    ctx.preferences.setWeeklyMinutes(720);
    EXPECT_EQ(pane->budgetText(), QStringLiteral("12 h"));
    // The handle is clamped to its end at 600 while the text still says 12 h, so showing a larger
    // budget does not cut it down to ten hours.
    EXPECT_EQ(pane->budgetSlider()->value(), 600);

    // "Ouvrir Ton territoire" closes the panel and asks for the section.
    ctx.ui.openPanel(app::Panel::settings);
    QTest::mouseClick(named(*pane, "openTerritory"), Qt::LeftButton);
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::settings));
    EXPECT_EQ(ctx.ui.requestedSection(), std::optional(app::AppSection::territory));
}

// Follows one setting all the way: the pane writes the preference, `ReminderArming` reacts to it,
// and the notifier's due time shows the result. The expected dates depend on the context's clock,
// which stands at Wednesday 28 October 2026.
TEST(NotificationsPane, TheReminderSwitchArmsTheReminderAgainAndShowsItsDayAndTime)
{
    test::TestContext ctx;
    ctx.addTopics({test::topic(QStringLiteral("Au programme"), 7, TopicStatus::program)});
    // A bus name that was never connected gives a closed connection, so the test does not reach
    // the desktop's notification service.
    platform::DesktopNotifications desktop(QDBusConnection(QStringLiteral("pelko-no-bus")));
    app::Notifier notifier(desktop, ctx.clock, [] { return true; });
    // Built before the switch is clicked, so that it hears the change; it takes the topic list
    // too, which already holds one topic of the programme.
    app::ReminderArming arming(ctx.preferences, ctx.topics, notifier);
    EXPECT_FALSE(notifier.reminderDue().has_value());

    ctx.ui.setSettingsPane(SettingsPane::notifications);
    Shown shown(ctx);
    auto *pane = shown.pane<NotificationsPane>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->whenRow()->isVisible());

    QTest::mouseClick(pane->reminderSwitch(), Qt::LeftButton);
    EXPECT_TRUE(ctx.preferences.notifyReminder());
    EXPECT_TRUE(pane->whenRow()->isVisible());
    // Weekday 6 is Friday, the day in place before the user picks one.
    EXPECT_EQ(pane->dayPicker()->currentData().toInt(), 6);
    // The schedule is in local time and the due time in UTC. Summer time ended on 25 October 2026,
    // so Paris is one hour ahead: 17:00 is 16:00 UTC.
    const QTimeZone paris("Europe/Paris");
    // Wednesday 28 October 2026: the reminder falls on Friday the 30th at 17:00.
    EXPECT_EQ(notifier.reminderDue(), std::optional(QDateTime(QDate(2026, 10, 30), QTime(17, 0), paris).toUTC()));

    // Thursday at 07:30, from the day's list and typed into the time field.
    design::MenuButton *day = pane->dayPicker();
    // The rows are asked for after the menu is open. They follow the order of the picker's
    // entries, which is why an index of the picker also finds a row.
    ASSERT_NE(day->openMenu(), nullptr);
    const QList<QAbstractButton *> days = day->menuRows();
    ASSERT_EQ(days.size(), day->count());
    EXPECT_TRUE(days.at(day->currentIndex())->isChecked()) << "the list checks the current day";
    QTest::mouseClick(days.at(day->findData(5)), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return day->menu() == nullptr; }));
    EXPECT_EQ(ctx.preferences.reminder().weekdays, (std::set<int>{5}));
    pane->timeField()->setFocus();
    // Four digits fill the hour and then the minute, without a typed colon.
    QTest::keyClicks(pane->timeField(), QStringLiteral("0730"));
    EXPECT_EQ(ctx.preferences.reminder().hour, 7);
    EXPECT_EQ(ctx.preferences.reminder().minute, 30);
    // Thursday the 29th is the day after the clock's own, and 07:30 in Paris is 06:30 UTC. The due
    // time moved with each edit, without the switch being turned off and on.
    EXPECT_EQ(notifier.reminderDue(), std::optional(QDateTime(QDate(2026, 10, 29), QTime(7, 30), paris).toUTC()));

    // Off: nothing armed, the day and time kept.
    QTest::mouseClick(pane->reminderSwitch(), Qt::LeftButton);
    EXPECT_FALSE(ctx.preferences.notifyReminder());
    EXPECT_FALSE(notifier.reminderDue().has_value());
    EXPECT_FALSE(pane->whenRow()->isVisible());
    EXPECT_EQ(ctx.preferences.reminder(), (Schedule{{5}, 7, 30}));
}

TEST(NotificationsPane, PermissionRowFollowsTheDesktopsAnswer)
{
    test::TestContext ctx;
    for (const bool answers : {true, false}) {
        // The answer comes from a coroutine passed in place of the desktop's, once granting and
        // once refusing.
        NotificationsPane pane(ctx, [answers]() -> QCoro::Task<bool> { co_return answers; });
        // The permission is empty until the answer has arrived; reading it earlier would
        // dereference an empty optional.
        QTRY_VERIFY_WITH_TIMEOUT(pane.permission().has_value(), pelko::test::waitMs());
        EXPECT_EQ(*pane.permission(), answers);
        // `isHidden` and not `isVisible`: the pane itself is not shown here, so every child would
        // count as not visible, whatever the answer.
        EXPECT_EQ(named(pane, "authorize")->isHidden(), answers);
        EXPECT_EQ(pane.permissionHelp().contains(QStringLiteral("laisse pelko")), answers);
    }
}

// Plays a whole recording: keys without a usable modifier, a refused combination, Escape, a
// granted combination, and the return to the default. The preference may change in the last two
// steps alone.
TEST(CapturePane, ARefusedShortcutIsShownAndThePreviousOneStays)
{
    test::TestContext ctx;
    CapturePane pane(ctx, true);
    pane.show();
    ShortcutRecorder *recorder = pane.recorder();
    platform::HotKey::Status answer = platform::HotKey::Status::refused;
    QList<Shortcut> tried;
    // The probe stands in for the real key grab and records what it was asked. It holds `answer`
    // by reference, so setting that variable further down turns refusals into grants without a new
    // probe.
    recorder->setProbe([&](const Shortcut &shortcut) {
        tried << shortcut;
        return answer;
    });
    const Shortcut before = ctx.preferences.captureShortcut();

    QTest::mouseClick(recorder, Qt::LeftButton);
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_TRUE(ctx.ui.recordingShortcut()) << "the global capture key stands aside while recording";
    QTest::keyClick(recorder, Qt::Key_K); // no modifier: swallowed, still recording
    // Shift alone does not make a shortcut, as Shift+K is how a capital is typed. The probe must
    // not even be asked, which the empty list shows.
    QTest::keyClick(recorder, Qt::Key_K, Qt::ShiftModifier);
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_TRUE(tried.isEmpty());
    QTest::keyClick(recorder, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_FALSE(ctx.ui.recordingShortcut());
    ASSERT_EQ(tried.size(), 1);
    // The key is kept as its lower-case code, whereas the refusal text names it "K".
    EXPECT_EQ(tried.first().keyCode, quint32('k'));
    EXPECT_EQ(tried.first().modifiers, Shortcut::Control | Shortcut::Alt);
    EXPECT_EQ(ctx.preferences.captureShortcut(), before);
    EXPECT_TRUE(pane.refusal().contains(QStringLiteral("Ctrl+Alt+K")));

    // Escape ends recording without change.
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_Escape);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_FALSE(ctx.ui.recordingShortcut());
    EXPECT_EQ(ctx.preferences.captureShortcut(), before);

    // A combination the server grants is kept; "Rétablir" brings the default back.
    answer = platform::HotKey::Status::registered;
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_J, Qt::MetaModifier);
    // The same click and key sequence as above, now granted: the preference changes and the
    // earlier refusal text is cleared.
    EXPECT_EQ(ctx.preferences.captureShortcut(), (Shortcut{'j', Shortcut::Super, QStringLiteral("J")}));
    EXPECT_TRUE(pane.refusal().isEmpty());
    QAbstractButton *reset = named(pane, "resetShortcut");
    // The reset button is offered while the shortcut differs from the default, and goes away once
    // its click has restored it.
    ASSERT_TRUE(reset->isVisible());
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.captureShortcut(), Shortcut::defaultShortcut());
    EXPECT_FALSE(reset->isVisible());
}

TEST(CapturePane, TheRecorderShowsWhenItListensAndHidesRestoreMeanwhile)
{
    test::TestContext ctx;
    // A shortcut other than the default, without which the reset button would be hidden from the
    // start and its hiding during recording would prove nothing.
    ctx.preferences.setCaptureShortcut(Shortcut{'j', Shortcut::Super, QStringLiteral("J")});
    test::saveScreens(ctx, QStringLiteral("settings"), QStringLiteral("capture-recorder"), QSize(600, 200),
                      [&ctx](QWidget *stage) { return new CapturePane(ctx, true, stage); });
    CapturePane pane(ctx, true);
    pane.show();
    ShortcutRecorder *recorder = pane.recorder();
    QAbstractButton *reset = named(pane, "resetShortcut");
    // The expected colours come from the palette of the current accent, so the checks hold for any
    // default accent.
    const auto palette = design::AccentPalette::of(ctx.accent.value());

    EXPECT_GE(recorder->sizeHint().width(), 120);
    EXPECT_GE(recorder->sizeHint().height(), 28);
    EXPECT_EQ(recorder->labelColor(), design::Theme::ink().in(*recorder));
    EXPECT_EQ(recorder->borderColor().alpha(), 0) << "no border at rest";
    EXPECT_TRUE(reset->isVisible());
    // Both positions are mapped to the pane before they are compared, since coordinates of widgets
    // with different parents cannot be set side by side.
    EXPECT_GE(reset->mapTo(&pane, QPoint(0, 0)).x(), recorder->mapTo(&pane, QPoint(recorder->width(), 0)).x())
        << "\"Rétablir\" comes after the recorder";

    QTest::mouseClick(recorder, Qt::LeftButton);
    ASSERT_TRUE(recorder->isRecording());
    EXPECT_EQ(recorder->labelColor(), palette.deep.in(*recorder));
    EXPECT_EQ(recorder->borderColor(), palette.accent.in(*recorder));
    EXPECT_FALSE(reset->isVisible()) << "nothing to restore while a new combination is typed";

    // Cancelling leaves the shortcut as it was, still not the default, so the reset button comes
    // back.
    QTest::keyClick(recorder, Qt::Key_Escape);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_TRUE(reset->isVisible());
}

TEST(CapturePane, UnderWaylandTheShortcutIsSaidUnavailable)
{
    test::TestContext ctx;
    test::saveScreens(ctx, QStringLiteral("settings"), QStringLiteral("capture-wayland"), QSize(600, 260),
                      [&ctx](QWidget *stage) { return new CapturePane(ctx, false, stage); });
    CapturePane pane(ctx, false);
    // False as the second argument is the case where no global shortcut can be had: the recorder
    // is disabled and the reason is given in a row's help.
    EXPECT_FALSE(pane.recorder()->isEnabled());
    bool said = false;
    // Any one row may carry the explanation, so the test does not depend on its place in the pane.
    for (QWidget *child : pane.findChildren<QWidget *>())
        if (auto *row = qobject_cast<SettingsRow *>(child))
            said = said || row->help().contains(QStringLiteral("Wayland"));
    EXPECT_TRUE(said);
}

// No browser tab can be read here: the pane offers no switch for it in any language, and says
// instead that the capture proposes the copied link.
TEST(CapturePane, OffersTheCopiedLinkAndNoBrowserTabSwitchInEveryLanguage)
{
    test::TestContext ctx;
    QString frenchTitle;
    for (const QString &code : test::InterfaceLanguage::all()) {
        test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded()) << code.toStdString();
        CapturePane pane(ctx, true);
        EXPECT_TRUE(pane.findChildren<design::Switch *>().isEmpty()) << code.toStdString();
        for (auto *row : pane.findChildren<SettingsRow *>())
            EXPECT_FALSE(row->accessibleName().contains(QStringLiteral("onglet"))) << code.toStdString();
        auto *copied = pane.findChild<SettingsRow *>(QStringLiteral("copiedLinkRow"));
        ASSERT_TRUE(copied) << code.toStdString();
        EXPECT_EQ(copied->control(), nullptr) << "nothing to switch: the copied link is always offered";
        // The German keyboard calls the key "Strg", so the help may name either form.
        EXPECT_TRUE(copied->help().contains(QStringLiteral("Ctrl+C")) ||
                    copied->help().contains(QStringLiteral("Strg+C")))
            << code.toStdString() << ": " << copied->help().toStdString();
        if (code == QStringLiteral("fr")) {
            // Kept from the French pass. In the languages after it, a title equal to this one
            // means that the translation is missing.
            frenchTitle = copied->accessibleName();
            EXPECT_TRUE(frenchTitle.contains(QStringLiteral("copié")));
        } else {
            EXPECT_NE(copied->accessibleName(), frenchTitle) << code.toStdString() << " is not translated";
        }
    }
}

// ---- Tables ----------------------------------------------------------------------------------

TEST(Autostart, WritesRemovesAndReportsAFolderItCannotWriteIn)
{
    test::TempHome home;
    const QString config = home.filePath(QStringLiteral("config"));
    // Set before the `Autostart` is made with an empty folder: the entry's place then comes from
    // this variable, which also keeps the test out of the real configuration.
    home.setEnv("XDG_CONFIG_HOME", config.toUtf8());
    const base::Autostart autostart({}, QStringLiteral("/opt/pelko app/bin/pelko"));
    EXPECT_EQ(autostart.entryPath(), config + QStringLiteral("/autostart/pelko.desktop"));
    EXPECT_FALSE(autostart.isEnabled());

    // `setEnabled` returns the error text, so an empty optional means success.
    EXPECT_EQ(autostart.setEnabled(true), std::nullopt);
    EXPECT_TRUE(autostart.isEnabled());
    QFile entry(autostart.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    // The path has a space, so the whole program is quoted; without the quotes a desktop would
    // read two arguments.
    EXPECT_TRUE(text.contains("\nExec=\"/opt/pelko app/bin/pelko\"\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    entry.close();

    EXPECT_EQ(autostart.setEnabled(false), std::nullopt);
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    EXPECT_EQ(autostart.setEnabled(false), std::nullopt); // already gone

    // An entry switched off by the desktop counts as off.
    home.write(QStringLiteral("config/autostart/pelko.desktop"), "[Desktop Entry]\nHidden=true\n");
    EXPECT_FALSE(autostart.isEnabled());

    // A folder that cannot be made (a file stands in its place): the failure is said.
    home.write(QStringLiteral("blocked"), "not a folder");
    const base::Autostart blocked(home.filePath(QStringLiteral("blocked/autostart")), QStringLiteral("pelko"));
    const std::optional<QString> failure = blocked.setEnabled(true);
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_FALSE(blocked.isEnabled());

    // A folder without write permission (not for root, who may write anywhere).
    if (::geteuid() != 0) {
        // Root ignores the permission bits, so this part would not fail as expected under root.
        const QString locked = home.filePath(QStringLiteral("locked"));
        QDir().mkpath(locked);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_TRUE(base::Autostart(locked, QStringLiteral("pelko")).setEnabled(true).has_value());
        // Write permission is given back so that the folder can be cleaned up afterwards.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A space, a dollar or a quote makes the argument quoted. A percent sign is doubled because it
// starts a field code, and needs no quotes. The dollar and the quote take two backslashes in the
// file: one escapes the character inside the quotes, the other escapes that backslash in the
// entry's string value.
TEST(Autostart, ExecArgumentsAreQuotedAsTheFormatSays)
{
    const struct {
        const char *program;
        const char *exec;
    } cases[] = {
        {"/usr/bin/pelko", "/usr/bin/pelko"},           {"/opt/my apps/pelko", "\"/opt/my apps/pelko\""},
        {"/opt/100%/pelko", "/opt/100%%/pelko"},        {"/opt/$HOME/pelko", "\"/opt/\\\\$HOME/pelko\""},
        {"/opt/a\"b/pelko", "\"/opt/a\\\\\"b/pelko\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(base::Autostart::execArgument(QString::fromUtf8(c.program)), QString::fromUtf8(c.exec)) << c.program;
}

TEST(LaunchPane, TheSwitchShowsWhatIsOnDiskAndAFailedWriteStaysOff)
{
    test::TempHome home;
    test::TestContext ctx;
    LaunchPane pane(ctx);
    // Points the switch at the temporary home before anything is clicked, so the user's own
    // autostart entry is not touched.
    pane.setAutostart(base::Autostart(home.filePath(QStringLiteral("autostart")), QStringLiteral("/usr/bin/pelko")));
    EXPECT_FALSE(pane.openAtLoginSwitch()->isChecked());
    pane.show();
    QTest::mouseClick(pane.openAtLoginSwitch(), Qt::LeftButton);
    // The file is checked as well as the switch, since the switch is meant to show what is on disk
    // and not what was clicked.
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("autostart/pelko.desktop"))));
    EXPECT_TRUE(pane.openAtLoginSwitch()->isChecked());
    QTest::mouseClick(pane.openAtLoginSwitch(), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("autostart/pelko.desktop"))));
    EXPECT_FALSE(pane.openAtLoginSwitch()->isChecked());

    // A plain file where the parent folder should be makes the write fail. The click must then
    // leave the switch off and put the reason in `loginError`.
    home.write(QStringLiteral("file"), "x");
    pane.setAutostart(base::Autostart(home.filePath(QStringLiteral("file/autostart")), QStringLiteral("pelko")));
    QTest::mouseClick(pane.openAtLoginSwitch(), Qt::LeftButton);
    EXPECT_FALSE(pane.openAtLoginSwitch()->isChecked());
    EXPECT_FALSE(pane.loginError().isEmpty());
}

TEST(LaunchPane, OnlyAReadyAgentIsPickedAndTheTerminalLineNamesIt)
{
    test::TempHome home;
    test::TestContext ctx;
    LaunchPane pane(ctx);
    // A reading that ended later would replace the statuses set below with those of the machine
    // that runs the test.
    QTRY_VERIFY_WITH_TIMEOUT(!pane.isReading(), pelko::test::waitMs()); // the first reading, done before ours
    pane.applyStatuses(
        {{EngineAgent::Claude, EngineAgent::Status::Ready}, {EngineAgent::Codex, EngineAgent::Status::NotInstalled}});
    pane.show();
    ui::common::AgentSetupTile *claude = pane.agentTiles().at(0);
    ui::common::AgentSetupTile *codex = pane.agentTiles().at(1);
    EXPECT_TRUE(claude->isChosen()) << "the current agent, ready, is shown chosen";
    // A click on the tile's name, away from its install button.
    const QPoint name(16, 16);
    QTest::mouseClick(codex, Qt::LeftButton, {}, name);
    // The click on an agent that is not installed must leave no key behind, which also shows that
    // the default agent is in use without being stored.
    EXPECT_FALSE(ctx.defaults.contains(QStringLiteral("agent")));
    EXPECT_FALSE(codex->isChosen());

    pane.applyStatuses(
        {{EngineAgent::Claude, EngineAgent::Status::Ready}, {EngineAgent::Codex, EngineAgent::Status::Ready}});
    // The same click at the same point as before; just the agent's status has changed, so the
    // status alone decides whether the choice is taken.
    QTest::mouseClick(codex, Qt::LeftButton, {}, name);
    EXPECT_EQ(ctx.defaults.value(QStringLiteral("agent")).toString(), QStringLiteral("codex"));
    EXPECT_TRUE(codex->isChosen());
    EXPECT_FALSE(claude->isChosen());
    EXPECT_EQ(LaunchPane::terminalHelp(pane.agent()),
              QStringLiteral("« Lancer dans Codex » ouvre ce terminal dans le dossier du projet."));
}

// Each missing part is replaced by "?" by itself, so the shape "version (build)" holds even when
// both are empty.
TEST(LaunchPane, VersionText)
{
    const struct {
        const char *version, *build, *text;
    } cases[] = {
        {"1.4", "27", "1.4 (27)"},
        {"0.1.0", "", "0.1.0 (?)"},
        {"", "12", "? (12)"},
        {"", "", "? (?)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LaunchPane::versionText(QString::fromUtf8(c.version), QString::fromUtf8(c.build)),
                  QString::fromUtf8(c.text));
}

TEST(ScheduleEdits, WeekdayChipsAndReminderDays)
{
    using namespace ScheduleEdits;
    const struct {
        std::set<int> days;
        int clicked;
        std::set<int> after;
    } chips[] = {
        {{2}, 2, {2}},    // the last day stays
        {{2}, 3, {2, 3}}, // a day is added
        {{2, 3}, 2, {3}}, // a day goes when another stays
        {{1, 7}, 1, {7}}, // Sunday and Saturday
        {{}, 4, {4}},     // nothing chosen: the day is added
    };
    for (const auto &c : chips)
        EXPECT_EQ(toggleDay(c.days, c.clicked), c.after) << c.clicked;

    // With no day stored the reminder falls on 6, Friday; with several, the lowest number is
    // taken, as the pane shows a single day. `withDay` replaces the whole set, {2, 4} becoming
    // {5}, and keeps the time.
    EXPECT_EQ(reminderDay(Schedule{{}, 17, 0}), 6);
    EXPECT_EQ(reminderDay(Schedule{{2, 4}, 17, 0}), 2);
    EXPECT_EQ(withDay(Schedule{{2, 4}, 9, 15}, 5), (Schedule{{5}, 9, 15}));

    // Hours round to the nearest whole one, halves upwards: 1.49 gives 60 minutes and 1.5 gives
    // 120.
    const struct {
        double hours;
        int minutes;
    } budgets[] = {{1.0, 60}, {1.49, 60}, {1.5, 120}, {2.5, 180}, {9.6, 600}, {10.0, 600}};
    for (const auto &b : budgets)
        EXPECT_EQ(budgetMinutes(b.hours), b.minutes) << b.hours;
    // The other way round there is no rounding, so 90 minutes stay at 1.5, but the result is held
    // between 1 and 10: half an hour shows as 1 and twelve hours as 10.
    EXPECT_EQ(sliderHours(90), 1.5);
    EXPECT_EQ(sliderHours(30), 1.0);
    EXPECT_EQ(sliderHours(720), 10.0);

    // The reminder's days, Monday first, with their stored numbers.
    QList<int> numbers;
    for (const auto &[number, label] : NotificationsPane::reminderDays())
        numbers << number;
    // The same Monday-first order as the chips of the watch pane, each label carrying its stored
    // number.
    EXPECT_EQ(numbers, (QList<int>{2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(NotificationsPane::reminderDays().first().second, QStringLiteral("Lundi"));
}

// ---- Pictures --------------------------------------------------------------------------------

TEST(SettingsPanel, PicturesOfEveryPane)
{
    test::TempHome home;
    const struct {
        SettingsPane pane;
        const char *name;
    } panes[] = {
        {SettingsPane::appearance, "appearance"},
        {SettingsPane::watch, "watch"},
        {SettingsPane::launch, "launch"},
        {SettingsPane::capture, "capture"},
        {SettingsPane::notifications, "notifications"},
    };
    for (const auto &p : panes) {
        // An X session (nothing connects to it while the pictures are taken).
        test::ScopedEnv x11("DISPLAY", ":0");
        // Both variables are set before the context and the panel are built, so the capture pane
        // is drawn for an X session on any machine. They last for one turn of the loop.
        test::ScopedEnv session("XDG_SESSION_TYPE", "x11");
        test::TestContext ctx;
        ctx.preferences.setProjects({{QStringLiteral("Kovalo"), QUrl::fromLocalFile(QStringLiteral("/tmp/kovalo"))}});
        ctx.preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("WebGPU"), QStringLiteral("SQLite")});
        ctx.preferences.setSchedule(Schedule{{2, 5}, 8, 0});
        ctx.preferences.setNotifyReminder(true);
        ctx.ui.setSettingsPane(p.pane);
        const QStringList written = test::saveScreens(
            ctx, QStringLiteral("settings"), QString::fromLatin1(p.name), QSize(840, 640), [&ctx](QWidget *stage) {
                // The layout centres the panel at its own size on the larger stage instead of
                // stretching it.
                auto *host = new QWidget(stage);
                auto *centre = new QVBoxLayout(host);
                auto *panel = new SettingsPanel(ctx, host);
                centre->addWidget(panel, 0, Qt::AlignCenter);
                if (auto *launch = qobject_cast<LaunchPane *>(panel->pane())) {
                    // After the machine's own first reading.
                    (void)QTest::qWaitFor([launch] { return !launch->isReading(); }, 10000);
                    // Fixed statuses make the picture the same whatever agents the machine has,
                    // and show a ready tile beside one that is not signed in.
                    launch->applyStatuses({{EngineAgent::Claude, EngineAgent::Status::Ready},
                                           {EngineAgent::Codex, EngineAgent::Status::NotSignedIn}});
                }
                return host;
            });
        EXPECT_EQ(written.size(), 2);
    }
}

// The weekly budget's wide slider goes under its row's labels: the title reads on one line and
// its help on two at most, in every language, rather than wrap word by word beside the slider.
TEST(WatchPane, TheBudgetRowGivesItsTitleAndHelpTheRowsWidthInEveryLanguage)
{
    for (const QString &code : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(code.toStdString());
        test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded());
        test::TestContext ctx;
        ctx.ui.setSettingsPane(SettingsPane::watch);
        Shown shown(ctx);
        auto *pane = shown.pane<WatchPane>();
        ASSERT_NE(pane, nullptr);
        SettingsRow *budget = nullptr;
        // Recognised by the slider inside its control and not by its title, which changes with
        // each language.
        for (SettingsRow *row : pane->findChildren<SettingsRow *>())
            if (row->control() && row->control()->findChild<design::Slider *>())
                budget = row;
        ASSERT_NE(budget, nullptr);
        const auto *title = budget->findChild<design::ElidedLabel *>(QStringLiteral("rowTitle"));
        const auto *help = budget->findChild<design::ElidedLabel *>(QStringLiteral("rowHelp"));
        ASSERT_TRUE(title && help);
        // The painted lines are counted besides the elision check: a title wrapped onto three
        // lines loses no text and would pass the latter. On failure the lines are printed with a
        // bar between them.
        EXPECT_EQ(title->visibleLines().size(), 1) << title->visibleLines().join(u'|').toStdString();
        EXPECT_LE(help->visibleLines().size(), 2) << help->visibleLines().join(u'|').toStdString();
        EXPECT_FALSE(title->isElided());
        EXPECT_FALSE(help->isElided());
        // The slider stays whole, inside the row, below the help.
        const QRect slider(budget->control()->mapTo(budget, QPoint()), budget->control()->size());
        // The control's origin is mapped into the row, so a control nested in an inner widget is
        // still compared in the row's own coordinates.
        EXPECT_TRUE(budget->rect().contains(slider));
        EXPECT_GE(slider.top(), help->geometry().bottom());
    }
}
