/*
 * Wraps a blocking QFileDialog in a callable that returns one folder path, or nothing for a cancel
 * and an empty choice alike.
 */
#include "ui/territory/FolderChooser.h"

#include "base/Paths.h"
#include "ui/common/territory/FilePicker.h"

#include <QFileDialog>

namespace pelko::ui::territory {

FolderChooser desktopFolderChooser()
{
    return [](QWidget *parent, const FolderRequest &request) -> std::optional<QString> {
        // A null `parent` gives a dialog with no owner window.
        QFileDialog dialog(parent ? parent->window() : nullptr, request.title, base::Paths::home());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!request.acceptLabel.isEmpty())
            dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
        common::dressFilePicker(dialog);
        // The empty-list test must stay ahead of constFirst(), which requires at least one entry.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString folder = dialog.selectedFiles().constFirst();
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    };
}

} // namespace pelko::ui::territory
