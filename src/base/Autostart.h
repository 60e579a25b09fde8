#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelko::base {

// Opening Pelko when the person logs in: a desktop entry "pelko.desktop" in the XDG autostart
// folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart by default), which every freedesktop
// session starts at login. What is on disk is the only truth: nothing else is remembered.
class Autostart {
public:
    // `folder`: the autostart folder (empty: the session's); `program`: what the entry starts
    // (empty: this executable).
    explicit Autostart(QString folder = {}, QString program = {});

    // $XDG_CONFIG_HOME/autostart, read at each call.
    static QString sessionFolder();

    QString folder() const { return m_folder; }
    QString entryPath() const;

    // Whether the session will start Pelko at login: our entry is there, readable, and not
    // switched off (Hidden=true or X-GNOME-Autostart-enabled=false).
    bool isEnabled() const;

    // Writes (on) or removes (off) the entry. Nothing on success; otherwise a French sentence
    // saying what failed, and the log line "pelko: open at login: " followed by it.
    std::optional<QString> setEnabled(bool on) const;

    // The desktop entry that starts `program`.
    static QByteArray entry(const QString &program);
    // `program` as one argument of an Exec line: quoted when it holds a space or a reserved
    // character, with the characters the format reserves escaped, and '%' doubled.
    static QString execArgument(const QString &program);

private:
    QString m_folder;
    QString m_program;
};

} // namespace pelko::base
