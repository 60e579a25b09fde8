/*
 * Tests the widgets that show a topic's reading brief: the finished view, a single source row, and
 * the panel shown while the brief is being written or has failed. Static helpers are checked on
 * plain values, while the widgets are built from a TestContext and a topic made by
 * test::judgedTopic, then questioned through their accessors and findChild. The last test puts the
 * view and the panel in a scroll area and hands them to test::saveScreens. Tests that need a
 * context build their own before the widgets that use it, so the widgets are destroyed first.
 */
#include "ui/common/brief/BriefView.h"
#include "design/InlineMarkdown.h"
#include "design/Spinner.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/common/brief/BriefParts.h"
#include "ui/common/brief/BriefPending.h"
#include "ui/common/topic/SourceList.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;
using Part = BriefView::Part;

namespace {

TEST(BriefViewParts, rawValuesTitlesAndWhatABriefHolds)
{
    // raw() and partFromRaw() must stay exact inverses for each part that allParts() lists.
    for (const Part part : BriefView::allParts())
        EXPECT_EQ(BriefView::partFromRaw(BriefView::raw(part)), part);
    // A string that is no raw value gives nullopt, not a default part.
    EXPECT_EQ(BriefView::partFromRaw(QStringLiteral("Essentials")), std::nullopt);
    EXPECT_EQ(BriefView::title(Part::project, std::nullopt), QStringLiteral("Pour toi"));
    EXPECT_EQ(BriefView::title(Part::project, QStringLiteral("kovalo")), QStringLiteral("Pour kovalo"));

    // Each case starts from a default Brief and shape changes only what the case is about. The
    // list comparison also fixes the order of the parts, not just which ones are there.
    struct Case {
        const char *name;
        std::function<void(Brief &)> shape;
        QList<Part> parts;
    };
    const Case cases[] = {
        {"empty: the essentials alone", [](Brief &) {}, {Part::essentials}},
        {"code without details shows no details",
         [](Brief &b) { b.code = QStringLiteral("x = 1"); },
         {Part::essentials}},
        {"present but empty texts still count",
         [](Brief &b) {
             // Assigning QString() still sets the field: what counts is that the text is present,
             // not that it has characters.
             b.forProject = QString();
             b.unclear = QString();
         },
         {Part::essentials, Part::project, Part::unclear}},
        {"everything",
         [](Brief &b) { b = test::fullBrief(); },
         {Part::essentials, Part::details, Part::project, Part::unclear, Part::sources}},
    };
    for (const Case &c : cases) {
        Brief brief;
        c.shape(brief);
        EXPECT_EQ(BriefView::partsOf(brief), c.parts) << c.name;
    }
}

TEST(BriefView, showsThePartsTheBriefHoldsUnderTheirHeadings)
{
    test::TestContext ctx;
    // Not const, because the second half of the test removes the project from this same topic.
    Topic topic = test::judgedTopic(QStringLiteral("PostgreSQL 17 et le JSON"), 8, TopicStatus::program);
    {
        // The block destroys the full view before the topic is changed below.
        BriefView view(ctx.context.design, topic, test::fullBrief(), false);
        EXPECT_EQ(
            view.headings(),
            (QStringList{QStringLiteral("L’essentiel"), QStringLiteral("Le détail"), QStringLiteral("Pour kovalo"),
                         QStringLiteral("Ce qui reste flou"), QStringLiteral("Sources")}));
        EXPECT_TRUE(view.hasCode());
        // Stops the test here, as the next two lines index the rows. Numbers start at 1, so row 0
        // shows 1.
        ASSERT_EQ(view.sourceRows().size(), 2);
        EXPECT_EQ(view.sourceRows()[0]->number(), 1);
        EXPECT_EQ(view.sourceRows()[1]->number(), 2);
        const auto headings = view.findChildren<PartHeading *>();
        ASSERT_FALSE(headings.isEmpty());
        // The label holds the heading in capitals, while headings() returns it in ordinary case.
        EXPECT_EQ(headings.first()->text(), QStringLiteral("L’ESSENTIEL"));
    }
    topic.project.reset();
    // Two edge cases in one brief: code with no details to hold it, and a project text that is
    // empty but present. The first shows nothing; the second still earns its heading, "Pour toi"
    // now that the topic has no project.
    Brief bare;
    bare.code = QStringLiteral("SELECT 1;");
    bare.forProject = QString();
    BriefView view(ctx.context.design, topic, bare, false);
    EXPECT_EQ(view.headings(), (QStringList{QStringLiteral("L’essentiel"), QStringLiteral("Pour toi")}));
    EXPECT_FALSE(view.hasCode()) << "no details: no code either";
    // Unset fields still give a complete line, with zeros in place of the minutes and the sources.
    EXPECT_EQ(BriefView::headerLine(bare), QStringLiteral("Fiche de lecture · 0 min · 0 sources relues"));
    // A part the brief lacks has no widget at all, so callers must be ready for nullptr.
    EXPECT_EQ(view.partWidget(Part::details), nullptr);
    ASSERT_NE(view.partWidget(Part::essentials), nullptr);
    EXPECT_EQ(view.partWidget(Part::essentials)->findChildren<design::InlineMarkdownLabel *>().size(), 0)
        << "an empty essentials box holds its heading only";
}

TEST(BriefView, wideAndNarrowDifferOnlyByTheirMeasures)
{
    test::TestContext ctx;
    const Topic topic = test::judgedTopic(QStringLiteral("PostgreSQL 17"), 8, TopicStatus::program);
    // Both views get the same topic and brief; only the last flag differs.
    BriefView narrow(ctx.context.design, topic, test::fullBrief(), false);
    BriefView wide(ctx.context.design, topic, test::fullBrief(), true);
    EXPECT_EQ(narrow.headings(), wide.headings());
    // Takes the first QLabel that findChildren returns as the title. A label placed ahead of it in
    // the view would be measured instead.
    const auto title = [](const BriefView &view) {
        return QFontMetricsF(view.findChildren<QLabel *>().first()->font()).height();
    };
    EXPECT_LT(title(narrow), title(wide));
    // Pins the narrow title to the 22 display font; the wide one only has to be taller.
    EXPECT_EQ(title(narrow), QFontMetricsF(design::Theme::displayFont(22)).height());
    EXPECT_EQ(narrow.layout()->spacing(), 16);
    EXPECT_EQ(wide.layout()->spacing(), 22);
}

TEST(BriefSourceRow, hostSuffixAndOnlyWebLinksOpen)
{
    EXPECT_EQ(BriefSourceRow::suffix(QUrl(QStringLiteral("https://www.postgresql.org/docs"))),
              QStringLiteral("  ·  www.postgresql.org ↗"));
    // What cannot be opened promises nothing.
    EXPECT_EQ(BriefSourceRow::suffix(QUrl(QStringLiteral("notes.txt"))), QString());
    // A file address that names a host shows the host, but without the arrow that web links get.
    EXPECT_EQ(BriefSourceRow::suffix(QUrl(QStringLiteral("file://nas/partage/notes.txt"))), QStringLiteral("  ·  nas"));

    test::TestContext ctx;
    for (const auto &[address, opens] :
         {std::pair{"https://blog.example.org/a", true}, std::pair{"file:///etc/passwd", false},
          std::pair{"javascript:alert(1)", false}}) {
        BriefSourceRow row(ctx.context.design, 1, QStringLiteral("Titre"), QUrl(QString::fromLatin1(address)),
                           QStringLiteral("Ce que la source ajoute."));
        // With this off the web row still emits opened, so the click can be counted through the
        // signal.
        row.setOpensLinks(false);
        // The row is never shown or put in a layout, so it gets its size here, with the height
        // that its own wrapping asks for at 300 wide. mouseClick aims at the centre of that area.
        row.resize(300, row.heightForWidth(300));
        QSignalSpy opened(&row, &BriefSourceRow::opened);
        QTest::mouseClick(&row, Qt::LeftButton);
        EXPECT_EQ(opened.count(), opens ? 1 : 0) << address;
        // An inert row keeps its full address in the tooltip too.
        EXPECT_EQ(row.toolTip(), QString::fromLatin1(address));
        // Only a link that opens looks like one: a pointing hand, a button that takes the focus.
        EXPECT_EQ(row.isInert(), !opens) << address;
        EXPECT_EQ(row.cursor().shape(), opens ? Qt::PointingHandCursor : Qt::ArrowCursor) << address;
        EXPECT_EQ(row.focusPolicy() != Qt::NoFocus && row.isEnabled(), opens) << address;
    }
    // What the source adds wraps: a narrower row is taller.
    BriefSourceRow row(
        ctx.context.design, 1, QStringLiteral("Titre"), QUrl(QStringLiteral("https://a.org")),
        QStringLiteral("Une longue explication de ce que cette source ajoute à la fiche, qui passe à la ligne."));
    EXPECT_GT(row.heightForWidth(160), row.heightForWidth(900));
}

TEST(BriefPending, writingAndFailedStates)
{
    test::TestContext ctx;
    const Topic topic = test::judgedTopic(QStringLiteral("PostgreSQL 17"), 8, TopicStatus::program);
    // Both panels count into the same variable, but only the failed one has a button, so one click
    // must give exactly 1.
    int retries = 0;
    // Owns both panels, and is declared after the topic and the context so that they outlive it.
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *writing = new BriefPending(
        ctx.context.design, topic, false, [&] { ++retries; }, &window);
    auto *failed = new BriefPending(
        ctx.context.design, topic, true, [&] { ++retries; }, &window);
    column->addWidget(writing);
    column->addWidget(failed);
    window.resize(420, 900);
    window.show();

    // An element that does not belong to a state is absent, not hidden: the accessors return
    // nullptr.
    EXPECT_EQ(writing->retryButton(), nullptr);
    ASSERT_NE(writing->outline(), nullptr);
    ASSERT_NE(writing->findChild<design::Spinner *>(), nullptr);
    EXPECT_TRUE(writing->findChild<design::Spinner *>()->isTurning());
    EXPECT_NE(writing->findChild<SourceList *>(), nullptr);

    EXPECT_EQ(failed->outline(), nullptr);
    EXPECT_EQ(failed->findChild<design::Spinner *>(), nullptr);
    ASSERT_NE(failed->retryButton(), nullptr);
    EXPECT_EQ(failed->retryButton()->text(), QStringLiteral("Réessayer"));
    QTest::mouseClick(failed->retryButton(), Qt::LeftButton);
    EXPECT_EQ(retries, 1);

    EXPECT_EQ(BriefPending::texts(false).first, QStringLiteral("J’écris la fiche de lecture…"));
    EXPECT_EQ(BriefPending::texts(true).second, QStringLiteral("Les sources n’ont pas répondu, ou ton IA non plus."));

    // A copy without sources: the list must then be left out rather than shown empty, while the
    // status stays.
    Topic bare = topic;
    bare.sources.clear();
    BriefPending noSources(ctx.context.design, bare, false, {});
    EXPECT_EQ(noSources.findChild<SourceList *>(), nullptr);
    EXPECT_NE(noSources.findChild<QWidget *>(QStringLiteral("briefStatus")), nullptr);
}

// Wraps the content as a padded, scrolling page. Ownership runs down from the stage: it owns the
// scroll area, which takes the holder, whose layout takes the content, so the caller deletes
// nothing.
QWidget *scrolled(QWidget *stage, QWidget *content)
{
    auto *scroll = new QScrollArea(stage);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the holder follow the width of the viewport, so texts wrap to the stage instead of
    // keeping their preferred width.
    scroll->setWidgetResizable(true);
    auto *holder = new QWidget;
    auto *pad = new QVBoxLayout(holder);
    pad->setContentsMargins(24, 22, 24, 20);
    pad->addWidget(content);
    // Takes the spare height when the content is shorter than the stage, which keeps the content
    // at the top.
    pad->addStretch(1);
    scroll->setWidget(holder);
    return scroll;
}

TEST(BriefScreens, narrowWideAndPending)
{
    test::TestContext ctx;
    const Topic topic = test::judgedTopic(QStringLiteral("PostgreSQL 17 apporte JSON_TABLE"), 8, TopicStatus::program);
    const auto &env = ctx.context.design;
    // Each name must yield two results. The callback builds a new widget on each call because the
    // stage it receives takes ownership.
    EXPECT_EQ(test::saveScreens(
                  ctx, "topic", "brief-narrow", QSize(420, 1100),
                  [&](QWidget *stage) { return scrolled(stage, new BriefView(env, topic, test::fullBrief(), false)); })
                  .size(),
              2);
    EXPECT_EQ(test::saveScreens(
                  ctx, "topic", "brief-wide", QSize(780, 1000),
                  [&](QWidget *stage) { return scrolled(stage, new BriefView(env, topic, test::fullBrief(), true)); })
                  .size(),
              2);
    EXPECT_EQ(
        test::saveScreens(ctx, "topic", "brief-pending-writing", QSize(420, 620),
                          [&](QWidget *stage) { return scrolled(stage, new BriefPending(env, topic, false, {})); })
            .size(),
        2);
    // The retry callback is empty even in the failed state, as nothing here presses the button.
    EXPECT_EQ(test::saveScreens(ctx, "topic", "brief-pending-failed", QSize(420, 480),
                                [&](QWidget *stage) { return scrolled(stage, new BriefPending(env, topic, true, {})); })
                  .size(),
              2);
}

} // namespace
