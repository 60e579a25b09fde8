// One start or one save of a topic file with one of its file-system calls made to fail, come back
// short, be interrupted, or stop the process there, for the tests that explore every step:
//   pelko-test-store-steps <start|save> <topic file> <step> <none|eio|enospc|eintr|short|stop>
// `step` counts the calls from where the scenario begins (1: the first). With PELKO_NO_EXCHANGE
// set, the file system can neither exchange two names nor rename without replacing (NFS, SMB). "start" starts the list
// from the file with the calls watched, then decides on a topic once everything is in; "save"
// starts unwatched, then decides and saves with the calls watched. Either way the decision is
// saved once more, unwatched, as a person's "Réessayer" or next decision would. It prints what it
// did ("start <topics> <kept aside>", "decided <title>", "first <true|false>",
// "again <true|false>", "aside <what was said kept aside>") and, with "none", every call it saw ("call <n> <name> <path>").
#include "base/FileCalls.h"
#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unistd.h>

using namespace pelko;
namespace sys = pelko::base::FileCalls;

namespace {

class StepDriver final : public sys::Driver {
public:
    StepDriver(long step, QByteArray fault) : m_step(step), m_fault(std::move(fault)) {}

    sys::Answer before(sys::Call call, const char *path) override
    {
        const std::lock_guard lock(m_mutex);
        const long n = ++m_count;
        // A file system that cannot exchange two names, nor rename without replacing.
        if (m_noExchange && call == sys::Call::renameat2)
            return {EINVAL, false};
        if (m_fault == "none") {
            std::printf("call %ld %s %s\n", n, sys::nameOf(call), path ? path : "-");
            return sys::Answer::pass();
        }
        if (n != m_step)
            return sys::Answer::pass();
        if (m_fault == "stop") {
            std::fflush(stdout);
            ::_exit(77); // as a kill would: nothing else runs
        }
        if (m_fault == "short")
            return {0, true};
        if (m_fault == "eio")
            return {EIO, false};
        if (m_fault == "enospc")
            return {ENOSPC, false};
        if (m_fault == "eintr")
            return {EINTR, false};
        return sys::Answer::pass();
    }

private:
    std::mutex m_mutex;
    long m_count = 0;
    bool m_noExchange = qEnvironmentVariableIsSet("PELKO_NO_EXCHANGE");
    long m_step;
    QByteArray m_fault;
};

// Waits, serving the event loop, until the list is whole (or a minute has gone).
bool waitWhole(TopicList &list)
{
    const QDeadlineTimer deadline(60000);
    while (!list.isComplete() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return list.isComplete();
}

// The first inbox topic by title, moved to the program.
void decide(TopicList &list)
{
    QList<Topic> inbox = list.topicsIn(TopicStatus::inbox);
    if (inbox.isEmpty()) {
        std::printf("decided nothing\n");
        return;
    }
    std::sort(inbox.begin(), inbox.end(),
              [](const Topic &a, const Topic &b) { return a.title.toString() < b.title.toString(); });
    list.move(inbox.first().id, TopicStatus::program);
    std::printf("decided %s\n", qPrintable(inbox.first().title.toString()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: %s <start|save> <topic file> <step> <fault>\n", argv[0]);
        return 2;
    }
    const QString &scenario = arguments.at(1);
    const QString &path = arguments.at(2);
    StepDriver driver(arguments.at(3).toLong(), arguments.at(4).toLatin1());
    const Clock &clock = SystemClock::instance();
    TopicList list(clock);

    if (scenario == QLatin1String("start"))
        sys::setDriver(&driver);
    TopicFileSync file(list, path, clock);
    const bool whole = waitWhole(list);
    if (scenario == QLatin1String("start"))
        sys::setDriver(nullptr);
    std::printf("start %lld %s %s\n", qlonglong(list.size()), whole ? "whole" : "part",
                file.setAsidePath().isEmpty() ? "-" : qPrintable(file.setAsidePath()));
    std::fflush(stdout);

    if (scenario == QLatin1String("save"))
        sys::setDriver(&driver);
    decide(list);
    const bool first = file.flush();
    sys::setDriver(nullptr);
    std::printf("first %s\n", first ? "true" : "false");
    std::fflush(stdout);
    if (!first)
        file.save();
    std::printf("again %s\n", file.flush() ? "true" : "false");
    std::printf("aside %s\n", file.setAsidePath().isEmpty() ? "-" : qPrintable(file.setAsidePath()));
    return 0;
}
