#include "ui/capture/MenuBarPanel.h"
#include "design/ElidedLabel.h"
#include "design/PanelTextArea.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "search/SearchEngine.h"
#include "support/LoopbackHttpServer.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/capture/PanelCard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::capture;

namespace {

QList<Topic> pendingTopics(const TopicList &topics)
{
    return topics.topicsIn(TopicStatus::pending);
}

// A panel on screen with the keyboard, as its host shows it.
struct ShownPanel {
    explicit ShownPanel(test::TestContext &context, MenuBarPanel::Hooks hooks = {}) : panel(context, std::move(hooks))
    {
        panel.show();
        panel.activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&panel);
        QCoreApplication::processEvents();
    }
    MenuBarPanel panel;
};

class MenuBarPanelTest : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
    test::TestContext context;
};

} // namespace

// A person types a link and presses Return twice: one pending topic, and the confirmation.
TEST_F(MenuBarPanelTest, TypingALinkThenReturnTwiceStoresOnePendingTopic)
{
    ShownPanel shown(context);
    MenuBarPanel &panel = shown.panel;
    QTRY_VERIFY_WITH_TIMEOUT(panel.entryField().hasFocus(), pelko::test::waitMs());

    QTest::keyClicks(QApplication::focusWidget(),
                     QStringLiteral("  https://blog.rust-lang.org/2026/10/30/rust-2.html "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(panel.draft());
    EXPECT_EQ(panel.draft()->title, QStringLiteral("blog.rust-lang.org"));
    EXPECT_TRUE(panel.entryField().text().isEmpty());
    EXPECT_TRUE(pendingTopics(context.topics).isEmpty()); // nothing stored before the form says so
    // The form fades in (the short ease-in-out here, with less motion) and ends with no effect.
    QWidget *form = panel.whyField().parentWidget();
    EXPECT_NE(form->graphicsEffect(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([form] { return form->graphicsEffect() == nullptr; }, pelko::test::waitMs()));
    QTRY_VERIFY_WITH_TIMEOUT(panel.whyField().hasFocus(), pelko::test::waitMs());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QList<Topic> pending = pendingTopics(context.topics);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first().title, QStringLiteral("blog.rust-lang.org"));
    EXPECT_EQ(pending.first().capturedURL, QUrl(QStringLiteral("https://blog.rust-lang.org/2026/10/30/rust-2.html")));
    EXPECT_EQ(pending.first().foundAt, context.clock.now());
    EXPECT_FALSE(panel.draft());
    EXPECT_TRUE(panel.confirmationShown());
    ASSERT_TRUE(panel.lastAdded());
    EXPECT_EQ(panel.lastAdded()->id, pending.first().id);
    // The status section counts it at once.
    EXPECT_TRUE(panel.status().pendingShown);
    EXPECT_EQ(panel.status().pendingCount, 1);
}

// A link typed bare is titled by its host only until its page says its own title (read as the
// share helper reads it): the open form takes that title, and a capture added before the page
// answered takes it in the list, its link too.
TEST_F(MenuBarPanelTest, ATypedLinkTakesTheTitleItsPageDeclares)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    server.serve("/notes", "<html><head><title> Mes notes &amp; idées </title></head><body></body></html>");
    const QString declared = QStringLiteral("Mes notes & idées");
    ShownPanel shown(context);
    MenuBarPanel &panel = shown.panel;

    // Read while the form is open.
    const QUrl first = server.url("/notes");
    panel.entryField().setText(first.toString());
    panel.submitText();
    ASSERT_TRUE(panel.draft());
    EXPECT_EQ(panel.draft()->title, QStringLiteral("127.0.0.1"));
    QTRY_VERIFY_WITH_TIMEOUT(panel.draft() && panel.draft()->title == declared, pelko::test::waitMs());
    panel.addDraft();
    ASSERT_TRUE(panel.lastAdded());
    EXPECT_EQ(panel.lastAdded()->title, declared);

    // Added before the page answered.
    const QUrl second = server.url("/notes?encore");
    panel.entryField().setText(second.toString());
    panel.submitText();
    panel.addDraft();
    ASSERT_TRUE(panel.lastAdded());
    const QUuid id = panel.lastAdded()->id;
    EXPECT_EQ(panel.lastAdded()->title, QStringLiteral("127.0.0.1"));
    QTRY_VERIFY_WITH_TIMEOUT(context.topics.topic(id) && context.topics.topic(id)->title == declared,
                             pelko::test::waitMs());
    const Topic stored = *context.topics.topic(id);
    ASSERT_EQ(stored.sources.size(), 1);
    EXPECT_EQ(stored.sources.at(0).title, declared);
    EXPECT_EQ(stored.sources.at(0).url.toUrl(), second);
    EXPECT_EQ(stored.capturedURL, second);
}

// Return on an empty or all-space entry never writes and opens no form.
TEST_F(MenuBarPanelTest, ReturnOnABlankEntryWritesNothing)
{
    ShownPanel shown(context);
    MenuBarPanel &panel = shown.panel;
    const qsizetype before = context.topics.topics().size();
    for (const QString &text : {QString(), QStringLiteral("    "), QStringLiteral("\t  ")}) {
        panel.entryField().setText(text);
        QTest::keyClick(&panel.entryField(), Qt::Key_Return);
        EXPECT_FALSE(panel.draft());
        EXPECT_EQ(panel.entryField().text(), text); // left as it was
        EXPECT_EQ(context.topics.topics().size(), before);
    }
    panel.addDraft(); // no draft: nothing
    EXPECT_EQ(context.topics.topics().size(), before);
    EXPECT_FALSE(panel.confirmationShown());
}

// An idea with a reason and a project picked first by its title; Escape closes the form without
// storing; the confirmation's "Annuler" takes the capture back as one undo step.
TEST_F(MenuBarPanelTest, IdeaWithProjectEscapeAndUndo)
{
    context.preferences.setProjectDescriptions({{QStringLiteral("api"), QStringLiteral("L’API publique")},
                                                {QStringLiteral("site"), QStringLiteral("Le site")}});
    ShownPanel shown(context);
    MenuBarPanel &panel = shown.panel;

    panel.entryField().setText(QStringLiteral("Regarder la pagination de l’API"));
    QTest::keyClick(&panel.entryField(), Qt::Key_Return);
    ASSERT_TRUE(panel.draft());
    EXPECT_EQ(panel.project(), QStringLiteral("api"));
    EXPECT_EQ(panel.projectPicker().currentText(), QStringLiteral("api"));
    QTest::keyClick(&panel.whyField(), Qt::Key_Escape);
    EXPECT_FALSE(panel.draft());
    EXPECT_TRUE(pendingTopics(context.topics).isEmpty());

    panel.entryField().setText(QStringLiteral("Un article sans projet"));
    QTest::keyClick(&panel.entryField(), Qt::Key_Return);
    EXPECT_EQ(panel.project(), std::nullopt);
    EXPECT_EQ(panel.projectPicker().currentText(), QStringLiteral("Aucun projet"));
    panel.setProject(QStringLiteral("site"));
    QTest::keyClicks(&panel.whyField(), QStringLiteral("pour la refonte"));
    QTest::keyClick(&panel.whyField(), Qt::Key_Return);
    QList<Topic> pending = pendingTopics(context.topics);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first().project, QStringLiteral("site"));
    EXPECT_EQ(pending.first().note, QStringLiteral("pour la refonte"));
    EXPECT_TRUE(pending.first().sources.isEmpty());

    const qsizetype undoBefore = context.topics.historySize();
    auto *undo = panel.findChild<QAbstractButton *>(QStringLiteral("captureUndo"));
    ASSERT_NE(undo, nullptr);
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_TRUE(pendingTopics(context.topics).isEmpty());
    EXPECT_FALSE(panel.confirmationShown());
    EXPECT_EQ(context.topics.historySize(), undoBefore + 1);
    // The undo history puts it back.
    context.commands.undo();
    EXPECT_EQ(pendingTopics(context.topics).size(), 1);
}

// The copied-link offer: shown when the clipboard holds a link; pressing it opens the form on
// the link (web links only); the card stays after the add; the add can be taken back.
TEST_F(MenuBarPanelTest, CopiedLinkOfferAndItsUndo)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("https://www.phoronix.com/news/Linux-7.0 "));
    ShownPanel shown(context);
    MenuBarPanel &panel = shown.panel;
    ASSERT_TRUE(panel.copiedLinkOffered());
    auto *offer = panel.findChild<QAbstractButton *>(QStringLiteral("copiedLinkOffer"));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());

    QTest::mouseClick(offer, Qt::LeftButton);
    ASSERT_TRUE(panel.draft());
    EXPECT_EQ(panel.draft()->title, QStringLiteral("www.phoronix.com"));
    EXPECT_EQ(panel.draft()->link, QUrl(QStringLiteral("https://www.phoronix.com/news/Linux-7.0")));
    panel.addDraft();
    ASSERT_EQ(pendingTopics(context.topics).size(), 1);
    EXPECT_TRUE(offer->isVisible()); // the card stays while the panel is shown
    panel.undoLastAdded();
    EXPECT_TRUE(pendingTopics(context.topics).isEmpty());

    // A copied text that only looks like a link offers, but pasting it makes nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("httpx://example.org"));
    QTRY_VERIFY_WITH_TIMEOUT(panel.copiedLinkOffered(), pelko::test::waitMs());
    QTest::mouseClick(offer, Qt::LeftButton);
    EXPECT_FALSE(panel.draft());

    // Plain text: no offer.
    QGuiApplication::clipboard()->setText(QStringLiteral("une phrase"));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.copiedLinkOffered(), pelko::test::waitMs());
    EXPECT_FALSE(offer->isVisible());
}

// A dropped file becomes the person's own capture titled with its name; its content is not read
// (the file does not even exist).
TEST_F(MenuBarPanelTest, DroppedFile)
{
    ShownPanel shown(context);
    MenuBarPanel &panel = shown.panel;
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/nonexistent/notes de veille.pdf"));
    EXPECT_FALSE(panel.dropUrls({}));
    EXPECT_TRUE(panel.dropUrls({file}));
    ASSERT_TRUE(panel.draft());
    EXPECT_EQ(panel.draft()->title, QStringLiteral("notes de veille.pdf"));
    panel.addDraft();
    const QList<Topic> pending = pendingTopics(context.topics);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending.first().capturedURL, file);
}

// The status section follows the topics and the engine live; "Étudier maintenant" starts the
// search through the one command and is not offered while a search runs.
TEST_F(MenuBarPanelTest, StatusFollowsStoreAndEngine)
{
    MenuBarPanel panel(context);
    EXPECT_EQ(panel.status().first, PanelStatus::First::allSorted);
    context.addTopics({test::topic(QStringLiteral("A")), test::topic(QStringLiteral("B")),
                       test::topic(QStringLiteral("C"), 5, TopicStatus::pending)});
    EXPECT_EQ(panel.status().first, PanelStatus::First::inbox);
    EXPECT_EQ(panel.status().text, QStringLiteral("2 sujets à trier"));
    EXPECT_TRUE(panel.status().pendingShown);

    context.engine.setPhase(SearchPhase::running(QStringLiteral("Tes captures"), 0, 1, context.clock.now()));
    EXPECT_EQ(panel.status().first, PanelStatus::First::searching);
    EXPECT_FALSE(panel.status().pendingShown);
    context.engine.setPhase(SearchPhase::failed(QStringLiteral("Réseau coupé")));
    EXPECT_EQ(panel.status().first, PanelStatus::First::inbox);
    EXPECT_TRUE(panel.status().pendingShown);

    // The next search shown is the shared answer's date.
    context.topics.remove(context.topics.topicsIn(TopicStatus::inbox).at(0).id);
    context.topics.remove(context.topics.topicsIn(TopicStatus::inbox).at(0).id);
    EXPECT_EQ(panel.status().first, PanelStatus::First::allSorted);
    EXPECT_EQ(panel.status().nextSearch, QStringLiteral("prochaine fouille lundi 8:00"));

    auto *study = panel.findChild<QAbstractButton *>(QStringLiteral("panelStudyNow"));
    ASSERT_NE(study, nullptr);
    EXPECT_TRUE(study->isEnabled());
    QSignalSpy busy(&context.engine, &SearchEngine::busyChanged);
    QTest::mouseClick(study, Qt::LeftButton);
    ASSERT_GE(busy.count(), 1); // the search started
    QTRY_VERIFY_WITH_TIMEOUT(!context.engine.isBusy(), pelko::test::waitMs());
    EXPECT_TRUE(study->isEnabled());
}

// Pictures of the panel's faces and states, light and dark.
TEST_F(MenuBarPanelTest, Screenshots)
{
    context.preferences.setProjectDescriptions({{QStringLiteral("api"), QStringLiteral("L’API publique")}});
    const auto shot = [this](const QString &name, int height, const std::function<void(MenuBarPanel &)> &setUp) {
        const QStringList saved = test::saveScreens(context, QStringLiteral("capture"), name,
                                                    QSize(MenuBarPanel::kWidth, height), [&](QWidget *stage) {
                                                        // At its own height, whatever room is left below.
                                                        auto *holder = new QWidget(stage);
                                                        auto *column = new QVBoxLayout(holder);
                                                        column->setContentsMargins(0, 0, 0, 0);
                                                        auto *panel = new MenuBarPanel(context, {}, holder);
                                                        column->addWidget(panel, 0, Qt::AlignTop);
                                                        column->addStretch(1);
                                                        setUp(*panel);
                                                        return holder;
                                                    });
        EXPECT_EQ(saved.size(), 2) << name.toStdString();
    };
    shot(QStringLiteral("panel-idle"), 230, [](MenuBarPanel &) {});
    context.addTopics({test::topic(QStringLiteral("A")), test::topic(QStringLiteral("B")),
                       test::topic(QStringLiteral("C"), 5, TopicStatus::pending)});
    shot(QStringLiteral("panel-inbox"), 260, [](MenuBarPanel &) {});
    QGuiApplication::clipboard()->setText(QStringLiteral("https://www.phoronix.com/news/Linux-7.0"));
    shot(QStringLiteral("panel-copied-link"), 320, [](MenuBarPanel &) {});
    QGuiApplication::clipboard()->clear();
    shot(QStringLiteral("panel-form"), 340, [](MenuBarPanel &panel) {
        panel.startDraft(CaptureDraft{QStringLiteral("Nouvelle API de pagination dans Django 6"),
                                      QUrl(QStringLiteral("https://www.djangoproject.com/weblog/2026/oct/api/"))});
        panel.whyField().setText(QStringLiteral("pour la liste des commandes"));
    });
    shot(QStringLiteral("panel-added"), 300, [](MenuBarPanel &panel) {
        panel.startDraft(
            CaptureDraft{QStringLiteral("blog.rust-lang.org"), QUrl(QStringLiteral("https://blog.rust-lang.org/"))});
        panel.addDraft();
    });
    context.engine.setPhase(SearchPhase::running(QStringLiteral("api"), 1, 3, context.clock.now()));
    shot(QStringLiteral("panel-searching"), 230, [](MenuBarPanel &) {});
    context.engine.setPhase(SearchPhase::idle());
}

// In a host window that closes on Escape (as the tray panel and the capture window do), Escape
// first closes the form, and only then the host; Ctrl+O asks for the main window.
TEST_F(MenuBarPanelTest, EscapeClosesTheFormBeforeTheHost)
{
    int closed = 0;
    int opened = 0;
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setObjectName(QStringLiteral("capture"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *card = new PanelCard(context, PanelCard::Host::window, {[&closed] { ++closed; }, [&opened] { ++opened; }, {}},
                               &window);
    layout->addWidget(card);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, [&closed] { ++closed; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MenuBarPanel &panel = card->panel();
    QTRY_VERIFY_WITH_TIMEOUT(panel.entryField().hasFocus(), pelko::test::waitMs());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lire sur les CRDT"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(panel.draft());
    QTRY_VERIFY_WITH_TIMEOUT(panel.whyField().hasFocus(), pelko::test::waitMs());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(panel.draft());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(context.topics.topicsIn(TopicStatus::pending).isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(closed, 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
}

// The two floating hosts: the card under the tray icon and the capture window.
TEST_F(MenuBarPanelTest, HostScreenshots)
{
    context.addTopics({test::topic(QStringLiteral("A")), test::topic(QStringLiteral("C"), 5, TopicStatus::pending)});
    for (const auto host : {PanelCard::Host::tray, PanelCard::Host::window}) {
        const QString name =
            host == PanelCard::Host::tray ? QStringLiteral("tray-panel") : QStringLiteral("capture-window");
        const QStringList saved =
            test::saveScreens(context, QStringLiteral("capture"), name, QSize(MenuBarPanel::kWidth, 250),
                              [&](QWidget *stage) { return new PanelCard(context, host, {}, stage); });
        EXPECT_EQ(saved.size(), 2);
    }
}

// Where the desktop shows through windows, the card keeps room around it for its shadow and
// draws its rounded shape; in an opaque window it fills the window, edge to edge.
TEST_F(MenuBarPanelTest, TheCardShapesItselfOnItsWindow)
{
    for (const auto host : {PanelCard::Host::tray, PanelCard::Host::window}) {
        for (const bool translucent : {false, true}) {
            QWidget window;
            if (translucent)
                window.setAttribute(Qt::WA_TranslucentBackground);
            auto *layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            auto *card = new PanelCard(context, host, {});
            layout->addWidget(card);
            const QMargins room = translucent ? PanelCard::shadowMargins(host) : QMargins();
            EXPECT_EQ(card->contentsMargins(), room);
            EXPECT_EQ(card->sizeHint().width(), MenuBarPanel::kWidth + room.left() + room.right());
            card->resize(card->sizeHint());
            const QRectF edge = card->edge().boundingRect();
            EXPECT_GE(edge.left(), room.left());
            EXPECT_LE(edge.right(), card->width() - room.right());
            if (host == PanelCard::Host::tray) {
                EXPECT_LE(edge.top(), 1.0) << "the tray card hangs from the top edge";
            }
        }
    }
    const QStringList saved =
        test::saveScreens(context, QStringLiteral("capture"), QStringLiteral("tray-panel-translucent"),
                          QSize(MenuBarPanel::kWidth + 48, 300), [&](QWidget *stage) {
                              auto *window = new QWidget(stage);
                              window->setAttribute(Qt::WA_TranslucentBackground);
                              auto *layout = new QVBoxLayout(window);
                              layout->setContentsMargins(0, 0, 0, 0);
                              layout->addWidget(new PanelCard(context, PanelCard::Host::tray, {}));
                              return window;
                          });
    EXPECT_EQ(saved.size(), 2);
}

// The form card is as tall as what it holds: the draft's title takes the lines it shows, and
// the link follows it at the column's spacing, as a panel on its own and in the tray's card.
TEST_F(MenuBarPanelTest, TheFormCardIsAsTallAsItsContent)
{
    const CaptureDraft drafts[] = {
        {QStringLiteral("Nouvelle API de pagination dans Django 6"),
         QUrl(QStringLiteral("https://www.djangoproject.com/weblog/2026/oct/api/"))},
        {QStringLiteral("Un titre bien plus long qui tient sur deux lignes dans le formulaire de capture du panneau"),
         QUrl(QStringLiteral("https://example.org/a"))},
    };
    for (const CaptureDraft &draft : drafts) {
        for (const bool inCard : {false, true}) {
            SCOPED_TRACE(draft.title.toStdString() + (inCard ? " (tray card)" : " (panel)"));
            std::unique_ptr<QWidget> window;
            MenuBarPanel *panel = nullptr;
            if (inCard) {
                auto *card = new PanelCard(context, PanelCard::Host::tray, {});
                panel = &card->panel();
                window.reset(card);
            } else {
                // At the top of a taller column, as the pictures show it.
                window = std::make_unique<QWidget>();
                auto *column = new QVBoxLayout(window.get());
                column->setContentsMargins(0, 0, 0, 0);
                panel = new MenuBarPanel(context, {}, window.get());
                column->addWidget(panel, 0, Qt::AlignTop);
                column->addStretch(1);
                window->resize(MenuBarPanel::kWidth, 600);
            }
            panel->startDraft(draft);
            if (inCard)
                window->adjustSize();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            const auto *title = panel->findChild<design::ElidedLabel *>(QStringLiteral("captureDraftTitle"));
            const auto *link = panel->findChild<QLabel *>(QStringLiteral("captureDraftLink"));
            ASSERT_TRUE(title && link);
            // The why field takes the lines of its placeholder once it has its width: laid out again.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return panel->height() == panel->layout()->totalHeightForWidth(panel->width()); }));
            EXPECT_EQ(title->height(), title->heightForWidth(title->width()));
            EXPECT_EQ(title->visibleLines().size(), draft.title.size() > 60 ? 2 : 1);
            EXPECT_EQ(link->geometry().top() - title->geometry().bottom() - 1, 8);
            EXPECT_EQ(link->height(), link->sizeHint().height());
            EXPECT_EQ(panel->height(), panel->layout()->totalHeightForWidth(panel->width()));
        }
    }
}

// With nothing in it that wraps (the idle panel), the panel still reports the height it takes.
TEST_F(MenuBarPanelTest, TheIdlePanelReportsTheHeightItTakes)
{
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *card = new PanelCard(context, PanelCard::Host::tray, {});
    layout->addWidget(card);
    window.adjustSize();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(card->panel().sizeHint(), QSize(MenuBarPanel::kWidth, card->panel().height()));
    EXPECT_EQ(window.height(), card->panel().height());
}
