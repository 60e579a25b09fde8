#include "platform/RepaintTrace.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <cstdio>

#include <sys/socket.h>
#include <unistd.h>

namespace pelko::platform {

namespace {

// The signal's end of a pair of sockets: the handler only writes a byte, the event loop reads it.
int g_signalled[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalled[0], &byte, 1);
}

} // namespace

void traceRepaint()
{
    if (!qEnvironmentVariableIsSet("PELKO_TRACE_REPAINT") || g_signalled[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalled) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalled[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalled[1], &byte, 1);
        // Painted now, each window whole, and flushed to the screen before the word is out. Each
        // widget is asked: a window's own repaint leaves out what its opaque children cover.
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible())
                continue;
            const auto widgets = window->findChildren<QWidget *>();
            for (QWidget *widget : widgets)
                if (widget->isVisible())
                    widget->update();
            window->repaint();
        }
        std::fprintf(stderr, "pelko: repaint: whole\n");
        std::fflush(stderr);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}

} // namespace pelko::platform
