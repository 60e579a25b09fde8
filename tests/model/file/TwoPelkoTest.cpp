// Two Pelko, each a process of its own with its own data folder (a desktop and a laptop), their
// topic files kept in step by a file-sync program: each one's decisions reach the other within one
// round of the sync program and stay there, and once both are in step neither writes again nor
// says anything. The same for one file linked into two data folders.
//
// PELKO_TWO_PELKO_STEPS sets how many decisions each side makes (the suite makes a few).
#include "model/file/TopicFile.h"
#include "support/StoreWorker.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace pelko;
using test::Worker;

namespace {

using test::bytesOf;
using test::writeBytes;

QByteArray digestOf(const QString &path)
{
    return QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);
}

// A stand-in for a file-sync program: at each round, a side's topic file changed since the last
// round is copied to the other side (written beside it, then renamed over it, as sync programs do),
// the later-modified one winning when both changed.
class SyncProgram {
public:
    SyncProgram(const QString &a, const QString &b) : m_paths{a, b}, m_last(digestOf(a)) {}

    // One round: how many files it copied (0 or 1).
    int round()
    {
        const QByteArray digests[2] = {digestOf(m_paths[0]), digestOf(m_paths[1])};
        if (digests[0] == digests[1]) {
            m_last = digests[0];
            return 0;
        }
        const bool changed[2] = {digests[0] != m_last, digests[1] != m_last};
        int from = changed[0] ? 0 : 1;
        if (changed[0] && changed[1]) {
            from = QFileInfo(m_paths[1]).lastModified() > QFileInfo(m_paths[0]).lastModified() ? 1 : 0;
        }
        const QString to = m_paths[1 - from];
        const QString temporary = QFileInfo(to).absolutePath() + QStringLiteral("/.sync-temporary");
        QFile out(temporary);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytesOf(m_paths[from])) < 0)
            return 0;
        out.close();
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData());
        m_last = digests[from];
        return 1;
    }

private:
    QString m_paths[2];
    QByteArray m_last;
};

int stepsToMake()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("PELKO_TWO_PELKO_STEPS", &ok);
    return ok && steps > 0 ? steps : 6;
}

QList<Topic> seed(int count)
{
    QList<Topic> topics;
    for (int i = 0; i < count; ++i)
        topics.append(test::bareTopic(QStringLiteral("sujet %1").arg(i, 3, 10, QLatin1Char('0'))));
    return topics;
}

QString idText(const Topic &topic)
{
    return topic.id.toString(QUuid::WithoutBraces);
}

} // namespace

TEST(TwoPelko, KeptInStepByASyncProgramBothHoldEveryDecisionAndThenStayQuiet)
{
    const int steps = stepsToMake();
    test::TempHome home;
    const QString paths[2] = {home.filePath(QStringLiteral("desktop/pelko/topics.json")),
                              home.filePath(QStringLiteral("laptop/pelko/topics.json"))};
    const QList<Topic> topics = seed(2 * steps + 4);
    for (const QString &path : paths) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(writeBytes(path, TopicFile::encode(topics)));
    }
    SyncProgram sync(paths[0], paths[1]);
    Worker desktop(paths[0]);
    Worker laptop(paths[1]);
    ASSERT_TRUE(desktop.ready() && laptop.ready());
    Worker *const sides[2] = {&desktop, &laptop};
    const auto settleBoth = [&] {
        for (Worker *side : sides)
            ASSERT_EQ(side->ask("settle").value(1), "true");
    };

    // Each side decides its own topics, a round of the sync program after each pair.
    std::map<QString, QString> decided;
    int copies = 0;
    for (qsizetype step = 0; step < steps; ++step) {
        const Topic &mine = topics.at(2 * step);
        const Topic &theirs = topics.at(2 * step + 1);
        ASSERT_EQ(desktop.ask("move " + idText(mine).toUtf8() + " program").value(2), "true");
        ASSERT_EQ(laptop.ask("move " + idText(theirs).toUtf8() + " reserve").value(2), "true");
        decided[idText(mine)] = QStringLiteral("program");
        decided[idText(theirs)] = QStringLiteral("reserve");
        copies += sync.round();
        settleBoth();
    }
    // One more round brings the last merge to the other side.
    copies += sync.round();
    settleBoth();
    for (Worker *side : sides) {
        const std::map<QString, QString> held = side->list();
        ASSERT_EQ(held.size(), size_t(topics.size()));
        for (const auto &[id, status] : decided)
            EXPECT_EQ(held.at(id), status) << (side == &desktop ? "desktop " : "laptop ") << id.toStdString();
    }
    EXPECT_EQ(bytesOf(paths[0]), bytesOf(paths[1]));

    // In step: more rounds move nothing, and nothing is written or said.
    const QDateTime written[2] = {QFileInfo(paths[0]).lastModified(), QFileInfo(paths[1]).lastModified()};
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(sync.round(), 0) << "round " << round;
        settleBoth();
    }
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(QFileInfo(paths[side]).lastModified(), written[side]) << "side " << side << " wrote again";
        EXPECT_EQ(sides[side]->ask("told").value(1), "0") << "side " << side << " said something";
    }
    const QStringList copyNames{"topics.json.changed-*", "topics.json.broken-*"};
    const QStringList kept = QDir(QFileInfo(paths[0]).absolutePath()).entryList(copyNames) +
        QDir(QFileInfo(paths[1]).absolutePath()).entryList(copyNames);
    EXPECT_EQ(kept, QStringList());
    std::printf("two Pelko: %d decisions on each side, %d copies by the sync program (%.2f a decision)\n", steps,
                copies, double(copies) / (2 * steps));
}

TEST(TwoPelko, OneFileLinkedIntoTwoDataFoldersHoldsBothSidesDecisions)
{
    const int steps = stepsToMake();
    test::TempHome home;
    const QString shared = home.filePath(QStringLiteral("Sync/topics.json"));
    const QString paths[2] = {home.filePath(QStringLiteral("a/pelko/topics.json")),
                              home.filePath(QStringLiteral("b/pelko/topics.json"))};
    const QList<Topic> topics = seed(2 * steps + 2);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shared).absolutePath()));
    ASSERT_TRUE(writeBytes(shared, TopicFile::encode(topics)));
    for (const QString &path : paths) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(QFile::link(shared, path));
    }
    Worker a(paths[0]);
    Worker b(paths[1]);
    ASSERT_TRUE(a.ready() && b.ready());
    std::map<QString, QString> decided;
    for (qsizetype step = 0; step < steps; ++step) {
        const Topic &first = topics.at(2 * step);
        const Topic &second = topics.at(2 * step + 1);
        ASSERT_EQ(a.ask("move " + idText(first).toUtf8() + " program").value(2), "true");
        ASSERT_EQ(b.ask("move " + idText(second).toUtf8() + " done").value(2), "true");
        decided[idText(first)] = QStringLiteral("program");
        decided[idText(second)] = QStringLiteral("done");
        ASSERT_EQ(a.ask("settle").value(1), "true");
        ASSERT_EQ(b.ask("settle").value(1), "true");
    }
    ASSERT_EQ(a.ask("settle").value(1), "true");
    ASSERT_EQ(b.ask("settle").value(1), "true");
    const QList<Topic> inFile = test::topicsInFile(shared);
    ASSERT_EQ(inFile.size(), topics.size());
    for (const Topic &topic : inFile) {
        if (decided.count(idText(topic))) {
            EXPECT_EQ(toText(topic.status), decided.at(idText(topic))) << topic.title.toString().toStdString();
        }
    }
    for (const QString &path : paths)
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays";

    const QDateTime written = QFileInfo(shared).lastModified();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(a.ask("settle").value(1), "true");
        ASSERT_EQ(b.ask("settle").value(1), "true");
    }
    EXPECT_EQ(QFileInfo(shared).lastModified(), written) << "written again with nothing changed";
    EXPECT_EQ(a.ask("told").value(1), "0");
    EXPECT_EQ(b.ask("told").value(1), "0");
    EXPECT_EQ(QDir(QFileInfo(shared).absolutePath()).entryList({"topics.json.changed-*", "topics.json.broken-*"}),
              QStringList());
}
