// The rows of every list show what a topic holds plainly (title, score, dates) and its one-line
// summary, packed with its texts: drawing or measuring a screenful of them decodes a topic's texts
// at most once, the first time it is shown, never its brief, and drawing them again decodes
// nothing (a decoding costs microseconds a topic).
#include "app/AppSection.h"
#include "app/Commands.h"
#include "model/Topic.h"
#include "support/QtChecks.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using app::AppSection;

namespace {

// Forty topics in each shelf, with long texts and a brief, so that a row that read either would
// decode.
QList<Topic> shelves()
{
    QList<Topic> topics;
    const QList<TopicStatus> statuses{TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve,
                                      TopicStatus::done};
    for (const TopicStatus status : statuses) {
        for (int i = 0; i < 40; ++i) {
            Topic t = test::judged(QStringLiteral("Sujet %1 de %2").arg(i).arg(toText(status)), 4 + i % 6);
            t.status = status;
            t.setSummary(QStringLiteral("Un long résumé qui revient. ").repeated(20));
            t.brief = test::sampleBrief();
            if (status != TopicStatus::inbox)
                t.triagedAt = t.foundAt.addDays(1);
            if (status == TopicStatus::done)
                t.doneAt = t.foundAt.addDays(2);
            topics << t;
        }
    }
    return topics;
}

// Every list shown in `window`, each asked for the size of its first rows at two widths and for
// the picture of what it shows; nothing else runs meanwhile (no turn of the event loop).
void drawAndMeasureRows(QWidget &window)
{
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        if (!view->isVisibleTo(&window) || !view->model())
            continue;
        for (const int width : {view->viewport()->width(), view->viewport()->width() - 40}) {
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.rect = QRect(0, 0, width, 0);
            for (int row = 0; row < std::min(view->model()->rowCount(), 30); ++row)
                (void)view->itemDelegate()->sizeHint(option, view->model()->index(row, 0));
        }
        (void)view->viewport()->grab();
    }
}

TEST(RowCost, TheRowsOfEachListDecodeATopicsTextsOnceAtMost)
{
    test::TestContext ctx;
    ctx.preferences.setOnboarded(true);
    ctx.addTopics(shelves());
    ui::main::MainWindow window(ctx);
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (const AppSection section :
         {AppSection::inbox, AppSection::program, AppSection::reserve, AppSection::library}) {
        ctx.commands.openSection(section);
        // The section's screen is in.
        QTRY_VERIFY_WITH_TIMEOUT(window.contentArea()->shownSection() == section &&
                                     !window.contentArea()->swapPending(),
                                 pelko::test::waitMs());

        // The section was drawn once already: at most the rows measured here for the first time
        // decode, one each.
        int rows = 0;
        for (const QAbstractItemView *view : window.findChildren<QAbstractItemView *>())
            if (view->isVisibleTo(&window) && view->model())
                rows += view->model()->rowCount();
        const quint64 before = Topic::decodeCount();
        drawAndMeasureRows(window);
        (void)window.grab(); // the whole window, the rows of the program's timeline included
        const quint64 first = Topic::decodeCount();
        EXPECT_LE(first - before, quint64(rows)) << qPrintable(app::Sections::rawValue(section));
        drawAndMeasureRows(window);
        (void)window.grab();
        EXPECT_EQ(Topic::decodeCount(), first) << "drawn again: " << qPrintable(app::Sections::rawValue(section));
    }
}

} // namespace
