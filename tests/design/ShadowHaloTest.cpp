#include "design/ShadowHalo.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace pelko::design;

namespace {

QPainterPath roundedShape(const QRectF &rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, 12, 12);
    return path;
}

const Shadow kShadow{QColor(0, 0, 0, 60), 10, QPointF(0, 4)};

// A window with a holder in it (the card's slot) and a card made in the holder with its halo.
struct Scene {
    QWidget window;
    QWidget *holder = new QWidget(&window);
    QWidget *card = nullptr;
    ShadowHalo *halo = nullptr;

    Scene()
    {
        window.resize(400, 300);
        holder->setGeometry(0, 0, 400, 300);
    }
    void makeCard()
    {
        card = new QWidget(holder);
        halo = new ShadowHalo(card, roundedShape);
        halo->setShadow(kShadow);
    }
    // The halo's place for the card where it stands now.
    QRect haloPlace() const
    {
        const int reach = ShadowHalo::reach(kShadow);
        return card->geometry().adjusted(-reach, -reach, reach, reach);
    }
};

struct HaloCase {
    const char *name;
    // What happens to the scene before the window and the holder are on show.
    std::function<void(Scene &)> before;
    bool cardShown;
};

class HaloFollows : public ::testing::TestWithParam<HaloCase> {};

} // namespace

// The halo is on show exactly when its card is, and around the card's place, however the card
// came to be hidden or moved while its holder was away (a card made ahead while the slot fades
// in as a picture, then hidden to wait for its turn).
TEST_P(HaloFollows, ItsCardsVisibilityAndPlace)
{
    const HaloCase &c = GetParam();
    Scene scene;
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
    c.before(scene);
    scene.holder->show();
    QApplication::processEvents();
    EXPECT_EQ(scene.card->isVisible(), c.cardShown);
    EXPECT_EQ(scene.halo->isVisible(), c.cardShown) << "the halo shows only with its card";
    if (c.cardShown) {
        EXPECT_EQ(scene.halo->geometry(), scene.haloPlace());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HaloFollows,
                         ::testing::Values(HaloCase{"MadeInAHiddenHolderThenHidden",
                                                    [](Scene &s) {
                                                        s.holder->hide();
                                                        s.makeCard();
                                                        s.card->hide();
                                                        s.card->setGeometry(40, 30, 200, 120);
                                                    },
                                                    false},
                                           HaloCase{"MadeInAHiddenHolderAndPlaced",
                                                    [](Scene &s) {
                                                        s.holder->hide();
                                                        s.makeCard();
                                                        s.card->setGeometry(40, 30, 200, 120);
                                                    },
                                                    true},
                                           HaloCase{"MadeHiddenThenShownWhileTheHolderIsAway",
                                                    [](Scene &s) {
                                                        s.makeCard();
                                                        s.card->hide();
                                                        s.card->setGeometry(40, 30, 200, 120);
                                                        s.holder->hide();
                                                        s.card->show();
                                                    },
                                                    true},
                                           HaloCase{"MovedWhileTheHolderIsAway",
                                                    [](Scene &s) {
                                                        s.makeCard();
                                                        s.card->setGeometry(10, 10, 100, 60);
                                                        s.card->show();
                                                        QApplication::processEvents();
                                                        s.holder->hide();
                                                        s.card->setGeometry(60, 50, 220, 140);
                                                    },
                                                    true}),
                         [](const ::testing::TestParamInfo<HaloCase> &tested) {
                             return std::string(tested.param.name);
                         });

// A card that goes takes its halo with it: nothing of its shadow stays in the holder.
TEST(ShadowHalo, GoesWithItsCard)
{
    Scene scene;
    scene.makeCard();
    QPointer<ShadowHalo> halo = scene.halo;
    delete scene.card;
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(halo.isNull());
}
