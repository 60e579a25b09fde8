#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QWindow>

namespace pelko::platform {

// Tells which windows were last given the keyboard only because a keyboard grab ended.
//
// While a program holds the keyboard (a global key held down, ours included: the capture key is
// grabbed on the root window), the X server tells the window that has the keyboard that it lost it,
// and tells it again that it has it when the grab ends. Qt takes both for changes of the active
// window. Nothing moved meanwhile, though: the window that "gets the keyboard back" is the one
// the desktop still gave it to. When the capture key is held a little, a window opened by its
// press can take the keyboard from Qt's point of view before that echo arrives, and the echo
// then reads as the person going back to the window they were in.
//
// Watches the X server's focus events (as Qt receives them) and keeps, for each window, whether
// the last time it was given the keyboard was such an echo. Elsewhere (no X server, offscreen)
// no window ever came back that way.
class GrabFocusEchoes final : public QAbstractNativeEventFilter {
public:
    // Whether `window` last got the keyboard from a grab's end, rather than by anyone moving it.
    bool cameBackFromGrab(const QWindow *window) const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // By X window: whether its last focus-in came from a grab's end.
    QHash<WId, bool> m_fromGrab;
};

} // namespace pelko::platform
