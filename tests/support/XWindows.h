#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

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

    // The mapped top-level windows and their rectangles on the screen, in stacking order. Under a
    // window manager, a window it manages sits inside its frame: the window listed is the
    // program's own (the one holding WM_STATE), at its place inside the frame.
    QList<std::pair<Window, QRect>> mapped();
    // The first mapped window exactly `width` wide, or {0, {}}.
    std::pair<Window, QRect> mappedOfWidth(int width);
    // A mapped top-level window titled `title`, or 0.
    Window shown(const QByteArray &title);
    // The rectangle of `window` with the window manager's frame around it (title bar and borders
    // included), on the screen; the window's own rectangle when it has no frame; null when it is
    // not on screen.
    QRect framed(Window window);
    // Moves the frame of `window` so that its top-left corner stands at `at`, as a window manager
    // that forgets to tell the window would: the window inside hears nothing of it (its place in
    // the frame is unchanged, and no configure event is sent to it). False when it could not.
    bool moveFrameUntold(Window window, QPoint at);

    // Opens a plain window of this connection (another application's, to the programs under
    // test) over `area` and waits until it is on screen; 0 when it could not.
    Window open(const QRect &area);
    // Opens a desktop panel: a dock window `thickness` pixels thick along the top or the bottom
    // edge of the screen that reserves its band (_NET_WM_STRUT_PARTIAL), so that a window manager
    // takes it out of the work area; 0 when it could not.
    Window openPanel(int thickness, Qt::Edge edge);

    // Paints the whole screen behind the windows in `rgb`, as a wallpaper (the root window's
    // background and the pixmap a compositor paints it from).
    void setWallpaper(quint32 rgb);
    // Keys held down no longer repeat on this display: a press whose release a busy machine
    // holds back past the repeat delay stays one press.
    void stopKeyRepeat();

    // Puts each of `keysyms` on a key of its own, on keys the keyboard map leaves empty, for
    // good. A typing tool finds such a letter on the keyboard and presses its key; otherwise it
    // maps a spare key for that one press and maps it back right after, and a program that
    // reads the map again in between (a busy one) gets nothing for the press.
    void keepOnKeyboard(const QList<quint32> &keysyms);
    // Turns the server's key repeat off: a key pressed and released by a test is one key, however
    // long a loaded machine takes between the two.
    void noKeyRepeat();

    // Whether the program asked the desktop to keep `window` in the state named `state` (one of
    // the _NET_WM_STATE atoms it lists, "_NET_WM_STATE_SKIP_TASKBAR").
    bool hasState(Window window, const char *state);

    // Whether a window manager runs (_NET_SUPPORTING_WM_CHECK names a window of it) and a
    // compositor (the _NET_WM_CM_S0 selection has an owner).
    bool hasWindowManager();
    bool hasCompositor();
    // The work area the window manager announces (_NET_WORKAREA of the first desktop), or the
    // whole screen when none is announced.
    QRect workArea();

    QPoint pointer();
    QSize size() const;
    Window focused();
    // A click in a window, as a window manager plays it: the window gets the keyboard.
    void focus(Window window);
    // A window manager's close button: WM_DELETE_WINDOW.
    void close(Window window);

private:
    quint32 atom(const char *name);
    // The window's ancestor that is a child of the root (the window itself when it has no frame);
    // 0 when it is gone.
    Window frameOf(Window window);
    QByteArray title(Window window);
    bool holdsState(Window window);
    // The window a window manager manages in `frame` (`frame` itself when it is one), or 0.
    Window client(Window frame, int depth = 0);
    QList<quint32> cardinals(Window window, const char *property);
    bool viewable(Window window);

    xcb_connection_t *m_c;
    Window m_root = 0;
};

} // namespace pelko::test
