// Journey 1: the first run, from the empty home to the first judged topics in the inbox.

#include "Journey.h"

#include "base/KeyValueStore.h"
#include "support/FakeAgentTool.h"
#include "support/XWindows.h"

#include <QDir>
#include <QTest>
#include <algorithm>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

// Nothing is seeded as already onboarded here, so the program opens on its first-run screens. The
// agent's answers and the pages they point to are all in place before the start, because the
// search is launched from the interface later on.
TEST(FirstRunJourney, FromTheAgentToTheFirstJudgedTopicsInTheInbox)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    const QString project = journey.home.filePath(QStringLiteral("code/atlas"));
    // Writing this file also makes the folder that the dialog will be given. Its last part, atlas,
    // is what the screen shows once the folder is chosen, and the project candidate below carries
    // the same name.
    journey.home.write(QStringLiteral("code/atlas/package.json"),
                       R"({"dependencies": {"react": "^18.3.0", "vite": "^5.0.0"}})");
    // Both candidate addresses are served with a readable page whose title matches the
    // candidate's; the full read level expected at the end depends on it.
    journey.site.serve(QStringLiteral("/p/atlas"), test::readablePage("Atlas et Vite 6"));
    journey.site.serve(QStringLiteral("/p/rust"), test::readablePage("Rust 2.0 en approche"));
    // One answer is for the project and one for the interests, with a single candidate in each.
    // Together they make the 2 that the button counts after the search.
    journey.home.write(
        QStringLiteral("agent/project.json"),
        test::candidateAnswer({{QStringLiteral("Atlas et Vite 6"),
                                journey.site.url(QStringLiteral("/p/atlas")).toString(), QStringLiteral("atlas")}}));
    journey.home.write(
        QStringLiteral("agent/subjects.json"),
        test::candidateAnswer({{QStringLiteral("Rust 2.0 en approche"),
                                journey.site.url(QStringLiteral("/p/rust")).toString(), QStringLiteral("Rust")}}));

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());

    // The agent: Claude Code is installed and signed in; the person goes on with it.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Continuer avec Claude Code"), {}, kWaitMs))
        << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("first-run-agent"));
    ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Continuer avec Claude Code")));

    // The ground: a project folder through the folder dialog, two interests, launch.
    ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Choisir un dossier…"), {}, kWaitMs))
        << screen.describe().toStdString();
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Ajouter"), {}, kWaitMs)) << screen.describe().toStdString();
    // The path is typed once the dialog has the keyboard: its window in front, its name field focused.
    const bool dialogHasTheKeys = QTest::qWaitFor(
        [&] {
            // Both conditions are judged on one snapshot, so a dialog seen at one moment is not
            // combined with a focus seen at another.
            const QList<test::AccessibleNode> nodes = screen.shown();
            const bool inFront = std::any_of(nodes.cbegin(), nodes.cend(), [](const test::AccessibleNode &node) {
                return node.role == QLatin1String("dialog") && node.active;
            });
            return inFront && std::any_of(nodes.cbegin(), nodes.cend(), [](const test::AccessibleNode &node) {
                       return node.editable && node.focused;
                   });
        },
        kWaitMs);
    ASSERT_TRUE(dialogHasTheKeys) << screen.describe().toStdString();
    ASSERT_TRUE(journey.desktop.type(project));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
    // The folder's name on screen shows that the dialog has handed the path over; the clicks that
    // follow are meant for the main window again.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("atlas"), {}, kWaitMs)) << screen.describe().toStdString();

    ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Ajoute un sujet ou une envie…"), {}, kWaitMs))
        << screen.describe().toStdString();
    // The field is clicked once, before the loop, so it must keep the keyboard after the first
    // Return. Waiting for each interest to appear keeps the second from being typed into the
    // first.
    for (const QString &interest : {QStringLiteral("Rust"), QStringLiteral("Velo cargo")}) {
        ASSERT_TRUE(journey.desktop.type(interest));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("Return")));
        ASSERT_TRUE(screen.waitFor(interest, {}, kWaitMs)) << screen.describe().toStdString();
    }
    journey.screenshot(QStringLiteral("first-run-ground"));
    ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Lancer la première fouille"), {}, kWaitMs));

    // The first search runs with the agent and the site; its topics are judged and stored.
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Voir les 2 sujets"), {}, kWaitMs))
        << screen.describe().toStdString() << pelko->log().toStdString();
    journey.screenshot(QStringLiteral("first-run-ready"));
    const auto topics = journey.storedTopics();
    ASSERT_TRUE(topics);
    ASSERT_EQ(topics->size(), 2) << journey.storeBytes().toStdString();
    // Topics are looked up by title, so the order in which the two searches deliver them does not
    // matter.
    for (const QString &title : {QStringLiteral("Atlas et Vite 6"), QStringLiteral("Rust 2.0 en approche")}) {
        const auto topic = titled(*topics, title);
        ASSERT_TRUE(topic) << title.toStdString();
        EXPECT_EQ(topic->status, TopicStatus::inbox);
        EXPECT_EQ(topic->score, 8);
        // The level is optional in the topic. Comparing with a filled optional makes an absent
        // level fail, without having to open it first.
        EXPECT_EQ(topic->readLevel, std::optional<ReadLevel>(ReadLevel::full));
    }

    // The inbox shows them.
    ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Voir les 2 sujets")));
    const bool shown = QTest::qWaitFor(
        [&] {
            for (const test::AccessibleNode &node : screen.shown())
                if (node.name == QStringLiteral("Atlas et Vite 6") ||
                    node.name == QStringLiteral("Rust 2.0 en approche"))
                    return true;
            return false;
        },
        kWaitMs);
    // The picture is taken before the assertion, so a failed wait also leaves an image of what was
    // on screen.
    journey.screenshot(QStringLiteral("first-run-inbox"));
    ASSERT_TRUE(shown) << screen.describe().toStdString() << pelko->log().toStdString();
    EXPECT_TRUE(screen.waitFor(QStringLiteral("À trier"), {}, kWaitMs));

    // The window grew from the first run's shape to the main window's: placed again, centred on
    // the work area, its frame (title bar and all) inside it, the search field on screen.
    test::XWindows &windows = journey.desktop.windows();
    const QRect area = windows.workArea();
    // The frame lives outside the wait so that its last measured value is still there for the
    // failure message below.
    QRect frame;
    const bool placed = QTest::qWaitFor(
        [&] {
            const test::XWindows::Window window = windows.shown(QByteArrayLiteral("pelko"));
            // While no window is found, the frame is an empty rectangle. Its width of 0 fails the
            // test on the next line and the wait goes on.
            frame = window ? windows.framed(window) : QRect();
            // The width condition rules out the smaller first-run window. The distance is the sum
            // of both offsets: 1 across and 1 down gives 2 and passes, 2 across and 1 down gives 3
            // and does not. This leaves room for the rounding of a centre to whole pixels.
            return frame.width() > 1000 && area.contains(frame) &&
                (frame.center() - area.center()).manhattanLength() <= 2;
        },
        kWaitMs);
    journey.screenshot(QStringLiteral("first-run-main-window"));
    EXPECT_TRUE(placed) << "the main window's frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                        << frame.height() << " is not centred inside the work area " << area.x() << "," << area.y()
                        << " " << area.width() << "x" << area.height();

    // What the settings file keeps of it.
    const base::IniKeyValueStore settings(journey.settingsFile());
    // The accent state and the store are declared before the preferences built on them, so they
    // are destroyed after them.
    AccentState accent;
    base::IniKeyValueStore readBack(journey.settingsFile());
    const Preferences preferences(readBack, accent);
    EXPECT_TRUE(preferences.onboarded());
    EXPECT_EQ(settings.string(QStringLiteral("agent")), QStringLiteral("claude"));
    EXPECT_TRUE(preferences.interests().contains(QStringLiteral("Rust")));
    EXPECT_TRUE(preferences.interests().contains(QStringLiteral("Velo cargo")));
    ASSERT_EQ(preferences.projects().size(), 1);
    // Canonical paths resolve symbolic links and trailing separators, so two spellings of the same
    // folder compare as equal.
    EXPECT_EQ(QDir(preferences.projects().first().toLocalFile()).canonicalPath(), QDir(project).canonicalPath());
    EXPECT_TRUE(settings.contains(QStringLiteral("lastSearch")));
}
