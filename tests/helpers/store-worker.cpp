// A topic list on its file, driven line by line from standard input, for the torture test that
// mixes a person's decisions with other programs' writes, kills and a full disk:
//   pelko-test-store-worker <topic file>
// With PELKO_NO_EXCHANGE set, the file system cannot exchange two names (every renameat2 fails
// with EINVAL, as on NFS, SMB and most FUSE mounts). Each command gets one line back:
//   decide <n>     the n-th topic still to decide (by title, modulo their count) moves on:
//                  "deciding <id> <status>" before, then "decided <id> <status> <true|false>" (the
//                  last: whether every write landed)
//   undo           "undone <id|-> <status|-> <true|false>"
//   share <title>  a topic comes in, as from the share inbox: "shared <id> <true|false>"
//   full on|off    writes fail for lack of space while on: "full <on|off> <true|false>"
//   settle         the file is compared with what was last written, then every write waits:
//                  "settled <true|false>"
//   list           "list <count>", then "<id> <status>" for each topic
#include "base/FileCalls.h"
#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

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
    const Clock &clock = SystemClock::instance();
    TopicList list(clock);
    TopicFileSync file(list, QString::fromLocal8Bit(argv[1]), clock);
    waitWhole(list);
    std::cout << "ready " << list.size() << std::endl;

    std::string command;
    QUuid lastDecided;
    while (std::cin >> command) {
        if (command == "decide") {
            long n = 0;
            std::cin >> n;
            QList<Topic> open = list.topicsIn(TopicStatus::inbox) + list.topicsIn(TopicStatus::reserve);
            if (open.isEmpty()) {
                std::cout << "decided - - " << (file.flush() ? "true" : "false") << std::endl;
                lastDecided = {};
                continue;
            }
            std::sort(open.begin(), open.end(),
                      [](const Topic &a, const Topic &b) { return a.title.toString() < b.title.toString(); });
            const Topic &topic = open.at(qsizetype(n % open.size()));
            const TopicStatus next = topic.status == TopicStatus::inbox
                ? (n % 3 == 0 ? TopicStatus::reserve : TopicStatus::program)
                : TopicStatus::program;
            // Said before it is made: a kill during its save leaves it either way.
            std::cout << "deciding " << line(topic.id.toString(QUuid::WithoutBraces)) << ' ' << nameOf(next)
                      << std::endl;
            list.move(topic.id, next);
            lastDecided = topic.id;
            std::cout << "decided " << line(topic.id.toString(QUuid::WithoutBraces)) << ' ' << nameOf(next) << ' '
                      << (file.flush() ? "true" : "false") << std::endl;
        } else if (command == "undo") {
            // The parent asks only right after a decision: the one undone.
            if (!list.canUndo() || lastDecided.isNull()) {
                std::cout << "undone - - " << (file.flush() ? "true" : "false") << std::endl;
                continue;
            }
            list.undo();
            const std::optional<Topic> topic = list.topic(lastDecided);
            std::cout << "undone " << line(lastDecided.toString(QUuid::WithoutBraces)) << ' '
                      << (topic ? nameOf(topic->status) : "gone") << ' ' << (file.flush() ? "true" : "false")
                      << std::endl;
            lastDecided = {};
        } else if (command == "share") {
            std::string title;
            std::getline(std::cin, title);
            Topic topic;
            topic.id = QUuid::createUuid();
            topic.title = QString::fromStdString(title).trimmed();
            topic.score = 5;
            topic.minutes = 10;
            topic.foundAt = clock.now();
            list.add({topic});
            std::cout << "shared " << line(topic.id.toString(QUuid::WithoutBraces)) << ' '
                      << (file.flush() ? "true" : "false") << std::endl;
        } else if (command == "full") {
            std::string state;
            std::cin >> state;
            driver.full = state == "on";
            if (!driver.full)
                file.save(); // as "Réessayer" does
            std::cout << "full " << state << ' ' << (file.flush() ? "true" : "false") << std::endl;
        } else if (command == "settle") {
            QSignalSpy checked(&file, &TopicFileSync::fileChecked);
            file.checkFile();
            checked.wait(60000);
            // A version met by the write the check asked for is compared and merged on this
            // thread: a few turns for what it asks in turn.
            for (int turn = 0; turn < 3; ++turn) {
                file.flush();
                QCoreApplication::processEvents();
            }
            std::cout << "settled " << (file.flush() ? "true" : "false") << std::endl;
        } else if (command == "list") {
            const QList<Topic> &topics = list.topics();
            std::cout << "list " << topics.size() << '\n';
            for (const Topic &topic : topics)
                std::cout << line(topic.id.toString(QUuid::WithoutBraces)) << ' ' << nameOf(topic.status) << '\n';
            std::cout << std::flush;
        } else {
            std::cout << "unknown " << command << std::endl;
        }
    }
    sys::setDriver(nullptr);
    return file.flush() ? 0 : 1;
}
