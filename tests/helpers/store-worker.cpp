// A topic list on its file, driven line by line from standard input, for the torture test that
// mixes a person's decisions with other programs' writes, kills and a full disk:
//   pelko-test-store-worker <topic file>
// With PELKO_NO_EXCHANGE set, the file system cannot exchange two names (every renameat2 fails
// with EINVAL, as on NFS, SMB and most FUSE mounts). Each command gets one line back:
//   decide <n>     the n-th topic still to decide (by title, modulo their count) moves on:
//                  "deciding <id> <status>" before, then "decided <id> <status> <true|false>" (the
//                  last: whether every write landed)
//   tell <n>       the same decision, answered at once with "told <id> <status>": its write goes on
//                  as the person moves on (a SIGTERM may come before it lands)
//   undo           "undone <id|-> <status|-> <true|false>"
//   share <title>  a topic comes in, as from the share inbox: "shared <id> <true|false>"
//   full on|off    writes fail for lack of space while on: "full <on|off> <true|false>"
//   settle         the file is compared with what was last written, then every write waits:
//                  "settled <true|false>"
//   list           "list <count>", then "<id> <status>" for each topic
//   move <id> <status>
//                  that topic moves (inbox, program, reserve or done): "moved <id> <true|false>"
//   told           "told <n>": how many times a version kept aside, a file written back or a
//                  merge was said (the banners a person would have seen)
// SIGTERM, SIGHUP or SIGINT ends it as Pelko ends: what is owed is written, "ended <true|false>"
// (whether it landed), and the process exits.
#include "base/EndSignals.h"
#include "base/FileCalls.h"
#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace pelko;
namespace sys = pelko::base::FileCalls;

namespace {

class DiskDriver final : public sys::Driver {
public:
    std::atomic<bool> full = false;
    bool noExchange = false;
    sys::Answer before(sys::Call call, const char *) override
    {
        if (noExchange && call == sys::Call::renameat2)
            return {EINVAL, false};
        if (full && (call == sys::Call::write || call == sys::Call::fsync))
            return {ENOSPC, false};
        return {};
    }
};

const char *nameOf(TopicStatus status)
{
    switch (status) {
    case TopicStatus::inbox: return "inbox";
    case TopicStatus::program: return "program";
    case TopicStatus::reserve: return "reserve";
    case TopicStatus::done: return "done";
    default: return "other";
    }
}

void waitWhole(TopicList &list)
{
    const QDeadlineTimer deadline(120000);
    while (!list.isComplete() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::string line(const QString &text)
{
    return text.toStdString();
}

// One topic list on its file and the commands above.
class Session {
public:
    Session(const QString &path, DiskDriver &driver)
        : m_driver(driver), m_list(SystemClock::instance()), m_file(m_list, path, SystemClock::instance())
    {
        QObject::connect(&m_file, &TopicFileSync::topicFileSetAside, [this] { ++m_told; });
    }
    TopicList &list() { return m_list; }

    void handle(const std::string &text)
    {
        std::istringstream in(text);
        std::string command;
        in >> command;
        if (command == "decide" || command == "tell") {
            long n = 0;
            in >> n;
            decide(n, command == "decide");
        } else if (command == "undo") {
            undo();
        } else if (command == "share") {
            std::string title;
            std::getline(in, title);
            share(QString::fromStdString(title).trimmed());
        } else if (command == "full") {
            std::string state;
            in >> state;
            m_driver.full = state == "on";
            if (!m_driver.full)
                m_file.save(); // as "Réessayer" does
            std::cout << "full " << state << ' ' << saved() << std::endl;
        } else if (command == "settle") {
            settle();
        } else if (command == "move") {
            std::string id, status;
            in >> id >> status;
            move(QUuid::fromString(QString::fromStdString(id)), QString::fromStdString(status));
        } else if (command == "told") {
            std::cout << "told " << m_told << std::endl;
        } else if (command == "list") {
            const QList<Topic> &topics = m_list.topics();
            std::cout << "list " << topics.size() << '\n';
            for (const Topic &topic : topics)
                std::cout << line(topic.id.toString(QUuid::WithoutBraces)) << ' ' << nameOf(topic.status) << '\n';
            std::cout << std::flush;
        } else if (!command.empty()) {
            std::cout << "unknown " << command << std::endl;
        }
    }

    // What Pelko does when the system asks it to end: writes what is owed.
    bool end()
    {
        m_file.save();
        return m_file.flush();
    }

private:
    const char *saved() { return m_file.flush() ? "true" : "false"; }

    void decide(long n, bool waitForWrite)
    {
        QList<Topic> open = m_list.topicsIn(TopicStatus::inbox) + m_list.topicsIn(TopicStatus::reserve);
        if (open.isEmpty()) {
            std::cout << (waitForWrite ? "decided - - " : "told - -") << (waitForWrite ? saved() : "") << std::endl;
            m_lastDecided = {};
            return;
        }
        std::sort(open.begin(), open.end(),
                  [](const Topic &a, const Topic &b) { return a.title.toString() < b.title.toString(); });
        const Topic &topic = open.at(qsizetype(n % open.size()));
        const TopicStatus next = topic.status == TopicStatus::inbox
            ? (n % 3 == 0 ? TopicStatus::reserve : TopicStatus::program)
            : TopicStatus::program;
        const std::string said = line(topic.id.toString(QUuid::WithoutBraces)) + ' ' + nameOf(next);
        if (!waitForWrite) {
            m_list.move(topic.id, next);
            m_lastDecided = topic.id;
            std::cout << "told " << said << std::endl;
            return;
        }
        // Said before it is made: a kill during its save leaves it either way.
        std::cout << "deciding " << said << std::endl;
        m_list.move(topic.id, next);
        m_lastDecided = topic.id;
        std::cout << "decided " << said << ' ' << saved() << std::endl;
    }

    void move(const QUuid &id, const QString &status)
    {
        const std::optional<TopicStatus> to = fromText<TopicStatus>(status);
        if (to && m_list.topic(id))
            m_list.move(id, *to);
        std::cout << "moved " << line(id.toString(QUuid::WithoutBraces)) << ' ' << saved() << std::endl;
    }

    void undo()
    {
        // The parent asks only right after a decision: the one undone.
        if (!m_list.canUndo() || m_lastDecided.isNull()) {
            std::cout << "undone - - " << saved() << std::endl;
            return;
        }
        m_list.undo();
        const std::optional<Topic> topic = m_list.topic(m_lastDecided);
        std::cout << "undone " << line(m_lastDecided.toString(QUuid::WithoutBraces)) << ' '
                  << (topic ? nameOf(topic->status) : "gone") << ' ' << saved() << std::endl;
        m_lastDecided = {};
    }

    void share(const QString &title)
    {
        Topic topic;
        topic.id = QUuid::createUuid();
        topic.title = title;
        topic.score = 5;
        topic.minutes = 10;
        topic.foundAt = SystemClock::instance().now();
        m_list.add({topic});
        std::cout << "shared " << line(topic.id.toString(QUuid::WithoutBraces)) << ' ' << saved() << std::endl;
    }

    void settle()
    {
        QSignalSpy checked(&m_file, &TopicFileSync::fileChecked);
        m_file.checkFile();
        checked.wait(60000);
        // A version met by the write the check asked for is compared and merged on this thread: a
        // few turns for what it asks in turn.
        for (int turn = 0; turn < 3; ++turn) {
            m_file.flush();
            QCoreApplication::processEvents();
        }
        std::cout << "settled " << saved() << std::endl;
    }

    DiskDriver &m_driver;
    TopicList m_list;
    TopicFileSync m_file;
    QUuid m_lastDecided;
    int m_told = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <topic file>\n", argv[0]);
        return 2;
    }
    DiskDriver driver;
    driver.noExchange = qEnvironmentVariableIsSet("PELKO_NO_EXCHANGE");
    sys::setDriver(&driver);
    base::EndSignals ends;
    Session session(QString::fromLocal8Bit(argv[1]), driver);
    waitWhole(session.list());
    std::cout << "ready " << session.list().size() << std::endl;

    // Commands are read on the event loop, so that an end request is met between two of them (or
    // in a wait within one), as in Pelko.
    bool ended = false;
    const auto end = [&] {
        if (ended)
            return;
        ended = true;
        const bool saved = session.end();
        std::cout << "ended " << (saved ? "true" : "false") << std::endl;
        QCoreApplication::exit(saved ? 0 : 1);
    };
    QObject::connect(&ends, &base::EndSignals::requested, end);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string buffer;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            input.setEnabled(false);
            end();
            return;
        }
        buffer.append(chunk, size_t(got));
        input.setEnabled(false); // one command at a time, even through a wait inside one
        for (size_t newline = buffer.find('\n'); newline != std::string::npos && !ended; newline = buffer.find('\n')) {
            const std::string command = buffer.substr(0, newline);
            buffer.erase(0, newline + 1);
            session.handle(command);
        }
        input.setEnabled(!ended);
    });
    const int status = QCoreApplication::exec();
    sys::setDriver(nullptr);
    return status;
}
