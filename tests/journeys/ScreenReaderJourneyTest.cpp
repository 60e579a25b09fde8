// Journey: a blind person sorts their week by ear, with Debian's Orca reading the real Pelko. In
// the inbox the arrows, each decision and the undo; in the program the arrows and "done"; in the
// reserve "back to the inbox". After each key, the topic Orca names is the one on screen, the one
// the next key acts on (the topic file shows which topic each key moved), and what the key did is said.

#include "ScreenReaderJourney.h"
#include "support/Topics.h"

#include <QTest>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

// Titles in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Types `text` into the field holding the keyboard, leaves it by Tab and comes back by Shift+Tab:
// whether the reader then says what the field holds whole.
bool typedAndEnteredAgainHeardWhole(Listener &person, const QString &text)
{
    person.type(text);
    (void)person.whatTheKeySaid();
    person.press(QStringLiteral("Tab"));
    (void)person.whatTheKeySaid();
    person.press(QStringLiteral("shift+Tab"));
    return person.heardWhole(text);
}

bool waitForStatus(const Journey &journey, const QString &title, TopicStatus status)
{
    return journey.waitForStore([&](const QList<Topic> &topics) {
        return std::any_of(topics.begin(), topics.end(), [&](const Topic &topic) {
            return plainSpaces(topic.title) == title && topic.status == status;
        });
    });
}

} // namespace

TEST_F(ScreenReaderJourney, WhatOrcaSaysIsTheTopicTheNextKeyActsOn)
{
    openTheWeek();
    if (stopped())
        return;

    // The arrows name each topic they reach.
    person->press(QStringLiteral("Down"));
    EXPECT_EQ(person->heardTopic(), inbox()[1]) << person->sinceKey();
    person->press(QStringLiteral("Up"));
    EXPECT_EQ(person->heardTopic(), inbox()[0]) << person->sinceKey();
    person->press(QStringLiteral("Down"));
    EXPECT_EQ(person->heardTopic(), inbox()[1]) << person->sinceKey();

    // Each decision is said, and the topic named after it is the new current one: the next key
    // decides that one.
    struct Decided {
        const char *key;
        TopicStatus status;
        QString said;
    };
    const Decided decisions[] = {{"l", TopicStatus::reserve, QStringLiteral("Mis en réserve")},
                                 {"x", TopicStatus::dismissed, QStringLiteral("Mis de côté")},
                                 {"g", TopicStatus::program, QStringLiteral("Gardé pour le programme")}};
    for (int i = 0; i < int(std::size(decisions)); ++i) {
        const Decided &decision = decisions[i];
        const QString acted = inbox()[1 + i];
        person->press(QString::fromLatin1(decision.key));
        EXPECT_TRUE(waitForStatus(journey, acted, decision.status))
            << decision.key << " acts on the topic heard before it, " << acted.toStdString() << "\n"
            << pelko->log().right(3000).toStdString();
        EXPECT_EQ(person->heardTopic(), inbox()[2 + i]) << decision.key << "\n" << person->sinceKey();
        EXPECT_TRUE(person->heard(decision.said)) << decision.key << "\n" << person->sinceKey();
    }

    // The undo brings the kept topic back and says which, then names the topic the keyboard
    // stayed on, the one the next key acts on.
    person->press(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(waitForStatus(journey, inbox()[3], TopicStatus::inbox));
    EXPECT_TRUE(person->heard(inbox()[3])) << person->sinceKey();
    EXPECT_TRUE(person->heard(QStringLiteral("revient"))) << person->sinceKey();
    EXPECT_TRUE(person->heard(QStringLiteral("Tu es sur « %1 »").arg(inbox()[4]))) << person->sinceKey();

    // The program: its rows are named as the arrows reach them, and D closes the one heard.
    person->press(QStringLiteral("ctrl+2"));
    EXPECT_TRUE(pelko->waitForLog("main window shows Programme")) << pelko->log().toStdString();
    // Each key waits for the row it named: a person hears it before pressing the next key, and a
    // region's description holding a title is no row reached.
    EXPECT_TRUE(program().contains(person->heardRow())) << "the program's current row is named\n" << person->sinceKey();
    // With what the row shows besides its title: its slot and its length.
    EXPECT_TRUE(person->heard(QStringLiteral("0:00 · 15 min"))) << person->sinceKey();
    QString heard;
    for (int i = 0; i < 2; ++i) {
        person->press(QStringLiteral("Down"));
        const QString now = person->heardRow();
        EXPECT_TRUE(program().contains(now)) << "the program's row reached is named\n" << person->sinceKey();
        EXPECT_TRUE(person->heard(QStringLiteral("0:%1 · 15 min").arg(15 * (i + 1)))) << person->sinceKey();
        EXPECT_NE(now, heard) << "a new row for each arrow\n" << person->sinceKey();
        heard = now;
    }
    person->press(QStringLiteral("d"));
    EXPECT_TRUE(waitForStatus(journey, heard, TopicStatus::done))
        << "D acts on the row heard, " << heard.toStdString() << "\n"
        << journey.storeBytes().toStdString();
    // The outcome said on its own, as a notification, not the button's name ("✓ Fait").
    EXPECT_TRUE(person->heard(QStringLiteral("notification Fait"))) << person->sinceKey();
    const QString afterDone = person->heardRow();
    EXPECT_TRUE(program().contains(afterDone) && afterDone != heard) << "the program's next topic is named\n"
                                                                     << person->sinceKey();

    // The reserve: T sends the row heard back to the inbox, and says so.
    person->press(QStringLiteral("ctrl+3"));
    EXPECT_TRUE(pelko->waitForLog("main window shows Réserve")) << pelko->log().toStdString();
    const QString current = person->heardRow();
    EXPECT_FALSE(current.isEmpty()) << "the reserve's current row is named\n" << person->sinceKey();
    person->press(QStringLiteral("Down"));
    const QString reserved = person->heardRow();
    EXPECT_FALSE(reserved.isEmpty()) << "the reserve's row reached is named\n" << person->sinceKey();
    person->press(QStringLiteral("t"));
    EXPECT_TRUE(waitForStatus(journey, reserved, TopicStatus::inbox))
        << "T acts on the row heard, " << reserved.toStdString() << "\n"
        << journey.storeBytes().toStdString();
    EXPECT_TRUE(person->heard(QStringLiteral("Remis à trier"))) << person->sinceKey();
    EXPECT_NE(person->heardRow(), reserved) << "the row after it is named\n" << person->sinceKey();
}

// The sidebar by the arrows names each section as the keyboard reaches it, and the week tile's
// halves; each section's key names its section; a search typed says how many topics it found,
// Down reaches them and the topic under the keyboard is named.
TEST_F(ScreenReaderJourney, TheSidebarTheSectionKeysAndASearchAreHeard)
{
    openTheWeek();
    if (stopped())
        return;

    // Onto the sidebar, then down its rows: each section is named as the keyboard reaches it.
    person->press(QStringLiteral("Left"));
    EXPECT_TRUE(person->heard(QStringLiteral("À trier"))) << person->sinceKey();
    for (const QString &section :
         {QStringLiteral("Programme"), QStringLiteral("Réserve"), QStringLiteral("Bibliothèque"),
          QStringLiteral("Ton territoire"), QStringLiteral("Bilan")}) {
        person->press(QStringLiteral("Down"));
        EXPECT_TRUE(pelko->waitForLog(("main window shows " + section).toUtf8())) << pelko->log().toStdString();
        EXPECT_TRUE(person->heard(section)) << section.toStdString() << "\n" << person->sinceKey();
        // Never a row of the section's list as its screen comes in.
        EXPECT_EQ(person->titleIn(QString::fromStdString(person->sinceKey())), QString())
            << section.toStdString() << "\n"
            << person->sinceKey();
    }
    person->press(QStringLiteral("Down"));
    EXPECT_TRUE(person->heard(QStringLiteral("Ta semaine"))) << person->sinceKey();
    person->press(QStringLiteral("Down"));
    EXPECT_TRUE(person->heard(QStringLiteral("Prochaine fouille"))) << person->sinceKey();

    // Each section's key, pressed from the sidebar, names its section.
    for (int index : {6, 1}) {
        person->press(QStringLiteral("Left")); // back onto the sidebar (nothing when already there)
        const QString section = QStringList{QStringLiteral("À trier"),        QStringLiteral("Programme"),
                                            QStringLiteral("Réserve"),        QStringLiteral("Bibliothèque"),
                                            QStringLiteral("Ton territoire"), QStringLiteral("Bilan")}[index - 1];
        person->press(QStringLiteral("ctrl+%1").arg(index));
        EXPECT_TRUE(person->heard(section)) << section.toStdString() << "\n" << person->sinceKey();
    }

    // A search: its count is said as it is typed, Down reaches its topic, named.
    person->press(QStringLiteral("ctrl+k"));
    ASSERT_TRUE(journey.desktop.type(QStringLiteral("Tokio")));
    EXPECT_TRUE(person->heard(QStringLiteral("1 sujet trouvé"))) << person->sinceKey();
    person->press(QStringLiteral("Down"));
    EXPECT_EQ(person->heardTopic(), program()[1]) << person->sinceKey();
    // The list counts the rows it shows, one (it said two items for one result).
    EXPECT_TRUE(person->heard(QStringLiteral("Liste à 1 élément"))) << person->sinceKey();

    // Return opens it in its section: the topic is named as the row the keys act on, and nothing
    // of the search emptied on the way.
    person->press(QStringLiteral("Return"));
    EXPECT_TRUE(pelko->waitForLog("main window shows Programme")) << pelko->log().toStdString();
    EXPECT_TRUE(person->heardRowOf({program()[1]})) << person->sinceKey();
    EXPECT_TRUE(person->heard(QStringLiteral("Ouvert dans Programme"))) << person->sinceKey();
    for (const QString &said : person->saidSinceKey())
        EXPECT_FALSE(said.contains(QStringLiteral("trouvé"))) << person->sinceKey();
}

namespace {

const QStringList kLibrary{QStringLiteral("Les coroutines de C++20 en pratique"),
                           QStringLiteral("Un tour de io_uring")};

// Two topics done besides the week: every list section has topics, so each section's key gives
// the keyboard to its screen.
QList<Topic> twoDone()
{
    QList<Topic> topics;
    for (int i = 0; i < kLibrary.size(); ++i) {
        Topic topic = test::judged(kLibrary[i], 7 - i);
        topic.status = TopicStatus::done;
        topics << topic;
    }
    return topics;
}

} // namespace

// A section's key pressed while the keyboard is in another section's screen: Orca names the
// section it opens and that section's current topic, the one the next key acts on, without an
// arrow first (the reserve first, which named no row until Down).
TEST_F(ScreenReaderJourney, EachSectionKeyFromTheContentNamesTheSectionAndItsCurrentTopic)
{
    openTheWeek(twoDone());
    if (stopped())
        return;

    const struct {
        int key;
        QString section;
        QStringList topics;
        // A key pressed in the section before the next section's key, or none.
        QString then;
    } keys[] = {{3, QStringLiteral("Réserve"), reserve(), {}},
                {2, QStringLiteral("Programme"), program(), QStringLiteral("d")},
                {3, QStringLiteral("Réserve"), reserve(), {}},
                // The topic done just before is the library's first.
                {4, QStringLiteral("Bibliothèque"), kLibrary + program(), {}},
                {1, QStringLiteral("À trier"), inbox(), {}},
                {2, QStringLiteral("Programme"), program(), {}}};
    for (const auto &step : keys) {
        person->press(QStringLiteral("ctrl+%1").arg(step.key));
        EXPECT_TRUE(pelko->waitForLog(("main window shows " + step.section).toUtf8())) << pelko->log().toStdString();
        EXPECT_TRUE(person->heard(step.section)) << step.section.toStdString() << "\n" << person->sinceKey();
        EXPECT_TRUE(person->heardRowOf(step.topics)) << step.section.toStdString() << ": its current topic is named\n"
                                                     << person->sinceKey();
        if (!step.then.isEmpty()) {
            person->press(step.then);
            EXPECT_TRUE(person->heardRowOf(step.topics)) << step.then.toStdString() << "\n" << person->sinceKey();
        }
    }
}

// The shortcuts sheet is read line by line: as it opens Orca names it and its first line, each
// Down names the next line (its keys and what they do), End the last one.
TEST_F(ScreenReaderJourney, TheShortcutsSheetIsReadLineByLine)
{
    openTheWeek();
    if (stopped())
        return;

    person->press(QStringLiteral("question"));
    EXPECT_TRUE(person->heard(QStringLiteral("Raccourcis clavier"))) << person->sinceKey();
    EXPECT_TRUE(person->heard(QStringLiteral("Partout"))) << person->sinceKey();
    for (const QString &line : {QStringLiteral("Ajouter un sujet, depuis"), QStringLiteral("Rechercher")}) {
        person->press(QStringLiteral("Down"));
        EXPECT_TRUE(person->heard(line)) << line.toStdString() << "\n" << person->sinceKey();
    }
    person->press(QStringLiteral("End"));
    EXPECT_TRUE(person->heard(QStringLiteral("Premier, dernier sujet"))) << person->sinceKey();
    person->press(QStringLiteral("Home"));
    EXPECT_TRUE(person->heard(QStringLiteral("Partout"))) << person->sinceKey();
}

// The program's R and the library's ratings say their outcome, and Ctrl+Z after a rating says the
// rating was taken back, not that the topic came back: it never left.
TEST_F(ScreenReaderJourney, ThePutOffTheRatingsAndTheUndoOfARatingAreSaid)
{
    openTheWeek(twoDone());
    if (stopped())
        return;

    person->press(QStringLiteral("ctrl+2"));
    EXPECT_TRUE(pelko->waitForLog("main window shows Programme")) << pelko->log().toStdString();
    const QString putOff = person->heardRow();
    EXPECT_TRUE(program().contains(putOff)) << person->sinceKey();
    person->press(QStringLiteral("r"));
    EXPECT_TRUE(waitForStatus(journey, putOff, TopicStatus::reserve)) << journey.storeBytes().toStdString();
    EXPECT_TRUE(person->heard(QStringLiteral("Reporté en réserve"))) << person->sinceKey();

    person->press(QStringLiteral("ctrl+4"));
    EXPECT_TRUE(pelko->waitForLog("main window shows Bibliothèque")) << pelko->log().toStdString();
    const QString rated = person->heardRow();
    EXPECT_TRUE(kLibrary.contains(rated)) << person->sinceKey();
    for (const auto &[key, said] : {std::pair{"3", "Jugé « Pépite »"}, std::pair{"1", "Jugé « Bof »"}}) {
        person->press(QString::fromLatin1(key));
        EXPECT_TRUE(person->heard(QString::fromUtf8(said))) << key << "\n" << person->sinceKey();
    }
    person->press(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(person->heard(QStringLiteral("de nouveau jugé « Pépite »"))) << person->sinceKey();
    for (const QString &said : person->saidSinceKey())
        EXPECT_FALSE(said.contains(QStringLiteral("revient"))) << person->sinceKey();
}

// A text field left by Tab and entered again by Shift+Tab selects what it holds, and the reader
// says it whole: the search field's "rust", the territory's new domain "café" (each was said one
// letter short). The new domain's field is named as Tab first reaches it.
TEST_F(ScreenReaderJourney, AFieldEnteredAgainByTabSaysWhatItHoldsWhole)
{
    openTheWeek();
    if (stopped())
        return;

    person->press(QStringLiteral("ctrl+k"));
    EXPECT_TRUE(typedAndEnteredAgainHeardWhole(*person, QStringLiteral("rust"))) << person->sinceKey();
    person->press(QStringLiteral("Escape"));
    (void)person->whatTheKeySaid();

    person->press(QStringLiteral("ctrl+5"));
    ASSERT_TRUE(pelko->waitForLog("main window shows Ton territoire")) << pelko->log().toStdString();
    (void)person->whatTheKeySaid();
    // Every Tab on the way is said, the field the first time Tab reaches it (it was silent then).
    bool onField = false;
    for (int press = 0; press < 60 && !onField; ++press) {
        person->press(QStringLiteral("Tab"));
        const QStringList said = person->whatTheKeySaid();
        EXPECT_FALSE(said.isEmpty()) << "Tab " << press + 1 << " says nothing";
        onField = said.join(u' ').contains(QStringLiteral("Nouveau domaine"));
    }
    ASSERT_TRUE(onField) << person->transcript().toStdString();
    EXPECT_TRUE(typedAndEnteredAgainHeardWhole(*person, QStringLiteral("café"))) << person->sinceKey();
}
