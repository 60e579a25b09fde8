#pragma once

#include "agent/EngineAgent.h"
#include "app/AppSection.h"

#include <QObject>
#include <QUrl>
#include <QUuid>

#include <optional>

#include <qcoro/qcorotask.h>

namespace pelko {
enum class TopicStatus;
enum class Worth;
struct Topic;
} // namespace pelko

namespace pelko::app {

struct AppContext;

// The one road for actions that change data or navigate, shared by menus, keys, links, buttons
// and the tray: a menu command and a key press that mean the same thing run the same code.
// Main thread only.
class Commands final : public QObject {
    Q_OBJECT

public:
    // `context` must outlive the object (it is set once the context is complete).
    explicit Commands(QObject *parent = nullptr);
    void attach(const AppContext &context) { m_context = &context; }

    // A triage decision: the topic moves to `status` (one undo step).
    void triage(const QUuid &id, TopicStatus status);
    // Rates a finished topic (one undo step; the same rating again is written again).
    void rate(const QUuid &id, Worth worth);
    // Reverts the last decision, when there is one.
    void undo();
    bool canUndo() const;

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

    // Confides items to the next search: pending topics added in one store change.
    void addPending(const QList<Topic> &items);

    // A quick capture: one pending topic for the next search to study, added to the store in one
    // operation. `link` is its link (none for an idea); `why` is kept as typed (an empty one is no
    // note). Returns the topic stored, or nothing when the title is blank (nothing is written).
    std::optional<Topic> capture(const QString &title, const std::optional<QUrl> &link, const QString &why,
                                 const std::optional<QString> &project);
    // Takes a capture back: the topic goes, as one undoable step.
    void takeBack(const QUuid &id);
    // The pending topic a capture stores, made at `now`.
    static Topic captureTopic(const QString &title, const std::optional<QUrl> &link, const QString &why,
                              const std::optional<QString> &project, const QDateTime &now);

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
    void toggleSidebar();
    // Captures the main window and shows the feedback form (runs on; the caller does not wait).
    void sendFeedback();
    // Closes the floating panel of the main window (settings, calibration, next search); closing
    // the calibration marks the triage as calibrated.
    void closePanel();
    // Asks for the quick-capture window (the application object opens it).
    void requestCapture();

signals:
    void captureRequested();
    // A capture reached the store (the tray icon shows its checkmark).
    void captured(const QUuid &id);

private:
    const AppContext &context() const { return *m_context; }

    const AppContext *m_context = nullptr;
};

} // namespace pelko::app
