#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace pelko {

class Clock;
class Preferences;
class TopicList;

namespace base {
class AppGroup;
}

namespace app {

// Keeps the desktop widget's file ("widget.json" in the group folder) in step with the topics
// and the settings. publish() builds the snapshot at the clock's now (the next search from the
// date of the last one, by the loop's own rule) and replaces the file in one step, only when its bytes differ from the last bytes written; those bytes are remembered
// only once the write succeeded, so a failed write is tried again at the next publish.
// The widget watches the file: writing it is the reload request. Main thread only.
class WidgetPublisher {
public:
    WidgetPublisher(const base::AppGroup &group, const Clock &clock);

    // `lastSearch`: when the last search ran (SearchEngine::lastSearch()), nothing before the first.
    // Returns whether the file was written now (false when nothing changed or the write failed).
    bool publish(const TopicList &topics, const Preferences &preferences, bool searching,
                 const std::optional<QDateTime> &lastSearch);
    // Writes the last bytes again, as a reload request: the widget then reads again what it takes
    // from the settings themselves (the person's appearance). False when nothing was written yet
    // or the write failed.
    bool rewrite();

    // The bytes of the last successful write; nothing before the first one.
    const std::optional<QByteArray> &lastWritten() const { return m_lastWritten; }

private:
    const base::AppGroup &m_group;
    const Clock &m_clock;
    std::optional<QByteArray> m_lastWritten;
};

} // namespace app
} // namespace pelko
