#pragma once

#include "app/AppSection.h"
#include "judging/ReportPeriod.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace pelko::app {

// The panes of the settings panel, coded as their French names.
enum class SettingsPane { appearance, watch, launch, capture, notifications };

namespace SettingsPanes {
// "Apparence", "Veille", "Lancement", "Capture", "Notifications".
QString rawValue(SettingsPane pane);
const QList<SettingsPane> &all();
} // namespace SettingsPanes

// The floating panels of the main window, highest rank first.
enum class Panel { settings, calibration, nextSearch };
// The sheets of the main window, shown over the panels, highest rank first.
enum class Sheet { feedback, releaseNotes, shortcuts, reflexes };

// The navigation, panel and sheet state that the main window and its screens share. Screens never
// call each other: one writes a field here, the part that owns the effect listens and acts. A
// request that a window may be born after (the section or the topic to show) is a field here,
// put back to none once carried out; a request of the moment (toggle the sidebar, open the first
// result, focus the content) is a signal of Commands. Nothing of it is kept between launches.
//
// The main window shows one panel at a time and, over it, one sheet at a time. Opening one
// while another shows: the one of higher rank shows (see Panel and Sheet), the other waits
// behind it, open but hidden; closing the one that shows brings the highest-ranked waiting one
// forward. So a sheet opened over another (the shortcuts over the reflexes) gives it back when it
// closes, and one that arrives under another (the release notes under the feedback form) waits
// for its turn instead of taking the place of what the person is doing.
//
// Every setter tells its listeners only when the value really changes; the in-place updates
// (moveReport, toggleExpanded) always change and always tell.
// Main thread only.
class UiState final : public QObject {
    Q_OBJECT

public:
    // Captures a window as PNG bytes for the feedback form (none when it cannot).
    using WindowCapture = std::function<std::optional<QByteArray>(QWidget &window)>;

    explicit UiState(QObject *parent = nullptr);

    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    void toggleExpanded();

    std::optional<QUuid> requestedTopic() const { return m_requestedTopic; }
    void setRequestedTopic(const std::optional<QUuid> &topic);

    std::optional<AppSection> requestedSection() const { return m_requestedSection; }
    void setRequestedSection(const std::optional<AppSection> &section);

    bool sidebarShown() const { return m_sidebarShown; }
    void setSidebarShown(bool shown);

    std::optional<AppSection> pulsing() const { return m_pulsing; }
    void setPulsing(const std::optional<AppSection> &section);
    // Pulses a sidebar row for 0.42 s; a later pulse of another row takes over.
    void pulse(AppSection section);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    // Whether the query holds something besides spaces and tabs (line breaks count as text).
    bool hasQuery() const;
    static bool hasQuery(const QString &query);

    bool searchFocused() const { return m_searchFocused; }
    void setSearchFocused(bool focused);

    // The panel that shows, when one does.
    std::optional<Panel> panel() const;
    // Whether the panel is open, showing or waiting behind a higher one.
    bool isPanelOpen(Panel panel) const { return m_panels.contains(panel); }
    void openPanel(Panel panel);
    // Closes the panel, shown or waiting; nothing when it is not open.
    void closePanel(Panel panel);
    void closePanels();

    // The sheet that shows, when one does; the same rules as the panels.
    std::optional<Sheet> sheet() const;
    bool isSheetOpen(Sheet sheet) const { return m_sheets.contains(sheet); }
    void openSheet(Sheet sheet);
    void closeSheet(Sheet sheet);
    void closeSheets();

    // A new capture shortcut is being recorded: the global capture key stands aside meanwhile.
    bool recordingShortcut() const { return m_recordingShortcut; }
    void setRecordingShortcut(bool recording);

    std::optional<QByteArray> feedbackSnapshot() const { return m_feedbackSnapshot; }
    void setFeedbackSnapshot(const std::optional<QByteArray> &png);

    std::optional<QString> calibrationNote() const { return m_calibrationNote; }
    void setCalibrationNote(const std::optional<QString> &note);

    ReportPeriod reportPeriod() const { return m_reportPeriod; }
    // Every assignment, even of the same period, brings the offset back to 0.
    void setReportPeriod(ReportPeriod period);

    qint64 reportOffset() const { return m_reportOffset; }
    void setReportOffset(qint64 offset);
    // One period further back (+1) or forward (-1).
    void moveReport(qint64 delta);

    SettingsPane settingsPane() const { return m_settingsPane; }
    void setSettingsPane(SettingsPane pane);

    // Captures the main window (after 0.45 s when `delayed`, so a closing panel is gone), stores
    // the picture in feedbackSnapshot, then opens the feedback sheet. The window is the first
    // visible top-level widget whose object name starts with "main".
    QCoro::Task<void> presentFeedback(bool delayed);
    // How windows are captured (tests replace it); by default the widget's own picture.
    void setWindowCapture(WindowCapture capture) { m_capture = std::move(capture); }
    // The default capture: the widget's own picture (QWidget::grab) as PNG bytes.
    static std::optional<QByteArray> grabPng(QWidget &window);

    static constexpr int pulseMs = 420;
    static constexpr int feedbackDelayMs = 450;

signals:
    void expandedChanged();
    void requestedTopicChanged();
    void requestedSectionChanged();
    void sidebarShownChanged();
    void pulsingChanged();
    void queryChanged();
    void searchFocusedChanged();
    // A panel opened or closed (the one that shows may be the same).
    void panelsChanged();
    // A sheet opened or closed.
    void sheetsChanged();
    void recordingShortcutChanged();
    void feedbackSnapshotChanged();
    void calibrationNoteChanged();
    void reportPeriodChanged();
    void reportOffsetChanged();
    void settingsPaneChanged();

private:
    bool m_expanded = false;
    std::optional<QUuid> m_requestedTopic;
    std::optional<AppSection> m_requestedSection;
    bool m_sidebarShown = true;
    std::optional<AppSection> m_pulsing;
    QString m_query;
    bool m_searchFocused = false;
    // The open panels and sheets, highest rank first: the first one shows.
    QList<Panel> m_panels;
    QList<Sheet> m_sheets;
    bool m_recordingShortcut = false;
    std::optional<QByteArray> m_feedbackSnapshot;
    std::optional<QString> m_calibrationNote;
    ReportPeriod m_reportPeriod = ReportPeriod::month;
    qint64 m_reportOffset = 0;
    SettingsPane m_settingsPane = SettingsPane::appearance;
    WindowCapture m_capture;
};

} // namespace pelko::app
