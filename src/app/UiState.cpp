/*
 * Holds the shared interface state and announces its changes by signal. Most setters go through
 * assign(), which stays silent when nothing differs. Panels and sheets are two lists sorted by
 * rank: open() inserts, showing() reads the front, and closing removes an entry so that the next
 * one comes forward. presentFeedback() ties several parts together: it may wait, captures a
 * window, stores the picture and opens the feedback sheet.
 */
#include "app/UiState.h"

#include "model/TopicSearch.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <qcoro/qcorotimer.h>

namespace pelko::app {

namespace SettingsPanes {

QString rawValue(SettingsPane pane)
{
    // The switch has no default, so a compiler can warn when a new pane lacks a name; a value
    // outside the enum gives an empty string.
    switch (pane) {
    case SettingsPane::appearance: return QStringLiteral("Apparence");
    case SettingsPane::watch: return QStringLiteral("Veille");
    case SettingsPane::launch: return QStringLiteral("Lancement");
    case SettingsPane::capture: return QStringLiteral("Capture");
    case SettingsPane::notifications: return QStringLiteral("Notifications");
    }
    return {};
}

const QList<SettingsPane> &all()
{
    // Listed by hand: a new pane must be added here as well as in rawValue().
    static const QList<SettingsPane> panes{SettingsPane::appearance, SettingsPane::watch, SettingsPane::launch,
                                           SettingsPane::capture, SettingsPane::notifications};
    return panes;
}

} // namespace SettingsPanes

namespace {

// Stores `value` in `field` and tells the listeners, only when it differs.
template <typename T, typename Signal>
void assign(UiState *state, T &field, const T &value, Signal changed)
{
    // The field is written before the signal goes out, so a listener that reads the getter sees
    // the new value.
    if (field == value)
        return;
    field = value;
    emit(state->*changed)();
}

// Adds `item` to the open ones, kept highest rank (lowest value) first; false when it was open.
template <typename E>
bool open(QList<E> &items, E item)
{
    if (items.contains(item))
        return false;
    // Relies on the list being sorted already and on the enum's declaration order being the rank.
    // With reflexes (3) open, shortcuts (2) goes in at index 0 and shows; with feedback (0) open,
    // releaseNotes (1) goes in at index 1 and waits.
    items.insert(std::lower_bound(items.begin(), items.end(), item), item);
    return true;
}

template <typename E>
std::optional<E> showing(const QList<E> &items)
{
    return items.isEmpty() ? std::nullopt : std::optional<E>(items.first());
}

} // namespace

std::optional<QByteArray> UiState::grabPng(QWidget &window)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into `bytes`, which holds the whole PNG once save() succeeds. A
    // failed save gives none rather than partial data.
    if (!window.grab().save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

// Installs the default capture, so presentFeedback() has one to call before setWindowCapture() is
// used.
UiState::UiState(QObject *parent) : QObject(parent), m_capture(&UiState::grabPng) {}

void UiState::setExpanded(bool expanded)
{
    assign(this, m_expanded, expanded, &UiState::expandedChanged);
}

void UiState::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit expandedChanged();
}

void UiState::setRequestedTopic(const std::optional<QUuid> &topic)
{
    assign(this, m_requestedTopic, topic, &UiState::requestedTopicChanged);
}

void UiState::setRequestedSection(const std::optional<AppSection> &section)
{
    assign(this, m_requestedSection, section, &UiState::requestedSectionChanged);
}

void UiState::setSidebarShown(bool shown)
{
    assign(this, m_sidebarShown, shown, &UiState::sidebarShownChanged);
}

void UiState::setPulsing(const std::optional<AppSection> &section)
{
    assign(this, m_pulsing, section, &UiState::pulsingChanged);
}

void UiState::pulse(AppSection section)
{
    setPulsing(section);
    // The timer clears only its own section. If row A pulses at 0 ms and row B at 200 ms, A's
    // timer at 420 ms finds B and leaves it; B's clears it at 620 ms.
    QTimer::singleShot(pulseMs, this, [this, section] {
        if (m_pulsing == section)
            setPulsing(std::nullopt);
    });
}

void UiState::setQuery(const QString &query)
{
    assign(this, m_query, query, &UiState::queryChanged);
}

bool UiState::hasQuery() const
{
    return hasQuery(m_query);
}

bool UiState::hasQuery(const QString &query)
{
    // The one reading of the search text, shared with the header and the results.
    return !TopicQuery::isBlank(query);
}

void UiState::setSearchFocused(bool focused)
{
    assign(this, m_searchFocused, focused, &UiState::searchFocusedChanged);
}

std::optional<Panel> UiState::panel() const
{
    return showing(m_panels);
}

void UiState::openPanel(Panel panel)
{
    if (open(m_panels, panel))
        emit panelsChanged();
}

void UiState::closePanel(Panel panel)
{
    // Removing one entry is enough, since open() refuses duplicates. removeOne() returns false for
    // a panel that is not open, and no signal goes out.
    if (m_panels.removeOne(panel))
        emit panelsChanged();
}

void UiState::closePanels()
{
    if (m_panels.isEmpty())
        return;
    m_panels.clear();
    emit panelsChanged();
}

std::optional<Sheet> UiState::sheet() const
{
    return showing(m_sheets);
}

void UiState::openSheet(Sheet sheet)
{
    if (open(m_sheets, sheet))
        emit sheetsChanged();
}

void UiState::closeSheet(Sheet sheet)
{
    if (m_sheets.removeOne(sheet))
        emit sheetsChanged();
}

void UiState::closeSheets()
{
    if (m_sheets.isEmpty())
        return;
    m_sheets.clear();
    emit sheetsChanged();
}

void UiState::setRecordingShortcut(bool recording)
{
    assign(this, m_recordingShortcut, recording, &UiState::recordingShortcutChanged);
}

void UiState::setFeedbackSnapshot(const std::optional<QByteArray> &png)
{
    assign(this, m_feedbackSnapshot, png, &UiState::feedbackSnapshotChanged);
}

void UiState::setCalibrationNote(const std::optional<QString> &note)
{
    assign(this, m_calibrationNote, note, &UiState::calibrationNoteChanged);
}

void UiState::setReportPeriod(ReportPeriod period)
{
    assign(this, m_reportPeriod, period, &UiState::reportPeriodChanged);
    // Runs outside the period's own comparison, so choosing the same period again still returns to
    // offset 0; reportOffsetChanged goes out only if the offset was not 0 already.
    setReportOffset(0);
}

void UiState::setReportOffset(qint64 offset)
{
    assign(this, m_reportOffset, offset, &UiState::reportOffsetChanged);
}

void UiState::moveReport(qint64 delta)
{
    m_reportOffset += delta;
    emit reportOffsetChanged();
}

void UiState::setSettingsPane(SettingsPane pane)
{
    assign(this, m_settingsPane, pane, &UiState::settingsPaneChanged);
}

QCoro::Task<void> UiState::presentFeedback(bool delayed)
{
    // The object may be destroyed while the coroutine is suspended, so members are touched after
    // the wait only once this pointer is checked.
    QPointer<UiState> self(this);
    if (delayed) {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(feedbackDelayMs);
        co_await timer;
        if (!self)
            co_return;
    }
    // The application's windows in the order they were made.
    QWidget *window = nullptr;
    // Widgets come in no promised order, so the loop walks the windows and matches each to its
    // widget by handle. A window that belongs to no top-level widget finds no match and is passed
    // over.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWindow *handle : QGuiApplication::topLevelWindows()) {
        const auto it = std::find_if(widgets.cbegin(), widgets.cend(),
                                     [handle](QWidget *widget) { return widget->windowHandle() == handle; });
        if (it != widgets.cend() && (*it)->isVisible() && (*it)->objectName().startsWith(QLatin1String("main"))) {
            window = *it;
            break;
        }
    }
    // No main window on screen: the window the person is in (a settings or capture window).
    if (!window)
        window = QApplication::activeWindow();
    // The picture is taken and stored before the sheet opens, so listeners to sheetsChanged
    // already find it. With no window, or a failed capture, none is stored, which also clears an
    // earlier picture, and the sheet still opens.
    setFeedbackSnapshot(window ? m_capture(*window) : std::nullopt);
    openSheet(Sheet::feedback);
}

} // namespace pelko::app
