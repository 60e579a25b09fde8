/*
 * Holds one key combination on the X root window over a private connection and turns its presses
 * into a signal. The constructor connects, finds the NumLock modifier and has a socket notifier
 * call readEvents; if any of that fails, the connection stays null and setShortcut reports
 * unavailable. setShortcut translates keysym and modifiers into a keycode and an X mask, and takes
 * the new grab before releasing the old. The grab record outlives a suspension, so that the same
 * combination can be taken again afterwards.
 */
#include "platform/HotKey.h"

#include "base/Log.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <memory>

namespace pelko::platform {

namespace {

constexpr quint32 kNumLockKeysym = 0xff7f; // XK_Num_Lock
// The modifiers that tell one shortcut from another; CapsLock and NumLock are left out, so
// readEvents can drop them from an event's state.
constexpr quint16 kRelevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

} // namespace

HotKey::HotKey(const QString &display, QObject *parent) : QObject(parent)
{
    // Only the session's own display is subject to this check; a display named by the caller is
    // tried regardless.
    if (display.isEmpty() && !sessionAllowsGrabs())
        return;
    const QByteArray name = display.toLocal8Bit();
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
    // A failed connection usually comes back as an object in an error state, not as null, and
    // still has to be disconnected.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return;
    }
    const xcb_setup_t *setup = xcb_get_setup(connection);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // xcb_connect filled in the screen number from the display name; the iterator steps that many
    // screens to reach the root to grab on.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = it.data->root;
    // Needs m_connection, which is why it is set first.
    m_numLock = numLockMask();
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HotKey::readEvents);
}

HotKey::~HotKey()
{
    if (!m_connection)
        return;
    if (m_grab)
        ungrab(*m_grab);
    xcb_flush(m_connection);
    xcb_disconnect(m_connection);
}

bool HotKey::sessionAllowsGrabs()
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return false;
    // A Qt program running on X11 inside a Wayland session also sees DISPLAY, so the session type
    // is asked before it.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        return false;
    return qEnvironmentVariableIsSet("DISPLAY");
}

// Alt and Super are taken as Mod1 and Mod4, their usual places. Control with Alt gives 0x04 | 0x08
// = 0x0c.
quint16 HotKey::xModifiers(quint32 modifiers)
{
    quint16 mask = 0;
    if (modifiers & Shortcut::Control)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Shortcut::Shift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Shortcut::Alt)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Shortcut::Super)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

std::optional<quint8> HotKey::keycodeOf(quint32 keysym) const
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const quint8 first = setup->min_keycode;
    // Both ends are included: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = reply(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, first, quint8(count)), nullptr));
    if (!mapping)
        return std::nullopt;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    // Letters are stored lower case in the first column; a recorded upper-case letter matches too.
    const quint32 lower = (keysym >= 'A' && keysym <= 'Z') ? keysym + 32 : keysym;
    // Columns are the outer loop so that a key giving the symbol unshifted wins over one that
    // gives it only with Shift or in another group. The table is laid out by keycode: with 7
    // symbols each, column 1 of the third key is at 2 * 7 + 1 = 15.
    for (int column = 0; column < perCode; ++column)
        for (int code = 0; code < count; ++code) {
            const xcb_keysym_t sym = syms[code * perCode + column];
            if (sym != 0 && (sym == keysym || sym == lower))
                return quint8(first + code);
        }
    return std::nullopt;
}

// Finds which of the eight modifiers the NumLock key is attached to, as keyboards may differ. The
// row number is the bit: row 4 gives 1 << 4 = 0x10, which is Mod2, also the answer when the lookup
// fails.
quint16 HotKey::numLockMask() const
{
    const std::optional<quint8> numLock = keycodeOf(kNumLockKeysym);
    auto mapping = reply(xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (!numLock || !mapping)
        return XCB_MOD_MASK_2;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int perModifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < perModifier; ++i)
            if (codes[modifier * perModifier + i] == *numLock)
                return quint16(1u << modifier);
    return XCB_MOD_MASK_2;
}

// All or nothing: the server matches modifiers exactly, so each lock state needs its own grab, and
// if one is refused those already taken are given back.
bool HotKey::grab(const Grab &grab)
{
    const quint16 variants[] = {0, XCB_MOD_MASK_LOCK, m_numLock, quint16(XCB_MOD_MASK_LOCK | m_numLock)};
    xcb_void_cookie_t cookies[4];
    // The four requests go out before the first answer is waited for.
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_grab_key_checked(m_connection, 1, m_root, quint16(grab.modifiers | variants[i]), grab.keycode,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    bool ok = true;
    bool taken[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto error = reply(xcb_request_check(m_connection, cookies[i]));
        taken[i] = !error;
        ok = ok && taken[i];
    }
    if (!ok) {
        for (int i = 0; i < 4; ++i)
            if (taken[i])
                xcb_ungrab_key(m_connection, grab.keycode, m_root, quint16(grab.modifiers | variants[i]));
        xcb_flush(m_connection);
    }
    return ok;
}

void HotKey::ungrab(const Grab &grab)
{
    const quint16 variants[] = {0, XCB_MOD_MASK_LOCK, m_numLock, quint16(XCB_MOD_MASK_LOCK | m_numLock)};
    for (quint16 variant : variants)
        xcb_ungrab_key(m_connection, grab.keycode, m_root, quint16(grab.modifiers | variant));
    xcb_flush(m_connection);
}

HotKey::Status HotKey::setShortcut(const Shortcut &shortcut)
{
    if (!m_connection) {
        setStatus(Status::unavailable);
        return m_status;
    }
    const quint16 modifiers = xModifiers(shortcut.modifiers);
    const std::optional<quint8> keycode = keycodeOf(shortcut.keyCode);
    // A combination without modifiers is turned down as well, since grabbing a bare key would take
    // it from every program.
    if (!keycode || modifiers == 0) {
        setStatus(Status::unknownKey);
        return m_status;
    }
    const Grab wanted{*keycode, modifiers};
    // Going on with the same combination would end with the old grab's release undoing the new
    // one, as both name the same key and modifiers.
    if (m_grab && m_grab->keycode == wanted.keycode && m_grab->modifiers == wanted.modifiers) {
        m_current = shortcut;
        setStatus(Status::registered);
        return m_status;
    }
    // Asked for while the old grab still stands, so a refusal leaves that one working.
    if (!grab(wanted)) {
        qCWarning(lcPlatform, "hot key: keysym 0x%x with modifiers 0x%x is held by another program", shortcut.keyCode,
                  shortcut.modifiers);
        setStatus(Status::refused);
        return m_status;
    }
    if (m_grab)
        ungrab(*m_grab);
    m_grab = wanted;
    m_current = shortcut;
    setStatus(Status::registered);
    // Replies may have brought events along: read them now rather than at the next wake-up.
    QTimer::singleShot(0, this, &HotKey::readEvents);
    return m_status;
}

void HotKey::setSuspended(bool suspended)
{
    if (suspended == m_suspended)
        return;
    // Recorded even when nothing is grabbed, since readEvents also goes by this flag.
    m_suspended = suspended;
    if (!m_connection || !m_grab)
        return;
    if (suspended) {
        ungrab(*m_grab);
    } else if (!grab(*m_grab)) {
        // Another program took the combination meanwhile.
        if (m_current)
            qCWarning(lcPlatform, "hot key: keysym 0x%x with modifiers 0x%x was taken while it was let go",
                      m_current->keyCode, m_current->modifiers);
        // Nothing is held on the server any more, so the record goes too; unlike a refusal in
        // setShortcut, no earlier combination remains.
        m_grab.reset();
        setStatus(Status::refused);
    }
}

void HotKey::clear()
{
    if (m_connection && m_grab)
        ungrab(*m_grab);
    m_grab.reset();
    m_current.reset();
    setStatus(Status::none);
}

void HotKey::setStatus(Status status)
{
    // The new value is stored before the signal, so a slot calling status() sees it. A second
    // refusal in a row emits nothing.
    const bool changed = status != m_status;
    m_status = status;
    if (changed)
        emit statusChanged(status);
}

void HotKey::readEvents()
{
    if (!m_connection)
        return;
    // Presses waiting together count as one, and the signal is emitted after the loop, so a slot
    // that changes the shortcut does not alter m_grab while events are being matched.
    bool pressed = false;
    while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
        auto event = reply(raw);
        // The top bit only marks events sent by another client, so it is masked off.
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS || !m_grab)
            continue;
        const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event.get());
        // Control and Shift with NumLock on Mod2 arrive as 0x15; & 0x4d leaves 0x05, the grabbed
        // modifiers.
        if (key->detail == m_grab->keycode && (key->state & kRelevant) == m_grab->modifiers)
            pressed = true;
    }
    // Polling returns null both for an empty queue and for a broken connection. A closed socket
    // stays readable, so the notifier would keep firing if left enabled.
    if (xcb_connection_has_error(m_connection)) {
        qCWarning(lcPlatform, "hot key: the connection to the X server was lost");
        m_notifier->setEnabled(false);
        return;
    }
    if (pressed)
        qCDebug(lcPlatform) << "hot key: pressed" << (m_suspended ? "while let go" : "");
    if (pressed && !m_suspended)
        emit activated();
}

} // namespace pelko::platform
