/*
 * Presses keys as a person would and checks what the screen reader says after each. Listener cuts
 * the reader's speech into spans: begin() files the span that ends in the transcript and sets a
 * new mark, and the questions look at what was said since that mark. ScreenReaderJourney seeds the
 * topics, then starts the reader, then Pelko, so that the window's first words are heard. listen()
 * has to come before startPelko(), which uses the reader it creates.
 */
#include "ScreenReaderJourney.h"

#include "support/Topics.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace pelko::journeys {

// French text sets a no-break space (U+00A0) or a narrow one (U+202F) before a colon: with either,
// "Qt 6.8 : nouveau moteur QML" becomes the title as the tests write it. What is compared with the
// result has to hold ordinary spaces.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202f), u' ').replace(QChar(0x00a0), u' ');
}

// ---- Listener -------------------------------------------------------------------------------

Listener::Listener(Journey &journey, test::ScreenReader &reader, QStringList titles)
    : m_journey(journey), m_reader(reader), m_titles(std::move(titles))
{
    begin(QStringLiteral("pelko starts"));
}

Listener::~Listener()
{
    // transcript() closes the last span first, so the words of the last key are printed too.
    std::printf("what Orca said, key by key:\n%s", qPrintable(transcript()));
}

void Listener::begin(const QString &what)
{
    // The old span runs from the old mark up to now, so it is filed before the mark moves.
    close();
    m_mark = m_reader.mark();
    m_key = what;
}

void Listener::hearOut()
{
    // A person hears the reader out before the next key: pressed while it still speaks (a check
    // that heard the first words of a key and went on), the key would have the rest said after it,
    // as if it had said it, and its own words would come after the key that follows.
    qsizetype count = m_reader.since(m_mark).size();
    // After a key that said nothing so far there is nothing to hear out, and the next one goes at
    // once.
    if (count == 0)
        return;
    QElapsedTimer quiet;
    quiet.start();
    (void)QTest::qWaitFor(
        [&] {
            const qsizetype now = m_reader.since(m_mark).size();
            if (now != count) {
                count = now;
                // Each new utterance starts the silence again. The whole wait is bounded by
                // kHearMs, after which the key is pressed even if the reader still speaks.
                quiet.restart();
            }
            return quiet.elapsed() >= kHeardOutMs;
        },
        kHearMs);
}

void Listener::press(const QString &key)
{
    hearOut();
    // The mark is set before the key is sent, so an answer that comes at once still falls in this
    // key's span.
    begin(key);
    ASSERT_TRUE(m_journey.desktop.key(key)) << key.toStdString();
}

void Listener::type(const QString &text)
{
    hearOut();
    begin(QStringLiteral("typed “%1”").arg(text));
    ASSERT_TRUE(m_journey.desktop.type(text)) << text.toStdString();
}

void Listener::act(const QString &what)
{
    // Sends nothing and does not hear the reader out: it names what the test does next by other
    // means, and what is said from here on is filed under that name.
    begin(what);
}

QString Listener::heardTopic()
{
    // The wait gives an index into everything spoken, negative when no known title came in time;
    // the title is then taken from that utterance.
    const int at = m_reader.waitFor(
        m_mark, [this](const QString &text) { return !titleIn(text).isEmpty(); }, kHearMs);
    return at < 0 ? QString() : titleIn(m_reader.spoken().at(at).text);
}

QString Listener::heardRow()
{
    const auto rowIn = [this](const QString &said) {
        const QString text = plainSpaces(said);
        // The whole utterance has to be the title, with or without a full stop: "Rust 2024
        // stabilisé." is a row, while a longer sentence holding the title satisfies heardTopic()
        // alone.
        for (const QString &title : m_titles)
            if (text == title || text == title + u'.')
                return title;
        return QString();
    };
    const int at = m_reader.waitFor(
        m_mark, [&](const QString &text) { return !rowIn(text).isEmpty(); }, kHearMs);
    return at < 0 ? QString() : rowIn(m_reader.spoken().at(at).text);
}

bool Listener::heard(const QString &words, int timeoutMs)
{
    return m_reader.waitFor(
               m_mark, [&](const QString &text) { return plainSpaces(text).contains(words); }, timeoutMs) >= 0;
}

bool Listener::heardWhole(const QString &word)
{
    // Said whole: the word with no letter of a word after it; cut short: its start, with no letter after.
    const QRegularExpression whole(QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(word)),
                                   QRegularExpression::UseUnicodePropertiesOption);
    // For "trié" this looks for "tri" with no letter after it. The Unicode option makes "é" a
    // letter; without it, "trié" said whole would pass for cut short. The word needs two letters
    // or more, so that a start is left to look for.
    const QRegularExpression cut(QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(word.chopped(1))),
                                 QRegularExpression::UseUnicodePropertiesOption);
    const bool said =
        m_reader.waitFor(
            m_mark, [&](const QString &text) { return whole.match(plainSpaces(text)).hasMatch(); }, kHearMs) >= 0;
    // Waits for the reader to fall quiet, so a cut word said before or after the whole one is
    // caught as well.
    const QStringList all = whatTheKeySaid();
    return said &&
        std::none_of(all.begin(), all.end(), [&](const QString &text) { return cut.match(text).hasMatch(); });
}

bool Listener::heardAny(const QStringList &words)
{
    return m_reader.waitFor(
               m_mark,
               [&](const QString &text) {
                   return std::any_of(words.begin(), words.end(),
                                      [&](const QString &word) { return plainSpaces(text).contains(word); });
               },
               kHearMs) >= 0;
}

bool Listener::heardRowOf(const QStringList &titles)
{
    return m_reader.waitFor(
               m_mark,
               [&](const QString &said) {
                   const QString text = plainSpaces(said);
                   return std::any_of(titles.begin(), titles.end(),
                                      [&](const QString &title) { return text == title || text == title + u'.'; });
               },
               kHearMs) >= 0;
}

QStringList Listener::saidSinceKey()
{
    QStringList said;
    for (const test::Utterance &utterance : m_reader.since(m_mark))
        said << plainSpaces(utterance.text);
    return said;
}

QStringList Listener::whatTheKeySaid()
{
    // A key that says nothing costs the full kHearMs and gives an empty list.
    if (m_reader.waitFor(
            m_mark, [](const QString &) { return true; }, kHearMs) < 0)
        return {};
    // Counting from zero makes the first look restart the clock. With utterances at 0, 500 and
    // 1100 ms, the answer comes at about 1900 ms, 800 ms after the last.
    qsizetype count = 0;
    QElapsedTimer quiet;
    quiet.start();
    (void)QTest::qWaitFor( // quiet or not, what was said by then is the answer
        [&] {
            const qsizetype now = m_reader.since(m_mark).size();
            if (now != count) {
                count = now;
                quiet.restart();
            }
            return quiet.elapsed() >= 800;
        },
        kHearMs);
    return saidSinceKey();
}

std::string Listener::sinceKey()
{
    return m_reader.transcript(m_mark).toStdString();
}

QString Listener::transcript()
{
    close();
    return m_transcript;
}

QString Listener::titleIn(QString text) const
{
    text = plainSpaces(text);
    QString found;
    // The longest title wins, so one title contained in another does not hide it; between two of
    // equal length the first listed stays.
    for (const QString &title : m_titles)
        if (text.contains(title) && title.size() > found.size())
            found = title;
    return found;
}

void Listener::close()
{
    // An empty key means the span is filed already, so transcript() may be called twice without
    // doubling it. Words said after that call, before the next begin(), are not filed.
    if (m_key.isEmpty())
        return;
    m_transcript += QStringLiteral("[%1]\n").arg(m_key) + m_reader.transcript(m_mark);
    m_key.clear();
}

// ---- ScreenReaderJourney --------------------------------------------------------------------

const QStringList &ScreenReaderJourney::inbox()
{
    // The first title is the one openTheWeek() expects to hear when the window opens.
    static const QStringList titles{QStringLiteral("Faille dans OpenSSL 3.4"),
                                    QStringLiteral("Qt 6.8 : nouveau moteur QML"),
                                    QStringLiteral("PostgreSQL 17 et le JSON"), QStringLiteral("Rust 2024 stabilisé"),
                                    QStringLiteral("Un nouveau format d’images")};
    return titles;
}

const QStringList &ScreenReaderJourney::program()
{
    static const QStringList titles{QStringLiteral("Migrer un projet CMake vers les presets"),
                                    QStringLiteral("Tokio 2 : le nouveau planificateur"),
                                    QStringLiteral("Écrire des tests de bout en bout sous Xvfb")};
    return titles;
}

const QStringList &ScreenReaderJourney::reserve()
{
    static const QStringList titles{QStringLiteral("Les nouveautés de GCC 15 pour C++26"),
                                    QStringLiteral("Un éditeur de texte écrit en Zig")};
    return titles;
}

void ScreenReaderJourney::listen(const QStringList &titles)
{
    // A skip returns from this function alone and may leave reader and person empty, which is why
    // openTheWeek() asks stopped() before going on.
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    reader.emplace(journey.desktop, journey.home);
    if (const QString why = reader->unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    person.emplace(journey, *reader, titles);
}

void ScreenReaderJourney::startPelko()
{
    // Marked before the start, so that words said while the program is still starting count.
    const int start = reader->mark();
    pelko = journey.startPelko();
    // journey.startPelko() does not tell whether its wait succeeded; asked again here, a program
    // that is not ready fails with its log.
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    ASSERT_GE(reader->waitFor(
                  start, [](const QString &text) { return text.startsWith(QStringLiteral("pelko")); }, kWaitMs),
              0)
        << reader->transcript(start).toStdString();
}

void ScreenReaderJourney::openTheWeek(const QList<Topic> &more)
{
    journey.seedOnboarded();
    QList<Topic> topics = test::fiveTopics();
    for (int i = 0; i < program().size(); ++i) {
        // The second argument goes down with the position: 8, 7, 6 for the program, then 6, 5 for
        // the reserve.
        Topic topic = test::judged(program()[i], 8 - i);
        topic.status = TopicStatus::program;
        topics << topic;
    }
    for (int i = 0; i < reserve().size(); ++i) {
        Topic topic = test::judged(reserve()[i], 6 - i);
        topic.status = TopicStatus::reserve;
        topics << topic;
    }
    // The listener recognises the titles it is given and no others, so those of `more` are added
    // before listen().
    QStringList titles = everyTitle();
    for (const Topic &topic : more) {
        topics << topic;
        titles << topic.title;
    }
    journey.seedTopics(topics);
    listen(titles);
    if (stopped())
        return;
    startPelko();
    if (stopped())
        return;
    // The window comes with the inbox, and its current topic, the one the keys act on.
    EXPECT_EQ(person->heardTopic(), inbox()[0]) << person->sinceKey();
    // The card beside the list, in the window's first picture, is read as the person goes through
    // it, not with the inbox's name as the window first takes the keyboard.
    const QString said = person->saidSinceKey().join(QLatin1Char('\n'));
    // An empty text is passed over, since any string contains it and the check would fail for
    // nothing.
    for (const Topic &topic : test::fiveTopics()) {
        const TopicTexts card = topic.decodeTexts();
        for (const QString &text : {card.why, card.firstStep})
            EXPECT_FALSE(!text.isEmpty() && said.contains(text)) << person->sinceKey();
    }
}

} // namespace pelko::journeys
