// What a screen reader is told as Tab brings the keyboard onto the territory's text fields: the
// field taking the keyboard comes before anything else of it (its caret, its selection), the
// first time as every time. Told after, the reader takes the field from its caret silently and
// says nothing when the focus comes.

#include "support/HeardEvents.h"
#include "support/TestContext.h"
#include "ui/territory/DomainsCard.h"
#include "ui/territory/ReflexFixtures.h"
#include "ui/territory/ReflexesModel.h"
#include "ui/territory/ReflexesSheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace pelko;
using namespace pelko::ui::territory;

TEST(HeardTerritoryFields, EachFieldTellsItTookTheKeyboardBeforeItsCaretMoves)
{
    struct Case {
        const char *name;
        // Makes the window holding the field, in `ctx`.
        std::function<std::unique_ptr<QWidget>(test::TestContext &)> open;
        QString field; // its accessible name
    };
    const Case cases[] = {
        {"the domains card's new domain",
         [](test::TestContext &ctx) -> std::unique_ptr<QWidget> {
             ctx.preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Qt")});
             return std::make_unique<DomainsCard>(ctx.context);
         },
         QStringLiteral("Nouveau domaine")},
        {"the reflexes sheet's filter",
         [](test::TestContext &ctx) -> std::unique_ptr<QWidget> {
             ctx.addTopics(test::fiveReflexTopics());
             auto *model = new ReflexesModel(ctx.topics, ctx.preferences, ctx.clock);
             auto sheet = std::make_unique<ReflexesSheet>(ctx.context.design, *model);
             model->setParent(sheet.get());
             return sheet;
         },
         QStringLiteral("Filtrer les réflexes")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::HeardEvents heard;
        test::TestContext ctx;
        std::unique_ptr<QWidget> window = c.open(ctx);
        // Something else of the window to come from.
        auto *away = new QPushButton(QStringLiteral("ailleurs"), window.get());
        window->resize(640, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QLineEdit *field = nullptr;
        for (auto *candidate : window->findChildren<QLineEdit *>())
            if (candidate->accessibleName() == c.field)
                field = candidate;
        ASSERT_NE(field, nullptr);
        for (int time = 1; time <= 2; ++time) { // the first time differs from the next
            SCOPED_TRACE(time);
            field->setText(time == 1 ? QString() : QStringLiteral("café"));
            const QList<test::HeardEvent> told = test::tabOnto(heard, *away, *field);
            ASSERT_TRUE(field->hasFocus());
            ASSERT_FALSE(told.isEmpty()) << heard.describe().toStdString();
            EXPECT_EQ(told.first().type, QAccessible::Focus) << heard.describe().toStdString();
            EXPECT_EQ(told.first().name, c.field);
        }
    }
}
