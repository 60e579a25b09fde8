// Journey 3: topics that come from outside the main window (the share helper, the tray panel,
// the capture key), a link handed over by a second process, and the desktop widget following.

#include "Journey.h"

#include "support/FakeAgentTool.h"
#include "support/Topics.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

namespace {

// Matches the exact name or description and looks once, without waiting. That makes it fit for
// waiting on a disappearance, where the caller repeats it until it says no.
bool hasShown(test::AccessibleTree &tree, const QString &name)
{
    for (const test::AccessibleNode &node : tree.shown())
        if (node.name == name || node.description == name)
            return true;
    return false;
}

} // namespace

// Three captures arrive by three ways and must stay pending, while the two seeded topics make up
// the inbox. The steps build on one another: the pending count after step 3 and the widget's count
// in step 5 hold only if the earlier steps added exactly what they should.
TEST(FromOutsideJourney, SharedAndCapturedTopicsWaitForTheNextSearchAndTheWidgetFollowsTheInbox)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    journey.seedTopics({test::topic(QStringLiteral("Sortie de Rust 1.90"), 9),
                        test::topic(QStringLiteral("Cargo et les espaces de travail"), 8)});
    journey.site.serve(QStringLiteral("/partage"), test::readablePage("Un article partagé"));
    const QString shared = journey.site.url(QStringLiteral("/partage")).toString();
    // This test serves no page at this second address. The topic is recognised by its address, so
    // the check does not depend on a title being read.
    const QString captured = journey.site.url(QStringLiteral("/capture")).toString();

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Sortie de Rust 1.90"), {}, kWaitMs)) << screen.describe().toStdString();

    // The widget runs as a process of its own from here to the end, so the change in step 5 has to
    // reach it while it is running.
    auto widget = journey.start(widgetProgram(), {QStringLiteral("--family"), QStringLiteral("medium")});
    test::AccessibleTree widgetScreen = journey.desktop.accessible(widget->pid());
    ASSERT_TRUE(widgetScreen.waitFor(QStringLiteral("2 à trier"), {}, kWaitMs))
        << widgetScreen.describe().toStdString();

    // 1. Another program shares a page: the sheet reads its title, Return hands it over.
    {
        auto share = journey.start(shareProgram(), {shared});
        test::AccessibleTree sheet = journey.desktop.accessible(share->pid());
        ASSERT_TRUE(sheet.waitFor(QStringLiteral("Un article partagé"), {}, kWaitMs)) << sheet.describe().toStdString();
        // The search can return several window ids, one per line, and the first is used. The space
        // after the name in the pattern leaves out a window titled just "pelko".
        const auto window = journey.desktop.xdotool({"search", "--sync", "--onlyvisible", "--name", "^pelko "});
        ASSERT_TRUE(window && !window->isEmpty());
        // Typed keys go to the window that has the focus, so the sheet is given it before Return
        // is pressed.
        ASSERT_TRUE(journey.desktop.xdotool({"windowfocus", "--sync", window->section(u'\n', 0, 0)}));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
        ASSERT_TRUE(share->waitForExit(kWaitMs));
        EXPECT_EQ(share->process().exitCode(), 0) << share->log().toStdString();
    }
    // The store is watched through the running program's file, after the helper has already
    // exited: a zero exit code alone would not show that the topic arrived. The optional address
    // is tested before it is read.
    ASSERT_TRUE(journey.waitForStore([&](const QList<Topic> &topics) {
        return std::any_of(topics.cbegin(), topics.cend(), [&](const Topic &t) {
            return t.status == TopicStatus::pending && t.capturedURL && t.capturedURL->toString() == shared;
        });
    })) << journey.storeBytes().toStdString()
        << pelko->log().toStdString();

    // 2. The tray panel: a link typed (pasted) in its field, a reason, Return.
    ASSERT_TRUE(journey.desktop.activateTrayIcon());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Colle, glisse ou tape une idée…"), {}, kWaitMs))
        << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.type(captured));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Pourquoi ?"), {}, kWaitMs)) << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.type(QStringLiteral("pour la migration")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(journey.waitForStore([&](const QList<Topic> &topics) {
        return std::any_of(topics.cbegin(), topics.cend(), [&](const Topic &t) {
            return t.status == TopicStatus::pending && t.capturedURL && t.capturedURL->toString() == captured;
        });
    })) << journey.storeBytes().toStdString();
    journey.screenshot(QStringLiteral("tray-panel"));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Escape")));

    // 3. The capture key from anywhere: an idea in the capture window. The key is pressed once
    // the tray panel has gone back to its icon (its window hidden): until then the panel holds
    // the keyboard.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Both texts have to be gone. The capture window shows the same prompt as the panel,
            // so a leftover panel would satisfy the next wait before the capture window had
            // opened.
            return !hasShown(screen, QStringLiteral("Pourquoi ?")) &&
                !hasShown(screen, QStringLiteral("Colle, glisse ou tape une idée…"));
        },
        kWaitMs))
        << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+alt+space")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Colle, glisse ou tape une idée…"), {}, kWaitMs))
        << screen.describe().toStdString() << pelko->log().toStdString();
    ASSERT_TRUE(journey.desktop.type(QStringLiteral("Essayer Zig pour les scripts")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Pourquoi ?"), {}, kWaitMs));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    ASSERT_TRUE(journey.waitForStore([&](const QList<Topic> &topics) {
        return titled(topics, QStringLiteral("Essayer Zig pour les scripts")).has_value();
    })) << journey.storeBytes().toStdString();
    const auto topics = *journey.storedTopics();
    // The three are the shared page, the link from the tray panel and the idea from the capture
    // window. The seeded topics are not among them, which also shows that no search has consumed
    // the captures.
    EXPECT_EQ(
        std::count_if(topics.cbegin(), topics.cend(), [](const Topic &t) { return t.status == TopicStatus::pending; }),
        3);
    EXPECT_EQ(titled(topics, QStringLiteral("Essayer Zig pour les scripts"))->status, TopicStatus::pending);

    // 4. A second Pelko hands its link over: the running one shows the inbox.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Bilan"), {}, kWaitMs));
    // The window is first moved off the inbox; if it were already there, the link would have
    // nothing to change and step 4 would prove nothing.
    ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Bilan")));
    ASSERT_TRUE(pelko->waitForLog("main window shows Bilan", kWaitMs)) << pelko->log().toStdString();
    // The length of the log so far is where the next wait starts reading, so a line about the
    // inbox written earlier in the run cannot satisfy it.
    const qsizetype mark = pelko->log().size();
    {
        // The second process must end by itself with code 0: it passes the link on and does not
        // stay as another instance.
        auto second = journey.start(pelkoProgram(), {QStringLiteral("pelko://inbox")});
        ASSERT_TRUE(second->waitForExit(kWaitMs));
        EXPECT_EQ(second->process().exitCode(), 0) << second->log().toStdString();
    }
    ASSERT_TRUE(pelko->waitForLog("main window shows À trier", kWaitMs, mark)) << pelko->log().toStdString();

    // 5. A decision in the inbox: the widget shows the new counts.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Sortie de Rust 1.90"), {}, kWaitMs)) << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("À trier")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Right")));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("g")));
    // Two topics were waiting and one has just been kept, so 2 - 1 = 1. The captures are pending
    // and do not enter this count.
    EXPECT_TRUE(widgetScreen.waitFor(QStringLiteral("1 à trier"), {}, kWaitMs))
        << widgetScreen.describe().toStdString();
    journey.screenshot(QStringLiteral("widget-after-triage"));
    // The snapshot is read after the widget has shown the new count, so the file already carries
    // the decision.
    QFile snapshot(journey.widgetFile());
    ASSERT_TRUE(snapshot.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(snapshot.readAll()).object();
    // A missing key reads as 0, so an absent count fails here just as a wrong one does.
    EXPECT_EQ(json.value(QStringLiteral("toSortCount")).toInt(), 1) << QJsonDocument(json).toJson().toStdString();
    EXPECT_EQ(json.value(QStringLiteral("programCount")).toInt(), 1);
}
