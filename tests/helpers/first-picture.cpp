// A program whose window maps while the program is busy, for the tests of a window's first
// picture: a window painted green all over, titled "first picture", shown as Pelko shows its main
// window; then the program takes no
// event any more, as a start busy with other work, until it is ended. It says "shown" on
// standard error once the window was asked to show, and the size its picture was drawn at
// ("drawn at 420x300"). With "--fitted", the window is fitted as the main window is, its content
// taller than the screen: it takes the height of the work area less its frame.
#include "platform/FirstPicture.h"
#include "platform/WindowFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>

#include <unistd.h>
#include <xcb/xcb.h>

namespace {

class GreenWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(0x2e, 0x8b, 0x57)); }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    GreenWindow window;
    window.setWindowTitle(QStringLiteral("first picture"));
    window.resize(420, 300);
    if (app.arguments().contains(QStringLiteral("--fitted")))
        pelko::platform::WindowFitter::apply(window, [] {
            return pelko::platform::WindowFitter::Sizes{QSize(420, 5000), QSize(400, 200)};
        });
    pelko::platform::showWithFirstPicture(window);
    // The requests made so far reach the server, as the event loop would send them.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        xcb_flush(x11->connection());
    std::fprintf(stderr, "shown\ndrawn at %dx%d\n", window.width(), window.height());
    std::fflush(stderr);
    for (;;)
        pause();
}
