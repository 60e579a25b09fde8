// Another program writes the topic file just as Pelko starts: it copies another version over it,
// renames one over it, removes it and makes it again, cuts it short and writes it in place. The
// topic list ends with the file as that program left it: nothing kept aside as broken, no save refused,
// and the other program neither waits nor fails because of Pelko.
#include "base/FileCalls.h"
#include "model/TopicList.h"
#include "model/file/FileSettling.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileScan.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicStartRead.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelko;
using test::utc;

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

// `count` topics named after `name`, to sort, in the reserve and done long ago, long enough
// together for the start to scan them.
QList<Topic> largeStore(int count, const QString &name)
{
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::reserve, TopicStatus::done};
    QList<Topic> topics;
    for (int i = 0; i < count; ++i) {
        Topic t = test::bareTopic(QStringLiteral("%1 %2").arg(name).arg(i), statuses[i % 3]);
        if (t.status == TopicStatus::done)
            t.doneAt = kNow.addDays(-40);
        t.setWhy(QString(2500, QLatin1Char('w')) + t.title);
        topics << t;
    }
    return topics;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (wrote <= 0)
            return false;
        bytes = bytes.sliced(wrote);
    }
    return true;
}

// Runs a program to its end; what went wrong, or nothing.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(pelko::test::waitMs())) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

// Before each read of the whole file off the interface thread (TopicFileSync::BeforeRead): runs
// `before(n)` for the read numbered n (from 1) on the reading thread, and holds the read numbered
// `holdAt` until released. Should the interface thread wait for that read, the hold gives way after
// a minute: the test then fails rather than hangs.
class ReadGate {
public:
    explicit ReadGate(int holdAt = 0, std::function<void(int)> before = {})
        : m_holdAt(holdAt), m_before(std::move(before))
    {}
    ~ReadGate() { release(); }
    ReadGate(const ReadGate &) = delete;
    ReadGate &operator=(const ReadGate &) = delete;

    TopicFileSync::BeforeRead gate()
    {
        return [this] {
            std::unique_lock lock(m_mutex);
            const int n = ++m_reads;
            if (n == m_holdAt)
                m_held.wait_for(lock, std::chrono::minutes(1), [this] { return m_released; });
            lock.unlock();
            if (m_before)
                m_before(n);
        };
    }
    // How many reads came to the gate.
    int reads()
    {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }
    void release()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_held.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_held;
    int m_holdAt;
    std::function<void(int)> m_before;
    int m_reads = 0;
    bool m_released = false;
};

// A topic file of ours (no start record beside it: another program put it there) and the version
// another program brings.
struct StartHome {
    test::TempHome home;
    QString folder = home.filePath(QStringLiteral("data"));
    QString path = folder + QStringLiteral("/topics.json");
    FixedClock clock{kNow};
    QByteArray ours = TopicFile::encode(largeStore(600, QStringLiteral("Sujet")));
    QByteArray theirs = TopicFile::encode(largeStore(660, QStringLiteral("Leur sujet")));

    StartHome()
    {
        QDir().mkpath(folder);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(ours), ours.size());
        EXPECT_GT(ours.size(), TopicFileScan::kWorthScanning) << "scanned at start";
    }

    QList<Topic> theirTopics() const { return TopicFile::decode(theirs).value(); }

    // Their version written as a new file beside the topic file, to be renamed over it.
    QString theirsBeside() const
    {
        QString beside = folder + QStringLiteral("/.topics.json.sync-tmp");
        QFile file(beside);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(theirs), theirs.size());
        return beside;
    }

    // The list took their version whole, set nothing aside, and saves its decisions.
    void expectTheirs(test::TopicListOnFile &pair)
    {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return pair.topics.isComplete() && pair.topics.size() > 0; }, pelko::test::waitMs()));
        EXPECT_EQ(pair.topics.topics(), theirTopics());
        EXPECT_TRUE(pair.file.setAsidePath().isEmpty()) << pair.file.setAsidePath().toStdString();
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.broken-*")}, QDir::Files), QStringList());
        const Topic first = pair.topics.topics().value(0);
        pair.topics.move(first.id, TopicStatus::program);
        EXPECT_TRUE(pair.file.flush());
        EXPECT_TRUE(pair.file.saveError().isEmpty()) << pair.file.saveError().toStdString();
        const QList<Topic> saved = test::topicsInFile(path);
        ASSERT_EQ(saved.size(), theirTopics().size());
        EXPECT_EQ(saved[0].status, TopicStatus::program);
    }
};

} // namespace

// `cp theirs topics.json` opens the file, cuts it short and writes it: here it copies from a pipe,
// so that the start meets the file half written, and still being written. The topic file's sync waits for the
// copy to end and takes it; it never calls the half file broken nor moves it away from under `cp`.
TEST(TopicFileStart, ACopyOverTheFileAsItStartsIsWaitedForAndTaken)
{
    StartHome h;
    const QString pipe = h.home.filePath(QStringLiteral("their-copy"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess cp;
    cp.start(QStringLiteral("cp"), {pipe, h.path});
    ASSERT_TRUE(cp.waitForStarted());
    const int feed = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(feed, 0);
    const qsizetype half = h.theirs.size() / 2;
    ASSERT_TRUE(writeAll(feed, QByteArrayView(h.theirs).first(half)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(h.path).size() == half; }, pelko::test::waitMs()));
    // A little more of it all along, until the topic list has started.
    std::atomic<qsizetype> fed = half;
    std::atomic<bool> started = false;
    std::thread trickle([&] {
        while (!started && fed < h.theirs.size() - 1) {
            if (!writeAll(feed, QByteArrayView(h.theirs).sliced(fed, 1)))
                return;
            ++fed;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    ReadGate read(1); // the read once it has settled waits for the copy's end
    test::TopicListOnFile pair(h.path, h.clock, {}, read.gate());
    started = true;
    trickle.join();
    ASSERT_TRUE(writeAll(feed, QByteArrayView(h.theirs).sliced(fed)));
    ::close(feed);
    ASSERT_TRUE(cp.waitForFinished(pelko::test::waitMs()));
    EXPECT_EQ(cp.exitCode(), 0) << cp.readAllStandardError().toStdString();
    read.release();
    h.expectTheirs(pair);
}

// Another program's writes while the start scans the file: each at once, never refused (`truncate`
// opens without waiting), and the topic list starts from the file they leave.
TEST(TopicFileStart, WritesWhileTheFileIsScannedNeitherWaitNorFail)
{
    const struct {
        const char *name;
        std::function<QString(const StartHome &)> write;
    } cases[] = {
        {"renamed over it",
         [](const StartHome &h) {
             const QString beside = h.theirsBeside();
             return ::rename(QFile::encodeName(beside).constData(), QFile::encodeName(h.path).constData()) == 0
                 ? QString()
                 : QStringLiteral("rename: %1").arg(errno);
         }},
        {"cut short by truncate, then written in place",
         [](const StartHome &h) {
             QString cut = run(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("0"), h.path});
             if (!cut.isEmpty())
                 return cut;
             const int fd = ::open(QFile::encodeName(h.path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
             const bool wrote = fd >= 0 && writeAll(fd, h.theirs);
             if (fd >= 0)
                 ::close(fd);
             return wrote ? QString() : QStringLiteral("cannot write in place");
         }},
        {"copied over by cp",
         [](const StartHome &h) {
             return run(QStringLiteral("cp"), {h.theirsBeside(), h.path});
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartHome h;
        QString outcome = QStringLiteral("not written");
        auto ahead = std::make_unique<TopicStartRead>(h.path, h.clock, [&] { outcome = c.write(h); });
        test::TopicListOnFile pair(h.path, h.clock, {}, {}, std::move(ahead));
        EXPECT_TRUE(outcome.isEmpty()) << outcome.toStdString();
        h.expectTheirs(pair);
    }
}

// The file removed while it is scanned, then made again: at once (the read meets it empty, its
// maker still writing), or only once the sync has found nothing there. The sync takes the new
// file; it never moves it aside, and never refuses to save for a file it could not move.
TEST(TopicFileStart, AFileRemovedAndMadeAgainIsTakenNeverSetAside)
{
    {
        SCOPED_TRACE("made again at once");
        StartHome h;
        int maker = -1;
        ReadGate read(2, [&](int n) {
            if (n == 1)
                maker = ::open(QFile::encodeName(h.path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        });
        auto ahead = std::make_unique<TopicStartRead>(h.path, h.clock, [&] { QFile::remove(h.path); });
        test::TopicListOnFile pair(h.path, h.clock, {}, read.gate(), std::move(ahead));
        // The maker writes once the sync has read the empty file (and, unmended, moved it aside).
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return read.reads() >= 2 || pair.topics.isComplete(); }, pelko::test::waitMs()));
        ASSERT_GE(maker, 0);
        ASSERT_TRUE(writeAll(maker, h.theirs));
        ::close(maker);
        read.release();
        h.expectTheirs(pair);
    }
    {
        SCOPED_TRACE("made again after a while");
        StartHome h;
        auto ahead = std::make_unique<TopicStartRead>(h.path, h.clock, [&] { QFile::remove(h.path); });
        test::TopicListOnFile pair(h.path, h.clock, {}, {}, std::move(ahead));
        // Nothing there: the list is empty, as without a file.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pair.topics.isComplete() || !pair.file.saveError().isEmpty(); },
                                    pelko::test::waitMs()));
        EXPECT_TRUE(pair.topics.topics().isEmpty());
        // Made again later: the folder's watch brings it in, as it is: the empty list is never
        // written over it first (a sync tool would spread it).
        QFile file(h.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(h.theirs), h.theirs.size());
        file.close();
        const TopicFileWriter::Stamp made = TopicFileWriter::Stamp::of(h.path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pair.topics.size() > 0; }, pelko::test::waitMs()));
        EXPECT_EQ(TopicFileWriter::Stamp::of(h.path), made) << "Pelko wrote over the file that came back";
        h.expectTheirs(pair);
    }
}

// What stays unreadable once it has settled is still kept aside, as it is: a copy that stopped
// half way.
TEST(TopicFileStart, AHalfFileThatStaysSoIsKeptAsideOnceAtRest)
{
    StartHome h;
    const QByteArray half = h.theirs.left(h.theirs.size() / 2);
    {
        QFile file(h.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(half), half.size());
    }
    test::TopicListOnFile pair(h.path, h.clock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pair.file.setAsidePath().isEmpty(); }, pelko::test::waitMs()));
    EXPECT_TRUE(pair.topics.isComplete());
    EXPECT_TRUE(pair.topics.topics().isEmpty());
    QFile kept(pair.file.setAsidePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), half);
    EXPECT_FALSE(QFileInfo::exists(h.path));
}

namespace {

// Steps in at the reading thread's first read of the topic file's bytes: the hand of another
// program that cuts the file and writes it again in place, half at once, the rest a little later.
class RewriteInPlace final : public base::FileCalls::Driver {
public:
    explicit RewriteInPlace(const StartHome &home) : m_home(home) {}
    ~RewriteInPlace() override
    {
        base::FileCalls::setDriver(nullptr);
        if (m_rest.joinable())
            m_rest.join();
    }
    base::FileCalls::Answer before(base::FileCalls::Call call, const char *) override
    {
        if (call != base::FileCalls::Call::pread || m_done.exchange(true))
            return {};
        const int fd = ::open(QFile::encodeName(m_home.path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        const qsizetype half = m_home.theirs.size() / 2;
        writeAll(fd, QByteArrayView(m_home.theirs).first(half));
        m_rest = std::thread([this, fd, half] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            writeAll(fd, QByteArrayView(m_home.theirs).sliced(half));
            ::close(fd);
        });
        return {};
    }

private:
    const StartHome &m_home;
    std::atomic<bool> m_done = false;
    std::thread m_rest;
};

} // namespace

// `cp` over the file while the start reads its bytes: the read comes up shorter than the file was
// when opened. That is no unreadable file: it is read again once the copy is done.
TEST(TopicFileStart, AReadCutShortByAWriteInPlaceIsReadAgainOnceItSettles)
{
    StartHome h;
    RewriteInPlace rewrite(h);
    ReadGate read(0, [&](int n) {
        if (n == 1)
            base::FileCalls::setDriver(&rewrite);
    });
    auto ahead = std::make_unique<TopicStartRead>(h.path, h.clock);
    test::TopicListOnFile pair(h.path, h.clock, {}, read.gate(), std::move(ahead));
    h.expectTheirs(pair);
    EXPECT_GE(read.reads(), 2) << "the file was never read again";
}

// A file another program never stops writing (a slow download into it): the start says so once
// the longest wait has passed, and quitting does not wait for the writer.
TEST(TopicFileStart, AFileThatNeverSettlesIsSaidAndQuittingDoesNotWaitForIt)
{
    StartHome h;
    std::atomic<bool> writing = true;
    std::thread writer;
    // However the test ends, the writer stops and is waited for.
    const auto stopWriter = qScopeGuard([&] {
        writing = false;
        if (writer.joinable())
            writer.join();
    });
    ReadGate read(0, [&](int n) {
        if (n != 1)
            return;
        // From the first read on, their version copied in from a source slower than the test
        // lasts: the file is cut, then grows by a few bytes every few milliseconds.
        writer = std::thread([&] {
            const int fd = ::open(QFile::encodeName(h.path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            for (qsizetype at = 0; writing && at < h.theirs.size(); at += 64) {
                writeAll(fd, QByteArrayView(h.theirs).sliced(at, std::min<qsizetype>(64, h.theirs.size() - at)));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ::close(fd);
        });
    });
    // The read meets a file cut short that keeps growing.
    {
        auto pair = std::make_unique<test::TopicListOnFile>(h.path, h.clock, TopicFileSync::Fallback{}, read.gate(),
                                                            std::make_unique<TopicStartRead>(h.path, h.clock));
        QSignalSpy told(&pair->file, &TopicFileSync::fileBeingWrittenChanged);
        // Said once the longest wait has passed.
        ASSERT_TRUE(told.wait(pelko::test::waitMs())) << "never said the file is being written";
        EXPECT_TRUE(pair->file.isFileBeingWritten());
        EXPECT_FALSE(pair->topics.isComplete());
        EXPECT_EQ(QDir(h.folder).entryList({QStringLiteral("*.broken-*")}, QDir::Files), QStringList());
        pair.reset(); // quitting: the writer is still at it
    }
    EXPECT_TRUE(writing);
    writing = false;
    writer.join();
    EXPECT_EQ(QDir(h.folder).entryList({QStringLiteral("*.broken-*")}, QDir::Files), QStringList());
}
