#include "ui/nextsearch/PendingList.h"
#include "app/Commands.h"
#include "design/PanelField.h"
#include "design/PictureFade.h"
#include "design/TextAction.h"
#include "design/Tween.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "platform/Motion.h"
#include "search/SearchEngine.h"
#include "support/ClearOfFade.h"
#include "support/Frames.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/nextsearch/NextSearchPanel.h"
#include "ui/nextsearch/PendingItems.h"
#include "ui/nextsearch/PendingRow.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui;
using namespace pelko::ui::nextsearch;

namespace {

// `count` pending items, newest first: every third a video (a row with a note under it), every
// fifth an idea, the rest links.
QList<Topic> pendingItems(int count)
{
    QList<Topic> items;
    for (int i = 0; i < count; ++i) {
        Topic topic = test::topic(QStringLiteral("En attente %1").arg(i), 0, TopicStatus::pending);
        topic.sources.clear();
        topic.foundAt = test::utc("2026-10-27T08:00:00Z").addSecs(-qint64(i) * 60);
        if (i % 5 != 4)
            topic.capturedURL = QUrl(i % 3 == 0 ? QStringLiteral("https://www.youtube.com/watch?v=%1").arg(i)
                                                : QStringLiteral("https://lwn.net/Articles/%1").arg(i));
        items << topic;
    }
    return items;
}

QList<QUuid> ids(const QList<PendingRow *> &rows)
{
    QList<QUuid> shown;
    for (const PendingRow *row : rows)
        shown << row->topicId();
    return shown;
}

} // namespace

TEST(PendingItems, TheStoresPendingItemsNewestFirst)
{
    test::TestContext ctx;
    QList<Topic> topics = pendingItems(4);
    std::swap(topics[0], topics[2]);
    Topic kept = test::topic(QStringLiteral("Gardé"), 7, TopicStatus::program);
    Topic sameTime = pendingItems(1).front();
    sameTime.title = QStringLiteral("En même temps que 0");
    ctx.addTopics({topics[0], kept, topics[1], topics[2], sameTime, topics[3]});
    QStringList titles;
    for (const PendingItem &item : PendingItems::of(ctx.topics))
        titles << item.title;
    // Ties keep the topic list's order.
    EXPECT_EQ(titles,
              QStringList({"En attente 0", "En même temps que 0", "En attente 1", "En attente 2", "En attente 3"}));
    const PendingItem video = PendingItem::of(pendingItems(1).front());
    EXPECT_EQ(PendingItem::of(video.topic()), video);
}

TEST(PendingItems, KeepsItsRowsAndAnnouncesOnlyWhatChanged)
{
    PendingItems model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<PendingItem> items;
    for (const Topic &topic : pendingItems(6))
        items << PendingItem::of(topic);
    model.setItems(items);
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.data(model.index(2)).toString(), QStringLiteral("En attente 2"));
    EXPECT_EQ(model.data(model.index(2), PendingItems::IdRole).toUuid(), items[2].id);
    EXPECT_EQ(model.data(model.index(2), PendingItems::ItemRole).value<PendingItem>(), items[2]);
    EXPECT_EQ(model.rowOf(items[4].id), 4);
    EXPECT_EQ(model.rowOf(QUuid::createUuid()), -1);

    // The same items in the same order: only the rows that changed are announced, neighbours in
    // one signal; nothing is reset.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    items[1].note = QStringLiteral("pour Atlas");
    items[2].project = QStringLiteral("Atlas");
    items[5].title = QStringLiteral("Renommé");
    model.setItems(items);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(changed[1][0].toModelIndex().row(), 5);
    EXPECT_EQ(changed[1][1].toModelIndex().row(), 5);
    EXPECT_EQ(model.at(5).title, QStringLiteral("Renommé"));
    model.setItems(items);
    EXPECT_EQ(changed.count(), 2) << "the same list again announces nothing";

    // Another set of items (one gone, one new, an order changed): the list is read again and
    // every row is found under its id.
    items.removeAt(3);
    items.prepend(PendingItem::of(pendingItems(1).front()));
    std::swap(items[1], items[2]);
    model.setItems(items);
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(model.rowCount(), 6);
    for (int row = 0; row < items.size(); ++row) {
        EXPECT_EQ(model.rowOf(items[row].id), row);
        EXPECT_EQ(model.at(row), items[row]);
    }
    model.setItems({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(PendingList, ManyItemsMakeOnlyTheRowsInSight)
{
    test::TestContext ctx;
    const QList<Topic> items = pendingItems(3000);
    ctx.addTopics(items);
    NextSearchPanel panel(ctx);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    PendingList *list = panel.pendingList();
    ASSERT_EQ(panel.pendingItems().rowCount(), 3000);

    // A handful of live rows, the first items in order, each at its place in the list.
    QList<PendingRow *> rows = panel.rows();
    ASSERT_GE(rows.size(), 2);
    EXPECT_LE(rows.size(), 12);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->topicId(), items[i].id) << i;
    EXPECT_EQ(rows[0]->y(), 0);
    EXPECT_GT(rows[1]->y(), rows[0]->geometry().bottom());
    EXPECT_EQ(rows[0]->height(), rows[0]->rowHeight(rows[0]->width()));
    EXPECT_FALSE(rows[0]->noteText().isEmpty()) << "item 0 is a video: its row has the note";
    EXPECT_TRUE(rows[1]->noteText().isEmpty());
    EXPECT_GT(rows[0]->height(), rows[1]->height());

    // The list is as tall as every row: the end scrolls into sight with the last items.
    EXPECT_GT(list->contentHeight(), 3000 * rows[1]->height());
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    rows = panel.rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_LE(rows.size(), 12);
    EXPECT_EQ(rows.back()->topicId(), items.back().id);
    EXPECT_EQ(rows.back()->geometry().bottom() + 1 + 8, list->viewport()->height()) << "the bottom margin stays";

    // A row scrolled into sight does what a row does: its remove button takes the item back.
    const QUuid last = rows.back()->topicId();
    QTest::mouseClick(rows.back()->removeButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(ctx.topics.topic(last).has_value());
    EXPECT_EQ(panel.pendingItems().rowCount(), 2999);
    EXPECT_FALSE(ids(panel.rows()).contains(last));
}

TEST(PendingList, AnEditGoesOnWhileItsRowIsScrolledAwayAndTheListChanges)
{
    test::TestContext ctx;
    const QList<Topic> items = pendingItems(400);
    ctx.addTopics(items);
    NextSearchPanel panel(ctx);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    PendingList *list = panel.pendingList();

    QPointer<PendingRow> row = panel.rows().at(1);
    QTest::mouseClick(row->whyButton(), Qt::LeftButton);
    ASSERT_TRUE(row->whyField()->hasFocus());
    QTest::keyClicks(row->whyField(), QStringLiteral("pour le projet"));

    // Scrolled far away, and another item added meanwhile: the row and its field stay.
    list->verticalScrollBar()->setValue(list->contentHeight() / 2);
    ctx.addTopics({pendingItems(1).front()});
    QApplication::processEvents();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isEditingWhy());
    EXPECT_EQ(row->whyField()->text(), QStringLiteral("pour le projet"));
    EXPECT_LT(row->geometry().bottom(), 0) << "it stays at its place, out of sight";

    // Return writes the note; the keyboard stays in the row, which comes back into sight. Once the
    // keyboard left it and it is scrolled away, the row goes.
    QTest::keyClick(row->whyField(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ctx.topics.topic(items[1].id)->note, QStringLiteral("pour le projet"));
    ASSERT_TRUE(row);
    EXPECT_GE(row->y(), 0);
    EXPECT_LE(row->geometry().bottom(), list->viewport()->height());
    panel.addField()->setFocus();
    list->verticalScrollBar()->setValue(list->contentHeight() / 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !row; }, pelko::test::waitMs()));
    EXPECT_FALSE(ids(panel.rows()).contains(items[1].id));

    // Rows made while the engine is busy are made with their study action off.
    ctx.engine.setPhase(SearchPhase::running(QStringLiteral("Tes captures"), 0, 1, ctx.clock.now()));
    list->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    for (PendingRow *shown : panel.rows())
        EXPECT_FALSE(shown->studyButton()->isEnabled());
    // An item is brought into sight by its id.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(list->scrollTo(items[0].id));
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}

// An item added from the field fades in as a picture of its row at the top while the rows below
// slide down; an item removed from its row fades out as its picture while the rows below slide
// up. Held at the start, half-way and the end, with motion on and with less motion.
TEST(PendingList, RowsComeAndGoWithTheQuickAnimation)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        test::TestContext ctx;
        ctx.motion.setReduceMotion(reduce);
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        const QList<Topic> items = pendingItems(3);
        ctx.addTopics(items);
        NextSearchPanel panel(ctx);
        panel.resize(900, 700);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        PendingList *list = panel.pendingList();
        EXPECT_FALSE(list->slide()->running());

        QTest::keyClicks(panel.addField(), QStringLiteral("une piste a creuser"));
        QTest::keyClick(panel.addField(), Qt::Key_Return);
        QList<PendingRow *> rows = panel.rows();
        ASSERT_EQ(rows.size(), 4);
        design::PictureFade *arriving = design::PictureFade::arriving(rows[0]);
        ASSERT_NE(arriving, nullptr);
        EXPECT_FALSE(rows[0]->isVisible()); // waiting under its picture
        ASSERT_TRUE(list->slide()->running());
        test::seek(*list->slide(), 0.0);
        test::seek(*arriving, 0.0);
        EXPECT_EQ(rows[1]->y(), 0); // the first row starts where it stood
        EXPECT_DOUBLE_EQ(arriving->opacity(), 0.0);
        test::seek(*list->slide(), 0.5);
        test::seek(*arriving, 0.5);
        const int halfWay = rows[1]->y();
        EXPECT_NEAR(arriving->opacity(), half, 0.02);
        test::seek(*list->slide(), 1.0);
        test::seek(*arriving, 1.0);
        const int below = rows[1]->y(); // under the new row
        EXPECT_GT(below, 0);
        EXPECT_NEAR(halfWay, half * below, 1.0);
        EXPECT_TRUE(rows[0]->isVisible());
        EXPECT_EQ(design::PictureFade::arriving(rows[0]), nullptr);

        // Removing the new item: its picture fades where it was, the rows below slide back up.
        QTest::mouseClick(rows[0]->removeButton(), Qt::LeftButton);
        QPointer<design::PictureFade> leaving = list->viewport()->findChild<design::PictureFade *>();
        ASSERT_FALSE(leaving.isNull());
        EXPECT_FALSE(leaving->isArrival());
        rows = panel.rows();
        ASSERT_EQ(rows.size(), 3);
        test::seek(*leaving, 0.0);
        test::seek(*list->slide(), 0.0);
        EXPECT_EQ(rows[0]->y(), below);
        test::seek(*leaving, 0.5);
        test::seek(*list->slide(), 0.5);
        EXPECT_NEAR(leaving->opacity(), 1 - half, 0.02);
        EXPECT_NEAR(rows[0]->y(), below * (1 - half), 1.0);
        test::seek(*list->slide(), 1.0);
        test::seek(*leaving, 1.0);
        EXPECT_EQ(rows[0]->y(), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, pelko::test::waitMs()));

        // A change from elsewhere shows at once.
        ctx.topics.remove(items[2].id);
        EXPECT_FALSE(list->slide()->running());
        EXPECT_EQ(list->viewport()->findChild<design::PictureFade *>(), nullptr);
    }
}

// A row the keyboard reaches far down the pending list (Tab from row to row) shows whole, clear of
// the bottom fade and the "Suite" band.
TEST(PendingList, ARowTheKeyboardReachesFarDownShowsWholeAboveTheFade)
{
    test::TestContext ctx;
    // Links and ideas (a video's row, with its note, is taller than the room above the fade in
    // the panel's list: it shows from its top).
    QList<Topic> items;
    for (const Topic &item : pendingItems(300))
        if (!item.capturedURL || !item.capturedURL->host().contains(QStringLiteral("youtube")))
            items << item;
    ctx.addTopics(items);
    NextSearchPanel panel(ctx);
    // At the height the window gives it: the pending list takes what the cards leave it.
    panel.resize(NextSearchPanel::panelWidth, NextSearchPanel::panelHeight);
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    PendingList *list = panel.pendingList();
    QList<PendingRow *> rows = panel.rows();
    ASSERT_FALSE(rows.isEmpty());
    rows.first()->removeButton()->setFocus(Qt::TabFocusReason);
    const auto rowWithKeyboard = [&]() -> PendingRow * {
        for (PendingRow *row : panel.rows())
            if (row->isAncestorOf(QApplication::focusWidget()))
                return row;
        return nullptr;
    };
    int index = 0;
    for (int press = 0; press < 400 && index < 20; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        if (PendingRow *row = rowWithKeyboard()) {
            for (int i = 0; i < items.size(); ++i)
                if (items[i].id == row->topicId())
                    index = i;
            const QRect place(row->mapTo(list->viewport(), QPoint(0, 0)), row->size());
            EXPECT_EQ(test::hiddenPartOf(*list, place).toStdString(), "")
                << "row " << index << " at " << place.y() << ", scrolled " << list->verticalScrollBar()->value()
                << " of " << list->verticalScrollBar()->maximum() << ", focus in "
                << QApplication::focusWidget()->metaObject()->className();
        }
    }
    EXPECT_GE(index, 20) << "Tab went down the list";
    EXPECT_GT(list->verticalScrollBar()->value(), 0) << "the list scrolled";
}
