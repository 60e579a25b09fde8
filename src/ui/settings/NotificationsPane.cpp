/*
 * Builds the settings pane for desktop notifications out of SettingsForm sections and rows, and
 * keeps it in step with Preferences. User input goes one way, from a control into Preferences, and
 * the change signals bring the stored values back to the controls. The permission part works apart
 * from that: refresh() runs an asynchronous check, its answer lands in m_permission, and
 * showPermission() turns that into a label, a button and a help text. The constructor creates the
 * widgets before it calls the methods that show state, since those use them without null checks.
 */
#include "ui/settings/NotificationsPane.h"

#include "app/AppContext.h"
#include "design/ElidedLabel.h"
#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Json.h"
#include "model/Preferences.h"
#include "platform/DesktopNotifications.h"
#include "ui/common/schedule/ScheduleEdits.h"
#include "ui/common/schedule/ScheduleFields.h"
#include "ui/settings/SettingsForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace pelko::ui::settings {

using design::Theme;
using design::Type;

namespace {

// The green of "Autorisées".
const design::DynamicColor &grantedColor()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const design::DynamicColor colour = design::DynamicColor::of(u"#1F8E66", u"#6FE0B5");
    return colour;
}

NotificationsPane::PermissionCheck desktopCheck()
{
    // Shared because std::function copies its callable: each copy of the check uses this one
    // object, which lives as long as the last copy.
    auto desktop = std::shared_ptr<platform::DesktopNotifications>(new platform::DesktopNotifications());
    return [desktop]() { return desktop->serverAnswers(); };
}

// The parameters are taken by value so that they live in the coroutine's frame after refresh() has
// returned; the copy of the check also keeps what it captured alive during the wait.
QCoro::Task<void> askAndShow(QPointer<NotificationsPane> pane, NotificationsPane::PermissionCheck check,
                             std::function<void(NotificationsPane &, bool)> show)
{
    const bool answered = co_await check();
    // The pane can be deleted while the check is awaited, for example when
    // SettingsPanel::showPane() swaps it for another. The QPointer is then null and the answer is
    // dropped.
    if (pane)
        show(*pane, answered);
}

// The "Autorisées" label: a check and the word, in green.
class GrantedLabel final : public QWidget {
public:
    explicit GrantedLabel(QWidget *parent = nullptr) : QWidget(parent)
    {
        setFixedSize(sizeHint());
        setAccessibleName(text());
    }
    static QString text() { return QCoreApplication::translate("NotificationsPane", "Autorisées"); }
    QSize sizeHint() const override
    {
        // The word is drawn from x = 20, past the 14-pixel symbol and a 6-pixel gap. A word 70
        // wide gives a width of 92, which leaves it 72.
        return {QFontMetrics(Type::bodyMedium.font()).horizontalAdvance(text()) + 22, 20};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = grantedColor().in(*this);
        design::Icons::paint(painter, QRectF(0, 3, 14, 14), QStringLiteral("checkmark.circle.fill"), colour);
        painter.setPen(colour);
        painter.setFont(Type::bodyMedium.font());
        painter.drawText(QRectF(20, 0, width() - 20, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

} // namespace

// The numbers become the item data of the day menu, so list position and weekday stay independent:
// index 0 holds 2, index 6 holds 1.
QList<std::pair<int, QString>> NotificationsPane::reminderDays()
{
    return {{2, tr("Lundi")},    {3, tr("Mardi")},  {4, tr("Mercredi")}, {5, tr("Jeudi")},
            {6, tr("Vendredi")}, {7, tr("Samedi")}, {1, tr("Dimanche")}};
}

NotificationsPane::NotificationsPane(const app::AppContext &context, QWidget *parent)
    : NotificationsPane(context, desktopCheck(), parent)
{}

// The context is kept by reference, and the lambdas below reach its preferences later, so it must
// outlive the pane.
NotificationsPane::NotificationsPane(const app::AppContext &context, PermissionCheck check, QWidget *parent)
    : QWidget(parent), m_context(context), m_check(std::move(check))
{
    Preferences &prefs = context.preferences;
    auto *form = SettingsForm::fill(this);

    // Permission.
    SettingsSection *permission = form->addSection();
    auto *control = new QWidget;
    auto *controlRow = new QHBoxLayout(control);
    controlRow->setContentsMargins(0, 0, 0, 0);
    m_authorize = SettingsForm::button(context.design, tr("Autoriser"), control);
    m_authorize->setObjectName(QStringLiteral("authorize"));
    // A click only runs the check again; the answer changes the row, not the click itself.
    connect(m_authorize, &QAbstractButton::clicked, this, &NotificationsPane::refresh);
    controlRow->addWidget(m_authorize);
    m_granted = new GrantedLabel(control);
    controlRow->addWidget(m_granted);
    m_permissionRow = new SettingsRow(tr("Notifications de pelko"), QString(), control);
    permission->addRow(m_permissionRow);
    // Shows the waiting state, as m_permission is still empty here; the first answer replaces it.
    showPermission();

    // Options.
    m_options = form->addSection();
    m_mode = new design::MenuButton(context.design);
    m_mode->setAccessibleName(tr("À la fin d’une fouille"));
    // Entries are added in this list's order, so a menu index is also an index into it. Both
    // lambdas below hold their own copy to translate between index and mode.
    const QList<Preferences::NotifyMode> modes = allValues<Preferences::NotifyMode>();
    for (Preferences::NotifyMode mode : modes)
        m_mode->addItem(Preferences::notifyModeLabel(mode));
    m_mode->setCurrentIndex(int(modes.indexOf(prefs.notifyMode())));
    connect(m_mode, &design::MenuButton::activated, this,
            [this, modes](int index) { m_context.preferences.setNotifyMode(modes.value(index)); });
    // Follows changes to the mode made outside this menu too.
    connect(&prefs, &Preferences::notifyModeChanged, this,
            [this, modes] { m_mode->setCurrentIndex(int(modes.indexOf(m_context.preferences.notifyMode()))); });
    m_options->addRow(new SettingsRow(
        tr("À la fin d’une fouille"),
        tr("Une seule notification par fouille. Si un sujet urgent sort (faille ou casse qui touche un projet), elle "
           "commence par lui. « Seulement si urgent » ne te dérange que dans ce cas."),
        m_mode));

    m_reminder = new design::Switch(context.design);
    m_reminder->setObjectName(QStringLiteral("reminder"));
    m_reminder->setAccessibleName(tr("Rappel du programme"));
    // Only stores the choice; the row with day and time appears or goes through
    // notifyReminderChanged and showReminder().
    connect(m_reminder, &QAbstractButton::toggled, this,
            [this](bool on) { m_context.preferences.setNotifyReminder(on); });
    m_options->addRow(new SettingsRow(tr("Rappel du programme"),
                                      tr("S’il reste des sujets au programme de la semaine."), m_reminder));

    auto *when = new QWidget;
    auto *whenRow = new QHBoxLayout(when);
    whenRow->setContentsMargins(0, 0, 0, 0);
    whenRow->setSpacing(design::Space::item);
    m_day = new design::MenuButton(context.design);
    m_day->setAccessibleName(tr("Jour du rappel"));
    for (const auto &[weekday, label] : reminderDays())
        m_day->addItem(label, weekday);
    // The index is a position in the menu, so the weekday is read from the item's data: picking
    // the last entry, index 6, stores weekday 1.
    connect(m_day, &design::MenuButton::activated, this, [this](int index) {
        const int day = m_day->itemData(index).toInt();
        m_context.preferences.editReminder(
            [day](Schedule &reminder) { reminder = common::ScheduleEdits::withDay(reminder, day); });
    });
    whenRow->addWidget(m_day);
    // The field gets a signal, a reader and an editor for the reminder. The reader spells out its
    // reference return type, since a lambda without one would return a Schedule by value.
    m_time = common::scheduleTimeField(
        context.design, prefs, &Preferences::reminderChanged,
        [&prefs]() -> const Schedule & { return prefs.reminder(); },
        [&prefs](const std::function<void(Schedule &)> &change) { prefs.editReminder(change); }, 17);
    m_time->setAccessibleName(tr("Heure du rappel"));
    whenRow->addWidget(m_time);
    m_when = new SettingsRow(tr("Quand"), QString(), when);
    m_when->setObjectName(QStringLiteral("when"));
    m_options->addRow(m_when);

    // Both signals lead to the same method, which reads the switch and the schedule afresh, so
    // their order doesn't matter.
    connect(&prefs, &Preferences::notifyReminderChanged, this, &NotificationsPane::showReminder);
    connect(&prefs, &Preferences::reminderChanged, this, &NotificationsPane::showReminder);
    showReminder();

    // Comes last because a QCoro task starts running inside the call: a check that is ready at
    // once would reach showPermission() before the constructor ends.
    refresh();
}

QWidget *NotificationsPane::whenRow() const
{
    return m_when;
}

QString NotificationsPane::permissionHelp() const
{
    return m_permissionRow->help();
}

void NotificationsPane::refresh()
{
    // Without a check the permission stays unset and the pane keeps its waiting text; calling an
    // empty std::function would throw.
    if (!m_check)
        return;
    // The lambda captures nothing and works on the pane it is handed, which askAndShow() has just
    // found alive. The task isn't awaited, so refresh() returns before a pending answer.
    askAndShow(QPointer<NotificationsPane>(this), m_check, [](NotificationsPane &pane, bool answered) {
        pane.m_permission = answered;
        pane.showPermission();
    });
}

void NotificationsPane::showPermission()
{
    // True only for a stored true: an empty optional compares unequal to it. Testing m_permission
    // alone would tell whether there is an answer, not which one.
    const bool granted = m_permission == true;
    m_granted->setVisible(granted);
    m_authorize->setVisible(!granted);
    if (!m_permission) {
        m_authorize->setText(tr("Autoriser"));
        m_permissionRow->setHelp(tr("Ton ordi attend ta réponse : sans elle, aucune notification ne s’affiche."));
    } else if (granted) {
        m_permissionRow->setHelp(tr("Ton ordi laisse pelko te prévenir."));
    } else {
        m_authorize->setText(tr("Réessayer"));
        m_permissionRow->setHelp(tr("Refusées sur ton ordi : aucun service de notifications ne répond sur ton "
                                    "bureau."));
    }
}

void NotificationsPane::showReminder()
{
    const Preferences &prefs = m_context.preferences;
    m_reminder->setOn(prefs.notifyReminder());
    // Goes through the section rather than the row, so that the hairlines are repainted as well.
    m_options->setRowVisible(m_when, prefs.notifyReminder());
    const Schedule &reminder = prefs.reminder();
    // Holds back the signals of m_day until the method ends, so that showing the stored day can't
    // write it back through the activated handler.
    const QSignalBlocker blockDay(m_day);
    m_day->setCurrentIndex(m_day->findData(common::ScheduleEdits::reminderDay(reminder)));
}

} // namespace pelko::ui::settings
