/*
 * Runs the brief writer against a fake command-line agent, a real topic file and a loopback web
 * server. The queue tests and most prompt tests share one path: add topics to a Bench, call
 * fill(), let the worker end, then read the titles and prompts the fake recorded and the briefs
 * stored in the topics. Canned answers must be in the fake's folder before the call they are meant
 * for. The answer tests skip the agent and decode JSON directly, and the resource tests check that
 * the compiled prompt and schema agree with what the code fills and decodes.
 */
#include "judging/BriefWriter.h"
#include "base/KeyValueStore.h"
#include "base/Paths.h"
#include "judging/AppLanguage.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/FakeAgent.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pelko {
namespace {

using test::FakeAgent;
using test::TempHome;
using test::utc;

// An answer with all seven keys, valid as it stands; tests remove or replace keys to get a faulty
// one. The essential sentence serves as a mark by which a test recognises which answer a brief
// came from.
QByteArray goodAnswer(const QString &essential = QStringLiteral("It changed."))
{
    QJsonObject output{
        {"essentials", QJsonArray{essential}},
        {"details", QJsonArray{QJsonObject{{"title", "How"}, {"body", "Like this."}}}},
        {"code", "call();"},
        {"forProject", "Check the build."},
        {"unclear", ""},
        {"sources",
         QJsonArray{QJsonObject{{"title", "Notes"}, {"url", "https://example.org/notes"}, {"adds", "All."}}}},
        {"minutes", 12},
    };
    return QJsonDocument(output).toJson(QJsonDocument::Compact);
}

// Wraps an answer the way the agent prints its result. The bytes are inserted without escaping, so
// they must be JSON already; a faulty answer still travels in an envelope that reports success.
QByteArray envelope(const QByteArray &structured)
{
    return R"({"type":"result","is_error":false,"result":"","total_cost_usd":0.01,"structured_output":)" + structured +
        "}";
}

// Everything a writer runs against: a home with a signed-in fake `claude`, a topic file, the
// settings, and a writer that honours the closed folders of the settings.
struct Bench {
    // Members are built in this order and destroyed in reverse, so whatever is handed to a later
    // member is declared before it.
    TempHome home;
    FakeAgent fake{QStringLiteral("claude")};
    FixedClock clock{utc("2026-10-26T08:00:00Z")};
    base::MemoryKeyValueStore settings;
    AccentState accent;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<test::TopicListOnFile> onFile;
    // These two point into onFile and are valid only as long as it lives.
    TopicList *topics = nullptr;
    TopicFileSync *topicFile = nullptr;
    test::LoopbackNetwork network;
    std::unique_ptr<BriefWriter> writer;

    // The account file in the home is what makes the agent count as signed in; without it the
    // topics fail and the agent is not launched.
    explicit Bench(bool signedIn = true)
    {
        if (signedIn)
            home.write(QStringLiteral(".claude.json"), R"({"oauthAccount":{"emailAddress":"a@b.c"}})");
        prefs = std::make_unique<Preferences>(settings, accent);
        onFile = std::make_unique<test::TopicListOnFile>(TopicFileSync::defaultFilePath(), clock);
        topics = &onFile->topics;
        topicFile = &onFile->file;
        AgentEngineOptions options;
        // The fake's folder is the one place given for finding the agent, so that a copy installed
        // on the machine does not answer in its stead.
        options.systemDirectories = {fake.folder()};
        options.searchPath = false;
        writer = std::make_unique<BriefWriter>(AgentEngine({}, options), clock, &network);
        // Every call answers with "good.json" unless its prompt names a title listed in a file
        // "<title>.json"; the titles of the prompts are logged in order.
        put(QStringLiteral("good.json"), envelope(goodAnswer()));
        // "Title: " is seven characters long, so cut keeps the line from the eighth: "Title: Late"
        // gives "Late". The title becomes part of file names, so titles in these tests must hold
        // no slash, and they should differ within a test, because a second prompt with the same
        // title overwrites the first copy.
        fake.run(
            "title=$(grep -m1 '^Title: ' \"$d/stdin\" | cut -c8-)\n"
            "printf '%s\\n' \"$title\" >> \"$d/titles\"\n"
            "cp \"$d/stdin\" \"$d/prompt-$title\"\n"
            "if [ -f \"$d/answer-$title.json\" ]; then cat \"$d/answer-$title.json\"; else cat \"$d/good.json\"; fi\n");
    }

    // The order counts. The worker uses the topics, file and settings passed to fill(), so it must
    // end before the writer goes; the file is flushed last, while the temporary home still exists.
    ~Bench()
    {
        waitIdle();
        writer.reset();
        topicFile->flush();
    }

    // A fatal assertion needs a function returning void, so the constructor writes its file
    // through this method. A failed open leaves only this method: the test goes on, already marked
    // as failed.
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(QDir(fake.folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The answer given to the topic with that title.
    void answerFor(const QString &title, const QByteArray &envelopeBytes) const
    {
        put(QStringLiteral("answer-") + title + QStringLiteral(".json"), envelopeBytes);
    }
    // One line per agent call in the order of the calls, so comparing the whole list also shows
    // that no topic was asked about twice.
    QStringList titlesAsked() const
    {
        return QString::fromUtf8(fake.read(QStringLiteral("titles"))).split(u'\n', Qt::SkipEmptyParts);
    }
    QString promptFor(const QString &title) const
    {
        return QString::fromUtf8(fake.read(QStringLiteral("prompt-") + title));
    }

    // Adds a topic of the program with every text filled in. Its seen text makes a page read
    // needless, so tests that use only this helper depend on no web server. The returned id
    // identifies the topic after the list has taken it.
    QUuid addProgram(const QString &title, qint64 score = 5, const std::optional<QDateTime> &triaged = std::nullopt)
    {
        Topic topic;
        topic.title = title;
        topic.score = score;
        topic.status = TopicStatus::program;
        topic.triagedAt = triaged;
        topic.setSummary(QStringLiteral("Summary of ") + title);
        topic.setWhy(QStringLiteral("Why ") + title);
        topic.setSeenText(QStringLiteral("Page of ") + title);
        topics->add({topic});
        return topic.id;
    }

    void fill() { writer->fill(*topics, *topicFile, *prefs); }

    // Returns at once when no worker runs. Otherwise the spy's wait runs the event loop, which the
    // worker needs to get on; it comes back at a signal or after 200 ms, and running() is then
    // asked again. A worker that hangs fails the test after the timeout instead of blocking it.
    void waitIdle(int timeoutMs = 30'000)
    {
        if (!writer)
            return;
        QSignalSpy spy(writer.get(), &BriefWriter::runningChanged);
        QElapsedTimer timer;
        timer.start();
        while (writer->running() && timer.elapsed() < timeoutMs)
            spy.wait(200);
        EXPECT_FALSE(writer->running()) << "the worker did not end";
    }

    // Empty both for a topic without a brief and for one that is gone; a test that must tell them
    // apart asks the topic list as well.
    std::optional<Brief> briefOf(const QUuid &id) const
    {
        const std::optional<Topic> topic = topics->topic(id);
        return topic ? topic->brief : std::nullopt;
    }
};

// The queue follows the program order and leaves out topics that have a brief or are not in
// the program; a second fill while the first brief is written adds nothing twice.
TEST(BriefWriterQueue, ProgramOrderExclusionsAndASecondFill)
{
    // Added in nearly the reverse of the expected order, so insertion order cannot pass for
    // program order. Urgent comes first despite its score of 3, then High with 9. The three with 6
    // follow: the one never triaged, then the one triaged on the 19th, then the one of the 20th.
    Bench bench;
    const QUuid late = bench.addProgram("Late", 6, utc("2026-10-20T08:00:00Z"));
    const QUuid early = bench.addProgram("Early", 6, utc("2026-10-19T08:00:00Z"));
    const QUuid never = bench.addProgram("Never triaged", 6);
    const QUuid high = bench.addProgram("High", 9);
    Topic urgent;
    urgent.title = "Urgent";
    urgent.score = 3;
    urgent.status = TopicStatus::program;
    urgent.urgency = Judgment::Urgency{};
    urgent.urgency->level = Judgment::Urgency::Level::now;
    bench.topics->add({urgent});
    // Makes sure that the topic really counts as urgent before the order below relies on it.
    ASSERT_TRUE(bench.topics->topic(urgent.id)->isUrgent());

    // These have scores up to 10, so a high score alone must not bring a topic into the queue: the
    // first is kept out by its brief, the other two by their status.
    Topic briefed;
    briefed.title = "Has a brief";
    briefed.score = 10;
    briefed.status = TopicStatus::program;
    Brief kept;
    kept.essentials = {"Kept."};
    kept.writtenAt = utc("2026-10-01T08:00:00Z");
    briefed.brief = kept;
    Topic inbox;
    inbox.title = "In the inbox";
    inbox.score = 10;
    Topic reserve;
    reserve.title = "In reserve";
    reserve.status = TopicStatus::reserve;
    bench.topics->add({briefed, inbox, reserve});

    QSignalSpy queueChanges(bench.writer.get(), &BriefWriter::queueChanged);
    bench.fill();
    ASSERT_TRUE(bench.writer->running());
    // The first topic is being written (its agent call is under way), the others wait in order.
    EXPECT_EQ(bench.writer->writing(), urgent.id);
    // The topic being written has already left the queue, so four of the five remain.
    const QList<QUuid> expected{high, never, early, late};
    EXPECT_EQ(bench.writer->queue(), expected);

    // Counted after the first fill, which does change the queue; only further signals would be
    // wrong.
    const int changes = int(queueChanges.count());
    bench.fill();
    EXPECT_EQ(bench.writer->queue(), expected);
    EXPECT_EQ(bench.writer->writing(), urgent.id);
    EXPECT_EQ(queueChanges.count(), changes) << "a fill that queues nothing does not touch the queue";

    bench.waitIdle();
    EXPECT_EQ(bench.titlesAsked(), (QStringList{"Urgent", "High", "Never triaged", "Early", "Late"}));
    EXPECT_EQ(bench.writer->writing(), std::nullopt);
    EXPECT_TRUE(bench.writer->queue().isEmpty());
    EXPECT_TRUE(bench.writer->failed().isEmpty());
    for (const QUuid &id : {urgent.id, high, never, early, late})
        EXPECT_TRUE(bench.briefOf(id).has_value());
    EXPECT_EQ(bench.briefOf(briefed.id), kept) << "an existing brief is left as it is";
    EXPECT_FALSE(bench.briefOf(inbox.id));
    EXPECT_FALSE(bench.briefOf(reserve.id));

    // The briefs are in the topic file.
    ASSERT_TRUE(bench.topicFile->flush());
    // A second list read from the same file shows that the brief survives saving and loading, and
    // not only that it is in memory.
    test::TopicListOnFile rereadPair(bench.topicFile->filePath(), bench.clock);
    auto &[reread, rereadFile] = rereadPair;
    ASSERT_TRUE(reread.topic(high));
    EXPECT_EQ(reread.topic(high)->brief, bench.briefOf(high));
}

// A fill while a brief is being written only appends: the running worker writes the new topic
// after the older ones, even when it comes first in the program order.
TEST(BriefWriterQueue, AppendWhileRunning)
{
    Bench bench;
    const QUuid first = bench.addProgram("First", 5);
    const QUuid second = bench.addProgram("Second", 4);
    QUuid newcomer;
    bool appended = false;
    // Runs inside the writer's own signal, at the moment the first topic is taken up. The flag is
    // set before the nested fill, so a signal raised again for the same topic cannot add a second
    // newcomer.
    QObject::connect(bench.writer.get(), &BriefWriter::writingChanged, [&] {
        if (appended || bench.writer->writing() != first)
            return;
        appended = true;
        newcomer = bench.addProgram("Newcomer", 10);
        bench.fill();
        // Newcomer has 10 and Second only 4, yet it goes behind: the program order applies to what
        // a fill adds, not to what already waits.
        EXPECT_EQ(bench.writer->queue(), (QList<QUuid>{second, newcomer}));
    });
    QSignalSpy runningChanges(bench.writer.get(), &BriefWriter::runningChanged);
    bench.fill();
    bench.waitIdle();
    ASSERT_TRUE(appended);
    EXPECT_EQ(bench.titlesAsked(), (QStringList{"First", "Second", "Newcomer"}));
    // The signal comes once for the start and once for the end; a second worker started by the
    // nested fill would raise the count.
    EXPECT_EQ(runningChanges.count(), 2) << "one worker, started once and ended once";
    EXPECT_TRUE(bench.briefOf(newcomer));
}

// A failed brief stays out of the queue until retry; retry writes it.
TEST(BriefWriterQueue, FailureThenRetry)
{
    Bench bench;
    const QUuid flaky = bench.addProgram("Flaky", 8);
    const QUuid fine = bench.addProgram("Fine", 5);
    // The agent's own form of an error: a well-formed envelope with the error flag set and no
    // structured answer.
    bench.answerFor("Flaky", R"({"type":"result","is_error":true,"result":"API Error: 500 overloaded"})");
    bench.fake.exitWith(1);

    QSignalSpy failedChanges(bench.writer.get(), &BriefWriter::failedChanged);
    bench.fill();
    bench.waitIdle();
    // With exit 1 every call fails: both topics are failed, the worker went on after the first.
    EXPECT_EQ(bench.writer->failed(), (QSet<QUuid>{flaky, fine}));
    // One signal for each topic that fails, not one for the whole run.
    EXPECT_EQ(failedChanges.count(), 2);
    EXPECT_FALSE(bench.briefOf(flaky));
    EXPECT_EQ(bench.topics->topic(flaky)->status, TopicStatus::program) << "a failure leaves the topic as it was";

    // A new fill leaves failed topics alone.
    bench.fill();
    // Checked before the event loop runs again: the fill must not even have started a worker.
    EXPECT_TRUE(bench.writer->queue().isEmpty());
    EXPECT_EQ(bench.writer->writing(), std::nullopt);
    bench.waitIdle();
    EXPECT_EQ(bench.titlesAsked().size(), 2);

    // The agent is back: retry writes that one topic only.
    bench.fake.exitWith(0);
    // The canned error must be replaced too, since the fake would go on serving it with exit code
    // 0.
    bench.answerFor("Flaky", envelope(goodAnswer("Now it works.")));
    bench.writer->retry(flaky, *bench.topics, *bench.topicFile, *bench.prefs);
    // Retry takes the topic up at once, before control returns to the event loop.
    EXPECT_EQ(bench.writer->writing(), flaky);
    bench.waitIdle();
    // Only the topic named in the retry leaves the failed set, so Fine still waits for a retry of
    // its own.
    EXPECT_EQ(bench.writer->failed(), QSet<QUuid>{fine});
    ASSERT_TRUE(bench.briefOf(flaky));
    EXPECT_EQ(bench.briefOf(flaky)->essentials, QStringList{"Now it works."});
    EXPECT_FALSE(bench.briefOf(fine));

    // Retrying a topic that is not failed fills like fill() does.
    bench.writer->retry(QUuid::createUuid(), *bench.topics, *bench.topicFile, *bench.prefs);
    bench.waitIdle();
    // The unknown id must not clear other failures, and the fill that follows must still pass over
    // Fine.
    EXPECT_EQ(bench.writer->failed(), QSet<QUuid>{fine});
}

// An answer lacking a key fails its topic only; the next topic still gets its brief.
TEST(BriefWriterQueue, AnAnswerMissingAKeyFailsThatTopicOnly)
{
    Bench bench;
    const QUuid broken = bench.addProgram("Broken", 9);
    const QUuid whole = bench.addProgram("Whole", 5);
    // The envelope reports success and the exit code is 0, so the failure can only come from
    // decoding. The key taken out holds an empty text in the good answer: it must be present even
    // when there is nothing to say.
    QJsonObject lacking = QJsonDocument::fromJson(goodAnswer()).object();
    lacking.remove("unclear");
    bench.answerFor("Broken", envelope(QJsonDocument(lacking).toJson(QJsonDocument::Compact)));

    bench.fill();
    bench.waitIdle();
    EXPECT_EQ(bench.titlesAsked(), (QStringList{"Broken", "Whole"}));
    EXPECT_EQ(bench.writer->failed(), QSet<QUuid>{broken});
    EXPECT_FALSE(bench.briefOf(broken));
    EXPECT_TRUE(bench.briefOf(whole));
}

// With the agent signed out, every queued topic fails without any call, and the worker ends.
TEST(BriefWriterQueue, SignedOutAgentFailsEveryQueuedTopic)
{
    Bench bench(/*signedIn=*/false);
    const QUuid a = bench.addProgram("A", 7);
    const QUuid b = bench.addProgram("B", 6);
    const QUuid c = bench.addProgram("C", 5);
    bench.fill();
    bench.waitIdle();
    // The comparison is with the whole set, so the worker must have gone through the queue and not
    // stopped at the first failure.
    EXPECT_EQ(bench.writer->failed(), (QSet<QUuid>{a, b, c}));
    EXPECT_FALSE(bench.writer->running());
    EXPECT_EQ(bench.writer->writing(), std::nullopt);
    EXPECT_TRUE(bench.writer->queue().isEmpty());
    EXPECT_FALSE(bench.fake.wasRun());
}

// A topic removed while its brief is written loses the brief; one moved out of the program
// still gets it; one removed before its turn is skipped without a trace.
TEST(BriefWriterQueue, TopicsChangingWhileWaiting)
{
    Bench bench;
    const QUuid removedDuring = bench.addProgram("Removed during", 9);
    const QUuid movedDuring = bench.addProgram("Moved during", 8);
    const QUuid removedBefore = bench.addProgram("Removed before", 7);
    // Both removals happen while the first topic is being written. The other removed topic's id is
    // then still waiting, and the worker finds no topic for it when its turn comes.
    QObject::connect(bench.writer.get(), &BriefWriter::writingChanged, [&] {
        if (bench.writer->writing() == removedDuring) {
            bench.topics->remove(removedDuring);
            bench.topics->remove(removedBefore);
        } else if (bench.writer->writing() == movedDuring) {
            bench.topics->move(movedDuring, TopicStatus::done);
        }
    });
    bench.fill();
    bench.waitIdle();
    // The first topic is still asked about although it was removed as its writing began; what is
    // dropped is its answer. The one removed before its turn causes no call.
    EXPECT_EQ(bench.titlesAsked(), (QStringList{"Removed during", "Moved during"}));
    EXPECT_FALSE(bench.topics->topic(removedDuring));
    EXPECT_TRUE(bench.briefOf(movedDuring));
    // A topic that has disappeared is not a failure, so nothing is left behind that could be
    // retried.
    EXPECT_TRUE(bench.writer->failed().isEmpty());
}

// A brief that finishes while the demo shows waits for the person's own topics and is stored
// there; it never lands in the demo file. While the demo shows, fill() queues nothing.
TEST(BriefWriterQueue, DemoModeNeverTakesABrief)
{
    Bench bench;
    const QUuid own = bench.addProgram("Own topic", 7);
    // The signal arrives during fill(), so the demo already shows when fill() returns; the
    // assertion below depends on that.
    QObject::connect(bench.writer.get(), &BriefWriter::writingChanged, [&] {
        if (bench.writer->writing() == own)
            bench.topicFile->setDemo(true);
    });
    bench.fill();
    ASSERT_TRUE(bench.topicFile->isDemo());
    // Let the agent answer while the demo shows: the worker then holds the brief until the
    // person's own topics are back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.writer->waitingOutDemo(); }, pelko::test::waitMs()));
    ASSERT_EQ(bench.titlesAsked(), QStringList{"Own topic"});
    EXPECT_TRUE(bench.writer->running()) << "the worker waits for the person's own topics";
    // The list now holds the demo topics. Some may have briefs of their own, so the test looks for
    // the text of the fake's answer rather than for any brief.
    for (const Topic &topic : bench.topics->topics())
        EXPECT_FALSE(topic.brief && topic.brief->essentials == QStringList{"It changed."})
            << "a demo topic got the brief";

    // Demonstration data gets no brief of its own.
    const QList<QUuid> queued = bench.writer->queue();
    bench.fill();
    EXPECT_EQ(bench.writer->queue(), queued);

    // Bringing the person's own topics back is what releases the waiting worker.
    bench.topicFile->setDemo(false);
    bench.waitIdle();
    ASSERT_TRUE(bench.briefOf(own));
    EXPECT_EQ(bench.briefOf(own)->essentials, QStringList{"It changed."});
    // Still a single call: the brief that was held is stored, not asked for again.
    EXPECT_EQ(bench.titlesAsked(), QStringList{"Own topic"});
    ASSERT_TRUE(bench.topicFile->flush());
    QFile demoFile(base::Paths::demoTopicsFile());
    // The demo file may not exist, in which case there is nothing to look through.
    if (demoFile.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(demoFile.readAll().contains("It changed.")) << "the demo file holds no brief of ours";
    }
}

// ---- The prompt ------------------------------------------------------------------------------

// Seen text is sent as it is and spares the page read; without it the first source is read.
TEST(BriefWriterPrompt, SeenTextAvoidsThePageRead)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    // This page is served although it must not be read, so a wrong read would show up in the hit
    // count and in the prompt.
    server.serve("/seen",
                 "<html><head><title>Seen</title></head><body><p>Fetched words of the seen page.</p></body></html>");
    server.serve("/read",
                 "<html><head><title>Read</title></head><body><p>Fetched words of the read page. " +
                     QByteArray("More words follow here. ").repeated(40) + "</p></body></html>");

    Bench bench;
    Topic seen;
    seen.title = "Seen";
    seen.status = TopicStatus::program;
    seen.score = 9;
    seen.setSeenText("Words the person saw.");
    seen.sources = {{"Seen", server.url("/seen")}};
    Topic read = seen;
    // A copied topic keeps its id, so each copy needs a new one to count as a topic of its own.
    read.id = QUuid::createUuid();
    read.title = "Read";
    read.score = 8;
    // An empty seen text counts as none, so the source is read.
    read.setSeenText(QString());
    read.sources = {{"Read", server.url("/read")}};
    Topic local = read;
    local.id = QUuid::createUuid();
    local.title = "Local";
    local.score = 7;
    local.setSeenText(std::nullopt);
    local.sources = {{"Local", QUrl("file:///etc/hostname")}};
    bench.topics->add({seen, read, local});

    bench.fill();
    bench.waitIdle();
    EXPECT_EQ(server.hits("/seen"), 0);
    EXPECT_EQ(server.hits("/read"), 1);
    const QString seenPrompt = bench.promptFor("Seen");
    EXPECT_TRUE(seenPrompt.contains("Words the person saw.")) << seenPrompt.toStdString();
    EXPECT_FALSE(seenPrompt.contains("Fetched words"));
    // The link is named to the agent even when the page itself was not fetched.
    EXPECT_TRUE(seenPrompt.contains("Main source: " + server.url("/seen").toString()));
    EXPECT_TRUE(bench.promptFor("Read").contains("Fetched words of the read page."));
    // A link that is not a web link is never read: the agent is asked to search instead.
    EXPECT_TRUE(bench.promptFor("Local").contains("(nothing could be read: search the web for it)"));
}

// A first source on a closed site is never read, nor is a redirect into one: the agent is asked
// to search instead.
TEST(BriefWriterPrompt, AClosedSiteIsNeverRead)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    const QByteArray body = "<html><head><title>Closed</title></head><body><p>Fetched words of the closed page. " +
        QByteArray("More words follow here. ").repeated(40) + "</p></body></html>";
    server.serve("/closed/page", body);
    // The address of the redirect lies outside the closed path, so only a check made on the
    // redirect's target can stop this read.
    server.redirect("/open/moved", server.url("/closed/page").toEncoded());

    Bench bench;
    // The exclusion names a host and a path: it covers /closed/page but leaves /open/moved on the
    // same host open.
    bench.prefs->setExclusions({"127.0.0.1/closed"});
    Topic direct;
    direct.title = "Direct";
    direct.status = TopicStatus::program;
    direct.score = 9;
    direct.sources = {{"Closed", server.url("/closed/page")}};
    Topic moved = direct;
    moved.id = QUuid::createUuid();
    moved.title = "Moved";
    moved.score = 8;
    moved.sources = {{"Moved", server.url("/open/moved")}};
    bench.topics->add({direct, moved});

    bench.fill();
    bench.waitIdle();
    // One count covers both topics: neither the direct link nor the redirect may reach the page.
    EXPECT_EQ(server.hits("/closed/page"), 0);
    // Asking for the open address is allowed, since its redirect is only known after the request,
    // but it is not required.
    EXPECT_LE(server.hits("/open/moved"), 1);
    for (const QString title : {"Direct", "Moved"}) {
        const QString prompt = bench.promptFor(title);
        EXPECT_FALSE(prompt.contains("Fetched words")) << title.toStdString();
        EXPECT_TRUE(prompt.contains("(nothing could be read: search the web for it)")) << title.toStdString();
    }
    ASSERT_TRUE(bench.topics->topic(direct.id)->brief) << "the brief is still written";
}

// The main source of a brief is read on a public address only: one on the person's machine or
// network (or redirecting there) is never read and its words never reach the agent, unless the
// person marked its site as being on their own network.
TEST(BriefWriterPrompt, OnlyAPublicMainSourceIsRead)
{
    test::LoopbackHttpServer server;
    ASSERT_TRUE(server.start());
    const QByteArray body = "<html><head><title>Page</title></head><body><p>Fetched words of the page. " +
        QByteArray("More words follow here. ").repeated(40) + "</p></body></html>";
    server.serve("/page", body);
    server.redirect("/jump", server.urlOn("metadata.example", "/page").toEncoded());

    Bench bench;
    // The table gives each host name the address it is to be judged by, while the requests
    // themselves end at the loopback server. A read that should have been refused is therefore
    // seen as a hit.
    test::NameTable names = test::addressTable();
    // A private address, which would be refused without the mark set on this site below.
    names.insert(QStringLiteral("nas.example"), {QHostAddress(QStringLiteral("192.168.1.20"))});
    // A public address, so the Jump topic passes the first check and can only be stopped at its
    // redirect.
    names.insert(QStringLiteral("other.example"), {test::publicAddress()});
    test::routeToLoopback(bench.network, names);
    bench.prefs->setPrioritySites({PrioritySite{QStringLiteral("nas.example"), std::nullopt, true, true}});
    QList<Topic> topics;
    const auto add = [&](const QString &title, const QUrl &source) {
        Topic topic;
        topic.id = QUuid::createUuid();
        topic.title = title;
        topic.status = TopicStatus::program;
        // Keeps the score between 1 and 9 however many cases there are: the first topic gets 9,
        // the ninth 1, the tenth 9 again.
        topic.score = 9 - int(topics.size() % 9);
        topic.sources = {{title, source}};
        topics.append(topic);
    };
    for (const test::AddressCase &entry : test::addressCases())
        add(entry.name, server.urlOn(entry.name, "/page"));
    add(QStringLiteral("Jump"), server.urlOn("other.example", "/jump"));
    add(QStringLiteral("Marked"), server.urlOn("nas.example", "/page"));
    bench.topics->add(topics);

    bench.fill();
    bench.waitIdle();
    for (const test::AddressCase &entry : test::addressCases()) {
        SCOPED_TRACE(entry.name.toStdString());
        const QString prompt = bench.promptFor(entry.name);
        EXPECT_EQ(prompt.contains("Fetched words"), entry.readable);
        // Zero hits means that the page was not even requested, which is more than its words being
        // absent from the prompt.
        EXPECT_EQ(server.hitsOn(entry.name), entry.readable ? 1 : 0);
    }
    EXPECT_FALSE(bench.promptFor("Jump").contains("Fetched words"));
    EXPECT_EQ(server.hitsOn("metadata.example"), 0);
    EXPECT_TRUE(bench.promptFor("Marked").contains("Fetched words"));
    EXPECT_EQ(server.hitsOn("nas.example"), 1);
}

// The seen text has 20,001 characters and the Z is the last, so a cut at the limit removes exactly
// the Z. The line break expected after the last "a" comes from the template and shows that the
// text ends there. The cut is then checked directly on contentText().
TEST(BriefWriterPrompt, ContextIsCutAtTwentyThousandCharacters)
{
    Bench bench;
    Topic topic;
    topic.title = "Long";
    topic.status = TopicStatus::program;
    topic.setSeenText(QString(20'000, u'a') + u'Z');
    bench.topics->add({topic});
    bench.fill();
    bench.waitIdle();
    const QString prompt = bench.promptFor("Long");
    EXPECT_TRUE(prompt.contains(QString(20'000, u'a') + u'\n'));
    EXPECT_FALSE(prompt.contains(QString(20'001, u'a')));
    EXPECT_FALSE(prompt.contains(QString(20'000, u'a') + u'Z'));

    EXPECT_EQ(BriefWriter::contentText(QString(20'001, u'b')).size(), 20'000);
    // A character outside the basic plane is never cut in half.
    const QString astral = QString(19'999, u'c') + QString::fromUtf8("😀");
    // Lengths count UTF-16 units and the emoji takes two, at positions 20,000 and 20,001. Cutting
    // at 20,000 would keep half of it, so the text ends one unit earlier, at 19,999.
    EXPECT_EQ(BriefWriter::contentText(astral + u'!'), QString(19'999, u'c'));
}

// The agent is asked with web search, the model "sonnet", and the prompt filled from the
// settings, the topic and the project's dependency file unless the folder is closed.
TEST(BriefWriterPrompt, ProfileTopicBlockAndProjectDependencies)
{
    // The language of the prompt follows the setting shared by the whole process, so it is fixed
    // here and does not depend on the tests that ran before.
    AppLanguage::setCurrent("fr");
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open folder" : "closed folder");
        Bench bench;
        // The project lies in ~/work/kovalo, so closing its parent folder must close it too.
        if (!open)
            bench.prefs->setExclusions({"https://closed.example", "~/work"});
        // Gives the path of the written file; the project's folder is derived from it further
        // down.
        const QString folder = bench.home.write("work/kovalo/requirements.txt", "requests==2.32\nrich>=13\n");
        bench.prefs->setJob("data engineer");
        bench.prefs->setProjects({{"kovalo", QUrl::fromLocalFile(QFileInfo(folder).absolutePath())}});
        Topic topic;
        topic.title = "Requests 3";
        topic.project = "kovalo";
        topic.status = TopicStatus::program;
        topic.setSummary("A major release.");
        topic.setWhy("They use requests.");
        topic.sources = {{"Notes", QUrl("https://example.org/requests-3")}};
        topic.setSeenText("Release notes.");
        bench.topics->add({topic});
        bench.fill();
        bench.waitIdle();

        const QString prompt = bench.promptFor("Requests 3");
        EXPECT_TRUE(prompt.contains("Today is 2026-10-26."));
        EXPECT_TRUE(prompt.contains("in French."));
        const QString profile = "Job: data engineer. Their project **kovalo**: a project they work on.";
        // Only the names of the dependencies are passed on: "requests==2.32" becomes "requests"
        // and "rich>=13" becomes "rich". For the closed folder the line break right after the
        // description proves that no sentence about dependencies follows.
        EXPECT_TRUE(prompt.contains(open ? profile + " It uses: requests, rich.\n" : profile + "\n"))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(
            "Title: Requests 3\nProject: kovalo\nWhat the judging step said: A major release.\n"
            "Why it matters to them: They use requests.\nMain source: https://example.org/requests-3\n"));
        EXPECT_FALSE(prompt.contains(QRegularExpression("@[A-Z]{3,}"))) << "every placeholder is filled";
        const QStringList args = bench.fake.recordedArguments();
        const qsizetype model = args.indexOf("--model");
        // Without the option indexOf gives -1, and the next line would then look at the first
        // argument instead.
        ASSERT_GE(model, 0);
        EXPECT_EQ(args.value(model + 1), "sonnet");
    }
}

// Checks the pieces of the prompt one by one, without a writer or an agent, for a topic that lacks
// what the fuller test above provides.
TEST(BriefWriterPrompt, PartsWithoutProjectOrSource)
{
    AppLanguage::setCurrent("fr");
    base::MemoryKeyValueStore settings;
    AccentState accent;
    Preferences prefs(settings, accent);
    Topic topic;
    topic.title = "Alone";
    topic.setSummary("S.");
    topic.setWhy("W.");
    const BriefWriter::Context context = BriefWriter::context(topic, prefs, QStringLiteral("fr"));
    // The space at the end is wanted: the sentence about the project is joined directly to it.
    EXPECT_EQ(context.profile, "Job: not given. ");
    EXPECT_EQ(context.language, "French");
    EXPECT_FALSE(context.folder);
    // A missing project or source leaves its line out altogether, rather than a label with nothing
    // behind it.
    EXPECT_EQ(BriefWriter::topicBlock(topic),
              "Title: Alone\nWhat the judging step said: S.\nWhy it matters to them: W.");

    prefs.setProjectDescriptions({{"kovalo", "a budgeting app"}});
    // The person's own description takes the place of the general "a project they work on".
    EXPECT_EQ(BriefWriter::projectLine("kovalo", prefs), "Their project **kovalo**: a budgeting app.");
    topic.project = "kovalo";
    EXPECT_FALSE(BriefWriter::context(topic, prefs, QStringLiteral("fr")).folder)
        << "a project without a folder has none";
    EXPECT_EQ(BriefWriter::dependencySentence({}), "");

    // A value holding a placeholder is inserted as it stands.
    const QString filled = BriefWriter::prompt("@TODAY|@LANGUAGE|@PROFILE|@TOPIC|@CONTENT", utc("2026-12-31T23:30:00Z"),
                                               "French", "Job: @TOPIC. ", "Title: x", "");
    // All placeholders are replaced in one pass over the template, so the "@TOPIC" inside the
    // profile stays; replacing them one after another would put "Title: x" there. The date is that
    // of the given UTC time: at 23:30 it is still the 31st, though places further east already
    // have 1 January. Empty content becomes the request to search.
    EXPECT_EQ(filled, "2026-12-31|French|Job: @TOPIC. |Title: x|(nothing could be read: search the web for it)");
}

// ---- The answer --------------------------------------------------------------------------------

TEST(BriefWriterAnswer, MappingIntoTheBrief)
{
    struct Case {
        const char *name;
        QJsonValue minutes;
        QString code;
        qint64 expectedMinutes;
        std::optional<QString> expectedCode;
    };
    // Minutes below 1 are raised to 1, so 0 and -4 both give 1 while 25 stays. Code made only of
    // white space counts as no code, but code with any text keeps its spaces and line breaks,
    // since indentation can matter.
    const Case cases[] = {
        {"zero minutes", 0, "x = 1", 1, QString("x = 1")},
        {"negative minutes", -4, " \n\t \n", 1, std::nullopt},
        {"positive minutes", 25, "", 25, std::nullopt},
        {"code kept untrimmed", 3, "  f()\n", 3, QString("  f()\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject output = QJsonDocument::fromJson(goodAnswer()).object();
        output["minutes"] = c.minutes;
        output["code"] = c.code;
        // White space alone counts as nothing said, so the brief gets no value here.
        output["forProject"] = "  ";
        output["unclear"] = "Dates differ.";
        output["details"] =
            QJsonArray{QJsonObject{{"title", "A"}, {"body", "a"}}, QJsonObject{{"title", "B"}, {"body", "b"}}};
        // Only the web links at both ends of the list survive, in their order. The three between
        // them are dropped without failing the answer.
        output["sources"] = QJsonArray{
            QJsonObject{{"title", "One"}, {"url", "https://one.example/a"}, {"adds", "first"}},
            QJsonObject{{"title", "Bad"}, {"url", "not a link"}, {"adds", "x"}},
            QJsonObject{{"title", "Local"}, {"url", "file:///etc/passwd"}, {"adds", "x"}},
            QJsonObject{{"title", "Empty"}, {"url", ""}, {"adds", "x"}},
            QJsonObject{{"title", "Two"}, {"url", "http://two.example/b?c=d"}, {"adds", "second"}},
        };
        // A key the decoder does not know is passed over, while a missing one is an error, as the
        // next test shows.
        output["extra"] = "ignored";
        // The 250 ms are there to be dropped: the time of writing is kept in whole seconds.
        const Brief brief =
            BriefWriter::decodeAnswer(QJsonDocument(output).toJson(), utc("2026-10-26T08:00:00Z").addMSecs(250));
        EXPECT_EQ(brief.minutes, c.expectedMinutes);
        EXPECT_EQ(brief.code, c.expectedCode);
        EXPECT_EQ(brief.forProject, std::nullopt);
        EXPECT_EQ(brief.unclear, QString("Dates differ."));
        EXPECT_EQ(brief.essentials, QStringList{"It changed."});
        EXPECT_EQ(brief.details, (QList<Brief::Part>{{"A", "a"}, {"B", "b"}}));
        EXPECT_EQ(brief.sources,
                  (QList<Brief::Source>{{"One", QUrl("https://one.example/a"), "first"},
                                        {"Two", QUrl("http://two.example/b?c=d"), "second"}}));
        EXPECT_EQ(brief.writtenAt, utc("2026-10-26T08:00:00Z"));
    }
}

TEST(BriefWriterAnswer, EveryKeyIsRequiredWithItsType)
{
    const QJsonObject good = QJsonDocument::fromJson(goodAnswer()).object();
    // The unchanged answer must decode, otherwise the throws below would prove nothing about the
    // change made.
    EXPECT_NO_THROW(BriefWriter::decodeAnswer(goodAnswer(), utc("2026-10-26T08:00:00Z")));
    for (const QString &key : good.keys()) {
        SCOPED_TRACE(key.toStdString());
        QJsonObject lacking = good;
        lacking.remove(key);
        EXPECT_THROW(BriefWriter::decodeAnswer(QJsonDocument(lacking).toJson(), {}), AgentSystemError);
        QJsonObject nulled = good;
        // A null is a case of its own: the key is there but has no usable value, and it is refused
        // like a missing one.
        nulled[key] = QJsonValue::Null;
        EXPECT_THROW(BriefWriter::decodeAnswer(QJsonDocument(nulled).toJson(), {}), AgentSystemError);
    }
    // Nothing is converted or rounded: 2.5 is not a whole number and "3" is a text. The last row
    // lacks "adds", so the keys inside a source are required as well.
    const std::pair<const char *, QJsonValue> wrongTypes[] = {
        {"minutes", 2.5},
        {"minutes", "3"},
        {"code", 1},
        {"essentials", QJsonArray{1}},
        {"sources", QJsonArray{QJsonObject{{"title", "t"}, {"url", "https://a.example"}}}},
    };
    for (const auto &[key, value] : wrongTypes) {
        QJsonObject wrong = good;
        wrong[key] = value;
        EXPECT_THROW(BriefWriter::decodeAnswer(QJsonDocument(wrong).toJson(), {}), AgentSystemError) << key;
    }
    // Valid JSON whose outermost value is not an object is refused in the same way.
    EXPECT_THROW(BriefWriter::decodeAnswer("[]", {}), AgentSystemError);
}

// ---- The resources -------------------------------------------------------------------------------

TEST(BriefWriterResources, TemplateAndStrictSchema)
{
    QFile promptFile(":/prompts/brief-prompt.md");
    ASSERT_TRUE(promptFile.open(QIODevice::ReadOnly));
    const QString prompt = QString::fromUtf8(promptFile.readAll());
    QStringList placeholders;
    // Collects whatever looks like a placeholder in the template, so one that prompt() does not
    // fill would be noticed here before it reached the agent as plain text.
    for (const QRegularExpressionMatch &m : QRegularExpression("@[A-Z][A-Z_]*").globalMatch(prompt))
        placeholders.append(m.captured());
    // The template may use a placeholder more than once and in any order; only the set of names
    // matters.
    placeholders.removeDuplicates();
    placeholders.sort();
    EXPECT_EQ(placeholders, (QStringList{"@CONTENT", "@LANGUAGE", "@PROFILE", "@TODAY", "@TOPIC"}));

    QFile schemaFile(":/schemas/brief-schema.json");
    ASSERT_TRUE(schemaFile.open(QIODevice::ReadOnly));
    const QJsonObject schema = QJsonDocument::fromJson(schemaFile.readAll()).object();
    // In alphabetical order, because QJsonObject gives its keys sorted.
    const QStringList keys{"code", "details", "essentials", "forProject", "minutes", "sources", "unclear"};
    EXPECT_EQ(schema.value("properties").toObject().keys(), keys);

    // Every object of the schema is closed and requires all its properties.
    std::function<void(const QJsonObject &, const QString &)> check = [&](const QJsonObject &node,
                                                                          const QString &where) {
        // Goes down through properties and array items, building a path such as "$.sources[].url"
        // so that a failure names the place. Nodes with neither end the descent.
        if (node.contains("properties")) {
            QStringList required;
            for (const auto &v : node.value("required").toArray())
                required.append(v.toString());
            // The schema may list the required names in any order, but keys() is sorted, so they
            // are sorted before the comparison.
            required.sort();
            EXPECT_EQ(required, node.value("properties").toObject().keys()) << where.toStdString();
            // The value must be written out as false: an absent key gives an undefined value,
            // which is not equal to it.
            EXPECT_EQ(node.value("additionalProperties"), QJsonValue(false)) << where.toStdString();
            const QJsonObject properties = node.value("properties").toObject();
            for (auto it = properties.begin(); it != properties.end(); ++it)
                check(it.value().toObject(), where + "." + it.key());
        }
        if (node.contains("items"))
            check(node.value("items").toObject(), where + "[]");
    };
    check(schema, "$");

    // An answer following the schema's example decodes.
    EXPECT_NO_THROW(BriefWriter::decodeAnswer(goodAnswer(), utc("2026-10-26T08:00:00Z")));
}

TEST(BriefWriterResources, MissingTemplateFailsTheTopic)
{
    Bench bench;
    const QUuid id = bench.addProgram("Orphan");
    BriefWriter::Options options;
    // Nothing creates this folder, so the template cannot be found under it.
    options.resourceRoot = bench.home.filePath("no-resources");
    AgentEngineOptions agentOptions;
    agentOptions.systemDirectories = {bench.fake.folder()};
    agentOptions.searchPath = false;
    // A second writer, because the one in the Bench uses the default resources. It gets no
    // network: the call is expected to fail before any page would be read.
    BriefWriter writer(AgentEngine({}, agentOptions), bench.clock, nullptr, options);
    const Topic topic = *bench.topics->topic(id);
    bool done = false;
    // The coroutine uses the captures of this lambda and the local variables by reference, so all
    // of them must outlive it; keeping the lambda in a variable ensures that.
    auto runner = [&]() -> QCoro::Task<> {
        try {
            co_await writer.write(topic, *bench.prefs);
            ADD_FAILURE() << "a brief was written without its template";
        } catch (const EngineAgent::CallError &error) {
            // The missing template is reported as an ordinary call error with a text for the
            // person, not as some other exception, which this handler would let through.
            EXPECT_EQ(error.kind(), EngineAgent::CallError::Kind::Agent);
            EXPECT_EQ(error.text(), QString::fromUtf8("Consigne du moteur absente de l’app."));
        }
        done = true;
    };
    QCoro::Task<> task = runner();
    // A QCoro task runs at once up to its first suspension. As no event loop has run since it
    // began, the flag can only be set if the whole call ended without waiting.
    EXPECT_TRUE(done) << "a missing template fails before anything is awaited";
    EXPECT_FALSE(bench.fake.wasRun());
}

} // namespace
} // namespace pelko
