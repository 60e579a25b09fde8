#include "ui/shell/ShellScenes.h"

#include "ui/shell/ComingSoon.h"
#include "ui/shell/ShellMainWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelko::ui::shell {

QWidget *ShellScenes::createMainWindow(const app::AppContext &context, app::MenuCommands &menus)
{
    return new ShellMainWindow(context, menus);
}

QWidget *ShellScenes::createCaptureContent(const app::AppContext &, std::function<void()>)
{
    auto *content = new ComingSoon(QCoreApplication::translate("ShellScenes", "Ajouter un sujet"));
    content->setFixedSize(380, 180);
    return content;
}

QWidget *ShellScenes::createTrayPanel(const app::AppContext &, std::function<void()> openMain, std::function<void()> done)
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(12, 12, 12, 12);
    auto *soon = new ComingSoon(QCoreApplication::translate("ShellScenes", "Capture rapide"), panel);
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
