#pragma once

#include <QObject>

namespace pelko {
class Preferences;
class TopicList;
} // namespace pelko

namespace pelko::app {

class Notifier;

// Keeps the weekly program reminder armed from what decides it: the reminder switch, its day and
// time, and how many topics the program holds. Any change of these arms it again at once (the
// settings panes only write the settings).
class ReminderArming final : public QObject {
    Q_OBJECT

public:
    ReminderArming(Preferences &preferences, const TopicList &topics, Notifier &notifier, QObject *parent = nullptr);

    // Arms the reminder from the current settings and program.
    void rearm();

private:
    Preferences &m_preferences;
    const TopicList &m_topics;
    Notifier &m_notifier;
    qsizetype m_programCount = -1;
};

} // namespace pelko::app
