// A process that takes the single-instance lock of a data folder the way Pelko does, for tests
// that need a running Pelko in another process: arguments are the data folder and the runtime
// folder (empty: the abstract namespace). It prints its role on a line ("primary", "forwarded",
// "failed", "refused"), then each link handed to it ("received <links>"), and ends when its
// standard input closes.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using pelko::platform::SingleInstance;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [<runtime folder>]\n", argv[0]);
        return 2;
    }
    SingleInstance instance(SingleInstance::Place::of(arguments.at(1), arguments.value(2)));
    const SingleInstance::Role role = instance.start({}, 5000);
    const char *names[] = {"primary", "forwarded", "failed", "refused"};
    std::printf("%s\n", names[int(role)]);
    std::fflush(stdout);
    if (role != SingleInstance::Role::primary)
        return 1;
    QObject::connect(&instance, &SingleInstance::received, &app, [](const QStringList &links) {
        std::printf("received %s\n", qPrintable(links.join(QLatin1Char(' '))));
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char bytes[64];
        if (::read(STDIN_FILENO, bytes, sizeof bytes) <= 0)
            app.quit();
    });
    return app.exec();
}
