// A seeded torture of the topic file: a person's decisions, undos and shares in a process of its
// own (tests/helpers/store-worker.cpp), mixed with every kind of other program's write (in place
// and slow, renamed over, removed and made again, cut short, an old version, a sync tool's
// temporary file, the data folder replaced), kill -9, SIGTERM moments after a decision (a logout),
// a full disk and a file system without name exchange. After each step, what the file promises is checked (model/file/PROMISES.md): every
// decision whose save landed is in the file, nothing is set aside as unreadable, nothing of the
// person's is found only in a copy nobody named.
//
// PELKO_TORTURE_SEED replays a run (its seed is printed when it fails); PELKO_TORTURE_STEPS sets
// its length (the suite runs a short one; tools/store-torture.sh a long one).
#include "model/file/TopicFile.h"
#include "support/ProcessSignals.h"
#include "support/StoreWorker.h"
#include "support/TopicListOnFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <thread>

using namespace pelko;
using test::Worker;

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString statusName(TopicStatus status)
{
    switch (status) {
    case TopicStatus::inbox: return "inbox";
    case TopicStatus::program: return "program";
    case TopicStatus::reserve: return "reserve";
    case TopicStatus::done: return "done";
    default: return "other";
    }
}

struct Figures {
    int steps = 0;
    int decisions = 0;
    int kept = 0;
    int writers = 0;
    int kills = 0;
    int ends = 0;
    qint64 longestStartMs = 0;
    qint64 longestEndMs = 0;
};

} // namespace

TEST(StoreTorture, SeededStepsKeepThePromises)
{
    const quint32 seed = qEnvironmentVariableIsSet("PELKO_TORTURE_SEED")
        ? qEnvironmentVariable("PELKO_TORTURE_SEED").toUInt() // a seed above 2^31 replays too
        : QRandomGenerator::global()->generate();
    const int steps =
        qEnvironmentVariableIsSet("PELKO_TORTURE_STEPS") ? qEnvironmentVariableIntValue("PELKO_TORTURE_STEPS") : 120;
    SCOPED_TRACE(QStringLiteral("PELKO_TORTURE_SEED=%1 replays this run").arg(seed).toStdString());
    QRandomGenerator random(seed);

    QTemporaryDir home;
    const QString folder = home.filePath("data");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/topics.json";
    {
        QList<Topic> topics;
        for (int i = 0; i < 60; ++i) {
            Topic topic = test::bareTopic(QStringLiteral("Sujet %1").arg(i, 3, 10, QLatin1Char('0')));
            topic.id = QUuid::createUuid();
            topics.append(topic);
        }
        ASSERT_TRUE(writeBytes(path, TopicFile::encode(topics)));
    }

    // What the person saw land (id → status), and what waits for a write that failed.
    std::map<QString, QString> kept;
    std::map<QString, QString> pending;
    QList<QByteArray> versions; // the file as it stood after earlier steps: what an old copy brings
    Figures figures;
    bool replaced = false; // the data folder was replaced: nothing of this run lands until a restart
    bool full = false;     // the worker's disk is full

    auto start = [&](bool noExchange) {
        QElapsedTimer took;
        took.start();
        auto worker = std::make_unique<Worker>(path, noExchange);
        figures.longestStartMs = std::max(figures.longestStartMs, took.elapsed());
        pending.clear();
        replaced = false;
        return worker;
    };
    std::unique_ptr<Worker> worker = start(false);
    ASSERT_TRUE(worker->ready());

    const auto landed = [&](const QString &saved) {
        if (saved != "true")
            return;
        for (const auto &[id, status] : pending)
            kept[id] = status;
        pending.clear();
    };
    QString lastDecided;
    std::pair<QString, QString> inFlight; // a decision a kill cut: it may have landed
    for (int step = 0; step < steps; ++step) {
        ++figures.steps;
        const int kind = int(random.bounded(100));
        QString what;
        if (kind < 40) {
            const QStringList answer = worker->ask("decide " + QByteArray::number(random.bounded(1000)));
            what = "decide " + answer.join(' ');
            if (answer.value(1) != "-") {
                ++figures.decisions;
                pending[answer.value(1)] = answer.value(2);
                lastDecided = answer.value(1);
            }
            if (!replaced)
                landed(answer.value(3));
        } else if (kind < 47 && !lastDecided.isEmpty()) {
            const QStringList answer = worker->ask("undo");
            what = "undo " + answer.join(' ');
            if (answer.value(1) != "-")
                pending[answer.value(1)] = answer.value(2);
            lastDecided.clear();
            if (!replaced)
                landed(answer.value(3));
        } else if (kind < 52) {
            const QStringList answer = worker->ask("share Partagé " + QByteArray::number(step));
            what = "share " + answer.join(' ');
            pending[answer.value(1)] = "inbox";
            if (!replaced)
                landed(answer.value(2));
        } else if (kind < 80) {
            // Another program writes the file: what it writes, and how.
            ++figures.writers;
            const QByteArray now = readBytes(path);
            // An old version only while a Pelko that writes there meets it: one brought while its
            // disk is full, or to a folder no running Pelko writes in, wins by right.
            const QByteArray bytes = random.bounded(2) == 0 || versions.isEmpty() || full || replaced
                ? now
                : versions.at(qsizetype(random.bounded(quint32(versions.size()))));
            const int how = int(random.bounded(6));
            if (how == 0) { // in place, at once
                writeBytes(path, bytes);
                what = "writer: in place";
            } else if (how == 1) { // in place, slowly
                QFile file(path);
                if (file.open(QIODevice::WriteOnly)) {
                    for (qsizetype at = 0; at < bytes.size(); at += 4096) {
                        file.write(bytes.mid(at, 4096));
                        file.flush();
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    }
                }
                what = "writer: in place, slowly";
            } else if (how == 2) { // a sync tool's temporary file, renamed over
                const QString beside = folder + "/.topics.json.sync-" + QString::number(step);
                writeBytes(beside, bytes);
                ::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData());
                what = "writer: renamed over";
            } else if (how == 3) { // removed, then made again
                QFile::remove(path);
                std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(50)));
                writeBytes(path, bytes);
                what = "writer: removed and made again";
            } else if (how == 4) { // cut short, then written again
                QFile file(path);
                if (file.open(QIODevice::ReadWrite)) {
                    file.resize(0);
                    file.close();
                }
                writeBytes(path, bytes);
                what = "writer: cut short and written";
            } else { // a version with one topic more (another machine's addition)
                auto decoded = TopicFile::decode(bytes);
                QList<Topic> topics = decoded ? decoded.value() : QList<Topic>();
                Topic added = test::bareTopic(QStringLiteral("Ailleurs %1").arg(step));
                added.id = QUuid::createUuid();
                topics.append(added);
                writeBytes(path, TopicFile::encode(topics));
                what = "writer: an addition";
            }
        } else if (kind < 85) {
            ++figures.kills;
            if (random.bounded(2) == 0) {
                // In the middle of a decision's save, or just before or after it.
                worker->send("decide " + QByteArray::number(random.bounded(1000)));
                std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(20000)));
                what = "kill -9 during a decision, start again";
                // Its save may have landed or not: either status stands.
                inFlight = worker->killWhileDeciding();
            } else {
                what = "kill -9, start again";
            }
            worker->kill();
            worker = start(random.bounded(3) == 0);
            full = false;
            lastDecided.clear();
            ASSERT_TRUE(worker->ready()) << what.toStdString();
        } else if (kind < 88) {
            // A logout moments after a decision, its write still on its way: the end writes it.
            ++figures.ends;
            const QStringList told = worker->ask("tell " + QByteArray::number(random.bounded(1000)));
            if (told.value(1) != "-") {
                ++figures.decisions;
                pending[told.value(1)] = told.value(2);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(300000)));
            QElapsedTimer took;
            took.start();
            const QString saved = worker->end();
            figures.longestEndMs = std::max(figures.longestEndMs, took.elapsed());
            what = "SIGTERM after " + told.join(' ') + ": ended " + saved;
            ASSERT_FALSE(worker->running()) << what.toStdString();
            ASSERT_FALSE(saved.isEmpty()) << what.toStdString() << ": it did not say what it wrote";
            if (!replaced)
                landed(saved);
            worker = start(random.bounded(3) == 0);
            full = false;
            lastDecided.clear();
            ASSERT_TRUE(worker->ready()) << what.toStdString();
        } else if (kind < 95) {
            const bool on = random.bounded(2) == 0;
            const QStringList answer = worker->ask(on ? "full on" : "full off");
            what = "disk " + answer.join(' ');
            full = on;
            if (!replaced)
                landed(answer.value(2));
        } else if (kind < 97) {
            // The data folder moved away and a copy put back, as a restore does.
            const QString away = home.filePath("away-" + QString::number(step));
            QDir().rename(folder, away);
            QProcess::execute("cp", {"-a", away, folder});
            replaced = true;
            pending.clear();
            what = "data folder replaced";
        } else {
            worker->kill();
            worker = start(false);
            full = false;
            what = "start again";
            lastDecided.clear();
            ASSERT_TRUE(worker->ready());
        }

        // The promises, once the worker has met what was done to its file.
        const QStringList settled = worker->ask("settle");
        if (!replaced && worker->running())
            landed(settled.value(1));
        if (replaced)
            continue; // the running worker no longer writes here; its next start checks the folder
        auto decoded = TopicFile::decode(readBytes(path));
        const QList<Topic> inFile = decoded ? decoded.value() : QList<Topic>();
        std::map<QString, QString> fileStatus;
        for (const Topic &topic : inFile)
            fileStatus[topic.id.toString(QUuid::WithoutBraces)] = statusName(topic.status);
        if (!inFlight.first.isEmpty()) {
            if (fileStatus[inFlight.first] == inFlight.second)
                kept[inFlight.first] = inFlight.second;
            inFlight = {};
        }
        for (const auto &[id, status] : kept) {
            ASSERT_EQ(fileStatus[id].toStdString(), status.toStdString())
                << "step " << step << " (" << what.toStdString() << "): a decision that landed on " << id.toStdString()
                << " is lost";
        }
        ASSERT_TRUE(QDir(folder).entryList({"*.broken-*"}, QDir::Files).isEmpty())
            << "step " << step << " (" << what.toStdString() << "): a file was set aside as unreadable";
        versions.append(readBytes(path));
        if (versions.size() > 12)
            versions.removeFirst();
    }
    worker->kill();
    figures.kept = int(kept.size());
    const int copies = int(QDir(folder).entryList({"topics.json.changed-*"}, QDir::Files).size());
    std::printf("torture seed %u: %d steps, %d decisions, %d kept, %d writers, %d kills, %d ends (SIGTERM), "
                "%d copies left, longest start %lld ms, longest end %lld ms\n",
                seed, figures.steps, figures.decisions, figures.kept, figures.writers, figures.kills, figures.ends,
                copies, figures.longestStartMs, figures.longestEndMs);
}
