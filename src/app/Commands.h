#pragma once

#include "agent/EngineAgent.h"
#include "app/AppSection.h"
#include "app/DataWriters.h"
#include "model/Topic.h"

#include <QObject>
#include <QUrl>
#include <QUuid>

#include <optional>

#include <qcoro/qcorotask.h>

namespace pelko {
enum class AccentTheme;
enum class TopicStatus : quint8;
enum class Worth : quint8;
struct Correction;
struct Topic;
} // namespace pelko

namespace pelko::app {

struct AppContext;
enum class Panel;
enum class Sheet;

// What an undo put back: the topic's place (a move, or a deletion undone), its rating, or the
// person's score.
enum class UndoKind { move, worth, correction };

// The one road for actions that change data or navigate, shared by menus, keys, links, buttons
// and the tray: a menu command and a key press that mean the same thing run the same code.
// Screens hold the topics and the search engine read-only; what they change, they change here.
// Main thread only.
class Commands final : public QObject {
    Q_OBJECT

public:
    // `data` is what the commands write; it must outlive the object.
    explicit Commands(DataWriters data, QObject *parent = nullptr);
    // `context` must outlive the object (it is set once the context is complete).
    void attach(const AppContext &context) { m_context = &context; }

    // A triage decision: the topic moves to `status` (one undo step).
    void triage(const QUuid &id, TopicStatus status);
    // A decision in the inbox: before the triage is calibrated, the calibration note of the
    // decision shows beside the inbox (none for a decision that teaches nothing); then the topic
    // moves to `status` as triage() does. Nothing when no topic has the id.
    void decide(const QUuid &id, TopicStatus status);
    // The inbox shows: the first triage starts now (its start is kept), unless it has started
    // already or the triage is calibrated.
    void startFirstTriage();
    // The decision that emptied the inbox has finished showing: the calibration panel opens, its
    // note put away, when the first triage has started, is not calibrated yet and the inbox is
    // still empty; nothing otherwise.
    void offerCalibration();
    // The first triage is over (its panel confirmed or closed, however): the triage counts as
    // calibrated from now on.
    void finishCalibration();
    // Rates a finished topic (one undo step; the same rating again is written again).
    void rate(const QUuid &id, Worth worth);
    // Reverts the last decision, when there is one.
    void undo();
    bool canUndo() const;
    // Takes back the decision that moved the topic to `decided` (the first triage's note):
    // nothing when the topic no longer has that status; when the decision is still the last
    // undo step (`latest`), undone exactly; otherwise only that topic goes back to the inbox
    // (one undo step), and later changes stay.
    void takeBackDecision(const QUuid &id, TopicStatus decided, bool latest);
    // Sets the person's score correction of the topic, or clears it (none). One undo step.
    void setCorrection(const QUuid &id, const std::optional<Correction> &correction);

    // Field edits of a stored topic (the next search's pending list); nothing when no topic
    // has the id. Not undoable.
    void setNote(const QUuid &id, const std::optional<QString> &note);
    void setProject(const QUuid &id, const std::optional<QString> &project);

    // Starts a search with the current agent, unless one runs; demo mode is turned off first
    // (a search asked for by hand is about the person's own topics). Returns at once; the search
    // goes on in the background.
    void searchNow();
    // Whether "Fouiller maintenant" can be used now.
    bool canSearchNow() const;
    // The running search, awaited (tests and the automatic loop).
    QCoro::Task<void> search();
    // Starts a search with `agent` this time (the other agent offered when the current one is
    // signed out), unless one runs.
    void searchWith(EngineAgent agent);
    // Keeps a search text as an idea for the next search: a pending topic titled with the text
    // trimmed, score 0, 30 minutes, from a list; then the search ends. Nothing for a text of
    // spaces only. Returns whether a topic was added.
    bool addSearchIdea(const QString &query);

    // Confides items to the next search: pending topics added in one change of the topic list.
    void addPending(const QList<Topic> &items);

    // A quick capture: one pending topic for the next search to study, added to the topic list in one
    // operation. `link` is its link (none for an idea); `why` is kept as typed (an empty one is no
    // note). Returns the topic stored, or nothing when the title is blank (nothing is written).
    std::optional<Topic> capture(const QString &title, const std::optional<QUrl> &link, const QString &why,
                                 const std::optional<QString> &project);
    // Takes a capture or a pending item back: the topic goes, as one undoable step; nothing
    // when no topic has the id.
    void takeBack(const QUuid &id);
    // The pending topic a capture adds, made at `now`.
    static Topic captureTopic(const QString &title, const std::optional<QUrl> &link, const QString &why,
                              const std::optional<QString> &project, const QDateTime &now);

    // Studies these pending captures now, unless the list is empty or a search or a study runs.
    // Returns at once; the study goes on in the background.
    void studyNow(const QList<Topic> &pending);
    // Puts the search engine's failure away (the banner of a failed search or of a signed-out
    // agent); nothing when the engine shows no failure.
    void dismissSearchFailure();

    // Turns demo mode on (the example data) or off (back to the person's own topics).
    void setDemo(bool on);
    // Writes the topics again after a failed save.
    void retrySave();
    // Before quitting: writes the topics again when the last save failed, and waits for every
    // write on its way. True when all the topics are on disk.
    bool saveBeforeQuitting();
    // Keeps the topics as they are now in a copy ("topics.json.unsaved-<UTC time>", the topic file's
    // own form), for a quit while the topic file cannot be written: in placeForUnsavedCopy(), else in
    // the other place it may name; where it is, or why it could not be written.
    struct KeptCopy {
        QString path;
        QString error; // empty when kept
    };
    KeptCopy keepTopicsBesideFile();
    // Where that copy goes: beside the topic file when a file can be made there, otherwise the
    // person's documents folder (their home where there is none).
    QString placeForUnsavedCopy() const;
    // Forgets the failed brief of the topic and asks for the briefs again.
    void retryBrief(const QUuid &id);

    // The accent chosen in the settings: stored, and copied for the helper programs even when it
    // is the accent already (their copy may have gone).
    void chooseAccent(AccentTheme accent);

    // Takes the section left in the settings to show (Preferences::requestedSection) when it names
    // one: it is cleared and returned. A text that names no section stays; nothing otherwise.
    std::optional<AppSection> takeStoredSection();
    // Asks the main window to show `section`.
    void openSection(AppSection section);
    // Asks the main window to show the topic's section and select it; false when no topic has
    // that id or its status belongs to no section.
    bool openTopic(const QUuid &id);

    // Menu commands that ask the main window for a panel, a sheet or a focus.
    // The settings panel, always on its "Apparence" pane.
    void openSettings();
    void showShortcuts();
    void focusSearch();
    // Shows or hides the sidebar (sidebarToggleRequested).
    void toggleSidebar();
    // The search text was confirmed (Return in the search field): the results open their first
    // topic (searchSubmitted).
    void submitSearch();
    // Gives the keyboard to the section's content, as a chosen sidebar row does
    // (contentFocusRequested).
    void focusContent();
    // Captures the main window and shows the feedback form (runs on; the caller does not wait).
    void sendFeedback();
    // The one road that closes the main window's floating panels (settings, calibration, next
    // search) and its sheets, for the panel's own buttons and keys, the window's Escape and
    // outside clicks alike. A panel or a sheet closes whether it shows or waits behind a higher
    // one; closing the calibration marks the triage as calibrated.
    void closePanel(Panel panel);
    // Every panel: the one showing and any waiting behind it.
    void closePanels();
    void closeSheet(Sheet sheet);
    void closeSheets();
    // Asks for the quick-capture window (the application object opens it).
    void requestCapture();

signals:
    void captureRequested();
    // Requests the main window and its parts carry out; each one every time it is emitted.
    void sidebarToggleRequested();
    void searchSubmitted();
    void contentFocusRequested();
    // A capture reached the topic list (the tray icon shows its checkmark).
    void captured(const QUuid &id);
    // An undo brought back or changed back this topic, as it now is; `kind` says what it put back.
    void undone(const pelko::Topic &topic, pelko::app::UndoKind kind);

private:
    const AppContext &context() const { return *m_context; }

    DataWriters m_data;
    const AppContext *m_context = nullptr;
};

} // namespace pelko::app
