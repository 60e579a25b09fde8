#include "Render.h"

#include "design/ShadowHalo.h"
#include "design/Shapes.h"
#include "design/SlimScrollBar.h"
#include "design/Theme.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

// The slim bar paints its thumb where the scroll bar's own thumb is, so dragging and clicking
// beside it behave as in any scroll bar; nothing else of it is painted.
TEST(SlimScrollBar, PaintsOnlyTheThumbWhereTheValueIs)
{
    SlimScrollBar bar;
    bar.setRange(0, 1000);
    bar.setPageStep(200);
    bar.resize(bar.sizeHint().width(), 400);
    EXPECT_EQ(bar.sizeHint().width(), SlimScrollBar::width);
    const QRectF top = bar.thumbRect();
    bar.setValue(1000);
    const QRectF bottom = bar.thumbRect();
    EXPECT_GT(bottom.top(), top.bottom());
    EXPECT_NEAR(bottom.height(), top.height(), 1);
    EXPECT_LE(bottom.bottom(), 400);

    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_GT(qAlpha(image.pixel(bottom.center().toPoint())), 0);
    EXPECT_EQ(qAlpha(image.pixel(bottom.center().toPoint().x(), int(top.center().y()))), 0) << "no groove";
    bar.setRange(0, 0);
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(image.pixel(bottom.center().toPoint())), 0) << "nothing to scroll, nothing shown";
}

// An opaque card's shadow is painted only around it: the part the card covers is left alone.
TEST(ShadowHalo, CoveredInsideIsNotPainted)
{
    QWidget stage;
    stage.resize(400, 300);
    auto *card = new QWidget(&stage);
    card->setGeometry(100, 80, 200, 140);
    auto *halo = new ShadowHalo(card, [](const QRectF &r) { return continuousRoundedRect(r, 24); });
    halo->setShadow(Shadow{QColor(0, 0, 0, 120), 30, QPointF(0, 20)});
    const auto shadowAt = [&](QPoint at) {
        QImage image(halo->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        halo->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return qAlpha(image.pixel(at - halo->pos()));
    };
    const QPoint centre = card->geometry().center(), rim(card->geometry().center().x(), card->geometry().bottom() + 12);
    EXPECT_GT(shadowAt(centre), 0);
    halo->setCoveredInside(24);
    EXPECT_EQ(shadowAt(centre), 0);
    EXPECT_GT(shadowAt(rim), 0);
}

TEST(DesignRender, SlimScrollBarList)
{
    const QStringList saved = test::saveScreenshots(QStringLiteral("slim-scroll-bar"), 320, [](QWidget *stage) {
        auto *list = new QListWidget(stage);
        list->setVerticalScrollBar(new SlimScrollBar(list));
        list->setFrameShape(QFrame::NoFrame);
        for (int i = 0; i < 60; ++i)
            list->addItem(QStringLiteral("Rang %1").arg(i + 1));
        list->setFixedHeight(220);
        list->verticalScrollBar()->setValue(12);
        return list;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace

// A scroll area takes the keyboard (its arrows scroll it): unnamed, it is named once shown after
// what holds it, so a screen reader says where the keyboard is; a name of its own stays, and an
// area that never takes the keyboard is left alone.
TEST(SlimScrollBar, AScrollAreaThatTakesTheKeyboardIsNamedAfterWhatHoldsIt)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pelko"));
    auto *panel = new QWidget(&window);
    panel->setAccessibleName(QStringLiteral("Réglages"));
    auto *layout = new QVBoxLayout(panel);
    auto *unnamed = new QScrollArea;
    unnamed->setVerticalScrollBar(new SlimScrollBar(unnamed));
    auto *named = new QScrollArea;
    named->setAccessibleName(QStringLiteral("Le sujet"));
    named->setVerticalScrollBar(new SlimScrollBar(named));
    auto *still = new QScrollArea;
    still->setFocusPolicy(Qt::NoFocus);
    still->setVerticalScrollBar(new SlimScrollBar(still));
    layout->addWidget(unnamed);
    layout->addWidget(named);
    layout->addWidget(still);
    auto *inWindow = new QScrollArea(&window);
    inWindow->setVerticalScrollBar(new SlimScrollBar(inWindow));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(unnamed->accessibleName(), QStringLiteral("Réglages"));
    EXPECT_EQ(named->accessibleName(), QStringLiteral("Le sujet"));
    EXPECT_EQ(still->accessibleName(), QString());
    EXPECT_EQ(inWindow->accessibleName(), QStringLiteral("Pelko"));
}
