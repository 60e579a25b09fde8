#include "platform/SingleInstance.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <latch>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pelko::platform;
using Role = SingleInstance::Role;
using State = InstanceMessage::Decoded::State;

namespace {

// A data folder and a private runtime folder of their own for one test.
struct Folders {
    QTemporaryDir root;
    QString data = root.filePath("data/pelko");
    QString runtime = root.filePath("runtime");

    Folders()
    {
        QDir().mkpath(data);
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
    }
    SingleInstance::Place place(bool withRuntime = true) const
    {
        return SingleInstance::Place::of(data, withRuntime ? runtime : QString());
    }
};

// A later process, played on another thread (it blocks while the running one answers), while
// this thread's event loop serves the running one.
Role startLater(const SingleInstance::Place &place, const QStringList &arguments, int timeoutMs = 10000)
{
    auto later = std::async(std::launch::async, [place, arguments, timeoutMs] {
        SingleInstance instance(place);
        return instance.start(arguments, timeoutMs);
    });
    while (later.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return later.get();
}

bool sendLater(const SingleInstance::Place &place, const QStringList &arguments)
{
    auto later =
        std::async(std::launch::async, [place, arguments] { return SingleInstance::send(arguments, 5000, place); });
    while (later.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return later.get();
}

// A socket file at `path` that nobody listens on any more, as a process that died leaves it.
bool plantDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

} // namespace

TEST(InstanceMessage, DecodesWhatItEncodesAndRefusesWhatIsNotAMessage)
{
    const QStringList link{"pelko://inbox", "pelko://topic/ABC"};
    EXPECT_EQ(InstanceMessage::decode(InstanceMessage::encode(link)).arguments, link);
    EXPECT_EQ(InstanceMessage::decode(InstanceMessage::encode(link)).state, State::complete);
    // Line breaks inside an argument and empty arguments cannot break the framing.
    const auto odd = InstanceMessage::decode(InstanceMessage::encode({"a\nb", "", "c\r\n"}));
    EXPECT_EQ(odd.state, State::complete);
    EXPECT_EQ(odd.arguments, QStringList({"ab", "c"}));

    struct Case {
        QByteArray bytes;
        State state;
        QStringList arguments;
    };
    const Case cases[] = {
        {"\n", State::complete, {}},
        {"pelko://inbox\n\n", State::complete, {"pelko://inbox"}},
        {"", State::incomplete, {}},
        {"pelko://in", State::incomplete, {}},
        {"pelko://inbox\n", State::incomplete, {}},
        {"pelko://inbox\n\nmore", State::invalid, {}},
        {"\n\n", State::invalid, {}},
        {"\nx\n\n", State::invalid, {}},
        {QByteArray(InstanceMessage::maxBytes + 1, 'x'), State::invalid, {}},
        {QByteArray(InstanceMessage::maxBytes - 2, 'x') + "\n\n",
         State::complete,
         {QString(InstanceMessage::maxBytes - 2, 'x')}},
        {"\xff\xfe\n\n", State::complete, {QString::fromUtf8("\xff\xfe")}},
        // Carriage returns are no part of an argument, and a line of them is no argument.
        {"pelko://inbox\r\n\n", State::complete, {"pelko://inbox"}},
        {"a\r\n\r\nb\rc\n\n", State::complete, {"a", "bc"}},
        {"\r\n\n", State::complete, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.left(40).toStdString());
        const auto decoded = InstanceMessage::decode(c.bytes);
        EXPECT_EQ(decoded.state, c.state);
        EXPECT_EQ(decoded.arguments, c.arguments);
    }
}

TEST(SingleInstance, TheFirstListensAndALaterOneHandsOverItsLinkAndLeaves)
{
    for (bool withRuntime : {true, false}) {
        SCOPED_TRACE(withRuntime ? "channel in the runtime folder" : "channel in the abstract namespace");
        Folders folders;
        SingleInstance first(folders.place(withRuntime));
        ASSERT_EQ(first.start({}), Role::primary);
        QSignalSpy received(&first, &SingleInstance::received);

        EXPECT_EQ(startLater(folders.place(withRuntime), {"pelko://inbox", "pelko://topic/ABC"}), Role::forwarded);
        ASSERT_TRUE(received.count() == 1 || received.wait(pelko::test::waitMs()));
        EXPECT_EQ(received.first().first().toStringList(), QStringList({"pelko://inbox", "pelko://topic/ABC"}));

        // A later start with no link only asks to be shown.
        EXPECT_EQ(startLater(folders.place(withRuntime), {}), Role::forwarded);
        ASSERT_TRUE(received.count() == 2 || received.wait(pelko::test::waitMs()));
        EXPECT_TRUE(received.last().first().toStringList().isEmpty());

        // The widget's way in: a link handed over without ever becoming the running one.
        EXPECT_TRUE(sendLater(folders.place(withRuntime), {"pelko://program"}));
        ASSERT_TRUE(received.count() == 3 || received.wait(pelko::test::waitMs()));
        EXPECT_EQ(received.last().first().toStringList(), QStringList({"pelko://program"}));
    }
}

TEST(SingleInstance, WithNobodyRunningTheNextStartRunsAndALinkIsNotDelivered)
{
    Folders folders;
    {
        SingleInstance first(folders.place());
        ASSERT_EQ(first.start({}), Role::primary);
    }
    EXPECT_FALSE(SingleInstance::send({"pelko://inbox"}, 2000, folders.place()));
    SingleInstance next(folders.place());
    EXPECT_EQ(next.start({}), Role::primary);
}

TEST(SingleInstance, WhatADeadPelkoLeftBehindNeitherBlocksAStartNorTakesALink)
{
    for (bool withRuntime : {true, false}) {
        SCOPED_TRACE(withRuntime ? "channel in the runtime folder" : "channel in the abstract namespace");
        Folders folders;
        const SingleInstance::Place place = folders.place(withRuntime);
        // A lock file naming a channel, and that channel's socket file, both left by a process that
        // died; and a live socket of someone else at the name older versions used in the shared
        // temporary folder.
        const QString deadChannel = folders.runtime + "/pelko-dead.socket";
        ASSERT_TRUE(plantDeadSocket(deadChannel));
        QFile lock(place.lockFile);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QFile::encodeName(deadChannel) + "\n");
        lock.close();
        if (withRuntime) {
            ASSERT_TRUE(plantDeadSocket(place.socketFile));
        }
        QLocalServer squatter;
        const QString oldName =
            "pelko-" +
            QString::fromLatin1(
                QCryptographicHash::hash(folders.data.toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
        QLocalServer::removeServer(oldName);
        ASSERT_TRUE(squatter.listen(oldName));

        SingleInstance first(place);
        ASSERT_EQ(first.start({}, 2000), Role::primary);
        QSignalSpy received(&first, &SingleInstance::received);
        EXPECT_EQ(startLater(place, {"pelko://inbox"}), Role::forwarded);
        ASSERT_TRUE(received.count() == 1 || received.wait(pelko::test::waitMs()));
        EXPECT_EQ(received.first().first().toStringList(), QStringList({"pelko://inbox"}));
        EXPECT_FALSE(squatter.hasPendingConnections());
    }
}

TEST(SingleInstance, AChannelOfAnotherAccountGetsNoLinkAndGivesNone)
{
    // The kernel tells each end the other's account; an account that differs stands for another
    // person. `owner` is the account each side expects of the other.
    const uid_t other = ::geteuid() + 1;

    // A later process that finds a channel of another account does not hand its link over.
    {
        Folders folders;
        SingleInstance running(folders.place());
        ASSERT_EQ(running.start({}), Role::primary);
        QSignalSpy received(&running, &SingleInstance::received);
        SingleInstance::Place expectingOther = folders.place();
        expectingOther.owner = other;
        EXPECT_EQ(startLater(expectingOther, {"pelko://topic/secret"}, 2000), Role::failed);
        EXPECT_FALSE(sendLater(expectingOther, {"pelko://topic/secret"}));
        // The running one was reached but heard nothing: the later process aborted at once.
        EXPECT_EQ(received.count(), 0);
        EXPECT_EQ(startLater(folders.place(), {"pelko://inbox"}), Role::forwarded);
        ASSERT_TRUE(received.count() == 1 || received.wait(pelko::test::waitMs()));
        EXPECT_EQ(received.first().first().toStringList(), QStringList({"pelko://inbox"}));
    }
    // A running process takes nothing from a process of another account.
    {
        Folders folders;
        SingleInstance::Place runningForOther = folders.place();
        runningForOther.owner = other;
        SingleInstance running(runningForOther);
        ASSERT_EQ(running.start({}), Role::primary);
        QSignalSpy received(&running, &SingleInstance::received);
        EXPECT_EQ(startLater(folders.place(), {"pelko://topic/x"}, 1500), Role::failed);
        EXPECT_FALSE(sendLater(folders.place(), {"pelko://topic/x"}));
        EXPECT_EQ(received.count(), 0);
    }
}

TEST(SingleInstance, ALinkTooLongForTheChannelIsRefusedWithItsReason)
{
    Folders folders;
    auto running = std::make_unique<SingleInstance>(folders.place());
    ASSERT_EQ(running->start({}), Role::primary);
    QSignalSpy received(running.get(), &SingleInstance::received);
    const QString huge = "pelko://topic/" + QString(InstanceMessage::maxBytes, 'a');
    SingleInstance later(folders.place());
    EXPECT_EQ(later.start({huge}, 2000), Role::failed);
    EXPECT_TRUE(later.problem().contains("longer")) << later.problem().toStdString();
    EXPECT_FALSE(SingleInstance::send({huge}, 2000, folders.place()));
    EXPECT_EQ(received.count(), 0);
    // Alone, the same link is the running process's own to handle.
    running.reset();
    SingleInstance alone(folders.place());
    EXPECT_EQ(alone.start({huge}), Role::primary);
}

TEST(SingleInstance, TheChannelIsPrivateAndDecidedPerDataFolder)
{
    Folders a, b;
    EXPECT_NE(a.place().socketFile, b.place().socketFile);
    EXPECT_TRUE(a.place().socketFile.startsWith(a.runtime + "/"));
    EXPECT_TRUE(a.place().lockFile.startsWith(a.data + "/"));
    // A runtime folder whose sockets could not be named (too long a path) leaves the abstract
    // namespace.
    EXPECT_TRUE(SingleInstance::Place::of(a.data, "/" + QString(200, 'r')).socketFile.isEmpty());

    // A runtime folder that others may enter is not used: the channel goes to the abstract
    // namespace, and still works.
    ::chmod(QFile::encodeName(a.runtime).constData(), 0755);
    SingleInstance first(a.place());
    ASSERT_EQ(first.start({}), Role::primary);
    EXPECT_FALSE(QFile::exists(a.place().socketFile));
    QSignalSpy received(&first, &SingleInstance::received);
    EXPECT_EQ(startLater(a.place(), {"pelko://inbox"}), Role::forwarded);
    EXPECT_TRUE(received.count() == 1 || received.wait(pelko::test::waitMs()));
    // The lock file, which names the channel, is the person's alone.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(a.place().lockFile).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST(SingleInstance, WaitingForAnEndedProcessReturnsAtOnce)
{
    EXPECT_TRUE(SingleInstance::waitForExit(0));
    // A process id far beyond any running one.
    EXPECT_TRUE(SingleInstance::waitForExit(4'000'000, 1000));
    // This very process never ends while it waits.
    EXPECT_FALSE(SingleInstance::waitForExit(QCoreApplication::applicationPid(), 100));
}

namespace {

// What may stand at the lock's name before any Pelko runs: each is moved aside, and a fresh lock
// made, by the first start.
struct OddLock {
    const char *name;
    std::function<bool(const QString &lockFile, const QString &elsewhere)> plant;
};

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return file.setPermissions(permissions);
}

const OddLock kOddLocks[] = {
    {"a link to a file elsewhere",
     [](const QString &lock, const QString &elsewhere) {
         return writeFile(elsewhere, "kept\n", QFile::ReadOwner | QFile::WriteOwner) && QFile::link(elsewhere, lock);
     }},
    {"a link to nothing",
     [](const QString &lock, const QString &elsewhere) { return QFile::link(elsewhere + ".none", lock); }},
    {"a link to itself", [](const QString &lock, const QString &) { return QFile::link(lock, lock); }},
    {"a folder", [](const QString &lock, const QString &) { return QDir().mkpath(lock + "/inside"); }},
    {"a read-only file", [](const QString &lock, const QString &) { return writeFile(lock, "", QFile::ReadOwner); }},
    {"a FIFO", [](const QString &lock, const QString &) { return ::mkfifo(QFile::encodeName(lock), 0600) == 0; }},
    {"a file of another account",
     [](const QString &lock, const QString &) {
         return writeFile(lock, "@pelko-someone-else\n", QFile::ReadOwner | QFile::WriteOwner) &&
             ::chown(QFile::encodeName(lock), ::geteuid() + 1, ::getegid()) == 0;
     }},
    {"a file with a second name",
     [](const QString &lock, const QString &elsewhere) {
         return writeFile(elsewhere, "", QFile::ReadOwner | QFile::WriteOwner) &&
             ::link(QFile::encodeName(elsewhere), QFile::encodeName(lock)) == 0;
     }},
};

} // namespace

TEST(SingleInstance, WhateverStandsAtTheLocksNameTwoPelkosNeverBothRun)
{
    for (const OddLock &odd : kOddLocks) {
        SCOPED_TRACE(odd.name);
        Folders folders;
        const SingleInstance::Place place = folders.place();
        const QString elsewhere = folders.root.filePath("elsewhere");
        if (!odd.plant(place.lockFile, elsewhere)) {
            // Only the superuser may give a file to another account.
            ASSERT_NE(::geteuid(), 0u) << "cannot plant " << odd.name;
            continue;
        }
        // Whatever was there never keeps a later start waiting: a link is refused at once.
        EXPECT_FALSE(SingleInstance::send({"pelko://inbox"}, 1000, place));

        SingleInstance first(place);
        ASSERT_EQ(first.start({}, 3000), Role::primary) << first.problem().toStdString();
        QSignalSpy received(&first, &SingleInstance::received);
        // The lock now is a regular file of this account, the odd one kept beside it.
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(place.lockFile).constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_uid, ::geteuid());
        EXPECT_EQ(info.st_nlink, 1u);
        EXPECT_EQ(QDir(folders.data).entryList({"instance.lock.set-aside-*"}, QDir::AllEntries | QDir::System).size(),
                  1);
        // A link's target is never written through it.
        if (QFileInfo(elsewhere).isFile()) {
            QFile target(elsewhere);
            ASSERT_TRUE(target.open(QIODevice::ReadOnly));
            EXPECT_TRUE(target.readAll() == "kept\n" || target.size() == 0);
        }

        // Every later start, and another one racing it, hands over and leaves.
        EXPECT_EQ(startLater(place, {"pelko://inbox"}), Role::forwarded);
        ASSERT_TRUE(received.count() == 1 || received.wait(pelko::test::waitMs()));
        auto racing = std::async(std::launch::async, [place] {
            SingleInstance instance(place);
            return instance.start({"pelko://program"}, 10000);
        });
        EXPECT_EQ(startLater(place, {"pelko://report"}), Role::forwarded);
        while (racing.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        EXPECT_EQ(racing.get(), Role::forwarded);
    }
}

TEST(SingleInstance, TwoFirstStartsRepairingOneOddLockNeverBothRun)
{
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Folders folders;
        const SingleInstance::Place place = folders.place();
        ASSERT_EQ(::mkfifo(QFile::encodeName(place.lockFile), 0600), 0);
        // Both start at once on the FIFO and hold on until both know their role; neither answers
        // the other (no event loop runs), so the one that does not run fails after its time.
        std::latch both(2);
        auto start = [place, &both] {
            SingleInstance instance(place);
            const Role role = instance.start({}, 500);
            both.arrive_and_wait();
            return role;
        };
        auto a = std::async(std::launch::async, start);
        auto b = std::async(std::launch::async, start);
        const Role first = a.get();
        const Role second = b.get();
        EXPECT_EQ(int(first == Role::primary) + int(second == Role::primary), 1);
    }
}

TEST(SingleInstance, ADataFolderOtherAccountsMayWriteInIsRefused)
{
    struct Case {
        const char *name;
        std::function<bool(const QString &data)> spoil;
    };
    const Case cases[] = {
        {"open to every account", [](const QString &data) { return ::chmod(QFile::encodeName(data), 0777) == 0; }},
        // (A group of its own, which umask 002 leaves writable, is the person's: not this one.)
        {"open to another group",
         [](const QString &data) {
             return ::chmod(QFile::encodeName(data), 0770) == 0 &&
                 ::chown(QFile::encodeName(data), ::geteuid(), ::getegid() + 1) == 0;
         }},
        {"another account's",
         [](const QString &data) { return ::chown(QFile::encodeName(data), ::geteuid() + 1, ::getegid()) == 0; }},
        {"in a folder open to every account",
         [](const QString &data) { return ::chmod(QFile::encodeName(QFileInfo(data).absolutePath()), 0777) == 0; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Folders folders;
        if (!c.spoil(folders.data)) {
            ASSERT_NE(::geteuid(), 0u);
            continue;
        }
        SingleInstance instance(folders.place());
        EXPECT_EQ(instance.start({}, 1000), Role::refused);
        EXPECT_FALSE(instance.problem().isEmpty());
        EXPECT_FALSE(QFile::exists(folders.place().lockFile));
    }
    // A shared folder that keeps each account's entries its own (as /tmp does) may hold it.
    Folders sticky;
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(sticky.data).absolutePath()), 01777), 0);
    SingleInstance instance(sticky.place());
    EXPECT_EQ(instance.start({}, 1000), Role::primary);
}

namespace {

// A Pelko running in another process: it takes the lock of the data folder as Pelko does and
// prints the links handed to it.
class RunningElsewhere {
public:
    RunningElsewhere(const QString &data, const QString &runtime)
    {
        m_process.start(QStringLiteral(PELKO_HOLD_INSTANCE_BINARY), {data, runtime});
    }
    ~RunningElsewhere() { stop(); }
    // Its role, once it has said it.
    QString role() { return waitForLine() ? m_lines.first() : QString(); }
    // Whether it was handed `link`.
    bool received(const QString &link)
    {
        return QTest::qWaitFor(
                   [&] {
                       readLines();
                       return m_lines.contains("received " + link) || m_process.state() == QProcess::NotRunning;
                   },
                   pelko::test::waitMs()) &&
            m_lines.contains("received " + link);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    void readLines()
    {
        m_buffer += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 1);
        }
    }
    bool waitForLine()
    {
        return QTest::qWaitFor(
                   [&] {
                       readLines();
                       return !m_lines.isEmpty() || m_process.state() == QProcess::NotRunning;
                   },
                   pelko::test::waitMs()) &&
            !m_lines.isEmpty();
    }

    QProcess m_process;
    QByteArray m_buffer;
    QStringList m_lines;
};

// What a person's other programs do to the lock of a running Pelko.
struct LockChange {
    const char *name;
    std::function<bool(const QString &lockFile, const QString &elsewhere)> change;
};

bool moveAway(const QString &lock, const QString &elsewhere)
{
    return QDir().mkpath(elsewhere) && QFile::rename(lock, elsewhere + "/instance.lock");
}

const LockChange kLockChanges[] = {
    {"made read-only (a restore, a protective chmod)",
     [](const QString &lock, const QString &) { return ::chmod(QFile::encodeName(lock), 0400) == 0; }},
    {"given a second name (a hard-link backup)",
     [](const QString &lock, const QString &elsewhere) {
         return QDir().mkpath(elsewhere) &&
             ::link(QFile::encodeName(lock), QFile::encodeName(elsewhere + "/instance.lock")) == 0;
     }},
    {"moved away and linked back (a dotfile manager)",
     [](const QString &lock, const QString &elsewhere) {
         return moveAway(lock, elsewhere) && QFile::link(elsewhere + "/instance.lock", lock);
     }},
    {"moved away, a folder in its place",
     [](const QString &lock, const QString &elsewhere) { return moveAway(lock, elsewhere) && QDir().mkdir(lock); }},
    {"moved away, a FIFO in its place",
     [](const QString &lock, const QString &elsewhere) {
         return moveAway(lock, elsewhere) && ::mkfifo(QFile::encodeName(lock), 0600) == 0;
     }},
};

// The file type and identity of what stands at `path`, not following a link.
std::optional<std::pair<mode_t, ino_t>> whatStandsAt(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::pair(mode_t(info.st_mode & S_IFMT), info.st_ino);
}

} // namespace

TEST(SingleInstance, WhateverBecomesOfARunningPelkosLockALaterStartNeverRunsBesideIt)
{
    for (const LockChange &c : kLockChanges) {
        for (bool withRuntime : {true, false}) {
            SCOPED_TRACE(std::string(c.name) +
                         (withRuntime ? ", channel in the runtime folder" : ", abstract channel"));
            Folders folders;
            const SingleInstance::Place place = folders.place(withRuntime);
            RunningElsewhere running(folders.data, withRuntime ? folders.runtime : QString());
            ASSERT_EQ(running.role(), "primary");
            ASSERT_TRUE(c.change(place.lockFile, folders.root.filePath("elsewhere")));
            const auto changed = whatStandsAt(place.lockFile);
            ASSERT_TRUE(changed);

            SingleInstance later(place);
            const Role role = later.start({"pelko://inbox"}, withRuntime ? 10000 : 1500);
            EXPECT_NE(role, Role::primary) << later.problem().toStdString();
            if (withRuntime) { // the running one is reached through its channel's own name
                EXPECT_EQ(role, Role::forwarded) << later.problem().toStdString();
                EXPECT_TRUE(running.received("pelko://inbox"));
            } else if (role == Role::failed) { // not reached: the person is told another one runs
                EXPECT_TRUE(later.anotherRuns()) << later.problem().toStdString();
            }
            // Nothing was moved aside: what stands at the name is what the change left there.
            EXPECT_EQ(whatStandsAt(place.lockFile), changed);
            EXPECT_TRUE(
                QDir(folders.data).entryList({"instance.lock.set-aside-*"}, QDir::AllEntries | QDir::System).isEmpty());

            // Once it has ended, the next start runs.
            running.stop();
            SingleInstance next(place);
            EXPECT_EQ(next.start({}, 3000), Role::primary) << next.problem().toStdString();
        }
    }
}

// The data folder moved away and a copy put in its place while Pelko runs (a restore): the copy's
// lock is nobody's, yet a later start finds the running Pelko through its channel and hands it
// the link rather than running beside it on the copy.
TEST(SingleInstance, ALaterStartOnADataFolderReplacedWhilePelkoRunsFindsTheRunningOne)
{
    for (bool withRuntime : {true, false}) {
        SCOPED_TRACE(withRuntime ? "channel in the runtime folder" : "abstract channel");
        Folders folders;
        const SingleInstance::Place place = folders.place(withRuntime);
        RunningElsewhere running(folders.data, withRuntime ? folders.runtime : QString());
        ASSERT_EQ(running.role(), "primary");
        const QString moved = folders.root.filePath("data/pelko-moved");
        ASSERT_TRUE(QDir().rename(folders.data, moved));
        ASSERT_TRUE(QDir().mkpath(folders.data));
        ::chmod(QFile::encodeName(folders.data).constData(), 0700);
        for (const QString &name : QDir(moved).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::copy(QDir(moved).filePath(name), QDir(folders.data).filePath(name)));

        SingleInstance later(place);
        EXPECT_EQ(later.start({"pelko://inbox"}, 10000), Role::forwarded) << later.problem().toStdString();
        EXPECT_TRUE(running.received("pelko://inbox"));

        // Once it has ended, the next start runs on the copy.
        running.stop();
        SingleInstance next(place);
        EXPECT_EQ(next.start({}, 3000), Role::primary) << next.problem().toStdString();
    }
}
