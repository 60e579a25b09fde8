#include "ui/shell/ShellScenes.h"

#include "app/MenuCommands.h"
#include "ui/capture/PanelCard.h"
#include "ui/main/MainWindow.h"
#include "ui/main/UnsavedQuitSheet.h"

namespace pelko::ui::shell {

void ShellScenes::askBeforeQuitting(const app::AppContext &context, QWidget *over, const QString &error,
                                    std::function<void()> quit)
{
    main::askBeforeQuitting(context, over, error, quit);
}

QWidget *ShellScenes::createMainWindow(const app::AppContext &context, app::MenuCommands &menus)
{
    auto *window = new main::MainWindow(context);
    menus.install(window->menuBar());
    return window;
}

QWidget *ShellScenes::createCaptureContent(const app::AppContext &context, std::function<void()> done,
                                           std::function<void()> openMain)
{
    auto openFromWindow = [openMain = std::move(openMain), done] {
        done();
        openMain();
    };
    // A capture is all the window is for: it goes once the topic is stored (the tray icon's
    // checkmark says it was).
    return new capture::PanelCard(context, capture::PanelCard::Host::window, {done, std::move(openFromWindow), done});
}

QWidget *ShellScenes::createTrayPanel(const app::AppContext &context, std::function<void()> openMain,
                                      std::function<void()> done)
{
    auto openFromPanel = [openMain = std::move(openMain), done] {
        done();
        openMain();
    };
    // Its part is done once an item is added: it goes back up (the tray icon's checkmark says it
    // was kept).
    return new capture::PanelCard(context, capture::PanelCard::Host::tray, {done, std::move(openFromPanel), done});
}

void ShellScenes::leaveTrayPanel(QWidget *panel, std::function<void()> gone)
{
    if (auto *card = qobject_cast<capture::PanelCard *>(panel))
        card->leave(std::move(gone));
    else
        gone();
}

bool ShellScenes::returnTrayPanel(QWidget *panel)
{
    auto *card = qobject_cast<capture::PanelCard *>(panel);
    return card && card->comeBack();
}

} // namespace pelko::ui::shell
