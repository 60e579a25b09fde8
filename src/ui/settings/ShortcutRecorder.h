#pragma once

#include "design/Environment.h"
#include "model/Shortcut.h"
#include "platform/HotKey.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

class QKeyEvent;

namespace pelko {
class Preferences;
}

namespace pelko::ui::settings {

// Records the capture shortcut: a click starts recording ("Tape ton raccourci…"), a key pressed
// with Ctrl, Alt or Super becomes the new shortcut, Escape or a second click stop without change;
// keys without one of those modifiers are swallowed. Before it is kept, the new combination is
// tried on the X server: one another program holds is refused, said so, and the previous shortcut
// stays.
class ShortcutRecorder final : public QAbstractButton {
    Q_OBJECT

public:
    // Tries a combination on the desktop: registered, refused, unknownKey or unavailable.
    using Probe = std::function<platform::HotKey::Status(const Shortcut &)>;

    ShortcutRecorder(const design::Environment &env, Preferences &preferences, QWidget *parent = nullptr);
    ~ShortcutRecorder() override;

    bool isRecording() const { return m_recording; }
    void setRecording(bool recording);
    void setProbe(Probe probe) { m_probe = std::move(probe); }
    // The probe on a connection of its own to the session's X server.
    static platform::HotKey::Status probeOnDesktop(const Shortcut &shortcut);

    // The shortcut a key press makes, or nothing when it has no Ctrl, Alt or Super, or no key.
    static std::optional<Shortcut> shortcutFor(int key, Qt::KeyboardModifiers modifiers, quint32 nativeKeysym);

    QSize sizeHint() const override;
    // The look now: the label's colour (the deep accent while recording, the ink at rest) and
    // the border's (the accent while recording, none at rest).
    QColor labelColor() const;
    QColor borderColor() const;

signals:
    // Recording started or stopped (the global capture key stands aside meanwhile).
    void recordingChanged(bool recording);
    // A recorded combination was refused (its display text and why, in French), or none (empty).
    void refusal(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void nextCheckState() override {}

private:
    void record(const Shortcut &shortcut);
    QString shownText() const;
    void refreshText();

    design::Environment m_env;
    Preferences &m_preferences;
    Probe m_probe;
    bool m_recording = false;
};

} // namespace pelko::ui::settings
