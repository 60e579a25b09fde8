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

// The navigation, panel and sheet state that the main window and its screens share. Screens never
// call each other: one writes a field here, the part that owns the effect listens and acts, then
// puts request fields back to none or false. Nothing of it is kept between launches.
//
// Every setter tells its listeners only when the value really changes; the in-place updates
// (submitSearch, requestContentFocus, moveReport, toggleExpanded) always change and always tell.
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

    bool sidebarToggleRequested() const { return m_sidebarToggleRequested; }
    void setSidebarToggleRequested(bool requested);

    std::optional<AppSection> pulsing() const { return m_pulsing; }
    void setPulsing(const std::optional<AppSection> &section);
    // Pulses a sidebar row for 0.42 s; a later pulse of another row takes over.
    void pulse(AppSection section);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    // Whether the query holds something besides spaces and tabs (line breaks count as text).
    bool hasQuery() const;
    static bool hasQuery(const QString &query);

    qint64 searchSubmits() const { return m_searchSubmits; }
    void submitSearch();

    bool searchFocused() const { return m_searchFocused; }
    void setSearchFocused(bool focused);

    bool showShortcuts() const { return m_showShortcuts; }
    void setShowShortcuts(bool show);

    // A new capture shortcut is being recorded: the global capture key stands aside meanwhile.
    bool recordingShortcut() const { return m_recordingShortcut; }
    void setRecordingShortcut(bool recording);

    bool showFeedback() const { return m_showFeedback; }
    void setShowFeedback(bool show);

    // The sheet of every learned reflex (opened from the territory's reflexes card).
    bool showReflexes() const { return m_showReflexes; }
    void setShowReflexes(bool show);

    std::optional<QByteArray> feedbackSnapshot() const { return m_feedbackSnapshot; }
    void setFeedbackSnapshot(const std::optional<QByteArray> &png);

    bool showSettings() const { return m_showSettings; }
    void setShowSettings(bool show);

    bool showNextSearch() const { return m_showNextSearch; }
    void setShowNextSearch(bool show);

    bool showCalibration() const { return m_showCalibration; }
    void setShowCalibration(bool show);

    std::optional<QString> calibrationNote() const { return m_calibrationNote; }
    void setCalibrationNote(const std::optional<QString> &note);

    ReportPeriod reportPeriod() const { return m_reportPeriod; }
    // Every assignment, even of the same period, brings the offset back to 0.
    void setReportPeriod(ReportPeriod period);

    qint64 reportOffset() const { return m_reportOffset; }
    void setReportOffset(qint64 offset);
    // One period further back (+1) or forward (-1).
    void moveReport(qint64 delta);

    qint64 contentFocusRequests() const { return m_contentFocusRequests; }
    void requestContentFocus();

    SettingsPane settingsPane() const { return m_settingsPane; }
    void setSettingsPane(SettingsPane pane);

    // Captures the main window (after 0.45 s when `delayed`, so a closing panel is gone), stores
    // the picture in feedbackSnapshot, then shows the feedback form. The window is the first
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
    void sidebarToggleRequestedChanged();
    void pulsingChanged();
    void queryChanged();
    void searchSubmitsChanged();
    void searchFocusedChanged();
    void showShortcutsChanged();
    void recordingShortcutChanged();
    void showFeedbackChanged();
    void showReflexesChanged();
    void feedbackSnapshotChanged();
    void showSettingsChanged();
    void showNextSearchChanged();
    void showCalibrationChanged();
    void calibrationNoteChanged();
    void reportPeriodChanged();
    void reportOffsetChanged();
    void contentFocusRequestsChanged();
    void settingsPaneChanged();

private:
    bool m_expanded = false;
    std::optional<QUuid> m_requestedTopic;
    std::optional<AppSection> m_requestedSection;
    bool m_sidebarShown = true;
    bool m_sidebarToggleRequested = false;
    std::optional<AppSection> m_pulsing;
    QString m_query;
    qint64 m_searchSubmits = 0;
    bool m_searchFocused = false;
    bool m_showShortcuts = false;
    bool m_recordingShortcut = false;
    bool m_showFeedback = false;
    bool m_showReflexes = false;
    std::optional<QByteArray> m_feedbackSnapshot;
    bool m_showSettings = false;
    bool m_showNextSearch = false;
    bool m_showCalibration = false;
    std::optional<QString> m_calibrationNote;
    ReportPeriod m_reportPeriod = ReportPeriod::month;
    qint64 m_reportOffset = 0;
    qint64 m_contentFocusRequests = 0;
    SettingsPane m_settingsPane = SettingsPane::appearance;
    WindowCapture m_capture;
};

} // namespace pelko::app
