#pragma once

#include "base/AttachmentFolder.h"
#include "platform/MailComposer.h"
#include "ui/feedback/FeedbackMail.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLayout;
class QPlainTextEdit;

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class Button;
class CheckBox;
class ElidedLabel;
class FlowLayout;
class SegmentedControl;
} // namespace pelko::design

namespace pelko::ui::feedback {

class ImageZone;

// The sheet "Envoyer un retour": what it is about (a problem, an idea, a badly scored topic),
// the message, images (dropped, picked, or the picture of the main window taken just before the
// form opened, offered by "Capturer pelko"), the version line, and "Préparer l’e-mail", which
// opens the message ready in the mail client or the browser: nothing is sent from Pelko.
// Attached images are copies in a private folder (see AttachmentFolder). Each showing is a new
// form; only the route (Gmail or the mail client) is kept, in the settings. Return (Ctrl+Return
// in the message) prepares the e-mail, Escape closes the form.
class FeedbackForm final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 520;

    FeedbackForm(const app::AppContext &context, QWidget *parent = nullptr);
    ~FeedbackForm() override;

    // The window's picture as PNG bytes, or nothing when it cannot be taken.
    static std::optional<QByteArray> capture(QWidget &window);

    // Where the form writes its attachments and how it reaches the desktop (tests replace them).
    void setAttachmentFolder(base::AttachmentFolder folder) { m_folder = std::move(folder); }
    void setMailComposer(platform::MailComposer composer);

    FeedbackKind kind() const { return m_kind; }
    void setKind(FeedbackKind kind);
    QString message() const;
    void setMessage(const QString &message);
    bool joinInfo() const;
    void setJoinInfo(bool join);
    FeedbackRoute route() const;
    void setRoute(FeedbackRoute route);
    QStringList images() const { return m_images; }

    // The info line of this Pelko, system, agent and language.
    QString infoLine() const;
    // Whether the route choice shows (a mail client can be asked directly).
    bool routeShown() const;
    bool canSend() const;
    QString sendTitle() const;
    bool snapshotOffered() const;

    // The image operations of the buttons and the drop zone. Each writes a new file; false when
    // nothing was added (no snapshot, not an image, a failed write). A picked or dropped file is
    // copied off the interface thread, one after the other in the order given: addFile() says
    // whether it was taken, and the copy joins images() when it is written (imagesChanged).
    bool attachSnapshot();
    bool addFile(const QString &path);
    void addFiles(const QStringList &paths);
    bool isCopying() const { return m_copying || !m_toCopy.isEmpty(); }
    void remove(const QString &image);
    void pickImages();
    // Prepares the e-mail (see FeedbackMail::send) and closes the form.
    FeedbackMail::Road send();
    void close();

    QSize sizeHint() const override;

signals:
    void imagesChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The parts of the form, top to bottom, each built with its controls.
    QLayout *buildHeader();
    QWidget *buildKinds();
    QWidget *buildMessage();
    QWidget *buildImages();
    QLayout *buildJoinInfo();
    QLayout *buildSendRow();
    void refreshMessage();
    void refreshImages();
    void refreshRoute();
    void copyNext();

    const app::AppContext &m_context;
    base::AttachmentFolder m_folder;
    platform::MailComposer m_composer;
    FeedbackKind m_kind = FeedbackKind::idea;
    QStringList m_images;
    QList<std::pair<QString, QString>> m_toCopy; // source, name in the folder
    bool m_copying = false;

    design::SegmentedControl *m_kinds;
    QPlainTextEdit *m_editor;
    design::ElidedLabel *m_placeholder;
    ImageZone *m_zone;
    design::FlowLayout *m_thumbnails;
    design::Button *m_snapshot;
    design::Button *m_pick;
    design::CheckBox *m_join;
    QWidget *m_routeBox;
    design::SegmentedControl *m_routes;
    design::Button *m_send;
};

} // namespace pelko::ui::feedback
