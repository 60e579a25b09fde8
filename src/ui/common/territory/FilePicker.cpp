#include "ui/common/territory/FilePicker.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace pelko::ui::common {

QString FileTypes::type(const QFileInfo &info) const
{
    if (info.isRoot())
        return tr("Disque");
    if (info.isDir())
        return tr("Dossier");
    return QFileIconProvider::type(info);
}

namespace {

constexpr int pickerWidth = 720;

// Holds a dialog's provider as long as the dialog lives. Made after the dialog's file model, it
// is deleted after it (a parent deletes its children in the order they came), once the model's
// thread, which asks the provider, has stopped.
class FileTypesKeeper final : public QObject {
public:
    using QObject::QObject;
    FileTypes types;
};

} // namespace

void dressFilePicker(QFileDialog &dialog)
{
    // Without a model of its own, the dialog is the desktop's: it names types itself.
    if (!dialog.findChild<QFileSystemModel *>())
        return;
    dialog.setIconProvider(&(new FileTypesKeeper(&dialog))->types);
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        // The size, type and date columns as wide as their headers at least, and as their
        // entries once a folder is read (a date or a type is never cut); the names take the
        // width left, so that no column runs past the list's right edge.
        QHeaderView *header = list->header();
        // (The tree view hides the item view's public measure of a column's entries.)
        const QAbstractItemView *view = list;
        const auto fit = [view, header] {
            for (int section = 1; section < header->count(); ++section)
                header->resizeSection(section,
                                      std::max({header->sectionSize(section), header->sectionSizeHint(section),
                                                view->sizeHintForColumn(section)}));
        };
        fit();
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        // The entries' types and dates arrive from the model's thread a few at a time: the
        // columns are fitted once a batch has come in.
        auto *refit = new QTimer(list);
        refit->setSingleShot(true);
        refit->setInterval(0);
        QObject::connect(refit, &QTimer::timeout, list, fit);
        auto *model = dialog.findChild<QFileSystemModel *>();
        QObject::connect(model, &QFileSystemModel::directoryLoaded, refit, qOverload<>(&QTimer::start));
        QObject::connect(model, &QFileSystemModel::dataChanged, refit, qOverload<>(&QTimer::start));
    }
    // Room for the names beside the other columns.
    dialog.resize(std::max(dialog.width(), pickerWidth), dialog.height());
}

} // namespace pelko::ui::common
