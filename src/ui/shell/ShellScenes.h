#pragma once

#include "app/Scenes.h"

namespace pelko::ui::shell {

// The windows of the application as the interface layer makes them. Where a screen is not
// built yet, its place holds a "Bientôt ici" stand-in with the screen's name.
class ShellScenes final : public app::Scenes {
public:
    QWidget *createMainWindow(const app::AppContext &context, app::MenuCommands &menus) override;
    QWidget *createCaptureContent(const app::AppContext &context, std::function<void()> done,
                                  std::function<void()> openMain) override;
    QWidget *createTrayPanel(const app::AppContext &context, std::function<void()> openMain,
                             std::function<void()> done) override;
    void leaveTrayPanel(QWidget *panel, std::function<void()> gone) override;
    bool returnTrayPanel(QWidget *panel) override;
    void askBeforeQuitting(const app::AppContext &context, QWidget *over, const QString &error,
                           std::function<void()> quit) override;
};

} // namespace pelko::ui::shell
