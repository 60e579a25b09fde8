#pragma once

#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/Schedule.h"
#include "model/Topic.h"
#include "search/SearchNotifier.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace pelko::platform {
class DesktopNotifications;
}

namespace pelko::app {

// What Pelko tells the person through desktop notifications: the result of a search, a search
// that failed while the window was in the background, and the weekly program reminder. A click
// on a notification, or on its "Trier maintenant" button, asks for the section it names
// (openSection with the section's raw title).
//
// The reminder is kept here, in the running process (the application starts at login): it is
// armed for the next time of its schedule, fires once, then is armed again for the following
// occurrence over all its weekdays.
class Notifier final : public QObject, public SearchNotifier {
    Q_OBJECT

public:
    // What a result notification says; worked out apart so it can be read without a server.
    struct Content {
        QString title;
        QString body;
        QString category; // "ready" or "urgent"
        int score = 0;    // shown in the picture
    };

    // `isActive` says whether the application is in front (failures are then not notified).
    Notifier(platform::DesktopNotifications &desktop, const Clock &clock, std::function<bool()> isActive,
             QObject *parent = nullptr);

    // ---- SearchNotifier ---------------------------------------------------------------------
    QCoro::Task<void> notifyFailure(QString message) override;
    QCoro::Task<void> notifyResults(QList<Topic> topics, const Preferences &preferences) override;

    // Asked at the start of a search: granted when a notification server answers on the bus,
    // denied when none does. The search goes on either way.
    QCoro::Task<bool> requestAuthorization() override;

    // The accent the score picture takes for the highest scores.
    void setAccent(AccentTheme accent) { m_accent = accent; }

    // The result notification for these topics in this mode, or nothing to show.
    static std::optional<Content> resultContent(QList<Topic> topics, Preferences::NotifyMode mode);
    // The score picture: a rounded square with the score over "/10", accent-filled from 9, grey below.
    static QImage scoreBadge(int score, AccentTheme accent);

    // ---- Weekly reminder ---------------------------------------------------------------------

    // Replaces the pending reminder: with the reminder on and at least one program topic, it is
    // armed for the next time of `schedule` (Friday when it has no weekday); otherwise none is.
    void scheduleReminder(int programCount, bool enabled, const Schedule &schedule);
    // When the pending reminder fires; nothing when none is pending.
    std::optional<QDateTime> reminderDue() const { return m_reminderDue; }
    // Fires the reminder when its time has come (the timer calls it; tests call it after
    // moving their clock); then arms the next occurrence.
    void checkReminder();

    // Section raw titles the notifications carry.
    static QString inboxSection();
    static QString programSection();

signals:
    // The person opened a notification: show this section (raw title, "À trier"…).
    void openSection(const QString &section);
    // A notification went out (its server id); for the tests and the log.
    void posted(quint32 id);

private:
    QCoro::Task<void> post(QString title, QString body, QString category, QString section, QImage image,
                           QList<std::pair<QString, QString>> actions, bool sound, quint32 *slot);
    void armTimer();
    void onAction(quint32 id, const QString &action);

    platform::DesktopNotifications &m_desktop;
    const Clock &m_clock;
    std::function<bool()> m_isActive;
    AccentTheme m_accent = AccentTheme::braise;

    // Shown notifications and the section each opens.
    QHash<quint32, QString> m_sections;
    // The ids of the last result, failure and reminder notifications (each replaces its own).
    quint32 m_readyId = 0;
    quint32 m_problemId = 0;
    quint32 m_reminderId = 0;

    std::optional<QDateTime> m_reminderDue;
    Schedule m_reminderSchedule;
    int m_reminderCount = 0;
    QTimer m_reminderTimer;
};

} // namespace pelko::app
