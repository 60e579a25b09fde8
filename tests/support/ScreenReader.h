#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <functional>
#include <memory>

namespace pelko::test {

class AccessibilityRegistry;
class Desktop;
class TempHome;

// One thing the screen reader said, and when (the time of day in UTC, to the millisecond).
struct Utterance {
    QTime at;
    QString text;
};

// A real screen reader, Debian's Orca, listening on a test's desktop as a blind person's would:
// the accessibility registry on the test bus, a speech server whose only voice is its dummy
// module (nothing sounds), and Orca with settings of its own (no key echo, no first-start
// questions) writing what it says in its debug log, which is read here. Made before the program
// it listens to: a program finds the registry when it starts, and the reader hears it from its
// first window on.
class ScreenReader {
public:
    // On `desktop`, with the language and folders of a program started in `home`.
    ScreenReader(const Desktop &desktop, const TempHome &home);
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // Why the reader cannot run here (Orca or the speech server not installed, a part that did
    // not start), or nothing.
    QString unavailable() const { return m_unavailable; }

    // Everything said so far, in order.
    QList<Utterance> spoken();
    // Where what is said next starts: pass it to since() and waitFor().
    int mark() { return int(spoken().size()); }
    QList<Utterance> since(int mark);
    // Waits until something said after `mark` satisfies `heard`; the first such utterance's
    // place, or -1.
    int waitFor(int mark, const std::function<bool(const QString &)> &heard, int timeoutMs);
    // What was said after `mark`, one utterance a line, for messages and reports.
    QString transcript(int mark = 0);
    // The reader's whole debug log, for a failure's message.
    QString log() const;

private:
    bool startProcess(QProcess &process, const QString &program, const QStringList &arguments);
    void stopProcess(QProcess &process);

    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    std::unique_ptr<AccessibilityRegistry> m_registry;
    QProcess m_speech;
    QProcess m_orca;
    QString m_logPath;
    QList<Utterance> m_spoken;
    qint64 m_readUpTo = 0;
    QByteArray m_partial;
    // The latest record of the log, which lines still to come may continue.
    QString m_record;
    QTime m_recordAt;
    bool m_recordSpoken = false;
    QString m_unavailable;
};

} // namespace pelko::test
