#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace pelko::ui::territory {

// Asks the person for one folder: the desktop's folder dialog (through its portal where the
// desktop has one), modal to `parent`'s window. Nothing when the person cancels.
struct FolderRequest {
    QString title;
    QString acceptLabel;
};
using FolderChooser = std::function<std::optional<QString>(QWidget *parent, const FolderRequest &request)>;

// The desktop's folder dialog.
FolderChooser desktopFolderChooser();

} // namespace pelko::ui::territory
