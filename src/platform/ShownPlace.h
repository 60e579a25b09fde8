#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class QWidget;

namespace pelko::platform {

// Where the X server has a top-level window's frame (its top-left corner, in desktop
// coordinates), asked of the server itself; none off X11 or before the window exists.
//
// A window manager may move a frame without a word to the window inside (it owes the window a
// configure event, and openbox now and then does not send it, or sends it before the move it
// makes). The toolkit then believes the window stands where it was last asked to be: what a screen
// reader is told of where things are is off by that much, a place remembered is wrong, and a move
// to where the toolkit thinks the window already is sends nothing.
std::optional<QPoint> shownFramePosition(const QWidget &window);

// When the toolkit's idea of where `window` stands differs from the X server's, tells it (with a
// move to where the window is: the window manager leaves it there). True when it did.
bool takeShownPlace(QWidget &window);

// For the first seconds a top-level window is on screen, while the window manager places it, its
// place is taken from the X server now and then (takeShownPlace). Made once per window, a child of
// it; off X11 it does nothing.
class ShownPlaceWatch final : public QObject {
public:
    static void keep(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ShownPlaceWatch(QWidget &window);
    void look();

    QWidget &m_window;
    QTimer m_timer;
    int m_looks = 0;
};

} // namespace pelko::platform
