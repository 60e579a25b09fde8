// The file pickers speak the interface language down to their type column, and show every
// column's header whole.

#include "ui/common/territory/FilePicker.h"

#include "support/InterfaceLanguage.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>

using namespace pelko;

TEST(FilePicker, NamesFoldersInTheInterfaceLanguageAndShowsEveryHeaderWhole)
{
    const struct {
        const char *language;
        const char *folder;
    } cases[] = {{"fr", "Dossier"}, {"de", "Ordner"}, {"ja", "フォルダ"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        test::InterfaceLanguage language(QString::fromLatin1(c.language));
        ASSERT_TRUE(language.loaded());
        // Qt's own texts of the picker ("Dernière modification"...), as the application loads them.
        QTranslator qt;
        ASSERT_TRUE(qt.load(QLocale(QString::fromLatin1(c.language)), QStringLiteral("qt"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qt);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&qt); });
        test::TempHome home;
        // A file's type comes from the system's type database, which the temporary home hides.
        home.setEnv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        home.write(QStringLiteral("pictures/projets/notes.txt"), "notes");
        home.write(QStringLiteral("pictures/capture.txt"), "capture");
        const QString folder = home.filePath(QStringLiteral("pictures"));

        QFileDialog dialog(nullptr, QStringLiteral("Joindre des images"), folder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        ui::common::dressFilePicker(dialog);
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        auto *model = dialog.findChild<QFileSystemModel *>();
        ASSERT_NE(model, nullptr);
        const QString projects = QDir(folder).filePath(QStringLiteral("projets"));
        // The model reads the folder on a thread of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->type(model->index(projects)).isEmpty(); }));
        EXPECT_EQ(model->type(model->index(projects)), QString::fromUtf8(c.folder));
        // A file keeps its type's own description, not the folder's.
        const QModelIndex file = model->index(QDir(folder).filePath(QStringLiteral("capture.txt")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->type(file).isEmpty(); }));
        EXPECT_NE(model->type(file), QString::fromUtf8(c.folder));

        auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        const QAbstractItemView *view = list;
        QHeaderView *header = list->header();
        // Once the folder is read, no header and no type or date is cut.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (int section = 1; section < header->count(); ++section) {
                if (header->sectionSize(section) < view->sizeHintForColumn(section))
                    return false;
            }
            return true;
        }));
        int right = 0;
        for (int section = 0; section < header->count(); ++section) {
            const std::string name = model->headerData(section, Qt::Horizontal).toString().toStdString();
            EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section)) << name << " is clipped";
            right = std::max(right, header->sectionViewportPosition(section) + header->sectionSize(section));
        }
        EXPECT_LE(right, list->viewport()->width()) << "a column runs past the list's edge";
        const QString pictures = QStringLiteral(PELKO_BINARY_DIR "/screenshots/common");
        QDir().mkpath(pictures);
        dialog.grab().save(pictures + QStringLiteral("/file-picker-%1.png").arg(QString::fromLatin1(c.language)));
    }
}
