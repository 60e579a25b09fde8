#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QString>

class QWidget;

namespace pelko::ui::common {

// What a file picker's "Type" column says of an entry, in the interface language. Qt's own
// provider names folders and drives in English whatever the language (Qt's translations have no
// text for them); a file keeps its type's description from the system's type database, which
// follows the interface language.
class FileTypes final : public QFileIconProvider {
    Q_DECLARE_TR_FUNCTIONS(FileTypes)

public:
    // Asked from the file model's own thread.
    QString type(const QFileInfo &info) const override;
};

// Qt's own file dialog (where the desktop offers none of its own) as Pelko shows it: its list
// names types in the interface language, and each column of its details view is at least as
// wide as its header.
void dressFilePicker(QFileDialog &dialog);

} // namespace pelko::ui::common
