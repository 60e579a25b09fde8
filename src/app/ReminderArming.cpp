/*
 * Hands the program count and reminder settings to the notifier, once on construction and again on
 * each relevant change.
 */
#include "app/ReminderArming.h"

#include "app/Notifier.h"
#include "model/Preferences.h"
#include "model/TopicList.h"

namespace pelko::app {

ReminderArming::ReminderArming(Preferences &preferences, const TopicList &topics, Notifier &notifier, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_topics(topics), m_notifier(notifier)
{
    connect(&preferences, &Preferences::notifyReminderChanged, this, &ReminderArming::rearm);
    connect(&preferences, &Preferences::reminderChanged, this, &ReminderArming::rearm);
    connect(&topics, &TopicList::topicsChanged, this, [this] {
        // A list change that keeps the count, say 5 before and after, reschedules nothing.
        if (m_topics.programCount() != m_programCount)
            rearm();
    });
    rearm();
}

void ReminderArming::rearm()
{
    // Remembered here so that the next list change compares with the count last scheduled.
    m_programCount = m_topics.programCount();
    m_notifier.scheduleReminder(int(m_programCount), m_preferences.notifyReminder(), m_preferences.reminder());
}

} // namespace pelko::app
