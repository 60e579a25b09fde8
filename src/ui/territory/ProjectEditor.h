#pragma once

#include "reading/Manifest.h"
#include "ui/territory/FolderChooser.h"

#include <QFuture>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QPlainTextEdit;

namespace pelko {
class Preferences;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::design {
class Button;
class ElidedLabel;
class PanelField;
class TextAction;
} // namespace pelko::design

namespace pelko::ui::territory {

class FolderBox;

// The form of one project: its name (for a new project), its sentence and an optional folder
// whose dependency file is read in the background and previewed. It edits copies and writes the
// settings only on "Ajouter" / "Enregistrer" (or Ctrl+Return); "Annuler" and Escape write
// nothing. A new project can never take the name of an existing one: the save stays disabled
// and a hint says why.
class ProjectEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int formWidth = 460;
    // The unfolded dependency file's height, and the least it gives up to in a short window.
    static constexpr int fileHeight = 160;
    static constexpr int minimumFileHeight = 40;

    // Reads a folder's dependency file away from the interface thread.
    using ManifestReader = std::function<QFuture<std::optional<Manifest>>(const QString &folder)>;

    // `name` is the project to edit; none for a new one.
    ProjectEditor(const app::AppContext &context, std::optional<QString> name, QWidget *parent = nullptr);

    void setFolderChooser(FolderChooser chooser) { m_chooser = std::move(chooser); }
    void setManifestReader(ManifestReader reader) { m_reader = std::move(reader); }

    bool isNew() const { return !m_name.has_value(); }
    // The name the project is saved under (the given name, else the typed one, trimmed).
    QString key() const;
    // Whether the new project's name belongs to another project already.
    bool nameTaken() const;
    bool canSave() const;
    QString kicker() const;
    QString title() const;
    QString description() const;
    const std::optional<QString> &folder() const { return m_folder; }
    const std::optional<Manifest> &manifest() const { return m_manifest; }
    bool manifestLoaded() const { return m_manifestLoaded; }
    // The folder the preview describes (the one whose reading was applied last).
    const std::optional<QString> &previewFolder() const { return m_previewFolder; }
    bool showingFile() const { return m_showingFile; }

    design::PanelField *nameField() const { return m_nameField; }
    QPlainTextEdit *descriptionField() const { return m_description; }
    // What the folder box shows: its two lines, the choose control's text, and the preview
    // (the file's summary, the no-file note, or "" while nothing was read).
    QString folderTitle() const;
    QString folderPath() const;
    QString chooseText() const;
    QString previewText() const;
    // The unfolded file (fades in and out with "Voir" / "Masquer").
    QWidget *fileView() const;
    QString folderHint() const;
    QAbstractButton *saveButton() const;
    QAbstractButton *cancelButton() const;
    QString takenHint() const;

    // The editor's actions.
    void chooseFolder();
    void setFolder(const std::optional<QString> &folder);
    void removeFolder();
    void toggleFile();
    void save();
    void cancel();

signals:
    // The editor is done (saved or cancelled): its host closes it.
    void dismissed();
    // A reading ended: applied to the preview, or dropped because the folder changed since.
    void manifestRead(const QString &folder, bool applied);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readManifest();
    void refresh();

    const app::AppContext &m_context;
    Preferences &m_preferences;
    std::optional<QString> m_name;
    FolderChooser m_chooser;
    ManifestReader m_reader;
    QString m_home;

    std::optional<QString> m_folder;
    std::optional<Manifest> m_manifest;
    std::optional<QString> m_previewFolder;
    bool m_manifestLoaded = false;
    bool m_showingFile = false;
    bool m_focused = false;

    design::PanelField *m_nameField = nullptr;
    design::ElidedLabel *m_takenHint = nullptr;
    QPlainTextEdit *m_description;
    QWidget *m_descriptionFrame;
    design::ElidedLabel *m_folderHint;
    FolderBox *m_box;
    design::Button *m_cancel;
    design::Button *m_save;
};

} // namespace pelko::ui::territory
