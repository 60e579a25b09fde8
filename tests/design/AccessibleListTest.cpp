// A list's rows as assistive tools see them: list items named by their text, the current one
// selected, and focused only while the keyboard is really in the list (or in the screen that
// walks it), never while it is in a field beside it; a hidden list's rows are not on screen.

#include "design/AccessibleList.h"
#include "support/HeardTree.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A window with a field, a holder (a screen that walks its list with the arrows, or nothing) and
// a list of three topics, the second current.
struct Stage {
    explicit Stage(bool walked)
    {
        auto *layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        layout->addWidget(field);
        holder = new QWidget(&window);
        holder->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(holder);
        auto *inside = new QVBoxLayout(holder);
        list = new QListView(holder);
        inside->addWidget(list);
        for (const char *title : {"Vite 6", "Rust 1.90", "Tokio 2"})
            model.appendRow(new QStandardItem(QString::fromUtf8(title)));
        model.item(2)->setData(QStringLiteral("Tokio 2, à lire"), Qt::AccessibleTextRole);
        list->setModel(&model);
        if (walked)
            list->setFocusPolicy(Qt::NoFocus);
        design::tellRowsByRealFocus(list, walked ? holder : nullptr);
        list->selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
        window.resize(320, 400);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QAccessibleInterface *row(int i) const { return QAccessible::queryAccessibleInterface(list)->child(i); }

    QWidget window;
    QLineEdit *field;
    QWidget *holder;
    QListView *list;
    QStandardItemModel model;
};

} // namespace

TEST(AccessibleList, RowsAreNamedListItemsAndTheCurrentOneIsSelected)
{
    Stage stage(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.window));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(stage.list);
    ASSERT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(stage.row(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(stage.row(0)->text(QAccessible::Name), QStringLiteral("Vite 6"));
    EXPECT_EQ(stage.row(2)->text(QAccessible::Name), QStringLiteral("Tokio 2, à lire")) << "its accessible text first";
    EXPECT_EQ(list->indexOfChild(stage.row(2)), 2);
    EXPECT_EQ(stage.row(2)->parent(), list);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(stage.row(i)->state().selectable);
        EXPECT_EQ(stage.row(i)->state().selected, i == 1);
        EXPECT_FALSE(stage.row(i)->state().invisible);
        EXPECT_TRUE(stage.row(i)->rect().intersects(list->rect()));
    }
    EXPECT_EQ(list->childAt(stage.row(0)->rect().center().x(), stage.row(0)->rect().center().y()), stage.row(0));
    // Pressed by an assistive tool, a row becomes the current one.
    stage.row(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(stage.list->currentIndex().row(), 0);
}

// Where the keyboard is, and whether the current row (and its list) is told as focused.
TEST(AccessibleList, TheCurrentRowIsFocusedOnlyWhereTheKeyboardIs)
{
    struct Case {
        const char *what;
        bool walked; // the list never takes the keyboard; a screen walks it
        bool onList; // the keyboard in the list (or its screen), else in the field
    };
    const Case cases[] = {
        {"the keyboard in the field beside the list", false, false},
        {"the keyboard in the list", false, true},
        {"the keyboard in the field beside a walked list", true, false},
        {"the keyboard in the screen that walks the list", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(c.walked);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.window));
        QWidget *target = c.onList ? (c.walked ? stage.holder : static_cast<QWidget *>(stage.list)) : stage.field;
        target->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); }));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(stage.list);
        EXPECT_EQ(stage.row(1)->state().focused, c.onList);
        EXPECT_FALSE(stage.row(0)->state().focused);
        EXPECT_TRUE(stage.row(1)->state().selected) << "selected wherever the keyboard is";
        EXPECT_EQ(list->state().focused, c.onList);
        EXPECT_EQ(list->focusChild(), c.onList ? stage.row(1) : nullptr);
    }
}

TEST(AccessibleList, AHiddenListsRowsAreNotOnScreen)
{
    Stage stage(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.window));
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(stage.row(i)->state().invisible); // made while shown, kept
    stage.holder->hide();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(stage.row(i)->state().invisible);
        EXPECT_FALSE(stage.row(i)->state().focusable);
        EXPECT_FALSE(stage.row(i)->state().focused);
    }
    EXPECT_EQ(test::announcedThoughHidden(&stage.window), QStringList());
}

// The list changes under the rows an assistive tool knows (a decision takes one out, an undo
// puts it back): each object stays with its own item, and one whose item went goes with it.
TEST(AccessibleList, ARowsObjectStaysWithItsItemWhileRowsGoAndCome)
{
    Stage stage(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.window));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(stage.list);
    QAccessibleInterface *rust = stage.row(1);
    QAccessibleInterface *tokio = stage.row(2);
    (void)stage.row(0);

    stage.model.removeRow(0);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(stage.row(0), rust);
    EXPECT_EQ(stage.row(1), tokio);
    EXPECT_EQ(list->indexOfChild(tokio), 1);
    EXPECT_EQ(tokio->text(QAccessible::Name), QStringLiteral("Tokio 2, à lire"));

    stage.model.insertRow(0, new QStandardItem(QStringLiteral("Zig 0.14")));
    EXPECT_EQ(stage.row(0)->text(QAccessible::Name), QStringLiteral("Zig 0.14"));
    EXPECT_NE(stage.row(0), rust) << "a new item, a new object";
    EXPECT_EQ(stage.row(1), rust);
    EXPECT_EQ(stage.row(2), tokio);
    EXPECT_EQ(list->indexOfChild(rust), 1);

    // Sorted: Zig 0.14, Tokio 2, Rust 1.90.
    stage.model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(stage.row(1), tokio);
    EXPECT_EQ(list->indexOfChild(tokio), 1);
    EXPECT_EQ(stage.row(2), rust);
    EXPECT_EQ(rust->text(QAccessible::Name), QStringLiteral("Rust 1.90"));
}
