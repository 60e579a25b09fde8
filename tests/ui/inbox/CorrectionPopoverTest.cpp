// The score-correction editor as the person meets it: opened from the criteria panel, inside the
// window wherever the panel stands, and readable by a screen reader.

#include "support/Await.h"
#include "support/InterfaceLanguage.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/common/controls/PillButton.h"
#include "ui/common/judgment/CorrectionEditor.h"
#include "ui/common/judgment/CriteriaRow.h"
#include "ui/common/topic/ReasonChip.h"
#include "ui/common/topic/ScoreChip.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::ui::common;

namespace {

// Every accessible object under `root`, depth first, as a screen reader walks it.
void collect(QAccessibleInterface *root, QList<QAccessibleInterface *> &out)
{
    if (!root || out.size() > 5000)
        return;
    out << root;
    for (int i = 0; i < root->childCount(); ++i)
        collect(root->child(i), out);
}

QAccessibleInterface *find(QAccessibleInterface *root, const std::function<bool(QAccessibleInterface *)> &match)
{
    QList<QAccessibleInterface *> all;
    collect(root, all);
    for (QAccessibleInterface *node : std::as_const(all)) {
        if (match(node))
            return node;
    }
    return nullptr;
}

class CorrectionPopoverTest : public testing::Test {
protected:
    void SetUp() override { test::offline(ctx); }

    // A window of that size with the criteria panel of a topic scored 5 placed at `panel`, shown.
    CriteriaRow *panelIn(QWidget &window, QSize size, const QRect &panel, const Topic &topic)
    {
        window.resize(size);
        auto *row = new CriteriaRow(ctx, topic, *topic.criteria, false, &window);
        row->setGeometry(panel);
        window.show();
        QCoreApplication::processEvents();
        return row;
    }

    test::TestContext ctx;
};

// Wherever the panel stands, the editor opens whole inside the window: under the button when
// there is room, above it near the bottom edge, pushed in from the side edges.
TEST_F(CorrectionPopoverTest, theEditorStaysInsideTheWindowNearEveryEdge)
{
    struct Case {
        const char *name;
        QRect panel;
        bool above;
    };
    const QSize size(1000, 760);
    const Case cases[] = {
        {"top left", QRect(0, 0, 380, 110), false},
        {"top right", QRect(size.width() - 380, 0, 380, 110), false},
        {"bottom right", QRect(size.width() - 380, size.height() - 110, 380, 110), true},
        {"bottom left", QRect(0, size.height() - 110, 380, 110), true},
    };
    const Topic topic = test::judged(QStringLiteral("PostgreSQL 17 et le JSON"), 5);
    ctx.addTopics({topic});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        CriteriaRow *row = panelIn(window, size, c.panel, topic);
        QTest::mouseClick(row->correctionButton(), Qt::LeftButton);
        CorrectionEditor *editor = row->editor();
        ASSERT_NE(editor, nullptr);
        QCoreApplication::processEvents();
        const QRect shown(editor->mapToGlobal(QPoint(0, 0)), editor->size());
        const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
        EXPECT_TRUE(inside.contains(shown))
            << "editor " << shown.x() << "," << shown.y() << " " << shown.width() << "×" << shown.height();
        const QRect button(row->correctionButton()->mapToGlobal(QPoint(0, 0)), row->correctionButton()->size());
        if (c.above)
            EXPECT_LE(shown.bottom(), button.top());
        else
            EXPECT_GE(shown.top(), button.bottom());
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_TRUE(test::waitFor([&] { return row->editor() == nullptr; }));
    }
}

// A screen reader finds the open editor from the application down, as a dialog named by its
// question, with the eleven scores as radio buttons (the chosen one checked), the reasons as check
// boxes, a named text field and the buttons.
TEST_F(CorrectionPopoverTest, aScreenReaderFindsTheEditorAndItsControls)
{
    Topic topic = test::judged(QStringLiteral("Rust 2024 stabilisé"), 5);
    ctx.addTopics({topic});
    QWidget window;
    CriteriaRow *row = panelIn(window, QSize(1000, 760), QRect(40, 40, 420, 110), topic);
    row->openEditor();
    CorrectionEditor *editor = row->editor();
    ASSERT_NE(editor, nullptr);
    editor->selectScore(7);
    editor->toggleTag(editor->tagChips().first()->tag());
    QCoreApplication::processEvents();

    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    QAccessibleInterface *dialog = find(application, [](QAccessibleInterface *node) {
        return node->role() == QAccessible::Dialog &&
            node->text(QAccessible::Name) == QStringLiteral("Combien ça vaut pour toi ?");
    });
    ASSERT_NE(dialog, nullptr) << "no dialog named after the question under the application";
    EXPECT_TRUE(dialog->text(QAccessible::Description).startsWith(QStringLiteral("Le pelko a mis 5.")));

    QList<QAccessibleInterface *> inside;
    collect(dialog, inside);
    int radios = 0;
    QStringList checkedScores;
    for (QAccessibleInterface *node : std::as_const(inside)) {
        if (node->role() != QAccessible::RadioButton)
            continue;
        ++radios;
        if (node->state().checked)
            checkedScores << node->text(QAccessible::Name);
    }
    EXPECT_EQ(radios, 11);
    EXPECT_EQ(checkedScores, QStringList{QStringLiteral("7 sur 10")});

    const QString firstTag = editor->tagChips().first()->label();
    const auto tag = std::find_if(inside.begin(), inside.end(), [&](QAccessibleInterface *node) {
        return node->role() == QAccessible::CheckBox && node->text(QAccessible::Name) == firstTag;
    });
    ASSERT_NE(tag, inside.end()) << firstTag.toStdString();
    EXPECT_TRUE((*tag)->state().checked);
    const auto field = std::find_if(inside.begin(), inside.end(), [](QAccessibleInterface *node) {
        return node->role() == QAccessible::EditableText &&
            node->text(QAccessible::Name) == QStringLiteral("Pourquoi ? (facultatif)");
    });
    EXPECT_NE(field, inside.end());
    for (const QString &name : {QStringLiteral("Annuler"), QStringLiteral("Enregistrer")}) {
        EXPECT_TRUE(std::any_of(inside.begin(), inside.end(), [&](QAccessibleInterface *node) {
            return node->role() == QAccessible::Button && node->text(QAccessible::Name) == name;
        })) << name.toStdString();
    }
}

// From the keyboard the eleven scores are one stop: Tab reaches the chosen one, the arrow keys
// choose another, Tab goes on to the reasons.
TEST_F(CorrectionPopoverTest, TabReachesTheChosenScoreAndTheArrowsChooseAnother)
{
    const Topic topic = test::judged(QStringLiteral("Rust 2024 stabilisé"), 6);
    ctx.addTopics({topic});
    QWidget window;
    CriteriaRow *row = panelIn(window, QSize(1000, 760), QRect(40, 40, 420, 110), topic);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    row->openEditor();
    CorrectionEditor *editor = row->editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), editor);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor->scoreChips().at(6))
        << QApplication::focusWidget()->accessibleName().toStdString();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), editor->scoreChips().at(3));
    EXPECT_EQ(editor->draft().score, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(editor->draft().score, 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor->tagChips().first());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(ctx.topics.topic(topic.id)->correction);
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction->score, 4);
}

// The editor opened from a panel near the window's bottom-right corner: above the button, whole.
TEST_F(CorrectionPopoverTest, screenshots)
{
    Topic topic = test::judged(QStringLiteral("PostgreSQL 17 et le JSON"), 6);
    ctx.addTopics({topic});
    const QSize size(1000, 760);
    const QStringList saved = test::saveScreens(
        ctx, QStringLiteral("inbox"), QStringLiteral("correction-popover-corner"), size, [&](QWidget *stage) {
            auto *page = new QWidget(stage);
            auto *row = new CriteriaRow(ctx, topic, *topic.criteria, false, page);
            row->setGeometry(size.width() - 400, size.height() - 120, 380, 110);
            QTimer::singleShot(0, row, [row] { row->openEditor(); });
            return page;
        });
    EXPECT_EQ(saved.size(), 2);
}

// The four gauges' names show whole in every language at the narrowest the panel gets (the
// reading column at the window's smallest size): a long one ("Zuverlässigkeit") takes the room
// the short ones leave.
TEST_F(CorrectionPopoverTest, everyGaugeNameShowsWholeInTheNarrowestPanel)
{
    const Topic topic = test::judged(QStringLiteral("Un sujet"), 5);
    ASSERT_TRUE(topic.criteria);
    for (const QString &language : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(language.toStdString());
        test::InterfaceLanguage shown(language);
        QWidget window;
        CriteriaRow *row = panelIn(window, QSize(500, 300), QRect(10, 10, 418, 120), topic);
        (void)window.grab();
        const QList<CriterionGauge *> gauges = row->findChildren<CriterionGauge *>();
        ASSERT_EQ(gauges.size(), 4);
        for (const CriterionGauge *gauge : gauges) {
            ASSERT_EQ(gauge->paintedTexts().size(), 1);
            const design::PaintedText &name = gauge->paintedTexts().first();
            EXPECT_FALSE(name.elided()) << name.text.toStdString() << " shows as " << name.shown.toStdString();
            EXPECT_GE(name.rect.left(), -0.5) << name.text.toStdString();
            EXPECT_LE(name.rect.right(), gauge->width() + 0.5) << name.text.toStdString();
        }
    }
}

} // namespace
