// Journey: a person who uses no mouse. From an empty home, the whole first run from the keyboard;
// the inbox that follows takes G, L and X at once; the program, the library, the territory and
// the settings reached by their keys and used from the keyboard; Escape out of the panel and the
// sheet back to a screen that takes keys. Each step is checked in topics.json and the settings.

#include "Journey.h"

#include "base/KeyValueStore.h"
#include "support/FakeAgentTool.h"
#include "support/Waits.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

namespace {

// The object that holds the keyboard, as a screen reader hears it.
std::optional<test::AccessibleNode> focused(test::AccessibleTree &screen)
{
    for (const test::AccessibleNode &node : screen.shown()) {
        if (node.focused)
            return node;
    }
    return std::nullopt;
}

bool named(const test::AccessibleNode &node, const QString &name)
{
    return node.name == name || node.description == name;
}

// Waits until the object named `name` holds the keyboard.
bool waitForFocus(test::AccessibleTree &screen, const QString &name, int timeoutMs = kWaitMs)
{
    return QTest::qWaitFor(
        [&] {
            const auto node = focused(screen);
            return node && named(*node, name);
        },
        timeoutMs);
}

// Presses Tab until the object named `name` holds the keyboard, as a person listening to a screen
// reader would; false when it never comes within `presses`.
bool tabTo(const test::Desktop &desktop, test::AccessibleTree &screen, const QString &name, int presses = 40)
{
    for (int i = 0; i < presses; ++i) {
        if (!desktop.key(QStringLiteral("Tab")))
            return false;
        // Let the focus land and the bus hear it.
        const bool landed = QTest::qWaitFor(
            [&] {
                const auto node = focused(screen);
                return node.has_value();
            },
            test::waitMs());
        if (!landed)
            continue;
        const auto node = focused(screen);
        if (node && named(*node, name))
            return true;
    }
    return false;
}

// The settings file as it stands, read afresh.
struct SettingsFile {
    explicit SettingsFile(const QString &path) : store(path), preferences(store, accent) {}

    base::IniKeyValueStore store;
    AccentState accent;
    Preferences preferences;
};

int countIn(const QList<Topic> &topics, TopicStatus status)
{
    return int(std::count_if(topics.begin(), topics.end(), [status](const Topic &t) { return t.status == status; }));
}

} // namespace

TEST(KeyboardJourney, TheFirstRunAndEveryScreenWithoutAClick)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    const QString project = journey.home.filePath(QStringLiteral("code/atlas"));
    journey.home.write(QStringLiteral("code/atlas/package.json"),
                       R"({"dependencies": {"react": "^18.3.0", "vite": "^5.0.0"}})");
    const QStringList titles{QStringLiteral("Atlas et Vite 6"), QStringLiteral("React 19 dans Atlas"),
                             QStringLiteral("Rust 2.0 en approche")};
    for (int i = 0; i < titles.size(); ++i)
        journey.site.serve(QStringLiteral("/p/%1").arg(i), test::readablePage(titles[i].toUtf8()));
    journey.home.write(
        QStringLiteral("agent/project.json"),
        test::candidateAnswer(
            {{titles[0], journey.site.url(QStringLiteral("/p/0")).toString(), QStringLiteral("atlas")},
             {titles[1], journey.site.url(QStringLiteral("/p/1")).toString(), QStringLiteral("atlas")}}));
    journey.home.write(QStringLiteral("agent/subjects.json"),
                       test::candidateAnswer(
                           {{titles[2], journey.site.url(QStringLiteral("/p/2")).toString(), QStringLiteral("Rust")}}));

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    const test::Desktop &keys = journey.desktop;

    // The agent: once Claude Code is found ready, its button holds the keyboard; Return goes on.
    ASSERT_TRUE(waitForFocus(screen, QStringLiteral("Continuer avec Claude Code"))) << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("keyboard-agent"));
    ASSERT_TRUE(keys.key(QStringLiteral("Return")));

    // The ground: the job field holds the keyboard, its focus shown.
    ASSERT_TRUE(waitForFocus(screen, QStringLiteral("Ton métier"))) << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("keyboard-ground"));
    // A project folder through the folder dialog, reached by Tab and opened with Space.
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("Choisir un dossier…"))) << screen.describe().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("space")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Ajouter"), {}, kWaitMs)) << screen.describe().toStdString();
    ASSERT_TRUE(keys.type(project));
    ASSERT_TRUE(keys.key(QStringLiteral("Return")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("atlas"), {}, kWaitMs)) << screen.describe().toStdString();
    // The job proposed from the project, retyped (a listed project sets it at each change, so
    // it is typed after).
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("Ton métier"))) << screen.describe().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(keys.type(QStringLiteral("Développeuse")));
    // Two interests, then Return in the emptied field launches the first search.
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("Ajoute un sujet ou une envie…")))
        << screen.describe().toStdString();
    for (const QString &interest : {QStringLiteral("Rust"), QStringLiteral("Velo cargo")}) {
        ASSERT_TRUE(keys.type(interest));
        ASSERT_TRUE(keys.key(QStringLiteral("Return")));
        ASSERT_TRUE(screen.waitFor(interest, {}, kWaitMs)) << screen.describe().toStdString();
    }
    journey.screenshot(QStringLiteral("keyboard-ground-filled"));
    ASSERT_TRUE(keys.key(QStringLiteral("Return")));

    // The first search ends on its button, which holds the keyboard: Return opens the inbox.
    ASSERT_TRUE(waitForFocus(screen, QStringLiteral("Voir les 3 sujets")))
        << screen.describe().toStdString() << pelko->log().toStdString();
    journey.screenshot(QStringLiteral("keyboard-ready"));
    ASSERT_TRUE(keys.key(QStringLiteral("Return")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("À trier"), {}, kWaitMs)) << screen.describe().toStdString();

    // "Tu les tries au clavier : G, L, X": at once, without a click.
    ASSERT_TRUE(keys.key(QStringLiteral("g")));
    ASSERT_TRUE(journey.waitForStore([](const QList<Topic> &t) { return countIn(t, TopicStatus::program) == 1; }))
        << journey.storeBytes().toStdString() << screen.describe().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("l")));
    ASSERT_TRUE(journey.waitForStore([](const QList<Topic> &t) { return countIn(t, TopicStatus::reserve) == 1; }))
        << journey.storeBytes().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("x")));
    ASSERT_TRUE(journey.waitForStore([](const QList<Topic> &t) { return countIn(t, TopicStatus::dismissed) == 1; }))
        << journey.storeBytes().toStdString();
    journey.screenshot(QStringLiteral("keyboard-inbox-sorted"));

    // The first sort done, its sheet holds the keyboard: the topics were right, and it is settled.
    ASSERT_TRUE(waitForFocus(screen, QStringLiteral("Ton premier tri est fait"))) << screen.describe().toStdString();
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("Justes"))) << screen.describe().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("space")));
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("C’est réglé"))) << screen.describe().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("Return")));
    const auto settings = [&journey] { return std::make_unique<SettingsFile>(journey.settingsFile()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings()->preferences.calibrated(); }, kWaitMs))
        << screen.describe().toStdString();

    // The program by its key: ↓ and D, the kept topic is done.
    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+2")));
    ASSERT_TRUE(pelko->waitForLog("main window shows Programme")) << pelko->log().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("Down")));
    ASSERT_TRUE(keys.key(QStringLiteral("d")));
    ASSERT_TRUE(journey.waitForStore([](const QList<Topic> &t) { return countIn(t, TopicStatus::done) == 1; }))
        << journey.storeBytes().toStdString() << screen.describe().toStdString();

    // The library by its key: 3, it was a gem.
    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+4")));
    ASSERT_TRUE(pelko->waitForLog("main window shows Bibliothèque")) << pelko->log().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("3")));
    ASSERT_TRUE(journey.waitForStore([](const QList<Topic> &t) {
        return std::any_of(t.begin(), t.end(), [](const Topic &topic) { return topic.worth == Worth::gem; });
    })) << journey.storeBytes().toStdString()
        << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("keyboard-library"));

    // The territory by its key: a new interest typed in its field.
    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+5")));
    ASSERT_TRUE(pelko->waitForLog("main window shows Ton territoire")) << pelko->log().toStdString();
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("Nouveau domaine"), 60)) << screen.describe().toStdString();
    ASSERT_TRUE(keys.type(QStringLiteral("Qt")));
    ASSERT_TRUE(keys.key(QStringLiteral("Return")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return settings()->preferences.interests().contains(QStringLiteral("Qt")); }, kWaitMs))
        << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("keyboard-territory"));

    // The settings by their key: the search day, in the watch pane. The pane tabs are one Tab
    // stop, the shown pane's; Down shows the next pane, the watch.
    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+comma")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Réglages"), {}, kWaitMs)) << screen.describe().toStdString();
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("Apparence"))) << screen.describe().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("Down")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto node = focused(screen);
            return node && named(*node, QStringLiteral("Veille"));
        },
        kWaitMs))
        << screen.describe().toStdString();
    ASSERT_TRUE(tabTo(keys, screen, QStringLiteral("mardi"))) << screen.describe().toStdString();
    const std::set<int> daysBefore = settings()->preferences.schedule().weekdays;
    ASSERT_TRUE(keys.key(QStringLiteral("space")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings()->preferences.schedule().weekdays != daysBefore; }, kWaitMs));
    EXPECT_NE(settings()->preferences.schedule().weekdays.count(3), daysBefore.count(3)) << "Tuesday is day 3";
    journey.screenshot(QStringLiteral("keyboard-settings"));

    // Escape out of the panel: the screen behind takes keys again ("?" shows the shortcuts),
    // Escape out of the sheet too, and the reserve by its key takes T at once.
    ASSERT_TRUE(keys.key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto nodes = screen.shown();
            return std::none_of(nodes.begin(), nodes.end(),
                                [](const test::AccessibleNode &n) { return n.name == QStringLiteral("Veille"); });
        },
        kWaitMs))
        << screen.describe().toStdString();
    const qsizetype mark = pelko->log().size();
    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+1")));
    ASSERT_TRUE(pelko->waitForLog("main window shows À trier", kWaitMs, mark)) << pelko->log().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("question")));
    ASSERT_TRUE(screen.waitFor(QStringLiteral("Raccourcis clavier"), {}, kWaitMs)) << screen.describe().toStdString();
    journey.screenshot(QStringLiteral("keyboard-shortcuts"));
    ASSERT_TRUE(keys.key(QStringLiteral("Escape")));
    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+3")));
    ASSERT_TRUE(pelko->waitForLog("main window shows Réserve")) << pelko->log().toStdString();
    ASSERT_TRUE(keys.key(QStringLiteral("t")));
    ASSERT_TRUE(journey.waitForStore([](const QList<Topic> &t) {
        return countIn(t, TopicStatus::reserve) == 0 && countIn(t, TopicStatus::inbox) == 1;
    })) << journey.storeBytes().toStdString()
        << screen.describe().toStdString();

    // What the files keep of it.
    const auto kept = settings();
    EXPECT_TRUE(kept->preferences.onboarded());
    EXPECT_EQ(kept->preferences.job(), QStringLiteral("Développeuse"));
    EXPECT_TRUE(kept->preferences.interests().contains(QStringLiteral("Rust")));
    EXPECT_TRUE(kept->preferences.interests().contains(QStringLiteral("Velo cargo")));
    EXPECT_TRUE(kept->preferences.interests().contains(QStringLiteral("Qt")));
    ASSERT_EQ(kept->preferences.projects().size(), 1);
    EXPECT_EQ(QDir(kept->preferences.projects().first().toLocalFile()).canonicalPath(), QDir(project).canonicalPath());
    const auto topics = journey.storedTopics();
    ASSERT_TRUE(topics);
    EXPECT_EQ(topics->size(), 3);
    EXPECT_EQ(countIn(*topics, TopicStatus::done), 1);
    EXPECT_EQ(countIn(*topics, TopicStatus::dismissed), 1);
    EXPECT_EQ(countIn(*topics, TopicStatus::inbox), 1);

    ASSERT_TRUE(keys.key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(pelko->waitForExit(kWaitMs)) << pelko->log().toStdString();
}
