// Every file-system call of a start and of a save, made to fail, come back short, be interrupted or
// stop the process there, one at a time, on a real file system; after each, Pelko starts again and
// what the topic file promises is checked (model/file/PROMISES.md). A process of its own
// (tests/helpers/store-steps.cpp) runs each step, so that a stop leaves the disk exactly as a kill
// would.
#include "model/file/TopicFile.h"
#include "model/file/TopicFileWriter.h"
#include "support/TopicListOnFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace pelko;

namespace {

constexpr int kTopics = 24;

const Clock &clock()
{
    static const FixedClock fixed{QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC)};
    return fixed;
}

struct Call {
    int step = 0;
    QString name;
    QString path;
};

// The faults worth trying on a call of that name.
QStringList faultsFor(const QString &call)
{
    QStringList faults = {"eio", "stop"};
    if (call == "read" || call == "pread" || call == "write")
        faults << "short"
               << "eintr";
    if (call == "write" || call == "fsync" || call == "openat" || call == "renameat" || call == "renameat2" ||
        call == "linkat")
        faults << "enospc";
    if (call == "open" || call == "openat" || call == "fsync" || call == "close")
        faults << "eintr";
    return faults;
}

QList<Topic> startingTopics(int extra = 0)
{
    QList<Topic> topics;
    for (int i = 0; i < kTopics + extra; ++i) {
        Topic topic = test::bareTopic(QStringLiteral("Sujet %1").arg(i, 2, 10, QLatin1Char('0')));
        topic.id = QUuid::createUuid();
        topic.setSummary(QStringLiteral("Un résumé de quelques mots pour donner du poids au fichier."));
        topics.append(topic);
    }
    return topics;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// How a folder is laid before the step runs.
enum class Ground {
    plain,    // the file alone, as another program wrote it (no start record)
    large,    // the same, large enough to be scanned and read on the reading thread
    recorded, // the file as Pelko saved it, with its start record
    theirs,   // Pelko's save, then another program's version with one topic more
};

struct Scenario {
    const char *name;
    const char *run; // start or save
    Ground ground;
    int expected;            // the topics the file must hold after
    bool noExchange = false; // on a file system that cannot exchange two names
};

constexpr int kLargeTopics = 500;

// Lays the ground in `folder`; the file's path.
QString lay(const QString &folder, Ground ground)
{
    QString path = QDir(folder).filePath("topics.json");
    QList<Topic> topics = startingTopics(ground == Ground::large ? kLargeTopics - kTopics : 0);
    if (ground == Ground::large) {
        for (Topic &topic : topics)
            topic.setWhy(QString(2500, QLatin1Char('w')));
        writeBytes(path, TopicFile::encode(topics));
        return path;
    }
    if (ground == Ground::plain) {
        writeBytes(path, TopicFile::encode(topics));
        return path;
    }
    {
        test::TopicListOnFile saved(path, clock());
        saved.topics.add(topics);
        saved.file.flush();
    }
    if (ground == Ground::theirs) {
        QList<Topic> more = test::topicsInFile(path);
        Topic added = test::bareTopic(QStringLiteral("Sujet ajouté ailleurs"));
        added.id = QUuid::createUuid();
        more.append(added);
        writeBytes(path, TopicFile::encode(more));
    }
    return path;
}

struct Outcome {
    QStringList lines;
    bool stopped = false;
    QString value(const QString &key) const
    {
        for (const QString &line : lines) {
            if (line.startsWith(key + ' '))
                return line.mid(key.size() + 1);
        }
        return {};
    }
};

Outcome runStep(const QString &run, const QString &path, int step, const QString &fault, bool noExchange)
{
    QProcess process;
    if (noExchange) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PELKO_NO_EXCHANGE", "1");
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(PELKO_STORE_STEPS_BINARY), {run, path, QString::number(step), fault});
    process.waitForFinished(-1);
    Outcome outcome;
    outcome.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    outcome.stopped = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 77;
    if (process.exitStatus() != QProcess::NormalExit || (process.exitCode() != 0 && !outcome.stopped))
        outcome.lines << QStringLiteral("crashed %1").arg(process.exitCode())
                      << QString::fromUtf8(process.readAllStandardError()).right(400);
    return outcome;
}

QStringList entries(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
}

// What the topic file promises, checked after one step and a start again: the faults found.
QStringList broken(const QString &folder, const QString &path, const Scenario &scenario, const Outcome &outcome)
{
    QStringList faults;
    if (outcome.value("crashed").size() || outcome.lines.contains("crashed 0"))
        faults << "the process crashed: " + outcome.lines.join(" | ");
    const QString start = outcome.value("start");
    if (!outcome.stopped && !start.startsWith(QString::number(scenario.expected)) && !start.startsWith("0 part"))
        faults << "the start showed " + start.section(' ', 0, 0) + " topics";
    if (!outcome.stopped && outcome.value("again") != "true")
        faults << "a save unwatched failed after the step";
    if (!entries(folder, "topics.json.broken-*").isEmpty())
        faults << "a file was set aside as unreadable: " + entries(folder, "topics.json.broken-*").join(", ");

    // Started again, unwatched, as the application starts: what cut writes left is cleared first.
    const TopicFileWriter::Leftovers leftovers = TopicFileWriter::clearInterruptedWrites(path);
    test::TopicListOnFile again(path, clock());
    again.file.tellLeftovers(leftovers);
    TopicList &list = again.whole();
    if (list.size() != scenario.expected)
        faults << QStringLiteral("the next start holds %1 topics, not %2").arg(list.size()).arg(scenario.expected);
    const QString decided = outcome.value("decided");
    if (outcome.value("first") == "true" || outcome.value("again") == "true") {
        bool kept = false;
        for (const Topic &topic : list.topicsIn(TopicStatus::program))
            kept = kept || topic.title == decided;
        if (!kept)
            faults << "the saved decision on «" + decided + "» is lost";
    }
    // What a cut save left is kept only when it holds something the file does not, and never
    // unsaid.
    if (!leftovers.kept.isEmpty() && again.file.setAsidePath().isEmpty())
        faults << "the next start kept what a cut save left without a word: " + leftovers.kept.join(", ");
    for (const QString &kept : leftovers.kept) {
        bool more = false;
        for (const Topic &topic : test::topicsInFile(kept)) {
            const std::optional<Topic> there = list.topic(topic.id);
            more = more || !there || !(*there == topic);
        }
        if (!more)
            faults << "the next start kept a copy holding nothing the file does not: " + kept;
    }
    if (!leftovers.restored.isEmpty() && again.file.setAsidePath().isEmpty())
        faults << "the file was put back without a word";
    again.file.flush();
    if (const QStringList left = entries(folder, ".topics.json.pelko-*"); !left.isEmpty())
        faults << "hidden files outlive the next start: " + left.join(", ");
    // Any other copy beside the file was made by the step itself and never said.
    for (const QString &copy : entries(folder, "topics.json.changed-*")) {
        const QString at = QDir(folder).filePath(copy);
        if (!leftovers.kept.contains(at) && outcome.value("aside") != at)
            faults << "a copy was kept and never said: " + copy;
    }
    return faults;
}

} // namespace

class EveryStep : public testing::TestWithParam<Scenario> {};

// Each call of the scenario, each fault that call can meet: the promises hold after every one.
TEST_P(EveryStep, EachCallFailingOrStoppingKeepsThePromises)
{
    const Scenario scenario = GetParam();
    QList<Call> calls;
    {
        QTemporaryDir dir;
        const QString path = lay(dir.path(), scenario.ground);
        const Outcome counted = runStep(scenario.run, path, 0, "none", scenario.noExchange);
        for (const QString &line : counted.lines) {
            if (!line.startsWith("call "))
                continue;
            const QStringList parts = line.split(' ');
            calls.append({parts.value(1).toInt(), parts.value(2), parts.value(3)});
        }
        ASSERT_EQ(counted.value("again"), "true") << counted.lines.join('\n').toStdString();
    }
    ASSERT_FALSE(calls.isEmpty());

    // Every step, unless PELKO_EVERY_STEP_STRIDE asks for one in that many (the thread
    // sanitizer's run, tools/tsan.sh, where each step's program starts under the sanitizer).
    const int stride = std::max(1, qEnvironmentVariableIntValue("PELKO_EVERY_STEP_STRIDE"));
    int explored = 0;
    int seen = 0;
    QStringList found;
    for (const Call &call : std::as_const(calls)) {
        for (const QString &fault : faultsFor(call.name)) {
            if (seen++ % stride != 0)
                continue;
            QTemporaryDir dir;
            const QString path = lay(dir.path(), scenario.ground);
            const Outcome outcome = runStep(scenario.run, path, call.step, fault, scenario.noExchange);
            ++explored;
            for (const QString &what : broken(dir.path(), path, scenario, outcome))
                found << QStringLiteral("step %1 (%2 %3), %4: %5")
                             .arg(call.step)
                             .arg(call.name, QFileInfo(call.path).fileName(), fault, what);
        }
    }
    std::printf("%s: %lld calls, %d steps explored, %lld faults\n", scenario.name, qlonglong(calls.size()), explored,
                qlonglong(found.size()));
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(TopicFile, EveryStep,
                         testing::Values(Scenario{"start_plain", "start", Ground::plain, kTopics},
                                         Scenario{"start_recorded", "start", Ground::recorded, kTopics},
                                         Scenario{"start_theirs", "start", Ground::theirs, kTopics + 1},
                                         Scenario{"start_large", "start", Ground::large, kLargeTopics},
                                         Scenario{"save", "save", Ground::recorded, kTopics},
                                         Scenario{"save_without_exchange", "save", Ground::recorded, kTopics, true},
                                         Scenario{"save_theirs", "save", Ground::theirs, kTopics + 1}),
                         [](const testing::TestParamInfo<Scenario> &tested) { return std::string(tested.param.name); });
