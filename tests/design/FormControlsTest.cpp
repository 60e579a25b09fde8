// The controls the design system draws in place of the platform's: the menu button, the check
// box, the time field and the confirmation sheet. Each is driven by keys and clicks as a person
// would, and read back as assistive tools see it.

#include "Render.h"
#include "design/CheckBox.h"
#include "design/ConfirmSheet.h"
#include "design/MenuButton.h"
#include "design/Slider.h"
#include "design/TimeField.h"
#include "support/DesignEnvironment.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

// A shown, active window holding `content`, so the keyboard reaches its widgets.
struct Stage {
    // Declared before `column`, whose initialiser takes its address. Widgets added to the column
    // become children of the window, which deletes them; that is why the tests create them with
    // `new` and never delete them.
    QWidget window;
    QVBoxLayout *column = new QVBoxLayout(&window);
    // The check is an EXPECT because the ASSERT macros return from the function they stand in,
    // which a constructor does not allow. If activation fails, the test goes on and its focus
    // checks are likely to fail as well.
    explicit Stage(QSize size = {420, 300})
    {
        window.resize(size);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Widgets added to the shown window show once the queued show has run.
    void settle() { QCoreApplication::processEvents(); }
};

// Shared by the menu test and the pictures. The menu test relies on the order, with "mercredi" at
// index 2, and on it being the longest word.
const QStringList days{QStringLiteral("lundi"), QStringLiteral("mardi"), QStringLiteral("mercredi"),
                       QStringLiteral("jeudi")};

// One menu goes through the whole test, so each part starts from the choice the previous one left,
// and the count of `activated` runs on: 3 after the arrow keys, 4 after the choice by keyboard in
// the list, still 4 after Escape, 5 after the click on a row. A step added in the middle shifts
// the numbers after it.
TEST(MenuButton, KeysStepOrOpenTheListAndOnlyThePersonsChoiceIsActivated)
{
    test::DesignEnvironment env;
    Stage stage;
    auto *menu = new MenuButton(env);
    menu->setAccessibleName(QStringLiteral("Jour"));
    // The data is the index plus one, so a mix-up of the two shows: data 2 is "mardi" at index 1.
    for (int i = 0; i < days.size(); ++i)
        menu->addItem(days[i], i + 1);
    // Left alignment keeps the button at its own width instead of stretching it across the column.
    stage.column->addWidget(menu, 0, Qt::AlignLeft);
    stage.column->addStretch(1);
    stage.settle();
    QSignalSpy activated(menu, &MenuButton::activated);

    // The owner's state: shown, told to nobody.
    menu->setCurrentIndex(menu->findData(2));
    EXPECT_EQ(menu->currentText(), QStringLiteral("mardi"));
    EXPECT_EQ(activated.count(), 0);
    // Wide enough for the longest choice, whichever is shown.
    EXPECT_GE(menu->sizeHint().width(),
              QFontMetrics(menu->style().text.font()).horizontalAdvance(QStringLiteral("mercredi")) + 20);

    menu->setFocus(Qt::TabFocusReason);
    // With the list closed, the arrows change the choice directly: from index 1 to 2, whose data
    // is 3, then back to 1 and 0. The third Up finds no earlier item and must not emit.
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->currentData().toInt(), 3);
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Up); // already first: nothing more
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_EQ(activated.count(), 3); // one step down, two up

    // Space opens the list on the current choice; Down, Down, Return choose the third.
    QTest::keyClick(menu, Qt::Key_Space);
    // An ASSERT, since the next lines go through this pointer and a null one would end the whole
    // test program.
    ASSERT_NE(menu->menu(), nullptr);
    EXPECT_TRUE(menu->menu()->isVisible());
    // These pointers are used only while this list is open. After a choice menu() goes back to
    // null, and the later click asks for the rows of the newly opened list.
    const QList<QAbstractButton *> rows = menu->menuRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0]->hasFocus());
    EXPECT_TRUE(rows[0]->isChecked());
    EXPECT_GE(rows[0]->width(), menu->width() - 12) << "the list is at least as wide as its button";
    // The focus moves from row to row, so each key is sent to whichever widget holds it at that
    // moment and not to the button that opened the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(rows[2]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The list need not be gone when the key returns; qWaitFor runs the event loop until it is.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->menu() == nullptr; }));
    EXPECT_EQ(menu->currentText(), QStringLiteral("mercredi"));
    EXPECT_EQ(activated.count(), 4);
    // The signal carries the index, 2, and not the item's data, which is 3.
    EXPECT_EQ(activated.last().at(0).toInt(), 2);
    EXPECT_TRUE(menu->hasFocus()) << "the keyboard comes back to the button";

    // Escape closes the list and changes nothing.
    QTest::keyClick(menu, Qt::Key_Down, Qt::AltModifier);
    // Alt+Down opens the list, where Down alone would have stepped to the next choice.
    ASSERT_NE(menu->menu(), nullptr);
    // Moves the focus off the current row before Escape, from "mercredi" to "jeudi". The index
    // staying at 2 then shows that moving through the list does not choose.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->menu() == nullptr; }));
    EXPECT_EQ(menu->currentIndex(), 2);
    EXPECT_EQ(activated.count(), 4);

    // A click opens it too; a click on a row chooses it.
    QTest::mouseClick(menu, Qt::LeftButton);
    ASSERT_NE(menu->menu(), nullptr);
    QTest::mouseClick(menu->menuRows().at(3), Qt::LeftButton);
    // Read without waiting: the choice and its signal must be in place by the time the click
    // returns, even if the list takes longer to go.
    EXPECT_EQ(menu->currentText(), QStringLiteral("jeudi"));
    EXPECT_EQ(activated.count(), 5);

    // Assistive tools: a combo box with its name and its choice as value.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Jour"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("jeudi"));
}

TEST(CheckBox, AClickOnTheLabelOrSpaceChangesItAndItReadsAsACheckBox)
{
    test::DesignEnvironment env;
    Stage stage;
    auto *box = new CheckBox(env, QStringLiteral("Joindre la version"));
    // At its hinted width the control ends with its label, so the click aimed 4 pixels from the
    // right edge lands on text. Stretched across the column, it could land on empty room.
    stage.column->addWidget(box, 0, Qt::AlignLeft);
    stage.column->addStretch(1);
    stage.settle();
    QSignalSpy toggled(box, &QAbstractButton::toggled);
    EXPECT_FALSE(box->isChecked());
    // The hint must hold the box, the gap and the whole label, or the text would be cut.
    EXPECT_GE(box->sizeHint().width(),
              box->boxRect().right() + box->style().gap +
                  QFontMetrics(box->style().text.font()).horizontalAdvance(box->text()));

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2)); // on the label
    EXPECT_TRUE(box->isChecked());
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    // One change by the click and one by Space; taking the focus in between must not toggle
    // anything.
    EXPECT_EQ(toggled.count(), 2);

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::CheckBox);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Joindre la version"));
    EXPECT_TRUE(face->state().checkable);
    // The interface obtained before the change is read again after it, so its state has to come
    // from the widget at each call.
    box->setChecked(true);
    EXPECT_TRUE(face->state().checked);
}

// The field has two parts, hour and minutes, and keys act on the marked one. The table drives it
// through strings of keys; the rest checks the change signal, the way Tab moves through the parts,
// and the value seen by assistive tools.
TEST(TimeField, KeysStepWrapAndTypeEachPart)
{
    test::DesignEnvironment env;
    Stage stage;
    auto *field = new TimeField(env);
    // Gives Tab somewhere to go when it leaves the field, and Shift+Tab somewhere to come back
    // from.
    auto *after = new QLineEdit;
    stage.column->addWidget(field, 0, Qt::AlignLeft);
    stage.column->addWidget(after);
    stage.column->addStretch(1);
    stage.settle();
    struct Case {
        const char *what;
        QTime start;
        QString keys; // U up, D down, L left, R right, digits typed
        QTime end;
    };
    // Stepping never carries: 8:59 plus a minute is 8:00, the hour untouched. Typing fills a part
    // and moves on by itself. In "0730" the 0 waits for the 7, then 30 goes to the minutes. In
    // "915" no hour starts with 9, so 9 stands alone and 15 follows. In "2959" the 29 is held to
    // 23. In "087" the 7 cannot start a minute of two digits and becomes 07.
    const QList<Case> cases{
        {"up steps the hour", QTime(8, 0), "U", QTime(9, 0)},
        {"the hour wraps past midnight", QTime(23, 15), "U", QTime(0, 15)},
        {"and back", QTime(0, 15), "D", QTime(23, 15)},
        {"right: the minutes, wrapping in their hour", QTime(8, 59), "RU", QTime(8, 0)},
        {"minutes down from zero", QTime(8, 0), "RD", QTime(8, 59)},
        {"two digits set the hour, then the minutes", QTime(8, 0), "0730", QTime(7, 30)},
        {"a digit that cannot start two moves on", QTime(8, 0), "915", QTime(9, 15)},
        {"too large is kept in the day", QTime(8, 0), "2959", QTime(23, 59)},
        {"a minute digit that cannot start two stands alone", QTime(8, 0), "087", QTime(8, 7)},
        {"left comes back to the hour", QTime(8, 0), "RLU", QTime(9, 0)},
    };
    for (const Case &c : cases) {
        // One field serves every case, so each sets its start and goes back to the hour. Without
        // that, a case ending on the minutes would send the next one's first key there.
        field->setTime(c.start);
        // A click on the hour marks it and gives the field the keyboard.
        QTest::mouseClick(field, Qt::LeftButton, {}, field->partRect(TimeField::Part::hour).center().toPoint());
        EXPECT_TRUE(field->hasFocus()) << c.what;
        EXPECT_EQ(field->part(), TimeField::Part::hour) << c.what;
        for (const QChar key : c.keys) {
            if (key == 'U')
                QTest::keyClick(field, Qt::Key_Up);
            else if (key == 'D')
                QTest::keyClick(field, Qt::Key_Down);
            else if (key == 'L')
                QTest::keyClick(field, Qt::Key_Left);
            else if (key == 'R')
                QTest::keyClick(field, Qt::Key_Right);
            else
                QTest::keyClicks(field, QString(key));
        }
        EXPECT_EQ(field->time(), c.end) << c.what;
    }

    // setTime tells the change as a time edit does, once, and not when nothing changed.
    QSignalSpy changed(field, &TimeField::timeChanged);
    // The last case left 9:00, so this call is a change and the repeat is not. The spy was made
    // after the table and has counted none of its changes.
    field->setTime(QTime(6, 45));
    field->setTime(QTime(6, 45));
    EXPECT_EQ(changed.count(), 1);
    // The hour is padded to two digits in the text.
    EXPECT_EQ(field->text(), QStringLiteral("06:45"));

    // Tab goes from the hour to the minutes before it leaves the field; Tab into it marks the hour.
    QTest::mouseClick(field, Qt::LeftButton, {}, field->partRect(TimeField::Part::hour).center().toPoint());
    // This Tab is handled inside the field, from hour to minutes; only the next one, with no part
    // left, passes the focus on.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->part(), TimeField::Part::minute);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->part(), TimeField::Part::minute) << "Shift+Tab comes back to the minutes";

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("06:45"));
    ASSERT_NE(face->valueInterface(), nullptr);
    // The value is in minutes since midnight: 8 * 60 + 5 = 485 sets 8:05. Setting it through the
    // interface must change the field itself.
    face->valueInterface()->setCurrentValue(8 * 60 + 5);
    EXPECT_EQ(field->time(), QTime(8, 5));
}

// The value is followed from start to end: 180 from code, 600 and 60 by clicks at the two ends,
// 360 by a drag to the middle, 420 by a key, and 60 again by Home. Each check depends on the step
// before it.
TEST(Slider, AClickOrADragGoesToTheNearestStepAndKeysStep)
{
    test::DesignEnvironment env;
    Stage stage;
    auto *slider = new Slider(env, SliderStyle::stepped());
    slider->setAccessibleName(QStringLiteral("Temps de veille"));
    slider->setRange(60, 600);
    slider->setSingleStep(60);
    slider->setPageStep(60);
    slider->setFixedWidth(280);
    stage.column->addWidget(slider, 0, Qt::AlignLeft);
    stage.column->addStretch(1);
    stage.settle();
    slider->setValue(180);
    // The knob must stay inside the widget, since painting outside its rect would be clipped.
    const QRectF knob = slider->knobRect();
    EXPECT_TRUE(QRectF(slider->rect()).contains(knob));
    // The ends of the track stand for the ends of the range, a click between goes to the nearest step.
    EXPECT_EQ(slider->valueAt(0), 60);
    EXPECT_EQ(slider->valueAt(slider->width()), 600);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, slider->height() / 2));
    EXPECT_EQ(slider->value(), 600);
    // The press alone already moves the value, before any release. The button stays down so that
    // the next event continues it as a drag.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    EXPECT_EQ(slider->value(), 60);
    // A move has no button of its own, hence NoButton first; the LeftButton after it says which
    // one is still held, which makes this a drag and not a hover.
    QMouseEvent drag(QEvent::MouseMove, QPointF(slider->width() / 2.0, slider->height() / 2.0),
                     slider->mapToGlobal(QPointF(slider->width() / 2.0, slider->height() / 2.0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &drag);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    // 330 is 4.5 steps above 60, as near to 300 as to 360, so this expects a tie to go to the
    // higher step. A change in rounding would show here first.
    EXPECT_EQ(slider->value(), 360) << "the middle of 60..600 is 330, the nearest step 360";
    EXPECT_EQ((slider->value() - 60) % 60, 0);
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 420);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 60);

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Temps de veille"));
    ASSERT_NE(face->valueInterface(), nullptr);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 60);
}

// A sheet answers once through `finished`, with true for confirm and false for cancel. The table
// opens a new sheet per case and checks the answer, the return of the focus and the sheet's own
// deletion. The rest keeps one sheet open to check that it blocks what is behind it, then tries
// the form with a single button.
TEST(ConfirmSheet, ReturnPressesTheFocusedButtonFirstTheDefaultEscapeCancelsAndTheWindowBehindWaits)
{
    test::DesignEnvironment env;
    Stage stage({600, 400});
    auto *behind = new QLineEdit;
    stage.column->addWidget(behind);
    stage.column->addStretch(1);
    stage.settle();
    // The line edit must hold the focus before a sheet opens, because the cases check that the
    // focus comes back to it. Its text also shows whether any key slipped through.
    behind->setFocus();

    struct Case {
        const char *what;
        ConfirmStyle style;
        int tabs; // presses of Tab before the key
        int key;
        bool confirmed;
    };
    // The style decides where the keyboard starts: on confirm for a regular sheet, on cancel for a
    // destructive one. One Tab moves to the other button, so the same Return gives the opposite
    // answer. Escape cancels from either button.
    const QList<Case> cases{
        {"destructive: Return keeps what was made", ConfirmStyle::destructive(), 0, Qt::Key_Return, false},
        {"regular: Return confirms", ConfirmStyle::regular(), 0, Qt::Key_Return, true},
        {"regular: Return on cancel, once Tab took it there, cancels", ConfirmStyle::regular(), 1, Qt::Key_Return,
         false},
        {"destructive: Enter on confirm, once Tab took it there, confirms", ConfirmStyle::destructive(), 1,
         Qt::Key_Enter, true},
        {"Escape cancels", ConfirmStyle::regular(), 0, Qt::Key_Escape, false},
        {"Escape cancels from the confirm button too", ConfirmStyle::destructive(), 1, Qt::Key_Escape, false},
    };
    for (const Case &c : cases) {
        // Given `behind`, a small widget, the sheet still covers its whole window, as the geometry
        // check shows.
        auto *sheet =
            new ConfirmSheet(env, behind, QStringLiteral("Tout oublier ?"), QStringLiteral("Je repars de zéro."),
                             QStringLiteral("Tout oublier"), QStringLiteral("Annuler"), c.style);
        QSignalSpy finished(sheet, &ConfirmSheet::finished);
        // Becomes null when the sheet is deleted. The test never deletes it, so the last wait of
        // the loop shows that the sheet does so itself after answering.
        QPointer<ConfirmSheet> alive(sheet);
        sheet->open();
        // Over the whole window, its card inside it, the keyboard on the default button.
        EXPECT_EQ(sheet->geometry(), stage.window.rect()) << c.what;
        EXPECT_TRUE(sheet->rect().contains(sheet->cardRect())) << c.what;
        EXPECT_TRUE(sheet->defaultButton()->hasFocus()) << c.what;
        for (int tab = 0; tab < c.tabs; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.key));
        // An ASSERT, since the next line reads the first signal and the list must not be empty.
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; })) << c.what;
        EXPECT_EQ(finished.first().at(0).toBool(), c.confirmed) << c.what;
        // Not waited for: the focus has to be back as soon as the answer is known.
        EXPECT_TRUE(behind->hasFocus()) << c.what << ": the keyboard goes back";
        EXPECT_TRUE(behind->text().isEmpty()) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); })) << c.what;
    }

    // While it waits: a click on the backdrop or keys meant for the window reach nothing behind,
    // Tab stays among its buttons, and it follows the window's size.
    auto *sheet = new ConfirmSheet(env, behind, QStringLiteral("Tout oublier ?"), QString(),
                                   QStringLiteral("Tout oublier"), QStringLiteral("Annuler"));
    QSignalSpy finished(sheet, &ConfirmSheet::finished);
    sheet->open();
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    EXPECT_TRUE(behind->text().isEmpty());
    EXPECT_EQ(finished.count(), 0);
    // With no style given the sheet starts on confirm. The first Tab goes to cancel and the second
    // comes round to confirm again, where an ordinary Tab order could have led out to `behind`.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(sheet->cancelButton()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(sheet->confirmButton()->hasFocus());
    // The sheet and its card are measured right after the resize, with no events run in between.
    stage.window.resize(500, 360);
    EXPECT_EQ(sheet->geometry(), stage.window.rect());
    EXPECT_TRUE(sheet->rect().contains(sheet->cardRect()));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(sheet);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dialog);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Tout oublier ?"));
    // A click on a button answers.
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.first().at(0).toBool());

    // A notice has one button: Escape acknowledges it.
    auto *notice = new ConfirmSheet(env, behind, QStringLiteral("Tu es à jour"), QStringLiteral("pelko 1.4.2"),
                                    QStringLiteral("OK"));
    QSignalSpy acknowledged(notice, &ConfirmSheet::finished);
    notice->open();
    // No cancel label was passed, so there is a single button. Escape then answers true, unlike on
    // the sheets with two buttons, where it answers false.
    EXPECT_EQ(notice->buttons().size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(acknowledged.count(), 1);
    EXPECT_TRUE(acknowledged.first().at(0).toBool());
}

// Checks only how many pictures were saved; what they show is left to the eye.
TEST(DesignRender, FormControls)
{
    test::DesignEnvironment env;
    const QStringList saved = test::saveScreenshots(QStringLiteral("form-controls"), 460, [&env](QWidget *stage) {
        auto *page = new QWidget(stage);
        auto *column = new QVBoxLayout(page);
        column->setSpacing(14);
        auto *row = new QHBoxLayout;
        auto *menu = new MenuButton(env);
        for (const QString &day : days)
            menu->addItem(day);
        menu->setCurrentIndex(2);
        row->addWidget(menu);
        auto *compact = new MenuButton(env, MenuStyle::compact());
        compact->addItem(QStringLiteral("Aucun projet"));
        row->addWidget(compact);
        auto *time = new TimeField(env);
        time->setTime(QTime(8, 30));
        row->addWidget(time);
        row->addStretch(1);
        column->addLayout(row);
        auto *on = new CheckBox(env, QStringLiteral("Joindre la version de pelko"));
        on->setChecked(true);
        column->addWidget(on);
        column->addWidget(new CheckBox(env, QStringLiteral("Une case vide")));
        auto *sheetHost = new QWidget;
        sheetHost->setFixedSize(420, 200);
        column->addWidget(sheetHost);
        auto *sheet =
            new ConfirmSheet(env, sheetHost, QStringLiteral("Tout oublier ?"),
                             QStringLiteral("Je repars de zéro : les réflexes appris s’effacent."),
                             QStringLiteral("Tout oublier"), QStringLiteral("Annuler"), ConfirmStyle::destructive());
        // Makes the host the parent, so the geometry set next is in the host's coordinates and the
        // sheet is clipped to its 420 by 200 area, leaving the controls above it visible.
        sheet->setParent(sheetHost);
        sheet->setGeometry(sheetHost->rect());
        sheet->open();
        return page;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace
