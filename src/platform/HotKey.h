#pragma once

#include "model/Shortcut.h"

#include <QObject>
#include <QString>

#include <optional>

class QSocketNotifier;
struct xcb_connection_t;

namespace pelko::platform {

// The global capture key: one key combination grabbed on the X server's root window, so that
// pressing it anywhere on the desktop reaches Pelko.
//
// It keeps a connection of its own to the X server (the session's DISPLAY, or the one given)
// and grabs the combination four times: alone and with NumLock, CapsLock or both held, so that
// the lock keys do not hide it. A combination another program already holds is refused by the
// server: the refusal is reported and the previous combination stays grabbed. Under Wayland no
// program may grab keys for the whole desktop: the hot key says it is unavailable.
class HotKey final : public QObject {
    Q_OBJECT

public:
    enum class Status {
        none,        // nothing asked yet, or cleared
        registered,  // the combination is grabbed
        refused,     // another program holds it (the previous one, if any, stays)
        unknownKey,  // no key of the keyboard gives this keysym, or no modifier
        unavailable, // no X server (Wayland, or no display)
    };
    Q_ENUM(Status)

    // `display`: an X display name (":5"); empty takes the session's (DISPLAY).
    explicit HotKey(const QString &display = {}, QObject *parent = nullptr);
    ~HotKey() override;

    // Whether this desktop session lets a program grab keys globally at all: not under Wayland.
    static bool sessionAllowsGrabs();

    bool isAvailable() const { return m_connection != nullptr; }

    // Grabs `shortcut` and lets the previous one go; on any failure the previous one stays.
    // Asking for the combination already held changes nothing and reports `registered`.
    Status setShortcut(const Shortcut &shortcut);
    // Lets the current combination go.
    void clear();

    // The combination grabbed now, if any.
    const std::optional<Shortcut> &current() const { return m_current; }
    // What the last setShortcut() came to.
    Status status() const { return m_status; }

    // While suspended (a shortcut is being recorded), the combination is let go on the server, so
    // its keys reach the recorder, and presses are ignored; it is grabbed again after.
    bool isSuspended() const { return m_suspended; }
    void setSuspended(bool suspended);

    // The X modifier mask of our modifier bits.
    static quint16 xModifiers(quint32 modifiers);

signals:
    // The combination was pressed (main thread; not while suspended).
    void activated();
    void statusChanged(pelko::platform::HotKey::Status status);

private:
    struct Grab {
        quint8 keycode = 0;
        quint16 modifiers = 0;
    };

    std::optional<quint8> keycodeOf(quint32 keysym) const;
    quint16 numLockMask() const;
    bool grab(const Grab &grab);
    void ungrab(const Grab &grab);
    void readEvents();
    void setStatus(Status status);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    QSocketNotifier *m_notifier = nullptr;
    std::optional<Shortcut> m_current;
    std::optional<Grab> m_grab;
    quint16 m_numLock = 0;
    Status m_status = Status::none;
    bool m_suspended = false;
};

} // namespace pelko::platform
