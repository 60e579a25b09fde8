/*
 * Checks the next search's panel at two levels. The NextSearchState tests call its functions with
 * fixed times and texts; the NextSearchPanel tests build a real panel on a TestContext, drive it
 * by key, mouse, clock or engine phase, then read back its widgets and the stores behind it. The
 * context holds the preferences, topics, engine and clock the panel works on, so a change made
 * there must show in the panel, and an edit in the panel must land there. Layout checks first
 * settle the stage, since rectangles read during an animation would be passing ones.
 */
#include "ui/nextsearch/NextSearchPanel.h"
#include "app/Commands.h"
#include "design/AccentPalette.h"
#include "design/Button.h"
#include "design/Mascot.h"
#include "design/PanelField.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "model/Preferences.h"
#include "platform/ColorScheme.h"
#include "search/SearchEngine.h"
#include "support/FontPixels.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/common/topic/TrustLine.h"
#include "ui/nextsearch/NextSearchState.h"
#include "ui/nextsearch/PendingList.h"
#include "ui/nextsearch/PendingRow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui;
using namespace pelko::ui::nextsearch;

namespace {

// Builds a waiting item whose place in the newest-first list is set by `foundAt`. It has neither
// an address nor a source, so it stands for an idea; a test that needs a link sets `capturedURL`
// on the result.
Topic pending(const QString &title, const char *foundAt)
{
    Topic topic = test::topic(title, 0, TopicStatus::pending);
    topic.foundAt = test::utc(foundAt);
    topic.sources.clear();
    return topic;
}

} // namespace

// Each row of the table goes through pendingFromText: a web address becomes a link titled by its
// host, other text becomes an idea titled by the text itself, and blank text gives no item.
TEST(NextSearchState, WhatATypedOrDroppedThingBecomes)
{
    const QDateTime now = test::utc("2026-10-28T09:15:00Z");
    const struct {
        const char *text;
        bool adds;
        const char *title;
        const char *link; // "" for an idea
    } cases[] = {
        {"  https://www.qt.io/blog/qt-6-8  ", true, "www.qt.io", "https://www.qt.io/blog/qt-6-8"},
        {"HTTP://Example.org/Path", true, "example.org", "http://example.org/Path"},
        {"httpx://example.org/a", true, "httpx://example.org/a", ""},
        {"ftp://example.org/file", true, "ftp://example.org/file", ""},
        {"example.org", true, "example.org", ""},
        {"regarder les nouveautés de Rust", true, "regarder les nouveautés de Rust", ""},
        {"   \t ", false, "", ""},
        {"\n\n", false, "", ""},
    };
    for (const auto &c : cases) {
        // The same `now` is passed in and compared with `foundAt` below, so the result doesn't
        // hang on the real clock.
        const auto item = NextSearchState::pendingFromText(QString::fromUtf8(c.text), now);
        ASSERT_EQ(item.has_value(), c.adds) << c.text;
        // The assertion above has already matched the missing item with `adds` being false;
        // reading its fields would be undefined.
        if (!item)
            continue;
        EXPECT_EQ(item->title, QString::fromUtf8(c.title)) << c.text;
        EXPECT_EQ(item->status, TopicStatus::pending);
        EXPECT_EQ(item->minutes, 30);
        EXPECT_EQ(item->gallery, Gallery::list);
        EXPECT_EQ(item->foundAt, now);
        // An empty `link` starts with the terminating zero, so this test is false for ideas. A
        // link must have both its address and exactly one source; an idea must have neither.
        if (*c.link) {
            ASSERT_TRUE(item->capturedURL.has_value()) << c.text;
            EXPECT_EQ(item->capturedURL->toString(), QString::fromUtf8(c.link));
            ASSERT_EQ(item->sources.size(), 1);
        } else {
            EXPECT_FALSE(item->capturedURL.has_value()) << c.text;
            EXPECT_TRUE(item->sources.isEmpty()) << c.text;
        }
    }
    EXPECT_FALSE(NextSearchState::canAdd(QStringLiteral(" \t ")));
    // canAdd is looser than pendingFromText: a lone line break passes here, while "\n\n" in the
    // table above gives no item. Code that adds must therefore still handle an empty result.
    EXPECT_TRUE(NextSearchState::canAdd(QStringLiteral("\n"))) << "only spaces and tabs keep the button off";

    // A drop: web links and the person's own files; other schemes are left out.
    const QList<Topic> dropped = NextSearchState::pendingFromDrop(
        {QUrl(QStringLiteral("https://lwn.net/Articles/1")), QUrl::fromLocalFile(QStringLiteral("/home/ana/notes.txt")),
         QUrl(QStringLiteral("javascript:alert(1)")), QUrl(QStringLiteral("data:text/plain,x"))},
        now);
    // Two of the four addresses remain, in the order they were dropped. The web link is titled by
    // its host and the local file by its file name, without the folder.
    ASSERT_EQ(dropped.size(), 2);
    EXPECT_EQ(dropped[0].title, QStringLiteral("lwn.net"));
    EXPECT_EQ(dropped[1].title, QStringLiteral("notes.txt"));
    EXPECT_TRUE(dropped[1].capturedURL->isLocalFile());
}

TEST(NextSearchState, DateLabelRelativeLineAndHint)
{
    // Wednesday 28 October 2026, 10:15 in Paris.
    const QDateTime now = test::utc("2026-10-28T09:15:00Z");
    // Day 2 is Monday, as the label below shows, at 8:05. From Wednesday 28 October the next one
    // is Monday 2 November; the label pads the minutes but not the hour.
    Schedule monday{{2}, 8, 5};
    const QDateTime next = monday.nextDate(now);
    EXPECT_EQ(NextSearchState::dateLabel(next, monday), QStringLiteral("Lundi 2 novembre · 8:05"));
    EXPECT_TRUE(NextSearchState::relativeLine(next, now).endsWith(
        QStringLiteral(" · je fouille Ton territoire, puis j’étudie ce que tu m’as confié.")));
    EXPECT_TRUE(NextSearchState::relativeLine(next, now).at(0).isUpper());
    // 12 × 60 = 720 seconds ahead, which the line must give as "Dans 12 min". Only the start is
    // compared, as the rest of the sentence is checked above.
    const QDateTime soon = now.addSecs(qint64(12) * 60);
    EXPECT_TRUE(NextSearchState::relativeLine(soon, now).startsWith(QStringLiteral("Dans 12 min")))
        << NextSearchState::relativeLine(soon, now).toStdString();
    EXPECT_NE(NextSearchState::footerHint(true), NextSearchState::footerHint(false));
}

// The topics go in neither sorted nor all pending: "trié" must be left out, and "ancien", though
// added first, must come last.
TEST(NextSearchState, PendingListIsNewestFirstAndStable)
{
    test::TestContext ctx;
    const Topic older = pending(QStringLiteral("ancien"), "2026-10-20T08:00:00Z");
    const Topic sameA = pending(QStringLiteral("a"), "2026-10-27T08:00:00Z");
    // The same instant as `sameA`, to the second. With no date to part them, "a" stays before "b"
    // because it was added first; a sort that isn't stable could swap them.
    const Topic sameB = pending(QStringLiteral("b"), "2026-10-27T08:00:00Z");
    ctx.addTopics({older, sameA, test::topic(QStringLiteral("trié")), sameB});
    const QList<Topic> list = NextSearchState::pendingTopics(ctx.topics);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].id, sameA.id);
    EXPECT_EQ(list[1].id, sameB.id);
    EXPECT_EQ(list[2].id, older.id);
}

// The panel announces the same next search as the loop: with a missed run, the date shown is the
// schedule's next time, never the missed one.
TEST(NextSearchPanel, ShowsTheNextSearchTheLoopWillRun)
{
    test::TestContext ctx;
    ctx.preferences.setSchedule(Schedule{{2}, 9, 0});
    // 07:00 UTC is 9:00 in Paris, still on summer time on 12 October, so this is a run made
    // exactly on schedule.
    ctx.engine.setLastSearch(test::utc("2026-10-12T07:00:00Z")); // the run of 19 October was missed
    NextSearchPanel panel(ctx);
    // This test sets no time of its own, so the expected date rests on the one the context's clock
    // starts with.
    EXPECT_EQ(panel.dateText(), QStringLiteral("Lundi 2 novembre · 9:00"));
}

// The header's date and "dans … min" move on with the application's clock, and a time just
// missed gives way to the next one.
TEST(NextSearchPanel, TheNextSearchLineFollowsTheClock)
{
    test::TestContext ctx;
    ctx.preferences.setSchedule(Schedule{{2}, 9, 0});
    // Also 9:00 in Paris, but 08:00 UTC this time, since summer time ended on 25 October. The run
    // of 26 October is thus done, and the next is 2 November.
    ctx.engine.setLastSearch(test::utc("2026-10-26T08:00:00Z"));
    ctx.clock.set(test::utc("2026-11-02T07:48:00Z")); // Monday 2 November, 8:48 in Paris
    // The ticker is run by hand after each move of the clock, so the test waits for no real time.
    // Here it runs before the panel is made, which must then open with the right line.
    ctx.ticker.check();
    NextSearchPanel panel(ctx);
    EXPECT_TRUE(panel.subtitle().startsWith(QStringLiteral("Dans 12 min"))) << panel.subtitle().toStdString();
    // 8:48 plus 10 minutes is 8:58, so 2 minutes are left before 9:00, and the date must not move
    // yet.
    ctx.clock.advance(qint64(10) * 60);
    ctx.ticker.check();
    EXPECT_TRUE(panel.subtitle().startsWith(QStringLiteral("Dans 2 min"))) << panel.subtitle().toStdString();
    EXPECT_EQ(panel.dateText(), QStringLiteral("Lundi 2 novembre · 9:00"));
    ctx.clock.advance(qint64(5) * 60); // 9:03: missed
    ctx.ticker.check();
    // 8:58 plus 5 minutes is 9:03. The 9:00 run is past, so the date goes on by a week, from 2 to
    // 9 November.
    EXPECT_EQ(panel.dateText(), QStringLiteral("Lundi 9 novembre · 9:00"));
}

TEST(NextSearchPanel, RunButtonFollowsTheEngineAndKeysClose)
{
    test::TestContext ctx;
    ctx.addTopics({pending(QStringLiteral("une idée"), "2026-10-27T08:00:00Z")});
    NextSearchPanel panel(ctx);
    EXPECT_TRUE(panel.runButton()->isEnabled());
    EXPECT_TRUE(panel.studyAllButton()->isEnabled());
    // A running search must turn off every way to start another: the run button, "study all" and
    // the row's own study button. The panel already exists, so this checks that it follows the
    // engine rather than reading it once.
    ctx.engine.setPhase(SearchPhase::running(QStringLiteral("Tes captures"), 0, 1, ctx.clock.now()));
    EXPECT_FALSE(panel.runButton()->isEnabled());
    EXPECT_FALSE(panel.studyAllButton()->isEnabled());
    EXPECT_FALSE(panel.rows().front()->studyButton()->isEnabled());
    // A failed search counts as finished: the person must be able to try again.
    ctx.engine.setPhase(SearchPhase::failed(QStringLiteral("raté")));
    EXPECT_TRUE(panel.runButton()->isEnabled());

    QSignalSpy closed(&panel, &NextSearchPanel::closeRequested);
    panel.show();
    // The keyboard is put on the panel itself, because Return means something else in its fields,
    // where it adds what was typed.
    panel.setFocus();
    QTest::keyClick(&panel, Qt::Key_Escape);
    QTest::keyClick(&panel, Qt::Key_Return);
    // One request for each key. The panel only asks to be closed, so it is still there to receive
    // Return after Escape.
    EXPECT_EQ(closed.count(), 2);
}

// Return in the trusted-sites field adds the site as a chip and keeps the keyboard there for the
// next one; only in an empty field does it go on to "Terminé".
// The captions over the panel's cards are small capitals at 10.5, heavy.
TEST(NextSearchPanel, CardCaptionsAreTenAndAHalfHeavy)
{
    test::TestContext ctx;
    NextSearchPanel panel(ctx);
    // Counts the captions found. Without it the loop would pass with nothing checked if the
    // caption's text changed.
    int seen = 0;
    for (QLabel *label : panel.findChildren<QLabel *>()) {
        if (label->text() != QStringLiteral("CE QUE JE FOUILLE"))
            continue;
        ++seen;
        EXPECT_NEAR(test::fontPixels(label->font()), 10.5, 0.01);
        EXPECT_EQ(label->font().weight(), QFont::Black);
    }
    EXPECT_EQ(seen, 1);
}

TEST(NextSearchPanel, ReturnInTheSitesFieldAddsASiteAndKeepsThePanel)
{
    test::TestContext ctx;
    NextSearchPanel panel(ctx);
    QSignalSpy closed(&panel, &NextSearchPanel::closeRequested);
    panel.show();
    // A widget has the focus only while its window is active, and the hasFocus check below depends
    // on that.
    QApplication::setActiveWindow(&panel);
    auto *sites = panel.findChild<ui::common::TrustedSitesRow *>();
    ASSERT_NE(sites, nullptr);
    sites->field()->setFocus();
    QTest::keyClicks(sites->field(), QStringLiteral("example.org"));
    QTest::keyClick(sites->field(), Qt::Key_Return);
    EXPECT_EQ(closed.count(), 0);
    // The site must reach the preferences, not just the chips on screen.
    ASSERT_EQ(ctx.preferences.prioritySites().size(), 1);
    EXPECT_EQ(ctx.preferences.prioritySites().first().address, QStringLiteral("example.org"));
    EXPECT_TRUE(sites->field()->text().isEmpty());
    EXPECT_TRUE(sites->field()->hasFocus());
    // The same key on the now empty field has nothing to add, so it asks to close. The pair of
    // Returns shows that the field's content decides.
    QTest::keyClick(sites->field(), Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1);
}

namespace {

// The part of `widget` its ancestors up to `top` leave in view, in `top`'s coordinates.
QRect shownPart(QWidget *widget, QWidget *top)
{
    // Starts from the widget's full rectangle and cuts it by each ancestor in turn, as a scroll
    // area's viewport would on screen. A result equal to the full rectangle means nothing is cut.
    // Siblings lying over the widget are not seen here, so callers compare those rectangles
    // themselves.
    QRect shown(widget->mapTo(top, QPoint(0, 0)), widget->size());
    for (QWidget *up = widget->parentWidget(); up && up != top; up = up->parentWidget())
        shown &= QRect(up->mapTo(top, QPoint(0, 0)), up->size());
    return shown & top->rect();
}

// The widgets the Tab key stops at, from `first` on, until `last` is reached.
QList<QWidget *> tabPath(QWidget *first, QWidget *last)
{
    QList<QWidget *> path;
    // The focus chain is a ring and doesn't end by itself, hence the stop at `last` and the limit
    // of 200 stops.
    for (QWidget *w = first; w; w = w->nextInFocusChain()) {
        // The chain also links widgets that Tab passes over, so hidden ones, disabled ones and
        // those without a Tab focus policy are left out.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled())
            path << w;
        // Tested after the widget is added, so that `last` itself ends the path.
        if (w == last || path.size() > 200)
            break;
    }
    return path;
}

} // namespace

// However many sites are added (one to six), in the panel at its full height and at the least
// it gives way to (a 740-pixel-high window), the sites field keeps its whole height, clear of the
// chips and of the trust line, and keeps the keyboard; every site added lies on the Tab path,
// chip and cross, just before the field.
TEST(NextSearchPanel, TheSitesFieldKeepsItsRoomAndTheKeyboard)
{
    const QStringList typed{"lwn.net",         "example.org/blog", "news.ycombinator.com",
                            "127.0.0.1:18471", "rust-lang.org",    "planet.kde.org"};
    for (const int height : {NextSearchPanel::panelHeight, 640}) {
        SCOPED_TRACE(height);
        test::TestContext ctx;
        // Declared after `ctx`, so it is destroyed first and takes the panel with it while the
        // context the panel was built on still lives.
        QWidget stage;
        stage.resize(NextSearchPanel::panelWidth, height);
        auto *panel = new NextSearchPanel(ctx, &stage);
        panel->setGeometry(0, 0, NextSearchPanel::panelWidth, height);
        stage.show();
        QApplication::setActiveWindow(&stage);
        auto *sites = panel->findChild<ui::common::TrustedSitesRow *>();
        auto *trust = panel->findChild<ui::common::TrustLine *>();
        ASSERT_TRUE(sites && trust);
        QLineEdit *field = sites->field();
        // Focus is given once, before the loop. The hasFocus check after each Return then proves
        // that adding a chip didn't take the keyboard away.
        field->setFocus();
        for (qsizetype n = 0; n < typed.size(); ++n) {
            SCOPED_TRACE(typed[n].toStdString());
            QTest::keyClicks(field, typed[n]);
            QTest::keyClick(field, Qt::Key_Return);
            ASSERT_EQ(sites->chips().size(), n + 1);
            test::settle(stage); // the new chip's arrival ends
            // The field's whole rectangle in the panel's coordinates. It is measured anew for
            // every site, as a new chip may push the field down.
            const QRect whole(field->mapTo(panel, QPoint(0, 0)), field->size());
            EXPECT_GE(field->height(), 28);
            EXPECT_EQ(shownPart(field, panel), whole) << "the field is cut";
            const QRect trustRect(trust->mapTo(panel, QPoint(0, 0)), trust->size());
            EXPECT_LE(whole.bottom(), trustRect.top()) << "the trust line covers the field";
            for (auto *chip : sites->chips()) {
                const QRect chipRect(chip->mapTo(panel, QPoint(0, 0)), chip->size());
                EXPECT_FALSE(chipRect.intersects(whole)) << "a chip covers the field";
                EXPECT_EQ(shownPart(chip, panel), chipRect) << "a chip is cut";
            }
            EXPECT_TRUE(field->hasFocus());

            // Each chip gives two stops, itself then its cross, and the field comes last: 3 stops
            // with one site, 13 with six.
            QList<QWidget *> expected;
            for (auto *chip : sites->chips())
                expected << chip << chip->removeButton();
            expected << field;
            EXPECT_EQ(tabPath(sites->chips().first(), field), expected);
        }
        // Shift+Tab from the field reaches the site added last.
        QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), sites->chips().last()->removeButton());
    }
}

// With two things confided, the panel at its full height holds both cards whole: nothing to
// scroll, the pending list showing its rows inside its card. Low, with many sites, the cards
// scroll under the header, and the pending list keeps its first row whole.
TEST(NextSearchPanel, TheCardsShowWholeAtFullHeightAndScrollOnlyInALowPanel)
{
    struct Case {
        int height;
        int sites;
        bool scrolls;
    };
    // The low panel gets six sites so that its content is sure to overflow; the full-height ones
    // must hold everything with none or one.
    for (const Case c : {Case{NextSearchPanel::panelHeight, 0, false}, Case{NextSearchPanel::panelHeight, 1, false},
                         Case{NextSearchPanel::panelMinimumHeight, 6, true}}) {
        SCOPED_TRACE(testing::Message() << c.height << " high, " << c.sites << " sites");
        test::TestContext ctx;
        QList<PrioritySite> sites;
        for (int i = 0; i < c.sites; ++i)
            sites << PrioritySite{QStringLiteral("site-%1.example.org").arg(i)};
        // Set before the panel is made, so it opens with its chips already in place and nothing
        // has to be typed.
        ctx.preferences.setPrioritySites(sites);
        Topic link = pending(QStringLiteral("lwn.net"), "2026-10-27T08:00:00Z");
        link.capturedURL = QUrl(QStringLiteral("https://lwn.net/Articles/998877/"));
        link.note = QStringLiteral("Le nouveau planificateur, pour pelko");
        ctx.addTopics({link, pending(QStringLiteral("Essayer Zed comme éditeur"), "2026-10-26T18:00:00Z")});
        QWidget stage;
        stage.resize(NextSearchPanel::panelWidth, c.height);
        auto *panel = new NextSearchPanel(ctx, &stage);
        panel->setGeometry(0, 0, NextSearchPanel::panelWidth, c.height);
        stage.show();
        test::settle(stage);
        // Looked up by object name, so renaming the scroll area in the panel makes this test stop
        // here.
        auto *body = panel->findChild<QScrollArea *>(QStringLiteral("nextSearchBody"));
        ASSERT_NE(body, nullptr);
        // A scroll bar's maximum above zero means the content is taller than the viewport.
        EXPECT_EQ(body->verticalScrollBar()->maximum() > 0, c.scrolls) << body->verticalScrollBar()->maximum();
        const QRect room(body->viewport()->mapTo(panel, QPoint(0, 0)), body->viewport()->size());
        // Direct children only: a deeper search would also return every label and button inside
        // the two cards.
        const QList<QWidget *> cards = body->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(cards.size(), 2);
        // In the low panel the cards are meant to run past the viewport, so this check would fail
        // there by design.
        if (!c.scrolls) {
            for (QWidget *card : cards)
                EXPECT_TRUE(room.contains(QRect(card->mapTo(panel, QPoint(0, 0)), card->size())))
                    << "a card ends at " << card->mapTo(panel, QPoint(0, card->height())).y() << ", below "
                    << room.bottom();
        }
        ASSERT_FALSE(panel->rows().isEmpty());
        EXPECT_GE(panel->pendingList()->height(), panel->rows().first()->height());
    }
}

TEST(NextSearchPanel, TheHeaderAndHintsWearTheirSymbolsAndInks)
{
    test::TestContext ctx;
    NextSearchPanel panel(ctx);
    // The application's palette in the dark appearance, as the application installs it.
    panel.setPalette(design::Theme::palette(platform::ColorScheme::Dark));
    panel.show();

    // The run button: the magnifying glass before its label, on the accent at 16 %.
    design::Button *run = panel.runButton();
    EXPECT_EQ(run->style().symbol, QStringLiteral("magnifyingglass"));
    // The accent is resolved for the button itself, so it follows the dark palette set above, and
    // only then thinned to 16 %.
    QColor tint = design::AccentPalette::of(ctx.accent.value()).accent.in(*run);
    tint.setAlphaF(0.16);
    EXPECT_EQ(run->plateColor(), tint);

    const auto mascots = panel.findChildren<design::Mascot *>();
    ASSERT_EQ(mascots.size(), 1);
    EXPECT_EQ(mascots.front()->size(), QSize(72, 72));

    // Subtitle and empty sentence in secondary ink, the footer's hint in faint ink.
    const auto inkOf = [&](const QString &start) {
        for (QLabel *label : panel.findChildren<QLabel *>())
            if (label->text().startsWith(start))
                return label->palette().color(label->foregroundRole());
        ADD_FAILURE() << start.toStdString();
        return QColor();
    };
    EXPECT_EQ(inkOf(panel.subtitle().left(8)), design::Theme::inkSecondary().in(panel));
    EXPECT_EQ(inkOf(QStringLiteral("Un lien, un fichier")), design::Theme::inkSecondary().in(panel));
    EXPECT_EQ(inkOf(panel.footerText()), design::Theme::inkTertiary().in(panel));

    // The add field's "plus", in faint ink before the text.
    design::PanelField *field = panel.addField();
    EXPECT_EQ(field->leadingSymbol(), QStringLiteral("plus"));
    // The text must start to the right of the 11-pixel symbol. This also keeps any text out of the
    // columns sampled below.
    EXPECT_GE(field->textMargins().left(), design::PanelField::horizontalPadding + 11);
    const QImage picture = field->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    // The background colour, taken 3 pixels from the left edge, before the symbol begins.
    // Positions are multiplied by the pixel ratio because the picture is in device pixels.
    const QColor fill = picture.pixelColor(int(3 * scale), picture.height() / 2);
    int inked = 0;
    for (int x = design::PanelField::horizontalPadding; x < design::PanelField::horizontalPadding + 11; ++x) {
        const QColor c = picture.pixelColor(int(x * scale), picture.height() / 2);
        // A column counts as inked when its lightness differs from the background by more than 40,
        // whether lighter or darker, so the check holds in either appearance. At least 5 of the 11
        // columns must pass.
        inked += std::abs(c.lightness() - fill.lightness()) > 40 ? 1 : 0;
    }
    EXPECT_GT(inked, 4) << "the plus's bar crosses the middle of the field";
}

TEST(NextSearchPanel, AddingAndEditingAPendingItem)
{
    test::TestContext ctx;
    NextSearchPanel panel(ctx);
    panel.show();
    // The spaces around the address are part of the case: they must not stop it from being added.
    QTest::keyClicks(panel.addField(), QStringLiteral("  https://lwn.net/Articles/1 "));
    QTest::keyClick(panel.addField(), Qt::Key_Return);
    ASSERT_EQ(ctx.topics.topicsIn(TopicStatus::pending).size(), 1);
    EXPECT_TRUE(panel.addField()->text().isEmpty());
    QTest::keyClicks(panel.addField(), QStringLiteral("   "));
    EXPECT_FALSE(panel.addButton()->isEnabled());
    // Return must obey the same rule as the disabled button, since it doesn't go through a click.
    QTest::keyClick(panel.addField(), Qt::Key_Return);
    EXPECT_EQ(ctx.topics.topicsIn(TopicStatus::pending).size(), 1) << "spaces add nothing";

    // Return then leaving the field: one write, of the note alone.
    ASSERT_EQ(panel.rows().size(), 1);
    PendingRow *row = panel.rows().front();
    // Made after the item was added, so that it counts only the writes of the note.
    QSignalSpy writes(&ctx.topics, &TopicList::topicsUpdated);
    EXPECT_FALSE(row->whyField()->isVisible()) << "the why is a quiet line until the person opens it";
    QTest::mouseClick(row->whyButton(), Qt::LeftButton);
    ASSERT_TRUE(row->whyField()->isVisible());
    QTest::keyClicks(row->whyField(), QStringLiteral("pour le projet"));
    QTest::keyClick(row->whyField(), Qt::Key_Return);
    // A line edit reports the end of editing both on Return and when it loses the focus, so moving
    // away could save the note a second time. The count below must stay at 1.
    panel.addField()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(ctx.topics.topicsIn(TopicStatus::pending).front().note, QStringLiteral("pour le projet"));
    EXPECT_FALSE(row->isEditingWhy());
    EXPECT_EQ(row->whyButton()->text(), QStringLiteral("« pour le projet »"));

    // A study that finishes while the person types wins: the row's old copy is never written back.
    const Topic item = ctx.topics.topicsIn(TopicStatus::pending).front();
    // A guarded pointer, because the row's item is about to vanish: it turns null if the row is
    // deleted, which the assertion below can then detect.
    QPointer<PendingRow> again = panel.rows().front();
    again->startEditingWhy();
    QTest::keyClicks(again->whyField(), QStringLiteral(" encore"));
    Topic studied = test::topic(QStringLiteral("Article étudié"), 7);
    // The study's result replaces the item while " encore" is typed but not yet saved.
    ctx.topics.resolvePending(item, studied);
    ASSERT_TRUE(again) << "the row outlives the event that removed its item";
    QTest::keyClick(again->whyField(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(panel.rows().isEmpty());
    // Found under the pending item's id, though `studied` was built apart: the result takes the
    // place of the item rather than being added beside it.
    const auto stored = ctx.topics.topic(item.id);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->status, TopicStatus::inbox);
    EXPECT_EQ(stored->title, QStringLiteral("Article étudié"));
    // The note saved before the study is kept, and the unsaved " encore" is dropped.
    EXPECT_EQ(stored->note, QStringLiteral("pour le projet"));
}

TEST(NextSearchPanel, Screenshots)
{
    test::TestContext ctx;
    ctx.preferences.setSchedule(Schedule{{2, 5}, 8, 5});
    ctx.preferences.setInterests({QStringLiteral("Rust"), QStringLiteral("Qt"), QStringLiteral("Sécurité")});
    Topic link = pending(QStringLiteral("lwn.net"), "2026-10-27T08:00:00Z");
    link.capturedURL = QUrl(QStringLiteral("https://lwn.net/Articles/998877/"));
    link.note = QStringLiteral("Le nouveau planificateur, pour pelko");
    ctx.addTopics({link, pending(QStringLiteral("Essayer Zed comme éditeur"), "2026-10-26T18:00:00Z")});
    const auto saved = test::saveScreens(ctx, QStringLiteral("next-search"), QStringLiteral("panel"),
                                         QSize(NextSearchPanel::panelWidth + 40, NextSearchPanel::panelHeight + 40),
                                         [&ctx](QWidget *stage) {
                                             // The holder belongs to the stage and the panel to
                                             // the holder, so nothing is freed here. Its 20-pixel
                                             // margins on each side account for the 40 added to
                                             // the panel's size.
                                             auto *holder = new QWidget(stage);
                                             auto *layout = new QVBoxLayout(holder);
                                             layout->setContentsMargins(20, 20, 20, 20);
                                             layout->addWidget(new NextSearchPanel(ctx, holder));
                                             return holder;
                                         });
    EXPECT_EQ(saved.size(), 2);
    // A fresh context with no topics, for the look of the panel when nothing is waiting.
    test::TestContext empty;
    EXPECT_EQ(test::saveScreens(empty, QStringLiteral("next-search"), QStringLiteral("panel-empty"),
                                QSize(NextSearchPanel::panelWidth + 40, NextSearchPanel::panelHeight + 40),
                                [&empty](QWidget *stage) {
                                    auto *holder = new QWidget(stage);
                                    auto *layout = new QVBoxLayout(holder);
                                    layout->setContentsMargins(20, 20, 20, 20);
                                    layout->addWidget(new NextSearchPanel(empty, holder));
                                    return holder;
                                })
                  .size(),
              2);
}
