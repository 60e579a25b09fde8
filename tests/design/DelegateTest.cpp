/*
 * Checks how PileRowDelegate measures and paints a topic row, by drawing rows into images and
 * reading single pixels, and then renders a list that uses it. listTopic builds the topics that
 * all the tests share. Row heights come from rowHeight and size the images that paintRow then
 * fills, so measuring comes before painting. The list test hands the delegate a lookup from model
 * index to topic, as the model itself holds nothing but empty strings.
 */
#include "Render.h"
#include "support/DesignEnvironment.h"

#include "design/Theme.h"
#include "ui/common/topic/PileRow.h"
#include "ui/common/topic/PileRowDelegate.h"

#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;
using namespace pelko::ui::common;

namespace {

Topic listTopic(const QString &title, qint64 score, const std::optional<QString> &tldr, qint64 postponed)
{
    // The gallery, interest and minutes are the same for all topics, so differences between rows
    // come from the arguments: title, score, summary and postponed count.
    Topic t;
    t.title = title;
    t.score = score;
    t.gallery = Gallery::suggestion;
    t.interest = QStringLiteral("Rendu de polices");
    t.setTldr(tldr);
    t.postponedCount = postponed;
    t.minutes = 75;
    return t;
}

TEST(PileRowDelegate, HeightFollowsTheTextsAndTheBarTheScore)
{
    const Topic shortTopic = listTopic(QStringLiteral("Court"), 9, std::nullopt, 0);
    // Repeated eight times, the title and the summary are too long for two lines at 420 px as well
    // as at 200 px. Both widths therefore reach the limit and give the same height.
    Topic longTopic = listTopic(QString(QStringLiteral("Un titre long ")).repeated(8), 9,
                                QString(QStringLiteral("Un résumé long ")).repeated(8), 2);
    const qreal plain = PileRowDelegate::rowHeight(shortTopic, 420);
    EXPECT_GE(plain, PileRow::badgeSize + 2 * PileRow::verticalPadding);
    const qreal full = PileRowDelegate::rowHeight(longTopic, 420);
    EXPECT_GT(full, plain);
    EXPECT_EQ(full, PileRowDelegate::rowHeight(longTopic, 200)) << "titles and summaries stop at two lines";

    QImage image(420, int(plain), QImage::Format_ARGB32_Premultiplied);
    image.fill(Theme::windowColor(ColorScheme::Light));
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        PileRowDelegate::paintRow(painter, QRectF(0, 0, 420, plain), shortTopic, {true, true, false},
                                  ColorScheme::Light, QColor(0xE8, 0x54, 0x2F));
    }
    // A pixel near the left edge, half way down the row, lies in the bar. With a score of 9 it has
    // the ember colour.
    EXPECT_EQ(QColor(image.pixel(1, int(plain / 2))).rgb(), Theme::ember().rgb());
}

// A list animating its selection paints a row between its two looks: the fill passes from none
// to the accent wash and the bar fades in with it.
TEST(PileRowDelegate, SelectionHalfWayIsBetweenTheTwoLooks)
{
    const Topic topic = listTopic(QStringLiteral("Court"), 9, std::nullopt, 0);
    const qreal height = PileRowDelegate::rowHeight(topic, 420);
    const QColor accent(0x52, 0x57, 0xE5);
    // Without a selection value the look follows `selected`; with one, the value decides. That is
    // why 0.0 with a selected row must match `off`, and 1.0 with an unselected row must match
    // `on`.
    const auto paintAt = [&](std::optional<qreal> selection, bool selected) {
        QImage image(420, int(height), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        PileRowDelegate::paintRow(painter, QRectF(0, 0, 420, height), topic, {selected, true, false, selection},
                                  ColorScheme::Light, accent);
        // The painter has to finish before the image is returned, as it would otherwise still be
        // active on it.
        painter.end();
        return image;
    };
    const QPoint fill(300, int(height) - 6), bar(1, int(height / 2));
    const QImage off = paintAt(std::nullopt, false), on = paintAt(std::nullopt, true);
    EXPECT_EQ(paintAt(0.0, true).pixel(fill), off.pixel(fill)) << "at 0 a selected row still looks unselected";
    EXPECT_EQ(paintAt(1.0, false).pixel(bar), on.pixel(bar));
    const QImage half = paintAt(0.5, true);
    for (const QPoint at : {fill, bar}) {
        const int from = qBlue(off.pixel(at)), to = qBlue(on.pixel(at)), mid = qBlue(half.pixel(at));
        // The two ends must differ for the strict comparisons below to have a value between them.
        EXPECT_NE(from, to);
        EXPECT_GT(mid, std::min(from, to)) << at.x();
        EXPECT_LT(mid, std::max(from, to)) << at.x();
    }
}

TEST(DesignRender, TopicList)
{
    // Static, because the delegate's lookup returns pointers into this list and, having no
    // capture, can still reach it after the callback has returned.
    static const QList<Topic> topics = {
        listTopic(QStringLiteral("Une liste peinte par le délégué"), 7, QStringLiteral("Sans un widget par rang."), 0),
        listTopic(QStringLiteral("Rang sélectionné"), 10, std::nullopt, 1),
        listTopic(QStringLiteral("Un autre rang au titre bien plus long que la largeur disponible pour voir la coupe "
                                 "après deux lignes de texte"),
                  4, QStringLiteral("Résumé."), 4),
    };
    const test::DesignEnvironment design;
    const QStringList saved = test::saveScreenshots(QStringLiteral("list"), 520, [&design](QWidget *stage) {
        auto *view = new QListView(stage);
        // The model only supplies the number of rows; their texts come from the topic with the
        // same row number.
        auto *model = new QStringListModel(QStringList(topics.size(), QString()), view);
        view->setModel(model);
        view->setFrameShape(QFrame::NoFrame);
        view->setSpacing(3);
        view->viewport()->setAutoFillBackground(false);
        view->setItemDelegate(new PileRowDelegate(
            design,
            [](const QModelIndex &index) { return index.row() < topics.size() ? &topics[index.row()] : nullptr; },
            view));
        view->setCurrentIndex(model->index(1));
        view->setFixedHeight(300);
        return view;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace
