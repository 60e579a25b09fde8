#pragma once

#include "Journey.h"

#include "support/ScreenReader.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace pelko::journeys {

// How long the reader may take to say what a key did, on a machine running the whole suite.
constexpr int kHearMs = 30'000;
// How long the reader stays silent once it has said what a key made it say (its words for one key
// come within a few tens of milliseconds of each other).
constexpr int kHeardOutMs = 300;

// Titles and words as said and as stored: French puts a narrow no-break space before a colon,
// which the reader says as a space.
QString plainSpaces(QString text);

// The person at the keyboard with Orca listening: each key pressed is written in the transcript
// with what Orca said after it, and printed in the test's output, passed or failed.
class Listener {
public:
    // `titles`: the topics the journey may hear named.
    Listener(Journey &journey, test::ScreenReader &reader, QStringList titles);
    ~Listener();
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    // Presses `key` (as xdotool names it); what is said from then on belongs to it.
    void press(const QString &key);
    // Types `text` into what holds the keyboard; what is said from then on belongs to it.
    void type(const QString &text);
    // Something done other than by a key (a window brought forward); what is said from then on
    // belongs to it.
    void act(const QString &what);

    // The first topic named since the key, waiting for one: the title the reader gave the
    // person (none when it named none).
    QString heardTopic();
    // The first topic said on its own since the key (a row reached, not a title inside a longer
    // text such as a region's description), waiting for one; none when none was said.
    QString heardRow();
    // Whether something said since the key holds `words`, waiting for it.
    bool heard(const QString &words, int timeoutMs = kHearMs);
    // Whether something said since the key holds one of `words`, waiting for it.
    bool heardAny(const QStringList &words);
    // Whether `word` was said whole since the key, waiting for it: never cut short of its last
    // letter (what a reader says of a selection it was told one character short).
    bool heardWhole(const QString &word);
    // Whether one of `titles` was said on its own since the key (a row reached, not a title
    // inside a longer text), waiting for it.
    bool heardRowOf(const QStringList &titles);
    // What was said since the key, without waiting.
    QStringList saidSinceKey();
    // What the key made the reader say: waiting for its first utterance, then until it has been
    // quiet for most of a second. Nothing when it said nothing.
    QStringList whatTheKeySaid();
    // What was said since the key, for a failure's message.
    std::string sinceKey();
    // The whole walk, key by key.
    QString transcript();
    // The longest title of the journey held in `text`, or nothing.
    QString titleIn(QString text) const;

private:
    // Waits until the reader has said nothing more for a moment, when it said something since the
    // last key.
    void hearOut();
    void begin(const QString &what);
    void close();

    Journey &m_journey;
    test::ScreenReader &m_reader;
    QStringList m_titles;
    int m_mark = 0;
    QString m_key;
    QString m_transcript;
};

// A journey with Debian's Orca listening on the test's desktop from before Pelko starts.
class ScreenReaderJourney : public ::testing::Test {
protected:
    // The reader on the journey's desktop, or a skip saying why it cannot run here.
    void listen(const QStringList &titles);
    // Pelko started, and its window heard as it comes (Orca says the window's name first).
    void startPelko();
    // A person's week of topics (five to sort, three in the program, two in reserve, and `more`),
    // Pelko started on it with the reader listening, and the inbox's current topic heard.
    void openTheWeek(const QList<Topic> &more = {});
    // Whether the test must stop here (skipped, or failed for good).
    bool stopped() const { return IsSkipped() || HasFatalFailure(); }

    static const QStringList &inbox();
    static const QStringList &program();
    static const QStringList &reserve();
    static QStringList everyTitle() { return inbox() + program() + reserve(); }

    Journey journey;
    std::optional<test::ScreenReader> reader;
    std::optional<Listener> person;
    std::unique_ptr<test::Program> pelko;
};

} // namespace pelko::journeys
