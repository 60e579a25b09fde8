#pragma once

#include "design/MenuButton.h"
#include "design/TimeField.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace pelko::app {
struct AppContext;
}
namespace pelko::design {
class ElidedLabel;
class Switch;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::settings {

class SettingsRow;
class SettingsSection;

// "Notifications": whether the desktop shows Pelko's notifications, when the end of a search
// notifies, and the weekly program reminder with its day and time. The pane only writes the
// settings; the notifier and the reminder follow them.
class NotificationsPane final : public QWidget {
    Q_OBJECT

public:
    // Asks the desktop whether a notification service answers (our form of permission).
    using PermissionCheck = std::function<QCoro::Task<bool>()>;

    // The reminder's day choices, Monday first: (weekday number 1 = Sunday … 7, label).
    static QList<std::pair<int, QString>> reminderDays();

    explicit NotificationsPane(const app::AppContext &context, QWidget *parent = nullptr);
    NotificationsPane(const app::AppContext &context, PermissionCheck check, QWidget *parent = nullptr);

    // The last answer: none until the first check ends.
    std::optional<bool> permission() const { return m_permission; }
    QString permissionHelp() const;
    design::Switch *reminderSwitch() const { return m_reminder; }
    QWidget *whenRow() const;
    design::MenuButton *dayPicker() const { return m_day; }
    design::TimeField *timeField() const { return m_time; }
    design::MenuButton *modePicker() const { return m_mode; }

    // Asks the desktop again, then shows the answer.
    void refresh();

private:
    void showPermission();
    void showReminder();

    const app::AppContext &m_context;
    PermissionCheck m_check;
    std::optional<bool> m_permission;
    SettingsRow *m_permissionRow;
    design::TextAction *m_authorize;
    QWidget *m_granted;
    design::MenuButton *m_mode;
    design::Switch *m_reminder;
    SettingsSection *m_options;
    SettingsRow *m_when;
    design::MenuButton *m_day;
    design::TimeField *m_time;
};

} // namespace pelko::ui::settings
