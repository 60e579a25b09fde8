// Journey: a blind person sorts their week by ear, with Debian's Orca reading the real Pelko. In
// the inbox the arrows, each decision and the undo; in the program the arrows and "done"; in the
// reserve "back to the inbox". After each key, the topic Orca names is the one on screen, the one
// the next key acts on (the store shows which topic each key moved), and what the key did is said.

#include "Journey.h"

#include "support/ScreenReader.h"
#include "support/Topics.h"

#include <QTest>

#include <algorithm>
#include <cstdio>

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

// How long the reader may take to say what a key did, on a machine running the whole suite.
constexpr int kHearMs = 30'000;

const QStringList kInbox{QStringLiteral("Faille dans OpenSSL 3.4"), QStringLiteral("Qt 6.8 : nouveau moteur QML"),
                         QStringLiteral("PostgreSQL 17 et le JSON"), QStringLiteral("Rust 2024 stabilisé"),
                         QStringLiteral("Un nouveau format d’images")};
const QStringList kProgram{QStringLiteral("Migrer un projet CMake vers les presets"),
                           QStringLiteral("Tokio 2 : le nouveau planificateur"),
                           QStringLiteral("Écrire des tests de bout en bout sous Xvfb")};
const QStringList kReserve{QStringLiteral("Les nouveautés de GCC 15 pour C++26"),
                           QStringLiteral("Un éditeur de texte écrit en Zig")};

QList<Topic> week()
{
    QList<Topic> topics = test::fiveTopics();
    for (int i = 0; i < kProgram.size(); ++i) {
        Topic topic = test::judged(kProgram[i], 8 - i);
        topic.status = TopicStatus::program;
        topics << topic;
    }
    for (int i = 0; i < kReserve.size(); ++i) {
        Topic topic = test::judged(kReserve[i], 6 - i);
        topic.status = TopicStatus::reserve;
        topics << topic;
    }
    return topics;
}

const QStringList &everyTitle()
{
    static const QStringList all = kInbox + kProgram + kReserve;
    return all;
}

// The person at the keyboard with Orca listening: each key pressed is written in the transcript
// with what Orca said after it.
class Listener {
public:
    Listener(Journey &journey, test::ScreenReader &reader) : m_journey(journey), m_reader(reader)
    {
        m_mark = reader.mark();
        m_key = QStringLiteral("pelko starts");
    }
    // The transcript goes in the test's output, passed or failed.
    ~Listener() { std::printf("what Orca said, key by key:\n%s", qPrintable(transcript())); }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    // Presses `key` (as xdotool names it); what is said from then on belongs to it.
    void press(const QString &key)
    {
        close();
        m_mark = m_reader.mark();
        m_key = key;
        ASSERT_TRUE(m_journey.desktop.key(key)) << key.toStdString();
    }

    // The first topic named since the key, waiting for one: the title the reader gave the
    // person (none when it named none).
    QString heardTopic()
    {
        const int at = m_reader.waitFor(
            m_mark, [](const QString &text) { return !titleIn(text).isEmpty(); }, kHearMs);
        return at < 0 ? QString() : titleIn(m_reader.spoken().at(at).text);
    }

    // Whether something said since the key holds `words`, waiting for it.
    bool heard(const QString &words)
    {
        return m_reader.waitFor(
                   m_mark,
                   [&](QString text) {
                       return text.replace(QChar(0x202f), u' ').replace(QChar(0x00a0), u' ').contains(words);
                   },
                   kHearMs) >= 0;
    }

    // Whether one of `titles` was said on its own since the key (a row reached, not a title
    // inside a longer text), waiting for it.
    bool heardRowOf(const QStringList &titles)
    {
        return m_reader.waitFor(
                   m_mark,
                   [&](QString text) {
                       text.replace(QChar(0x202f), u' ').replace(QChar(0x00a0), u' ');
                       return std::any_of(titles.begin(), titles.end(), [&](const QString &title) {
                           return text == title || text == title + u'.';
                       });
                   },
                   kHearMs) >= 0;
    }

    // What was said since the key, for a failure's message.
    std::string sinceKey() { return m_reader.transcript(m_mark).toStdString(); }

    // The whole walk, key by key.
    QString transcript()
    {
        close();
        return m_transcript;
    }

    // The longest title held in `text`, or nothing. French puts a narrow no-break space before a
    // colon: the reader says it as a space.
    static QString titleIn(QString text)
    {
        text.replace(QChar(0x202f), u' ').replace(QChar(0x00a0), u' ');
        QString found;
        for (const QString &title : everyTitle())
            if (text.contains(title) && title.size() > found.size())
                found = title;
        return found;
    }

private:
    void close()
    {
        if (m_key.isEmpty())
            return;
        m_transcript += QStringLiteral("[%1]\n").arg(m_key) + m_reader.transcript(m_mark);
        m_key.clear();
    }

    Journey &m_journey;
    test::ScreenReader &m_reader;
    int m_mark = 0;
    QString m_key;
    QString m_transcript;
};

// Titles as said and as stored: French puts a narrow no-break space before a colon.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202f), u' ').replace(QChar(0x00a0), u' ');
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

TEST(ScreenReaderJourney, WhatOrcaSaysIsTheTopicTheNextKeyActsOn)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    journey.seedTopics(week());
    test::ScreenReader reader(journey.desktop, journey.home);
    if (const QString why = reader.unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const int start = reader.mark();
    Listener person(journey, reader);
    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    // The window comes with the inbox, and its current topic, the one the keys act on.
    ASSERT_GE(reader.waitFor(
                  start, [](const QString &text) { return text.startsWith(QStringLiteral("pelko")); }, kWaitMs),
              0)
        << reader.transcript(start).toStdString();
    EXPECT_EQ(person.heardTopic(), kInbox[0]) << person.sinceKey();

    // The arrows name each topic they reach.
    person.press(QStringLiteral("Down"));
    EXPECT_EQ(person.heardTopic(), kInbox[1]) << person.sinceKey();
    person.press(QStringLiteral("Up"));
    EXPECT_EQ(person.heardTopic(), kInbox[0]) << person.sinceKey();
    person.press(QStringLiteral("Down"));
    EXPECT_EQ(person.heardTopic(), kInbox[1]) << person.sinceKey();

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
        const QString acted = kInbox[1 + i];
        person.press(QString::fromLatin1(decision.key));
        EXPECT_TRUE(waitForStatus(journey, acted, decision.status))
            << decision.key << " acts on the topic heard before it, " << acted.toStdString() << "\n"
            << pelko->log().right(3000).toStdString();
        EXPECT_EQ(person.heardTopic(), kInbox[2 + i]) << decision.key << "\n" << person.sinceKey();
        EXPECT_TRUE(person.heard(decision.said)) << decision.key << "\n" << person.sinceKey();
    }

    // The undo brings the kept topic back and says which.
    person.press(QStringLiteral("ctrl+z"));
    EXPECT_TRUE(waitForStatus(journey, kInbox[3], TopicStatus::inbox));
    EXPECT_TRUE(person.heard(kInbox[3])) << person.sinceKey();
    EXPECT_TRUE(person.heard(QStringLiteral("revient"))) << person.sinceKey();

    // The program: its rows are named as the arrows reach them, and D closes the one heard.
    person.press(QStringLiteral("ctrl+2"));
    EXPECT_TRUE(pelko->waitForLog("main window shows Programme")) << pelko->log().toStdString();
    EXPECT_TRUE(kProgram.contains(person.heardTopic())) << "the program's current row is named\n" << person.sinceKey();
    QString heard;
    for (int i = 0; i < 2; ++i) {
        person.press(QStringLiteral("Down"));
        const QString now = person.heardTopic();
        EXPECT_TRUE(kProgram.contains(now)) << "the program's row reached is named\n" << person.sinceKey();
        EXPECT_NE(now, heard) << "a new row for each arrow\n" << person.sinceKey();
        heard = now;
    }
    person.press(QStringLiteral("d"));
    EXPECT_TRUE(waitForStatus(journey, heard, TopicStatus::done))
        << "D acts on the row heard, " << heard.toStdString() << "\n"
        << journey.storeBytes().toStdString();
    EXPECT_TRUE(person.heard(QStringLiteral("Fait"))) << person.sinceKey();
    const QString afterDone = person.heardTopic();
    EXPECT_TRUE(kProgram.contains(afterDone) && afterDone != heard) << "the program's next topic is named\n"
                                                                    << person.sinceKey();

    // The reserve: T sends the row heard back to the inbox, and says so.
    person.press(QStringLiteral("ctrl+3"));
    EXPECT_TRUE(pelko->waitForLog("main window shows Réserve")) << pelko->log().toStdString();
    person.press(QStringLiteral("Down"));
    const QString reserved = person.heardTopic();
    EXPECT_FALSE(reserved.isEmpty()) << "the reserve's row reached is named\n" << person.sinceKey();
    person.press(QStringLiteral("t"));
    EXPECT_TRUE(waitForStatus(journey, reserved, TopicStatus::inbox))
        << "T acts on the row heard, " << reserved.toStdString() << "\n"
        << journey.storeBytes().toStdString();
    EXPECT_TRUE(person.heard(QStringLiteral("Remis à trier"))) << person.sinceKey();
    EXPECT_NE(person.heardTopic(), reserved) << "the row after it is named\n" << person.sinceKey();
}

// The sidebar by the arrows names each section as the keyboard reaches it, and the week tile's
// halves; each section's key names its section; a search typed says how many topics it found,
// Down reaches them and the topic under the keyboard is named.
TEST(ScreenReaderJourney, TheSidebarTheSectionKeysAndASearchAreHeard)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    journey.seedTopics(week());
    test::ScreenReader reader(journey.desktop, journey.home);
    if (const QString why = reader.unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const int start = reader.mark();
    Listener person(journey, reader);
    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    ASSERT_GE(reader.waitFor(
                  start, [](const QString &text) { return text.startsWith(QStringLiteral("pelko")); }, kWaitMs),
              0)
        << reader.transcript(start).toStdString();
    EXPECT_EQ(person.heardTopic(), kInbox[0]) << person.sinceKey();

    // Onto the sidebar, then down its rows: each section is named as the keyboard reaches it.
    person.press(QStringLiteral("Left"));
    EXPECT_TRUE(person.heard(QStringLiteral("À trier"))) << person.sinceKey();
    for (const QString &section :
         {QStringLiteral("Programme"), QStringLiteral("Réserve"), QStringLiteral("Bibliothèque"),
          QStringLiteral("Ton territoire"), QStringLiteral("Bilan")}) {
        person.press(QStringLiteral("Down"));
        EXPECT_TRUE(pelko->waitForLog(("main window shows " + section).toUtf8())) << pelko->log().toStdString();
        EXPECT_TRUE(person.heard(section)) << section.toStdString() << "\n" << person.sinceKey();
        // Never a row of the section's list as its screen comes in.
        EXPECT_EQ(Listener::titleIn(QString::fromStdString(person.sinceKey())), QString())
            << section.toStdString() << "\n"
            << person.sinceKey();
    }
    person.press(QStringLiteral("Down"));
    EXPECT_TRUE(person.heard(QStringLiteral("Ta semaine"))) << person.sinceKey();
    person.press(QStringLiteral("Down"));
    EXPECT_TRUE(person.heard(QStringLiteral("Prochaine fouille"))) << person.sinceKey();

    // Each section's key, pressed from the sidebar, names its section.
    for (int index : {6, 1}) {
        person.press(QStringLiteral("Left")); // back onto the sidebar (nothing when already there)
        const QString section = QStringList{QStringLiteral("À trier"),        QStringLiteral("Programme"),
                                            QStringLiteral("Réserve"),        QStringLiteral("Bibliothèque"),
                                            QStringLiteral("Ton territoire"), QStringLiteral("Bilan")}[index - 1];
        person.press(QStringLiteral("ctrl+%1").arg(index));
        EXPECT_TRUE(person.heard(section)) << section.toStdString() << "\n" << person.sinceKey();
    }

    // A search: its count is said as it is typed, Down reaches its topic, named.
    person.press(QStringLiteral("ctrl+k"));
    ASSERT_TRUE(journey.desktop.type(QStringLiteral("Tokio")));
    EXPECT_TRUE(person.heard(QStringLiteral("1 sujet trouvé"))) << person.sinceKey();
    person.press(QStringLiteral("Down"));
    EXPECT_EQ(person.heardTopic(), kProgram[1]) << person.sinceKey();
}

namespace {

const QStringList kLibrary{QStringLiteral("Les coroutines de C++20 en pratique"),
                           QStringLiteral("Un tour de io_uring")};

// The week with two topics done: every list section has topics, so each section's key gives the
// keyboard to its screen.
QList<Topic> weekWithLibrary()
{
    QList<Topic> topics = week();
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
TEST(ScreenReaderJourney, EachSectionKeyFromTheContentNamesTheSectionAndItsCurrentTopic)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    journey.seedTopics(weekWithLibrary());
    test::ScreenReader reader(journey.desktop, journey.home);
    if (const QString why = reader.unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const int start = reader.mark();
    Listener person(journey, reader);
    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    ASSERT_GE(reader.waitFor(
                  start, [](const QString &text) { return text.startsWith(QStringLiteral("pelko")); }, kWaitMs),
              0)
        << reader.transcript(start).toStdString();
    EXPECT_EQ(person.heardTopic(), kInbox[0]) << person.sinceKey();

    const struct {
        int key;
        QString section;
        QStringList topics;
        // A key pressed in the section before the next section's key, or none.
        QString then;
    } keys[] = {{3, QStringLiteral("Réserve"), kReserve, {}},
                {2, QStringLiteral("Programme"), kProgram, QStringLiteral("d")},
                {3, QStringLiteral("Réserve"), kReserve, {}},
                // The topic done just before is the library's first.
                {4, QStringLiteral("Bibliothèque"), kLibrary + kProgram, {}},
                {1, QStringLiteral("À trier"), kInbox, {}},
                {2, QStringLiteral("Programme"), kProgram, {}}};
    for (const auto &step : keys) {
        person.press(QStringLiteral("ctrl+%1").arg(step.key));
        EXPECT_TRUE(pelko->waitForLog(("main window shows " + step.section).toUtf8())) << pelko->log().toStdString();
        EXPECT_TRUE(person.heard(step.section)) << step.section.toStdString() << "\n" << person.sinceKey();
        EXPECT_TRUE(person.heardRowOf(step.topics))
            << step.section.toStdString() << ": its current topic is named\n"
            << person.sinceKey();
        if (!step.then.isEmpty()) {
            person.press(step.then);
            EXPECT_TRUE(person.heardRowOf(step.topics)) << step.then.toStdString() << "\n" << person.sinceKey();
        }
    }
}
