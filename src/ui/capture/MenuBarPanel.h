#pragma once

#include "design/MenuButton.h"

#include "model/Topic.h"
#include "ui/capture/CaptureDraft.h"
#include "ui/capture/PanelStatus.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class ElidedLabel;
class PanelField;
class PanelTextArea;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::capture {

class CaptureField;
class OfferCard;

// The small panel opened from anywhere (the tray icon's panel and the capture window): the
// name with the capture shortcut, the quick capture (a link or an idea becomes one pending topic
// for the next search, with its reason and project, and can be taken back), what waits to be
// sorted or studied or the search under way, and a footer opening Pelko or its settings.
// The hosts differ only in what `done` and `openMain` do.
class MenuBarPanel final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 360;

    struct Hooks {
        // The panel has done its part (its host closes it); may be empty.
        std::function<void()> done;
        // Brings the main window forward; when empty, `done` then the interface state's request.
        std::function<void()> openMain;
        // A topic was captured; may be empty (the panel then shows its confirmation and stays).
        std::function<void()> captured;
    };

    explicit MenuBarPanel(const app::AppContext &context, Hooks hooks = {}, QWidget *parent = nullptr);
    ~MenuBarPanel() override;

    // ---- Capture --------------------------------------------------------------------------
    // Reads the clipboard again and puts the keyboard in the entry field (at every appearance).
    void refreshContext();
    // Return in the entry field: its text becomes a draft; blank text does nothing.
    void submitText();
    // Links dropped on the entry field; whether the drop was taken.
    bool dropUrls(const QList<QUrl> &urls);
    // The copied-link offer: the clipboard's web link becomes a draft.
    void pasteCopiedLink();
    void startDraft(const CaptureDraft &draft);
    // Adds the draft as a pending topic and shows the confirmation.
    void addDraft();
    void cancelDraft();
    // The confirmation's "Annuler": the topic just added goes (one undo step).
    void undoLastAdded();

    // ---- Panel ----------------------------------------------------------------------------
    void openMainWindow();
    void openSettings();
    void studyNow();

    // What the panel shows now.
    const std::optional<CaptureDraft> &draft() const { return m_draft; }
    const std::optional<Topic> &lastAdded() const { return m_lastAdded; }
    std::optional<QString> project() const;
    void setProject(const std::optional<QString> &project);
    const PanelStatus &status() const { return m_status; }
    bool copiedLinkOffered() const;
    bool confirmationShown() const;
    QLineEdit &entryField();
    design::PanelTextArea &whyField();
    design::MenuButton &projectPicker();

    // Always its fixed width; as tall as its column at that width (a wrapped title takes its
    // lines there, not at whatever width the column's items would like).
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The parts of the panel, added to its column in order.
    void buildCapture(QVBoxLayout *column);
    void buildConfirmation(QVBoxLayout *column);
    void buildStatus(QVBoxLayout *column);
    void refreshStatus();
    void refreshShortcut();
    void refreshProjects();
    void showFace();
    void fitHost();

    const app::AppContext &m_context;
    Hooks m_hooks;

    std::optional<CaptureDraft> m_draft;
    std::optional<Topic> m_lastAdded;
    PanelStatus m_status;
    bool m_clipboardHasLink = false;

    QWidget *m_header;
    QVBoxLayout *m_faces;
    QWidget *m_entryFace;
    QWidget *m_formFace;
    OfferCard *m_copiedOffer;
    CaptureField *m_entry;
    design::ElidedLabel *m_draftTitle;
    QLabel *m_draftLink;
    design::PanelTextArea *m_why;
    design::MenuButton *m_projects;
    QWidget *m_confirmation;
    design::ElidedLabel *m_addedTitle;

    QWidget *m_searchLine;
    QLabel *m_searchText;
    QWidget *m_inboxLine;
    QWidget *m_sortedLine;
    QWidget *m_pendingLine;
    QLabel *m_pendingText;
    design::TextAction *m_studyNow;
};

} // namespace pelko::ui::capture
