#include "base/FileCalls.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

using namespace pelko;
using test::bareTopic;
using test::topicsInFile;
using test::utc;

// A topic file changed by another program while Pelko runs is never written over, and nothing
// in it is lost: what it added is taken in, whatever else it holds is kept aside, whether Pelko
// had something waiting to be written or not.

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How another program writes the file.
enum class Way {
    replaced,  // a new file renamed over it, as careful programs do
    rewritten, // truncated and written again in place, as a plain editor does
};

void writeAsAnotherProgram(const QString &path, const QByteArray &bytes, Way way)
{
    if (way == Way::replaced) {
        const QString fresh = path + ".their-new";
        QFile f(fresh);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
}

// Waits until the sync has compared the file with what it last read or wrote; the outcome.
std::optional<bool> nextCheck(QSignalSpy &checked)
{
    const qsizetype before = checked.count();
    if (!QTest::qWaitFor([&] { return checked.count() > before; }, pelko::test::waitMs()))
        return std::nullopt;
    return checked.last().first().toBool();
}

struct TopicFileHome {
    test::TempHome home;
    QString path = home.filePath("data/topics.json");
    FixedClock clock{kNow};

    TopicFileHome() { QDir().mkpath(QFileInfo(path).absolutePath()); }
    void seed(const QList<Topic> &topics) { writeAsAnotherProgram(path, TopicFile::encode(topics), Way::rewritten); }
};

} // namespace

TEST(TopicFileChanges, AFileChangedElsewhereWithNothingWaitingIsMergedNotTakenWhole)
{
    for (Way way : {Way::replaced, Way::rewritten}) {
        SCOPED_TRACE(way == Way::replaced ? "replaced" : "rewritten in place");
        TopicFileHome h;
        const Topic a = bareTopic("a");
        h.seed({a});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        QSignalSpy checked(&topicFile, &TopicFileSync::fileChecked);
        QSignalSpy updates(&list, &TopicList::topicsUpdated);
        QSignalSpy setAside(&topicFile, &TopicFileSync::topicFileSetAside);
        list.move(a.id, TopicStatus::reserve); // a decision, done and written
        ASSERT_TRUE(topicFile.flush());
        ASSERT_TRUE(list.canUndo());

        // Their version holds two topics of their own and not the one Pelko decided on.
        const QList<Topic> theirs{bareTopic("b"), bareTopic("c", TopicStatus::program)};
        writeAsAnotherProgram(h.path, TopicFile::encode(theirs), way);
        // The watcher sees the change; their topics join the list, Pelko's decision stays.
        std::optional<bool> outcome;
        while ((outcome = nextCheck(checked)) && !*outcome) {
        }
        ASSERT_EQ(outcome, std::optional<bool>(true));
        ASSERT_TRUE(topicFile.flush());
        ASSERT_EQ(list.topics().size(), 3);
        EXPECT_EQ(list.topics()[0].id, a.id);
        EXPECT_EQ(list.topics()[0].status, TopicStatus::reserve);
        EXPECT_EQ(list.topics().mid(1), theirs);
        for (const QList<QVariant> &update : std::as_const(updates))
            EXPECT_FALSE(update.first().value<TopicChange>().reloaded);
        EXPECT_TRUE(list.canUndo()); // the decision stays undoable
        EXPECT_EQ(setAside.count(), 0);
        EXPECT_EQ(topicsInFile(h.path), list.topics());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QDir(QFileInfo(h.path).absolutePath()).entryList({"topics.json.changed-*"}).isEmpty(); },
            pelko::test::waitMs()))
            << "nothing of theirs is left that the list does not hold";

        // The next decision applies to the merged list and writes it.
        list.move(theirs[0].id, TopicStatus::program);
        ASSERT_TRUE(topicFile.flush());
        const QList<Topic> written = topicsInFile(h.path);
        ASSERT_EQ(written.size(), 3);
        EXPECT_EQ(written[0].status, TopicStatus::reserve);
        EXPECT_EQ(written[1].status, TopicStatus::program);
        EXPECT_EQ(written[2], theirs[1]);
        // And that write of Pelko's own is not taken for another program's.
        topicFile.checkFile();
        EXPECT_EQ(nextCheck(checked), std::optional<bool>(false));
    }
}

// Met by a write (a decision came before the sync looked at the file again), another program's
// version is kept aside while it is merged, then the merged list is written and the copy goes.
TEST(TopicFileChanges, AFileChangedElsewhereWhileAChangeWaitsIsMergedNotWrittenOver)
{
    for (Way way : {Way::replaced, Way::rewritten}) {
        SCOPED_TRACE(way == Way::replaced ? "replaced" : "rewritten in place");
        TopicFileHome h;
        const Topic a = bareTopic("a"), b = bareTopic("b");
        h.seed({a, b});
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        QSignalSpy setAside(&topicFile, &TopicFileSync::topicFileSetAside);

        const Topic x = bareTopic("x");
        writeAsAnotherProgram(h.path, TopicFile::encode({x}), way);
        list.move(a.id, TopicStatus::program);
        ASSERT_TRUE(topicFile.flush());

        EXPECT_EQ(setAside.count(), 0);
        const QList<Topic> ours = topicsInFile(h.path);
        ASSERT_EQ(ours.size(), 3);
        EXPECT_EQ(ours[0].status, TopicStatus::program);
        EXPECT_EQ(ours[1], b);
        EXPECT_EQ(ours[2], x);
        EXPECT_EQ(ours, list.topics());
        EXPECT_TRUE(QDir(QFileInfo(h.path).absolutePath()).entryList({"topics.json.changed-*"}).isEmpty());

        // When it settles, the sync finds its own file there: nothing more happens.
        QSignalSpy checked(&topicFile, &TopicFileSync::fileChecked);
        topicFile.checkFile();
        EXPECT_EQ(nextCheck(checked), std::optional<bool>(false));
        EXPECT_EQ(list.topics().size(), 3);
        EXPECT_EQ(setAside.count(), 0);
    }
}

namespace {

// Holds the writer at the removal of a version kept aside until let go: a slow disk under the
// removal.
class HeldRemoval final : public base::FileCalls::Driver {
public:
    ~HeldRemoval() override
    {
        base::FileCalls::setDriver(nullptr);
        letGo();
    }
    base::FileCalls::Answer before(base::FileCalls::Call call, const char *path) override
    {
        if (call != base::FileCalls::Call::unlinkat || !path || !QByteArray(path).contains(".changed-"))
            return {};
        std::unique_lock lock(m_mutex);
        m_held = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::milliseconds(pelko::test::waitMs()), [this] { return m_letGo; });
        return {};
    }
    // Once the writer is held: lets it go a little later, from another thread.
    std::thread letGoOnceHeld()
    {
        return std::thread([this] {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait_for(lock, std::chrono::milliseconds(pelko::test::waitMs()), [this] { return m_held; });
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            letGo();
        });
    }

private:
    void letGo()
    {
        std::lock_guard lock(m_mutex);
        m_letGo = true;
        m_changed.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false, m_letGo = false;
};

} // namespace

// Another program's version holding nothing the list lacks (a sync tool's copy of an earlier
// version, written again), met by a write: kept aside, found taken in whole, then removed, and a
// flush waits for that removal too: nothing is left on disk that the person was not told of.
TEST(TopicFileChanges, AVersionTakenInWholeIsGoneOnceTheListIsFlushed)
{
    TopicFileHome h;
    const Topic a = bareTopic("a"), b = bareTopic("b");
    h.seed({a, b});
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    QSignalSpy setAside(&topicFile, &TopicFileSync::topicFileSetAside);
    HeldRemoval held;
    base::FileCalls::setDriver(&held);
    std::thread letGo = held.letGoOnceHeld();

    writeAsAnotherProgram(h.path, TopicFile::encode({a, b}) + "\n", Way::replaced);
    list.move(a.id, TopicStatus::program);
    const bool flushed = topicFile.flush();
    const QString kept = h.path + ".changed-20261028T091500Z";
    const bool keptAfterFlush = QFileInfo::exists(kept);
    letGo.join();

    EXPECT_TRUE(flushed);
    EXPECT_FALSE(keptAfterFlush) << "their version was still kept aside once the flush returned";
    EXPECT_EQ(setAside.count(), 0);
    ASSERT_EQ(list.topics().size(), 2);
    EXPECT_EQ(list.topic(a.id)->status, TopicStatus::program);
}

// A save copies the topics it did not change from the file Pelko last read or wrote, and only
// while that file's bytes are still the ones it read: another program's change, even one made in
// place to the same size with the dates put back, makes Pelko write its own list from memory.
TEST(TopicFileChanges, ASaveNeverCopiesBytesChangedSinceTheyWereRead)
{
    enum class Change { replaced, rewritten, sameSizeSameDates };
    for (const Change change : {Change::replaced, Change::rewritten, Change::sameSizeSameDates}) {
        SCOPED_TRACE(int(change));
        TopicFileHome h;
        QList<Topic> topics;
        for (int i = 0; i < 40; ++i)
            topics.append(bareTopic(QStringLiteral("Sujet numéro %1").arg(i, 2, 10, QLatin1Char('0'))));
        h.seed(topics);
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        ASSERT_EQ(list.topics(), topics);
        // One write of Pelko's own first: the next copies from the file it wrote.
        list.setNote(topics[0].id, QStringLiteral("Une note"));
        ASSERT_TRUE(topicFile.flush());
        const QList<Topic> ours = list.topics();
        ASSERT_EQ(read(h.path), TopicFile::encode(ours));

        QByteArray theirs = read(h.path);
        theirs.replace("Sujet numéro 07", "Sujet NUMÉRO 07");
        ASSERT_NE(theirs, read(h.path));
        if (change == Change::sameSizeSameDates) {
            struct stat before {};
            ASSERT_EQ(::stat(QFile::encodeName(h.path).constData(), &before), 0);
            QFile f(h.path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite)); // in place, not truncated
            ASSERT_EQ(f.write(theirs), theirs.size());
            f.close();
            const timespec dates[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(h.path).constData(), dates, 0), 0);
        } else {
            writeAsAnotherProgram(h.path, theirs, change == Change::replaced ? Way::replaced : Way::rewritten);
        }
        // A decision comes before the sync has looked at the file again: the file holds the list
        // as this build encodes it, their change merged into it, never a mix of bytes.
        list.move(topics[30].id, TopicStatus::program);
        ASSERT_TRUE(topicFile.flush());
        EXPECT_EQ(read(h.path), TopicFile::encode(list.topics()));
        EXPECT_EQ(topicsInFile(h.path).at(7).title, QStringLiteral("Sujet NUMÉRO 07"));
        EXPECT_EQ(list.topic(topics[30].id)->status, TopicStatus::program);
        EXPECT_EQ(list.topic(topics[0].id)->note, QStringLiteral("Une note"));
        EXPECT_TRUE(QDir(QFileInfo(h.path).absolutePath()).entryList({"topics.json.changed-*"}).isEmpty());
    }
}

TEST(TopicFileChanges, PelkosOwnWritesTouchesAndCopiesOfTheSameBytesAreNoChange)
{
    TopicFileHome h;
    QList<Topic> topics;
    for (int i = 0; i < 30; ++i)
        topics.append(bareTopic(QStringLiteral("t%1").arg(i)));
    h.seed(topics);
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    QSignalSpy checked(&topicFile, &TopicFileSync::fileChecked);
    QSignalSpy setAside(&topicFile, &TopicFileSync::topicFileSetAside);
    QSignalSpy updates(&list, &TopicList::topicsUpdated);
    for (int i = 0; i < 30; ++i) {
        list.move(topics[i].id, i % 2 ? TopicStatus::program : TopicStatus::reserve);
        if (i % 7 == 0)
            QCoreApplication::processEvents(); // let some checks run between the writes
    }
    ASSERT_TRUE(topicFile.flush());
    topicFile.checkFile();
    EXPECT_EQ(nextCheck(checked), std::optional<bool>(false));

    // Its dates moved, its mode changed, the same bytes copied over it: still Pelko's file.
    const QByteArray bytes = read(h.path);
    ::utime(QFile::encodeName(h.path).constData(), nullptr);
    ::chmod(QFile::encodeName(h.path).constData(), 0640);
    writeAsAnotherProgram(h.path, bytes, Way::replaced);
    topicFile.checkFile();
    EXPECT_EQ(nextCheck(checked), std::optional<bool>(false));
    list.move(topics[0].id, TopicStatus::done);
    ASSERT_TRUE(topicFile.flush());

    for (const QList<QVariant> &outcome : checked)
        EXPECT_FALSE(outcome.first().toBool());
    EXPECT_EQ(setAside.count(), 0);
    for (const QList<QVariant> &update : updates)
        EXPECT_FALSE(update.first().value<TopicChange>().reloaded);
    EXPECT_EQ(topicsInFile(h.path), list.topics());
}

TEST(TopicFileChanges, AnUnreadableVersionFromElsewhereIsKeptAsideAndTheListWrittenAgain)
{
    TopicFileHome h;
    const Topic a = bareTopic("a");
    h.seed({a});
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    QSignalSpy checked(&topicFile, &TopicFileSync::fileChecked);
    writeAsAnotherProgram(h.path, "[{\"half\": ", Way::replaced);
    topicFile.checkFile();
    ASSERT_EQ(nextCheck(checked), std::optional<bool>(true));
    ASSERT_TRUE(topicFile.flush());
    EXPECT_EQ(list.topics(), QList<Topic>{a});
    EXPECT_EQ(read(topicFile.setAsidePath()), QByteArray("[{\"half\": "));
    EXPECT_EQ(topicsInFile(h.path), QList<Topic>{a});
}

TEST(TopicFileChanges, AFileMadeElsewhereBeforeTheFirstWriteIsTakenIn)
{
    TopicFileHome h;
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    ASSERT_TRUE(list.topics().isEmpty());
    QSignalSpy checked(&topicFile, &TopicFileSync::fileChecked);
    const QList<Topic> theirs{bareTopic("made elsewhere")};
    writeAsAnotherProgram(h.path, TopicFile::encode(theirs), Way::replaced);
    topicFile.checkFile();
    ASSERT_EQ(nextCheck(checked), std::optional<bool>(true));
    ASSERT_TRUE(topicFile.flush());
    EXPECT_EQ(list.topics(), theirs);
    EXPECT_EQ(topicsInFile(h.path), theirs);
}
