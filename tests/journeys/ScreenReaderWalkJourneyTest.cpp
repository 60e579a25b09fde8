// Journey: a blind person goes where the keyboard goes, with Debian's Orca reading the real Pelko:
// the first run from its first step to the inbox, the sheets and panels over the window walked by
// Tab and closed by Escape, and the desktop widget brought forward and walked. Every stop Tab
// reaches is said, with what makes it a place of its own (a step's title, a field's name).

#include "ScreenReaderJourney.h"

#include "support/FakeAgentTool.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

namespace {

// Whether what was said holds more than the window's name: "pelko." alone names no stop.
bool saysMoreThanTheWindow(const QStringList &said)
{
    static const QRegularExpression windowOnly(QStringLiteral("^\\W*(pelko|frame|window|cadre|fenêtre)?\\W*$"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QString &text : said)
        if (!windowOnly.match(text).hasMatch())
            return true;
    return false;
}

// Presses Tab until the reader names `name`, which it may have done already (the keyboard landing
// there first); false when it never does within a few presses.
bool tabUntilHeard(Listener &person, const QString &name)
{
    bool heard = person.heard(name);
    for (int press = 0; press < 8 && !heard; ++press) {
        person.press(QStringLiteral("Tab"));
        heard = person.heard(name);
    }
    return heard;
}

} // namespace

// The first run by the keyboard alone: each step says its title as it comes, each stop Tab
// reaches says its name (a field its name, not only the text in it), an interest added is said,
// and so is the end ("C'est prêt."); its button opens the inbox, whose topic is named.
TEST_F(ScreenReaderJourney, TheFirstRunIsHeardFromItsFirstStepToTheInbox)
{
    const QString found = QStringLiteral("Rust 2.0 en approche");
    journey.site.serve(QStringLiteral("/p/rust"), test::readablePage(found.toUtf8()));
    journey.home.write(QStringLiteral("agent/subjects.json"),
                       test::candidateAnswer(
                           {{found, journey.site.url(QStringLiteral("/p/rust")).toString(), QStringLiteral("Rust")}}));
    listen({found});
    if (stopped())
        return;
    startPelko();
    if (stopped())
        return;

    // The agent: the step's title, then its button once the agents are known.
    EXPECT_TRUE(person->heard(QStringLiteral("Je fouille le web pour toi"))) << person->sinceKey();
    const QString agent = QStringLiteral("Continuer avec Claude Code");
    ASSERT_TRUE(tabUntilHeard(*person, agent)) << person->transcript().toStdString();

    // The ground: the step's title and the field that holds the keyboard, by its name.
    person->press(QStringLiteral("Return"));
    EXPECT_TRUE(person->heard(QStringLiteral("Ton métier"))) << person->sinceKey();
    EXPECT_TRUE(
        person->heardAny({QStringLiteral("Voilà ce que j’ai trouvé"), QStringLiteral("Montre-moi tes projets")}))
        << "the step's title\n"
        << person->sinceKey();

    // The job written, the field left by Tab and entered again by Shift+Tab: what it holds is
    // said whole as Tab selects it.
    person->press(QStringLiteral("ctrl+a"));
    person->type(QStringLiteral("Développeur"));
    person->press(QStringLiteral("Tab"));
    (void)person->whatTheKeySaid();
    person->press(QStringLiteral("shift+Tab"));
    EXPECT_TRUE(person->heardWhole(QStringLiteral("Développeur"))) << person->sinceKey();

    // Tab to the launch: every stop says what it is; the interest field takes an interest.
    const QString launch = QStringLiteral("Lancer la première fouille");
    bool interestAdded = false;
    bool onLaunch = false;
    for (int press = 0; press < 40 && !onLaunch; ++press) {
        person->press(QStringLiteral("Tab"));
        const QStringList said = person->whatTheKeySaid();
        EXPECT_FALSE(said.isEmpty()) << "Tab " << press + 1 << " says nothing";
        EXPECT_TRUE(saysMoreThanTheWindow(said)) << "Tab " << press + 1 << " reaches a stop named by the window alone\n"
                                                 << person->sinceKey();
        onLaunch = said.join(u' ').contains(launch);
        if (!interestAdded && said.join(u' ').contains(QStringLiteral("Ajoute un sujet ou une envie"))) {
            person->type(QStringLiteral("Vélo cargo"));
            person->press(QStringLiteral("Return"));
            EXPECT_TRUE(person->heard(QStringLiteral("Vélo cargo ajouté à tes sujets"))) << person->sinceKey();
            interestAdded = true;
        }
    }
    EXPECT_TRUE(interestAdded) << "Tab reaches the interests' field";
    ASSERT_TRUE(onLaunch) << person->transcript().toStdString();

    // The first search, then its end, said as it comes with its button.
    person->press(QStringLiteral("Return"));
    EXPECT_TRUE(person->heard(QStringLiteral("C’est prêt."), kWaitMs))
        << person->sinceKey() << pelko->log().toStdString();
    EXPECT_TRUE(person->heard(QStringLiteral("Voir le sujet"))) << person->sinceKey();

    // Its button opens the inbox, and the topic found is named.
    person->press(QStringLiteral("Return"));
    EXPECT_EQ(person->heardTopic(), found) << person->sinceKey();
}

// The first run whose search finds nothing: its second step is named as Return reaches it, and
// its end opens the window on the empty pile, which is said as it shows (it was never said).
TEST_F(ScreenReaderJourney, AFirstRunThatFindsNothingSaysTheEmptyPile)
{
    journey.home.write(QStringLiteral("agent/subjects.json"), test::candidateAnswer({}));
    listen({});
    if (stopped())
        return;
    startPelko();
    if (stopped())
        return;

    const QString agent = QStringLiteral("Continuer avec Claude Code");
    ASSERT_TRUE(tabUntilHeard(*person, agent)) << person->transcript().toStdString();
    person->press(QStringLiteral("Return"));
    EXPECT_TRUE(person->heard(QStringLiteral("Montre-moi tes projets"))) << "the second step, on arrival\n"
                                                                         << person->sinceKey();

    // An interest, which the launch needs, then Tab to the launch.
    const QString launch = QStringLiteral("Lancer la première fouille");
    bool interestAdded = false;
    bool onLaunch = false;
    for (int press = 0; press < 40 && !onLaunch; ++press) {
        person->press(QStringLiteral("Tab"));
        const QString said = person->whatTheKeySaid().join(u' ');
        onLaunch = said.contains(launch);
        if (!interestAdded && said.contains(QStringLiteral("Ajoute un sujet ou une envie"))) {
            person->type(QStringLiteral("Vélo cargo"));
            person->press(QStringLiteral("Return"));
            ASSERT_TRUE(person->heard(QStringLiteral("Vélo cargo ajouté à tes sujets"))) << person->sinceKey();
            interestAdded = true;
        }
    }
    ASSERT_TRUE(onLaunch) << person->transcript().toStdString();
    person->press(QStringLiteral("Return"));
    ASSERT_TRUE(person->heard(QStringLiteral("Ouvrir pelko"), kWaitMs))
        << person->sinceKey() << pelko->log().toStdString();

    person->press(QStringLiteral("Return"));
    EXPECT_TRUE(person->heard(QStringLiteral("Pile vide."))) << person->sinceKey();
    EXPECT_TRUE(person->heard(QStringLiteral("Tout est trié."))) << person->sinceKey();
}

// The settings, the shortcuts and the next search's panel: Tab goes round inside each, never to
// the sidebar or the topics behind, and Escape from the stop reached closes it, the keyboard back
// on the inbox's topic.
TEST_F(ScreenReaderJourney, TabStaysInsideEachSheetAndEscapeClosesItFromAnywhere)
{
    openTheWeek();
    if (stopped())
        return;
    struct Sheet {
        QString name;
        QStringList opening; // the keys that open it from the inbox
        int tabs;            // enough to go round it
        QString back;        // what the keyboard comes back to once it closed
    };
    const Sheet sheets[] = {
        {QStringLiteral("Réglages"), {QStringLiteral("ctrl+comma")}, 18, inbox()[0]},
        {QStringLiteral("Raccourcis clavier"), {QStringLiteral("question")}, 6, inbox()[0]},
        // From the sidebar's tile, below the sections (the last one shown meanwhile, "Bilan").
        {QStringLiteral("Prochaine fouille"),
         {QStringLiteral("Left"), QStringLiteral("Down Down Down Down Down Down Down"), QStringLiteral("Return")},
         16,
         QStringLiteral("Bilan")},
    };
    const QStringList behind = everyTitle() + QStringList{QStringLiteral("Rubriques")};
    for (const Sheet &sheet : sheets) {
        SCOPED_TRACE(sheet.name.toStdString());
        for (const QString &keys : sheet.opening)
            person->press(keys);
        ASSERT_TRUE(person->heard(sheet.name)) << person->sinceKey();
        for (int press = 0; press < sheet.tabs; ++press) {
            person->press(QStringLiteral("Tab"));
            const QString said = person->whatTheKeySaid().join(u'\n');
            for (const QString &away : behind)
                EXPECT_FALSE(said.contains(away))
                    << "Tab " << press + 1 << " leaves the sheet for “" << away.toStdString() << "”\n"
                    << said.toStdString();
        }
        person->press(QStringLiteral("Escape"));
        EXPECT_TRUE(person->heard(sheet.back)) << "Escape closes the sheet, the keyboard back behind it\n"
                                               << person->sinceKey();
    }
}

// The widget beside a running Pelko: brought forward, it takes the keyboard and says its name;
// Tab walks its topics, each named.
TEST_F(ScreenReaderJourney, TheWidgetBroughtForwardTakesTheKeyboardAndNamesItsTopics)
{
    openTheWeek();
    if (stopped())
        return;
    auto widget = journey.start(widgetProgram(), {QStringLiteral("--family"), QStringLiteral("medium")});
    std::optional<QString> window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = journey.desktop.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--name"), QStringLiteral("^Widget pelko$")});
            return window && !window->trimmed().isEmpty();
        },
        kWaitMs))
        << widget->log().toStdString();
    person->act(QStringLiteral("the widget brought forward"));
    ASSERT_TRUE(journey.desktop.xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window->trimmed().section(u'\n', 0, 0)}));
    EXPECT_TRUE(person->heard(QStringLiteral("Widget pelko"))) << person->sinceKey();
    // Past the widget as a whole (what it shows, said as its description), a topic at each Tab,
    // named first by the stop.
    QStringList named;
    for (int press = 0; press < 5 && named.size() < 3; ++press) {
        person->press(QStringLiteral("Tab"));
        const QStringList said = person->whatTheKeySaid();
        ASSERT_FALSE(said.isEmpty()) << "Tab " << press + 1 << " says nothing";
        const QString topic = person->titleIn(said.first());
        if (topic.isEmpty())
            continue;
        EXPECT_FALSE(named.contains(topic)) << "a new topic for each Tab\n" << person->sinceKey();
        named << topic;
    }
    EXPECT_EQ(named.size(), 3) << person->transcript().toStdString();
}
