#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

struct xcb_connection_t;

namespace pelko::test {

// The built pelko program.
QString pelkoProgram();

// The top-level windows of an X display as a window manager sees them (mapped ones, their
// rectangles and titles), the pointer, the keyboard focus, and what a window manager does for
// the person: give a window the keyboard, ask a window to close.
class XWindows {
public:
    using Window = quint32;

    explicit XWindows(const QString &display);
    ~XWindows();
    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

    // The mapped top-level windows and their rectangles, in stacking order.
    QList<std::pair<Window, QRect>> mapped();
    // The first mapped window exactly `width` wide, or {0, {}}.
    std::pair<Window, QRect> mappedOfWidth(int width);
    // A mapped top-level window titled `title`, or 0.
    Window shown(const QByteArray &title);

    // Opens a plain window of this connection (another application's, to the programs under
    // test) over `area` and waits until it is on screen; 0 when it could not.
    Window open(const QRect &area);

    QPoint pointer();
    QSize size() const;
    Window focused();
    // A click in a window, as a window manager plays it: the window gets the keyboard.
    void focus(Window window);
    // A window manager's close button: WM_DELETE_WINDOW.
    void close(Window window);

private:
    quint32 atom(const char *name);
    QByteArray title(Window window);

    xcb_connection_t *m_c;
    Window m_root = 0;
};

} // namespace pelko::test
