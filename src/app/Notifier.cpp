/*
 * Turns search results, search failures and a weekly reminder into desktop notifications, and
 * clicks on them into requests to open a section. All three kinds go through post(), which
 * remembers the server's id twice: in the kind's own slot, so the next one replaces it, and in
 * m_sections, so onAction() knows what to open. The reminder runs on a single-shot timer that
 * checkReminder() and armTimer() keep restarting until the due time comes.
 */
#include "app/Notifier.h"

#include "base/Log.h"
#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Type.h"
#include "platform/DesktopNotifications.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace pelko::app {

namespace {

const QString kSort = QStringLiteral("sort");
// The action key that desktop notification servers report for a click on the notification itself.
const QString kDefault = QStringLiteral("default");
constexpr qint64 kReminderCheckMs = 60'000;

} // namespace

// The desktop service and the clock are kept by reference, so both must outlive this object.
Notifier::Notifier(platform::DesktopNotifications &desktop, const Clock &clock, std::function<bool()> isActive,
                   QObject *parent)
    : QObject(parent), m_desktop(desktop), m_clock(clock), m_isActive(std::move(isActive))
{
    m_reminderTimer.setSingleShot(true);
    connect(&m_reminderTimer, &QTimer::timeout, this, &Notifier::checkReminder);
    connect(&m_desktop, &platform::DesktopNotifications::actionInvoked, this, &Notifier::onAction);
    connect(&m_desktop, &platform::DesktopNotifications::closed, this, [this](quint32 id) { m_sections.remove(id); });
}

QString Notifier::inboxSection()
{
    return QStringLiteral("À trier");
}

QString Notifier::programSection()
{
    return QStringLiteral("Programme");
}

// Takes its own copy of the list because it sorts it. An urgent topic is announced in each mode
// but never; the plain summary needs everySearch.
std::optional<Notifier::Content> Notifier::resultContent(QList<Topic> topics, Preferences::NotifyMode mode)
{
    if (topics.isEmpty() || mode == Preferences::NotifyMode::never)
        return std::nullopt;
    // Best score first, with equal scores left in the order they came.
    std::stable_sort(topics.begin(), topics.end(), [](const Topic &a, const Topic &b) { return a.score > b.score; });
    // The first match is the best-scored urgent topic, not the best topic overall. With scores 9,
    // 8 (urgent) and 7, the title, body and picture speak of the 8, and the body adds 2 others.
    const auto urgent = std::find_if(topics.cbegin(), topics.cend(), [](const Topic &t) { return t.isUrgent(); });
    if (urgent != topics.cend()) {
        Content content;
        content.title = tr("Urgent · %1").arg(urgent->project.value_or(tr("ta stack")));
        content.body = urgent->title;
        if (topics.size() > 1)
            content.body += QLatin1Char('\n') + tr("et %n autres sujets à trier", nullptr, int(topics.size() - 1));
        content.category = QStringLiteral("urgent");
        content.score = int(urgent->score);
        return content;
    }
    if (mode != Preferences::NotifyMode::everySearch)
        return std::nullopt;
    Content content;
    content.title = tr("%n sujets à trier", nullptr, int(topics.size()));
    QStringList lines;
    // The title counts all the topics but the body names two at most: 5 topics give "5" and the
    // two best titles.
    for (qsizetype i = 0; i < std::min<qsizetype>(2, topics.size()); ++i)
        lines << topics[i].title;
    content.body = lines.join(QLatin1Char('\n'));
    content.category = QStringLiteral("ready");
    content.score = int(topics.first().score);
    return content;
}

QImage Notifier::scoreBadge(int score, AccentTheme accent)
{
    // 128 points drawn at twice the pixels.
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show around the rounded corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);
    const QRectF square(0, 0, 128, 128);
    const QColor fill = score >= 9 ? design::AccentPalette::fixedColor(accent) : QColor::fromRgbF(0.35f, 0.35f, 0.35f);
    painter.fillPath(design::continuousRoundedRect(square, 30), fill);
    // The figure, and under it "/10": beside "6 sujets à trier" a lone 8 would read as a count.
    painter.setPen(Qt::white);
    painter.setFont(design::Type::iconFigure.font());
    painter.drawText(QRectF(0, 6, 128, 84), Qt::AlignCenter, QString::number(score));
    painter.setFont(design::Type::sheetTitle.font());
    painter.setOpacity(0.8);
    painter.drawText(QRectF(0, 86, 128, 28), Qt::AlignCenter, QStringLiteral("/10"));
    painter.end();
    return image;
}

QCoro::Task<bool> Notifier::requestAuthorization()
{
    const bool granted = co_await m_desktop.serverAnswers();
    if (!granted)
        qCInfo(lcApp, "notifications: no notification service answers on the session bus");
    co_return granted;
}

QCoro::Task<void> Notifier::notifyResults(QList<Topic> topics, const Preferences &preferences)
{
    // Decided before anything is sent, so a result with nothing to show leaves the previous
    // notification in place.
    const std::optional<Content> content = resultContent(std::move(topics), preferences.notifyMode());
    if (!content)
        co_return;
    QImage picture = scoreBadge(content->score, m_accent);
    QList<std::pair<QString, QString>> actions{{kDefault, tr("Ouvrir")}, {kSort, tr("Trier maintenant")}};
    QString section = inboxSection();
    co_await post(content->title, content->body, content->category, section, picture, actions, true, &m_readyId);
}

QCoro::Task<void> Notifier::notifyFailure(QString message)
{
    // Without an isActive function the application counts as being in the background, and the
    // failure is notified.
    if (m_isActive && m_isActive())
        co_return;
    QString title = tr("Je n’ai pas pu fouiller");
    QString section = inboxSection();
    QList<std::pair<QString, QString>> actions{{kDefault, tr("Ouvrir")}};
    co_await post(title, message, QString(), section, QImage(), actions, true, &m_problemId);
}

// The slot is written after the wait for the server, so it must still exist then; callers pass
// members of this object.
QCoro::Task<void> Notifier::post(QString title, QString body, QString category, QString section, QImage image,
                                 QList<std::pair<QString, QString>> actions, bool sound, quint32 *slot)
{
    platform::NotificationRequest request;
    request.title = std::move(title);
    request.body = std::move(body);
    request.category = std::move(category);
    request.image = std::move(image);
    request.actions = std::move(actions);
    request.sound = sound;
    request.replaces = *slot;
    const std::optional<quint32> id = co_await m_desktop.notify(std::move(request));
    // Nothing was shown: the slot and its section entry keep their earlier values.
    if (!id)
        co_return;
    // Remove first, then insert: a replacement may come back under the same id. With 7 in the slot
    // and 7 returned, the opposite order would delete the entry just added.
    m_sections.remove(*slot);
    *slot = *id;
    m_sections.insert(*id, section);
    emit posted(*id);
}

void Notifier::onAction(quint32 id, const QString &action)
{
    const auto found = m_sections.constFind(id);
    if (found == m_sections.cend())
        return;       // another program's notification
    Q_UNUSED(action); // a click and "Trier maintenant" both open the section
    emit openSection(found.value().isEmpty() ? inboxSection() : found.value());
}

void Notifier::scheduleReminder(int programCount, bool enabled, const Schedule &schedule)
{
    // Cleared before the checks, so turning the reminder off or emptying the program also cancels
    // a pending one.
    m_reminderTimer.stop();
    m_reminderDue.reset();
    if (!enabled || programCount < 1)
        return;
    m_reminderSchedule = schedule;
    if (m_reminderSchedule.weekdays.empty())
        m_reminderSchedule.weekdays = {6}; // Friday
    // The reminder's text uses this count until the next call, so a changed program must be
    // scheduled again.
    m_reminderCount = programCount;
    m_reminderDue = m_reminderSchedule.nextDate(m_clock.now());
    armTimer();
}

void Notifier::armTimer()
{
    if (!m_reminderDue)
        return;
    // Wake at the due time, or every minute at most, so that a suspended machine or a clock
    // change does not push the reminder late.
    const qint64 ms = std::clamp<qint64>(m_clock.now().msecsTo(*m_reminderDue), 0, kReminderCheckMs);
    // Due in 10 minutes, it sleeps 60,000 ms and looks again; due in 20 seconds, it sleeps 20,000
    // ms; already past, it fires on the next turn of the event loop.
    m_reminderTimer.start(int(ms));
}

void Notifier::checkReminder()
{
    if (!m_reminderDue)
        return;
    const QDateTime now = m_clock.now();
    if (now < *m_reminderDue) {
        armTimer();
        return;
    }
    // Fired: the next one is the earliest occurrence after this one, over every weekday.
    m_reminderDue = m_reminderSchedule.nextDate(std::max(now, *m_reminderDue));
    // Armed before the notification is posted, so the next occurrence does not depend on the
    // server's answer.
    armTimer();
    const QString body =
        tr("%n sujets t’attendent encore. Un créneau avant le week-end ?", nullptr, int(m_reminderCount));
    // Captures nothing: the object and the text are parameters, which the coroutine keeps in its
    // own frame, so they remain valid after this function has returned.
    auto task = [](Notifier *self, QString text) -> QCoro::Task<void> {
        QString title = tr("Ton programme de la semaine");
        QString section = programSection();
        QList<std::pair<QString, QString>> actions{{kDefault, tr("Ouvrir")}};
        co_await self->post(title, text, QString(), section, QImage(), actions, false, &self->m_reminderId);
    };
    task(this, body);
}

} // namespace pelko::app
