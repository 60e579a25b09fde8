// Pelko without its windows, for tests that end it as a logout or `kill` does: the application's
// own services (the topic file at PELKO_STORE, the group in the home the test gives it), its
// application object started as the pelko program starts it, hidden, and following the system's
// end requests as pelko does. It prints "ready" once the whole topic list is in (the shared pages
// found at launch are in it by then). Each line "decide" on standard input takes the first topic
// of the inbox to the program through the road of the person's actions (Commands::decide) and
// prints "decided <id>" once that returned. It ends when asked (a signal) or when its standard
// input closes.
#include "app/AppServices.h"
#include "app/Commands.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "base/EndSignals.h"
#include "base/Log.h"
#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "platform/DesktopNotifications.h"
#include "ui/shell/ShellScenes.h"

#include <QApplication>
#include <QDBusConnection>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using namespace pelko;

namespace {

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    log::installLogFormat();
    QApplication app(argc, argv);
    base::EndSignals endRequests;
    app::AppServices services;
    const app::AppContext &context = services.context();
    ui::shell::ShellScenes scenes;
    platform::DesktopNotifications desktop(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus")));
    app::Notifier notifier(desktop, context.clock, [] { return false; });
    app::PelkoApplication pelko(context, services.writers(), scenes, desktop, notifier, QStringLiteral(":4999"));
    pelko.followEndRequests(endRequests);
    pelko.start(/*hidden=*/true, /*withTray=*/false);
    if (!WholeListWait::onArrival(context.topics, WholeListWait::everyTopic, &pelko, [] { say("ready"); }))
        say("ready");

    QByteArray typed;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char bytes[256];
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        typed.append(bytes, got);
        for (qsizetype end = typed.indexOf('\n'); end >= 0; end = typed.indexOf('\n')) {
            const QByteArray line = typed.left(end).trimmed();
            typed.remove(0, end + 1);
            if (line != "decide")
                continue;
            const QList<Topic> inbox = context.topics.inbox();
            if (inbox.isEmpty()) {
                say("nothing to decide");
                continue;
            }
            const QUuid id = inbox.first().id;
            context.commands.decide(id, TopicStatus::program);
            say("decided " + id.toByteArray(QUuid::WithoutBraces));
        }
    });
    return app.exec();
}
