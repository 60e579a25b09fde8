// What assistive tools are told of changes, through the application's filter: a widget off screen
// tells nothing of its changes until it shows (then first, so that a reader that knew it reads it
// afresh); a list walked by another widget tells its new current row first, once, and the
// selection's changes after it.

#include "design/AccessibleList.h"
#include "design/QuietPart.h"
#include "support/HeardEvents.h"
#include "support/Waits.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

QList<test::HeardEvent> of(const test::HeardEvents &heard, const QObject *object)
{
    QList<test::HeardEvent> events;
    for (const test::HeardEvent &event : heard.all())
        if (event.object == object)
            events << event;
    return events;
}

} // namespace

// A label made and changed while hidden (a card made ahead) tells nothing; shown, it tells what
// changed before it shows. The same label on screen tells each change at once.
TEST(HeardChanges, AWidgetOffScreenTellsItsChangesOnlyAsItShows)
{
    test::HeardEvents heard;
    design::filterAccessibleEvents();
    const struct {
        const char *what;
        QAccessible::Event told;
        std::function<void(QLabel *)> change;
    } changes[] = {
        {"name", QAccessible::NameChanged,
         [](QLabel *label) { label->setAccessibleName(QStringLiteral("Rust 1.90")); }},
        {"description", QAccessible::DescriptionChanged,
         [](QLabel *label) { label->setAccessibleDescription(QStringLiteral("à lire")); }},
        {"state", QAccessible::StateChanged, [](QLabel *label) { label->setEnabled(false); }},
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(change.what);
        QWidget window;
        new QVBoxLayout(&window);
        auto *shown = new QLabel(QStringLiteral("on screen"), &window);
        auto *ahead = new QLabel(QStringLiteral("made ahead"), &window);
        window.layout()->addWidget(shown);
        window.layout()->addWidget(ahead);
        ahead->hide();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        heard.clear();

        change.change(ahead);
        change.change(shown);
        ASSERT_EQ(of(heard, shown).size(), 1) << heard.describe().toStdString();
        EXPECT_EQ(of(heard, shown).first().type, change.told);
        EXPECT_TRUE(of(heard, ahead).isEmpty()) << heard.describe().toStdString();

        ahead->show();
        QList<QAccessible::Event> told;
        for (const test::HeardEvent &event : of(heard, ahead))
            told << event.type;
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.last(), QAccessible::ObjectShow) << heard.describe().toStdString();
        EXPECT_EQ(told.count(change.told), 1) << "told before it shows\n" << heard.describe().toStdString();
    }
}

// A widget being made with no window to be in yet (no parent, never shown) is out of every
// reader's reach: a change it tells goes nowhere. Once it was a window, even closed since, or once
// it is in one, its changes are told.
TEST(HeardChanges, AWidgetInNoWindowYetTellsNothing)
{
    test::HeardEvents heard;
    design::filterAccessibleEvents();
    const struct {
        const char *what;
        std::function<QWidget *(QWidget &window)> make;
        bool told;
    } widgets[] = {
        {"being made", [](QWidget &) { return new QLabel(QStringLiteral("en cours")); }, false},
        {"a window closed since",
         [](QWidget &) {
             auto *label = new QLabel(QStringLiteral("fermée"));
             label->show();
             label->hide();
             return label;
         },
         true},
        {"in a window", [](QWidget &window) { return new QLabel(QStringLiteral("dedans"), &window); }, true},
    };
    for (const auto &widget : widgets) {
        SCOPED_TRACE(widget.what);
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        std::unique_ptr<QWidget> own;
        QWidget *made = widget.make(window);
        if (!made->parentWidget())
            own.reset(made);
        heard.clear();
        QAccessibleEvent changed(made, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&changed);
        EXPECT_EQ(of(heard, made).size(), widget.told ? 1 : 0) << heard.describe().toStdString();
    }
}

// A list walked by a screen holding the keyboard: a new current row is told once, as focused,
// before the selection's changes; the list's own focus event (Qt tells it wherever the keyboard
// is) is never told.
TEST(HeardChanges, AWalkedListTellsItsNewCurrentRowFirstAndOnce)
{
    test::HeardEvents heard;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *holder = new QWidget(&window);
    holder->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(holder);
    auto *inside = new QVBoxLayout(holder);
    auto *list = new QListView(holder);
    list->setFocusPolicy(Qt::NoFocus);
    inside->addWidget(list);
    QStandardItemModel model;
    for (const char *title : {"Vite 6", "Rust 1.90", "Tokio 2"})
        model.appendRow(new QStandardItem(QString::fromUtf8(title)));
    list->setModel(&model);
    design::tellRowsByRealFocus(list, holder);
    list->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    holder->setFocus();
    QTest::qWait(0);
    QCoreApplication::processEvents();

    for (int row : {1, 2, 1}) {
        SCOPED_TRACE(row);
        heard.clear();
        list->selectionModel()->setCurrentIndex(model.index(row, 0), QItemSelectionModel::ClearAndSelect);
        // Until the selection's changes came too.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return heard.last(QAccessible::SelectionAdd).has_value(); }, pelko::test::waitMs()))
            << heard.describe().toStdString();
        const QList<test::HeardEvent> &events = heard.all();
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.first().type, QAccessible::Focus) << heard.describe().toStdString();
        EXPECT_EQ(events.first().name, model.item(row)->text()) << heard.describe().toStdString();
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const test::HeardEvent &event) { return event.type == QAccessible::Focus; }),
                  1)
            << heard.describe().toStdString();
    }

    // The keyboard elsewhere: no row is told as focused.
    auto *field = new QLabel(&window);
    field->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(field);
    field->show();
    field->setFocus();
    QCoreApplication::processEvents();
    heard.clear();
    list->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard.lastFocus().has_value()) << heard.describe().toStdString();
}
