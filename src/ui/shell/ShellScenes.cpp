#include "ui/shell/ShellScenes.h"

#include "app/MenuCommands.h"
#include "design/ComingSoon.h"
#include "ui/main/MainWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko::ui::shell {

QWidget *ShellScenes::createMainWindow(const app::AppContext &context, app::MenuCommands &menus)
{
    auto *window = new main::MainWindow(context);
    menus.install(window->menuBar());
    return window;
}

QWidget *ShellScenes::createCaptureContent(const app::AppContext &, std::function<void()>)
{
    auto *content = new design::ComingSoon(QCoreApplication::translate("ShellScenes", "Ajouter un sujet"));
    content->setFixedSize(380, 180);
    return content;
}

QWidget *ShellScenes::createTrayPanel(const app::AppContext &, std::function<void()> openMain, std::function<void()> done)
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *soon = new design::ComingSoon(QCoreApplication::translate("ShellScenes", "Capture rapide"), panel);
    soon->setFixedSize(320, 140);
    layout->addWidget(soon);
    auto *open = new QPushButton(QCoreApplication::translate("ShellScenes", "Ouvrir pelko"), panel);
    QObject::connect(open, &QPushButton::clicked, panel, [openMain, done] {
        done();
        openMain();
    });
    layout->addWidget(open);
    return panel;
}

} // namespace pelko::ui::shell
