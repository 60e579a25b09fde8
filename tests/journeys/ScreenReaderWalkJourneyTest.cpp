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

// Whether what a key made the reader say is `name` and nothing else: a stop that names only the
// sheet around it (the sheet itself, or a container in it) shows nothing of its own.
bool saysOnly(const QStringList &said, const QString &name)
{
    static const QRegularExpression edges(QStringLiteral("^\\W+|\\W+$"));
    const QString all = plainSpaces(said.join(u' ')).remove(edges);
    return all.compare(name, Qt::CaseInsensitive) == 0;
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

// Presses Tab until a stop says `name`, each stop heard out before the next Tab; false when none
// does within `presses`.
bool tabUntilSaid(Listener &person, const QString &name, int presses)
{
    for (int press = 0; press < presses; ++press) {
        person.press(QStringLiteral("Tab"));
        if (person.whatTheKeySaid().join(u' ').contains(name))
            return true;
    }
    return false;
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
// the sidebar or the topics behind, each stop says more than the sheet's name (the settings had
// two stops said "Réglages." alone), and Escape from the stop reached closes it, the keyboard back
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
            const QStringList heard = person->whatTheKeySaid();
            EXPECT_FALSE(saysOnly(heard, sheet.name))
                << "Tab " << press + 1 << " reaches a stop named by the sheet alone";
            const QString said = heard.join(u'\n');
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

// The widget beside a running Pelko: brought forward, it takes the keyboard and says its name and
// what its press does; Tab walks its topics, each named, and comes back round to it.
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
    // The widget as a whole is named by what its press does (the inbox holds topics to sort).
    const QString whole = QStringLiteral("Trier tes sujets dans pelko");
    EXPECT_TRUE(person->heard(whole)) << person->sinceKey();
    // Past the widget as a whole (what it shows, said as its description), a topic at each Tab,
    // named first by the stop; then back round to the widget, named again by what it does, never
    // by "pelko" alone.
    QStringList named;
    bool roundAgain = false;
    for (int press = 0; press < 8 && !roundAgain; ++press) {
        person->press(QStringLiteral("Tab"));
        const QStringList said = person->whatTheKeySaid();
        ASSERT_FALSE(said.isEmpty()) << "Tab " << press + 1 << " says nothing";
        EXPECT_TRUE(saysMoreThanTheWindow(said)) << "Tab " << press + 1 << " reaches a stop named \"pelko\" alone\n"
                                                 << person->sinceKey();
        roundAgain = named.size() == 3 && said.join(u' ').contains(whole);
        // The stop's own line starts with its topic; the widget's description, which lists every
        // topic, may still be read out at the first Tab on a busy machine.
        QString topic;
        for (const QString &line : said)
            if (const QString title = person->titleIn(line); !title.isEmpty() && plainSpaces(line).startsWith(title)) {
                topic = title;
                break;
            }
        if (topic.isEmpty())
            continue;
        EXPECT_FALSE(named.contains(topic)) << "a new topic for each Tab\n" << person->sinceKey();
        named << topic;
    }
    EXPECT_EQ(named.size(), 3) << person->transcript().toStdString();
    EXPECT_TRUE(roundAgain) << person->transcript().toStdString();
}

// The settings' pane tabs are one stop, the tab of the pane shown: the first Tab in the panel
// reaches it, Tab from it leaves the tabs, an arrow reaches the next tab and shows its pane, and
// Shift+Tab back comes to that tab (Tab went through all five tabs, and an arrow left the pane
// shown behind the tab heard).
TEST_F(ScreenReaderJourney, TheSettingsPaneTabsAreOneStopThePaneShown)
{
    openTheWeek();
    if (stopped())
        return;
    const QStringList tabs{QStringLiteral("Apparence"), QStringLiteral("Veille"), QStringLiteral("Lancement"),
                           QStringLiteral("Capture"), QStringLiteral("Notifications")};
    const auto tabsIn = [&](const QStringList &said) {
        QStringList found;
        for (const QString &tab : tabs)
            if (said.join(u' ').contains(tab + QStringLiteral(" page tab")))
                found << tab;
        return found;
    };
    person->press(QStringLiteral("ctrl+comma"));
    EXPECT_TRUE(person->heard(QStringLiteral("Réglages"))) << person->sinceKey();
    person->press(QStringLiteral("Tab"));
    EXPECT_EQ(tabsIn(person->whatTheKeySaid()), QStringList{QStringLiteral("Apparence")}) << person->sinceKey();
    person->press(QStringLiteral("Tab"));
    EXPECT_EQ(tabsIn(person->whatTheKeySaid()), QStringList()) << "Tab leaves the tabs\n" << person->sinceKey();
    person->press(QStringLiteral("shift+Tab"));
    EXPECT_EQ(tabsIn(person->whatTheKeySaid()), QStringList{QStringLiteral("Apparence")}) << person->sinceKey();
    person->press(QStringLiteral("Down"));
    EXPECT_TRUE(person->heard(QStringLiteral("Veille page tab"))) << person->sinceKey();
    // The pane shown is the tab's: its first control comes after the close button.
    person->press(QStringLiteral("Tab"));
    EXPECT_EQ(tabsIn(person->whatTheKeySaid()), QStringList()) << "Tab leaves the tabs\n" << person->sinceKey();
    person->press(QStringLiteral("Tab"));
    EXPECT_TRUE(person->heard(QStringLiteral("Temps de veille par semaine"))) << "the watch pane is shown\n"
                                                                              << person->sinceKey();
    person->press(QStringLiteral("shift+Tab"));
    (void)person->whatTheKeySaid();
    person->press(QStringLiteral("shift+Tab"));
    EXPECT_EQ(tabsIn(person->whatTheKeySaid()), QStringList{QStringLiteral("Veille")}) << person->sinceKey();
}

// The territory's search radius: the slider, then its zone chips as one stop, the zone chosen,
// the arrows choosing the zone beside (Tab went through the three chips).
TEST_F(ScreenReaderJourney, TheRadiusZoneChipsAreOneStopWalkedByTheArrows)
{
    openTheWeek();
    if (stopped())
        return;
    const QStringList zones{QStringLiteral("Chez toi"), QStringLiteral("Autour"), QStringLiteral("Terres inconnues")};
    const auto zonesIn = [&](const QStringList &said) {
        QStringList found;
        for (const QString &zone : zones)
            if (said.join(u' ').contains(zone))
                found << zone;
        return found;
    };
    person->press(QStringLiteral("ctrl+5"));
    ASSERT_TRUE(pelko->waitForLog("main window shows Ton territoire")) << pelko->log().toStdString();
    (void)person->whatTheKeySaid();
    ASSERT_TRUE(tabUntilSaid(*person, QStringLiteral("Rayon de fouille"), 60)) << person->transcript().toStdString();
    person->press(QStringLiteral("Tab"));
    const QStringList chosen = zonesIn(person->whatTheKeySaid());
    ASSERT_EQ(chosen.size(), 1) << "one chip, the zone chosen\n" << person->sinceKey();
    person->press(QStringLiteral("Tab"));
    EXPECT_EQ(zonesIn(person->whatTheKeySaid()), QStringList()) << "Tab leaves the chips\n" << person->sinceKey();
    person->press(QStringLiteral("shift+Tab"));
    EXPECT_EQ(zonesIn(person->whatTheKeySaid()), chosen) << person->sinceKey();
    const qsizetype at = zones.indexOf(chosen.first());
    const QString key = at + 1 < zones.size() ? QStringLiteral("Right") : QStringLiteral("Left");
    const QString beside = zones.at(at + 1 < zones.size() ? at + 1 : at - 1);
    person->press(key);
    EXPECT_TRUE(person->heard(beside)) << person->sinceKey();
}

// A trusted site added in the next search's panel is said with where its look-up stands, and its
// chip, reached by Shift+Tab, says the site's state, not only whether its box is checked (adding
// was silent).
TEST_F(ScreenReaderJourney, ATrustedSiteAddedIsSaidAndItsChipSaysItsState)
{
    openTheWeek();
    if (stopped())
        return;
    const QString site = journey.site.url().authority();
    const QStringList states{QStringLiteral("je regarde"), QStringLiteral("injoignable"),
                             QStringLiteral("je cherche dedans"), QStringLiteral("je lis ses nouveautés")};
    for (const QString &keys :
         {QStringLiteral("Left"), QStringLiteral("Down Down Down Down Down Down Down"), QStringLiteral("Return")})
        person->press(keys);
    ASSERT_TRUE(person->heard(QStringLiteral("Prochaine fouille"))) << person->sinceKey();
    ASSERT_TRUE(tabUntilSaid(*person, QStringLiteral("Un site que tu lis souvent"), 12))
        << person->transcript().toStdString();
    person->type(site);
    (void)person->whatTheKeySaid();
    person->press(QStringLiteral("Return"));
    EXPECT_TRUE(person->heard(site + QStringLiteral(" ajouté"))) << person->sinceKey();
    EXPECT_TRUE(person->heardAny(states)) << person->sinceKey();
    // Back past its remove button, the chip: its address, then its state.
    person->press(QStringLiteral("shift+Tab"));
    EXPECT_TRUE(person->heard(QStringLiteral("Retirer ") + site)) << person->sinceKey();
    person->press(QStringLiteral("shift+Tab"));
    EXPECT_TRUE(person->heard(site)) << person->sinceKey();
    EXPECT_TRUE(person->heardAny(states)) << "the chip says the site's state\n" << person->sinceKey();
}
