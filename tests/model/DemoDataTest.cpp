/*
 * Exercises the path from bundled demo resources and engine answers to topics, and from topics to
 * the file on disk. The import tests build an answer with the helpers below and check the decoded
 * topics; the store tests bind a topic list to its file inside a temporary home. Environment
 * variables are set before the list is built, since its first content and its file path depend on
 * them. A fixed clock supplies the present, so shifted dates can be compared exactly. A flush
 * comes before each look at the bytes on disk.
 */
#include "model/DemoData.h"
#include "base/Paths.h"
#include "model/Clock.h"
#include "model/EngineImport.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A file that cannot be opened reads as empty bytes and reports nothing by itself. The tests flush
// the topic file before they read it here, so there is content to decode or compare.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the keys the importer requires and leaves out the optional ones ("resume", "minutes",
// "ce_que_ca_change", "effort_risques"), so that a test adds or removes one key to make its case.
// Of the three sources, one is a web link, one has a script scheme and one a malformed host; the
// import must keep just the first.
QJsonObject subject(const QString &nature, const QString &current, const QString &next)
{
    return QJsonObject{{"titre", "Sujet"},
                       {"note", 7},
                       {"dependance", "vite"},
                       {"version_actuelle", current},
                       {"version_nouvelle", next},
                       {"nature", nature},
                       {"pourquoi", "Parce que"},
                       {"premier_pas", "Lire"},
                       {"date_publication", "24 octobre 2026"},
                       {"sources",
                        QJsonArray{QJsonObject{{"titre", "A"}, {"url", "https://a.example/x"}},
                                   QJsonObject{{"titre", "B"}, {"url", "javascript:alert(1)"}},
                                   QJsonObject{{"titre", "C"}, {"url", "http://[bad"}}}}};
}

// The importer finds its subjects under structured_output.sujets. An empty list still writes the
// "sujets" key, which makes it a valid answer, unlike an object without that key.
QByteArray envelope(const QJsonArray &subjects)
{
    return QJsonDocument(QJsonObject{{"is_error", false},
                                     {"result", "ok"},
                                     {"total_cost_usd", 0.5},
                                     {"duration_ms", 1200},
                                     {"structured_output", QJsonObject{{"sujets", subjects}}}})
        .toJson();
}

} // namespace

TEST(DemoResources, HistoryCoversEveryStatusOverSeveralWeeks)
{
    QFile file(":/demo/demo-history.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto topics = TopicFile::decode(file.readAll());
    ASSERT_TRUE(topics) << topics.errorText().toStdString();
    EXPECT_GE(topics->size(), 24);
    QSet<TopicStatus> statuses;
    // Both ends start at the first topic's date and widen in the loop, so the order of the topics
    // in the resource does not matter.
    QDateTime first = topics->first().foundAt, last = first;
    int corrections = 0, ratings = 0, briefs = 0;
    for (const Topic &topic : *topics) {
        statuses.insert(topic.status);
        first = std::min(first, topic.foundAt);
        last = std::max(last, topic.foundAt);
        // has_value() adds as 0 or 1, which makes these sums counts of the topics that carry the
        // optional part.
        corrections += topic.correction.has_value();
        ratings += topic.worth.has_value();
        briefs += topic.brief.has_value();
        if (topic.doneAt) {
            // At this point "last" is the latest discovery among the topics read so far, this one
            // included, so the limit of 40 days depends on the order of the list.
            EXPECT_LE(*topic.doneAt, last.addDays(40));
        }
        for (const TopicSource &source : topic.sources)
            EXPECT_TRUE(source.url.toUrl().scheme() == "https" || source.url.toUrl().scheme() == "http")
                << topic.title.toStdString();
    }
    // The set drops repeats: 6 means six different statuses, each carried by at least one topic.
    EXPECT_EQ(statuses.size(), 6);
    // 28 days make four full weeks between the earliest and the latest discovery.
    EXPECT_GE(first.daysTo(last), 28);
    EXPECT_GE(corrections, 3);
    EXPECT_GE(ratings, 3);
    EXPECT_GE(briefs, 2);
}

TEST(DemoResources, SampleSearchImportsSevenKovaloTopics)
{
    const FixedClock clock(test::utc("2026-10-26T08:00:00Z"));
    QFile file(":/demo/search-kovalo-2026-10-26.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto topics = EngineImport::topics(file.readAll(), "Kovalo", Gallery::stack, clock);
    ASSERT_TRUE(topics) << topics.errorText().toStdString();
    // A range is checked, not an exact count: from 5 to 10 topics pass.
    EXPECT_GE(topics->size(), 5);
    EXPECT_LE(topics->size(), 10);
    for (const Topic &topic : *topics) {
        // The project name and the gallery come from the arguments of the import call, so they
        // must be the same on each topic whatever the answer says.
        EXPECT_EQ(topic.project, QString("Kovalo"));
        EXPECT_EQ(topic.gallery, Gallery::stack);
        EXPECT_EQ(topic.status, TopicStatus::inbox);
        EXPECT_FALSE(topic.sources.isEmpty());
    }
}

TEST(DemoEngineImport, SubjectsBecomeInboxTopics)
{
    const struct {
        QJsonObject subject;
        // Built from the dependency and its two versions. A dash stands for an unknown version and
        // is left out when the other one is known: "—" and "2.0" give "vite 2.0". Two dashes leave
        // a single one, "vite —".
        QString summary;
        // The expected default is 15 for the natures "casse" and "faille", and 30 for "version"
        // and for "Faille" with a capital. A "minutes" key in the subject replaces the default.
        qint64 minutes;
    } cases[] = {
        {subject("casse", "1.2", "2.0"), "vite 1.2 → 2.0", 15},
        {subject("faille", "—", "2.0"), "vite 2.0", 15},
        {subject("Faille", "1.2", "—"), "vite 1.2", 30},
        {subject("version", "—", "—"), "vite —", 30},
        {[] {
             // Adds the optional keys: the summary text then comes first, with the version text
             // after it in parentheses, and 45 replaces the default minutes.
             QJsonObject o = subject("version", "1.2", "2.0");
             o["resume"] = "Résumé";
             o["minutes"] = 45;
             o["ce_que_ca_change"] = QJsonArray{"a", "b"};
             o["effort_risques"] = "Peu";
             return o;
         }(),
         "Résumé (vite 1.2 → 2.0)", 45},
        {[] {
             QJsonObject o = subject("version", "1.2", "2.0");
             // An empty dependency name is accepted; the space that would follow it stays at the
             // front of the summary.
             o["dependance"] = "";
             return o;
         }(),
         " 1.2 → 2.0", 30},
    };
    QJsonArray subjects;
    for (const auto &one : cases)
        subjects.append(one.subject);
    FixedClock clock(test::utc("2026-10-26T08:00:00Z"));
    const auto topics = EngineImport::topics(envelope(subjects), "Kovalo", Gallery::suggestion, clock);
    ASSERT_TRUE(topics) << topics.errorText().toStdString();
    // Stops the test on a wrong count, because the loop below uses one index for both lists and
    // relies on topics coming out in the order of the subjects.
    ASSERT_EQ(topics->size(), std::size(cases));
    for (qsizetype i = 0; i < topics->size(); ++i) {
        const Topic &topic = topics->at(i);
        EXPECT_EQ(topic.decodeTexts().summary, cases[i].summary);
        EXPECT_EQ(topic.minutes, cases[i].minutes);
        EXPECT_EQ(topic.gallery, Gallery::suggestion);
        // The clock has not moved since the import, so the topics share its exact time as their
        // discovery date.
        EXPECT_EQ(topic.foundAt, clock.now());
        // The publication date stays the text of the answer; it is not parsed into a date.
        EXPECT_EQ(topic.publishedOn, QString("24 octobre 2026"));
        // Only the web link is kept.
        ASSERT_EQ(topic.sources.size(), 1);
        EXPECT_EQ(topic.sources[0].url, QUrl("https://a.example/x"));
    }
    // Index 4 is the case with the optional keys filled in.
    EXPECT_EQ(topics->at(4).decodeTexts().changes, (QStringList{"a", "b"}));
    EXPECT_EQ(topics->at(4).decodeTexts().risks, QString("Peu"));
    // Without "ce_que_ca_change" the optional stays unset, which differs from a list with no
    // entries.
    EXPECT_FALSE(topics->at(0).decodeTexts().changes);

    // A second import: new identifiers, its own time.
    clock.advance(60);
    const auto again = EngineImport::topics(envelope(subjects), "Kovalo", Gallery::stack, clock);
    ASSERT_TRUE(again);
    // The same subject gets another identifier on each import, so identifiers do not come from the
    // content.
    EXPECT_NE(again->at(0).id, topics->at(0).id);
    EXPECT_EQ(again->at(0).foundAt, test::utc("2026-10-26T08:01:00Z"));
}

TEST(DemoEngineImport, EmptyAndBrokenAnswers)
{
    const FixedClock clock(test::utc("2026-10-26T08:00:00Z"));
    // Each broken subject differs from a valid one in one key, so a refusal can be put down to
    // that key alone.
    QJsonObject missingKey = subject("casse", "1", "2");
    missingKey.remove("premier_pas");
    QJsonObject wrongType = subject("casse", "1", "2");
    // The text "7" is not converted to the number 7.
    wrongType["note"] = "7";
    const struct {
        const char *name;
        QByteArray data;
        // An answer without structured_output is a valid one with nothing found; once that object
        // is present, its "sujets" key is required.
        bool ok;
    } cases[] = {
        {"no structured output", R"({"is_error":false,"result":"x"})", true},
        {"empty subjects", envelope({}), true},
        {"not json", "{", false},
        {"no sujets", R"({"structured_output":{}})", false},
        {"missing required key", envelope({missingKey}), false},
        {"wrong type", envelope({wrongType}), false},
        {"envelope field of another type", R"({"is_error":"no"})", false},
    };
    for (const auto &one : cases) {
        const auto topics = EngineImport::topics(one.data, "Kovalo", Gallery::stack, clock);
        EXPECT_EQ(topics.ok(), one.ok) << one.name;
        if (topics) {
            // The accepted cases must also give no topics, so success does not hide invented
            // content.
            EXPECT_TRUE(topics->isEmpty()) << one.name;
        }
    }
}

TEST(DemoData, SampleDataFillsAStoreWithoutFile)
{
    test::TempHome home;
    const FixedClock clock(test::utc("2026-10-26T08:00:00Z"));
    {
        // The inner scope destroys the list and its file link before the disk is checked, so a
        // write made on destruction would be seen too.
        test::TopicListOnFile onFile(clock);
        auto &[topics, topicFile] = onFile;
        EXPECT_TRUE(topics.topics().isEmpty()) << "no sample without PELKO_SAMPLE_DATA";
    }
    EXPECT_FALSE(QFileInfo::exists(base::Paths::topicsFile()));

    // Set before the next list is built, because the sample must be there as soon as it exists.
    home.setEnv("PELKO_SAMPLE_DATA", "1");
    {
        test::TopicListOnFile onFile(clock);
        auto &[topics, topicFile] = onFile;
        ASSERT_GE(topics.topics().size(), 5);
        EXPECT_EQ(topics.topics().first().project, QString("Kovalo"));
        // Writes the sample out, so that the check below reads it from the disk and not from
        // memory.
        EXPECT_TRUE(topicFile.flush());
    }
    const auto saved = TopicFile::decode(readFile(base::Paths::topicsFile()));
    ASSERT_TRUE(saved);
    EXPECT_GE(saved->size(), 5) << "the sample became the topic file's own content";

    // An existing file, even an empty list, is loaded as it is.
    QFile file(base::Paths::topicsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[]");
    // Closing pushes the buffered bytes to the disk before the next list loads the file.
    file.close();
    // PELKO_SAMPLE_DATA is still set here: the presence of the file decides, not whether it holds
    // topics.
    test::TopicListOnFile onFile(clock);
    auto &[topics, topicFile] = onFile;
    EXPECT_TRUE(topics.topics().isEmpty());
}

TEST(DemoData, DemoModeShowsTheHistoryMovedToNowAndLeavesTheOwnFileAlone)
{
    test::TempHome home;
    FixedClock clock(test::utc("2026-12-12T10:00:00Z"));
    test::TopicListOnFile onFile(clock);
    auto &[topics, topicFile] = onFile;
    Topic own;
    own.title = "Mon sujet";
    topics.add({own});
    // The list knows the topic by the identifier "own" already carries, so the local copy can be
    // used to name it.
    topics.move(own.id, TopicStatus::program);
    ASSERT_TRUE(topicFile.flush());
    const QString ownFile = topicFile.filePath();
    // These bytes are the reference for the rest of the test: neither entering demo mode, working
    // in it nor leaving it may change them.
    const QByteArray ownBytes = readFile(ownFile);
    // One entry exists before the switch, which gives the zero expected after it a meaning: the
    // history is cleared when the file changes.
    EXPECT_EQ(topics.historySize(), 1);

    topicFile.setDemo(true);
    EXPECT_TRUE(topicFile.isDemo());
    EXPECT_EQ(topicFile.filePath(), base::Paths::demoTopicsFile());
    EXPECT_EQ(topics.historySize(), 0);
    ASSERT_GE(topics.topics().size(), 24);
    // The latest demo topic is found now; the others keep their distance to it.
    QFile resource(":/demo/demo-history.json");
    // Decodes the resource a second time, apart from the list, to compare the moved dates with the
    // original ones.
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const auto original = TopicFile::decode(resource.readAll());
    ASSERT_TRUE(original);
    QDateTime latest = original->first().foundAt;
    for (const Topic &topic : *original)
        latest = std::max(latest, topic.foundAt);
    // One shift in seconds serves all the dates, which is what keeps the distances between topics
    // and within each topic.
    const qint64 shift = latest.secsTo(clock.now());
    ASSERT_EQ(topics.topics().size(), original->size());
    for (qsizetype i = 0; i < original->size(); ++i) {
        const Topic &before = original->at(i);
        const Topic &after = topics.topics().at(i);
        EXPECT_EQ(after.foundAt, before.foundAt.addSecs(shift));
        // A missing triage date must stay missing; the shift does not fill it in.
        EXPECT_EQ(after.triagedAt.has_value(), before.triagedAt.has_value());
        if (before.triagedAt) {
            EXPECT_EQ(*after.triagedAt, before.triagedAt->addSecs(shift));
        }
        if (before.doneAt) {
            EXPECT_EQ(*after.doneAt, before.doneAt->addSecs(shift));
        }
        // A publication date is text for the reader, so it does not move with the others.
        EXPECT_EQ(after.publishedOn, before.publishedOn);
        EXPECT_EQ(after.brief, before.brief);
        // Follows from the shift: the latest discovery lands on the present and the others before
        // it.
        EXPECT_LE(after.foundAt, clock.now());
    }
    // Fails when both views are empty; one of them with content is enough.
    EXPECT_FALSE(topics.doneThisWeek(clock.now()).isEmpty() && topics.library().isEmpty());

    // Work in demo mode goes to the demo file only.
    topics.move(topics.topics().first().id, TopicStatus::dismissed);
    ASSERT_TRUE(topicFile.flush());
    EXPECT_EQ(readFile(ownFile), ownBytes);
    // A copy holding the dismissed topic. Loading the demo content again would bring its old state
    // back and break the equality below.
    const auto edited = topics.topics();
    topicFile.setDemo(true); // already on: nothing changes
    EXPECT_EQ(topics.topics(), edited);

    topicFile.setDemo(false);
    EXPECT_FALSE(topicFile.isDemo());
    EXPECT_EQ(topicFile.filePath(), ownFile);
    // The move made in demo mode must not remain in the history of the own list.
    EXPECT_EQ(topics.historySize(), 0);
    ASSERT_EQ(topics.topics().size(), 1);
    EXPECT_EQ(topics.topics().first().title, "Mon sujet");
    // The status set before demo mode comes back with the topic.
    EXPECT_EQ(topics.topics().first().status, TopicStatus::program);
    EXPECT_EQ(readFile(ownFile), ownBytes);
}

TEST(DemoData, ShiftOfAnEmptyListAndOfOldDates)
{
    // An empty list has no latest discovery to measure from and comes back empty.
    EXPECT_TRUE(DemoData::shiftedToNow({}, test::utc("2026-12-12T10:00:00Z")).isEmpty());
    Topic recent, old;
    recent.foundAt = test::utc("2026-12-09T10:00:00Z"); // three days ago
    recent.triagedAt = test::utc("2026-12-10T10:00:00Z");
    old.foundAt = test::utc("2026-12-02T10:00:00Z"); // ten days ago
    // The latest discovery is 9 December and the present 12 December, so every date moves by three
    // days. The triage of 10 December lands on the 13th, after the present: discovery dates alone
    // set the shift. The old topic goes from the 2nd to the 5th.
    const auto shifted = DemoData::shiftedToNow({recent, old}, test::utc("2026-12-12T10:00:00Z"));
    EXPECT_EQ(shifted[0].foundAt, test::utc("2026-12-12T10:00:00Z"));
    EXPECT_EQ(shifted[0].triagedAt, test::utc("2026-12-13T10:00:00Z"));
    EXPECT_EQ(shifted[1].foundAt, test::utc("2026-12-05T10:00:00Z"));
    // The old topic had no triage date and gets none.
    EXPECT_FALSE(shifted[1].triagedAt);
}

TEST(DemoData, CorrectionDatesMoveWithTheOtherDates)
{
    Topic corrected;
    corrected.foundAt = test::utc("2026-11-02T10:00:00Z");
    corrected.triagedAt = test::utc("2026-11-03T09:00:00Z");
    Correction correction;
    correction.score = 3;
    correction.at = test::utc("2026-11-03T09:05:00Z");
    corrected.correction = correction;
    // From 2 November to 12 December the shift is 40 days, which takes the correction from 3
    // November 09:05 to 13 December 09:05. Its score is left as it was.
    const auto shifted = DemoData::shiftedToNow({corrected}, test::utc("2026-12-12T10:00:00Z"));
    ASSERT_TRUE(shifted[0].correction);
    EXPECT_EQ(shifted[0].correction->at, test::utc("2026-12-13T09:05:00Z")); // still five minutes after the triage
    EXPECT_EQ(shifted[0].correction->score, 3);
}

// Demo mode on a home where the data folder was never made (the own topic file lives elsewhere):
// the folder is made and the whole history shows, its corrections dated like its triages.
TEST(DemoData, DemoModeMakesTheDataFolder)
{
    test::TempHome home;
    home.setEnv("PELKO_STORE", home.filePath(QStringLiteral("elsewhere/topics.json")).toUtf8());
    // Checks the starting condition: were the folder there already, the test would not show that
    // demo mode makes it.
    ASSERT_FALSE(QFileInfo::exists(QFileInfo(base::Paths::demoTopicsFile()).path()));
    FixedClock clock(test::utc("2026-12-12T10:00:00Z"));
    test::TopicListOnFile onFile(clock);
    auto &[topics, topicFile] = onFile;
    // Connected before demo mode starts, since a spy records just the signals sent after its
    // creation.
    QSignalSpy failed(&topicFile, &TopicFileSync::saveFailed);

    topicFile.setDemo(true);
    EXPECT_TRUE(QFileInfo::exists(base::Paths::demoTopicsFile()));
    EXPECT_GE(topics.topics().size(), 24);
    EXPECT_EQ(failed.size(), 0);
    EXPECT_TRUE(topicFile.saveError().isEmpty());
    int corrections = 0;
    for (const Topic &topic : topics.topics()) {
        if (!topic.correction)
            continue;
        ++corrections;
        // The correction dates are shifted too: they fall between the topic's discovery and the
        // present.
        EXPECT_LE(topic.correction->at, clock.now()) << topic.title.toStdString();
        EXPECT_GE(topic.correction->at, topic.foundAt) << topic.title.toStdString();
    }
    // Makes sure the checks in the loop ran on at least three topics.
    EXPECT_GE(corrections, 3);
}

// A data folder that cannot be made (a file stands in its way): the failure is logged and
// reported like a failed save, and demo mode still starts.
TEST(DemoData, DemoModeReportsAFolderItCannotMake)
{
    test::TempHome home;
    home.setEnv("PELKO_STORE", home.filePath(QStringLiteral("elsewhere/topics.json")).toUtf8());
    const QString blocker = home.write(QStringLiteral("blocked"), "not a folder");
    // The data folder would have to be made beneath a regular file, which the file system refuses.
    home.setEnv("XDG_DATA_HOME", blocker.toUtf8());
    FixedClock clock(test::utc("2026-12-12T10:00:00Z"));
    test::TopicListOnFile onFile(clock);
    auto &[topics, topicFile] = onFile;
    QSignalSpy failed(&topicFile, &TopicFileSync::saveFailed);

    topicFile.setDemo(true);
    EXPECT_TRUE(topicFile.isDemo());
    // One failure gives one signal, while saveError() keeps the text for later reading.
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(topicFile.saveError().isEmpty());
    // Demo mode stays on with an empty list; it does not show the bundled history without its
    // file.
    EXPECT_TRUE(topics.topics().isEmpty());
}
